#pragma once
// The camp's adventure record screen: the four totals of the whole game so
// far, RANKING.TXT, the monster catalogue and the play-time record.
//
// The totals are counted once, on entry (rules/ranking_record.hpp), and kept
// while the screen is open: the screen is drawn again from them after the
// catalogue and the play-time record, and the ranking writer reads them.
// Writing RANKING.TXT leaves the screen as it was.
//
// Buttons along the bottom (outline, key digit and letter to its left):
//   1 (R) ranking record  (28,370)-(206,428)   clicks x 28..206
//   2 (M) monster list    (228,370)-(376,428)  clicks x 226..381
//   3 (T) play time       (398,370)-(516,428)  clicks x 396..520
//   0 (E) back            (538,370)-(636,428)  clicks x 536..638
// with y 370..428 for all; the click ranges are tested in the order ranking,
// back, monster list, play time, the keys likewise.
#include "game/game.hpp"

namespace kal {

enum class RecordChoice { none, ranking, monster_list, play_time, back };

// The choice a click at (x, y) makes.
RecordChoice adventure_record_click(int x, int y);
// The choice a key makes.
RecordChoice adventure_record_key(int k);

// adventure_record_screen: counts the totals, draws the screen and answers
// its buttons; returns when the player goes back to the camp, whose top then
// draws the camp afresh.
void adventure_record_screen(Game& g);

}  // namespace kal
