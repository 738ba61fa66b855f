// The last stages of the treasure chest: the gold shared among the party and
// the way out of the chest back to the victory.
#include <string>

#include "combat/chest.hpp"
#include "combat/fight.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "game/tunes.hpp"
#include "rules/chest_gold.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

void chest_gold(Game& g, Fight& f) {
  const ChestGold gold = roll_chest_gold(g.rng, f.enemy_group_start_level[0], g.party_table[pt::current_floor],
                                         f.able_member_count, g.game_state[gs::mirror_fight] == 1);
  Runtime& rt = g.rt;
  for (int row = 0; row <= 16; ++row) rt.print_at(0, row, std::string(70, ' '));
  // No colour of its own: the colour last set by the chest or the victory.
  rt.print_at(28, 9, SJ("パーティーのメンバーは"));
  rt.print_at(26, 11, SJ("それぞれ ") + number_print(gold.share) + SJ(" の金を手にいれた"));
  TMWAIT(g);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    double& purse = g.character_wide(party_member_slot(g, p), wide::char_gold);
    purse = add_chest_gold(purse, gold.share);
  }
  leave_chest(g, f);
}

void leave_chest(Game& g, Fight&) {
  Runtime& rt = g.rt;
  for (int row = 0; row <= 12; ++row) rt.print_at(4, row, std::string(75, ' '));
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) rt.print_at(10, 17 + p, " ");
  rt.fill_box(232, 97, 639, 310, 0, 0);
  // Sent whether or not a tune was opened, and with music off.
  rt.mci("CLOSE " + tune_alias(g));
}

}  // namespace kal
