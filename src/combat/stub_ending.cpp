// Stand-in until the flight and the round end are built: the fight is won
// after its first round.
#include "combat/rounds.hpp"
namespace kal {
bool flee_step(Game&, Fight&) { return false; }
RoundOutcome combat_round_end(Game&, Fight&) { return RoundOutcome::victory; }
void combat_victory(Game& g, Fight&) { won_fight_outcome(g); }
void combat_aftermath(Game& g, Fight&) { won_fight_outcome(g); }
}  // namespace kal
