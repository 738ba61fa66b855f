#pragma once
// The castle: the only place where a level rises. One party member at a time
// is judged: with the experience the next level needs (a threshold, nothing
// is spent) the level rises by one, a new maximum HP is rolled from the
// class's hit die, each attribute may move by one and SPM brings the spells;
// then the member may be judged once more, again and again up to the limit of
// the experience, or leave.
#include "game/place.hpp"

namespace kal {

class Game;

// castle_screen: the frame, the tune, the member judged (a party of one at
// once) and the judgements. "0" in the member chooser, and castle_leave with
// a party of one, close the tune and go to the town; castle_leave with a
// larger party starts the castle over at its entry.
Place castle_screen(Game& g);

// The castle's state while one member is judged.
struct CastleVisit {
  int member = 1;                  // castle_member: the party position judged
  bool limit_run = false;          // judgements repeat up to the limit
  bool experience_short = false;   // the refusal has been shown: only "0" is left
};

// What comes after a judgement.
enum class CastleStep {
  question,  // judgement_question
  run_look,  // the run's look at the input, then the next judgement
  leave,     // castle_leave: the member is above the level limit
};

// level_judgement: one judgement of current_character. Above level
// 99,999,998 it leaves at once; with too little experience the refusal
// screen; otherwise the level rise with its HP, attributes and spells, drawn
// over the previous judgement during the run.
CastleStep level_judgement(Game& g, CastleVisit& v);

// The choices of the question.
enum class CastleChoice { none, run, one_level, leave };

// What a click at (x, y) chooses in the question (none: wait again).
CastleChoice castle_question_click(double x, double y, bool experience_short);

// judgement_question: the question line, its three buttons (the first two
// grey and boxless after a refusal), and the wait for a choice.
CastleChoice judgement_question(Game& g, const CastleVisit& v);

// The start of the run to the limit: the first two buttons blacked out,
// limit_run set, click events on.
void start_limit_run(Game& g, CastleVisit& v);

// The run's look at the input after a level rise, without waiting: whether
// it stops the run ("0", "N", "n", "-" or a click on "0 中止する"). Any other
// input is dropped and click events are switched on again.
bool limit_run_stops(Game& g);

// castle_leave: with a party of one the tune closes and the town follows
// (Place::Town); otherwise the castle's entry again (Place::Castle).
Place castle_leave(Game& g);

}  // namespace kal
