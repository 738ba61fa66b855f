#pragma once
// The play-time record (JIKAN): the play log summed up (files/play_time_record.hpp)
// and either shown on a screen of its own or handed to the ranking writer.
//
// With write_ranking 0 the screen is cleared and the texts stand as graphic
// text at x 40 in colour 15, scale 2, at y 2, 41 ("記録開始日" and the first
// start), 82, 121 (the last save, only when one is logged), 162, 201 (the play
// time), 242, 281 (the starts) and 322, 361 (the saves), with a "戻る" button
// (294,390)-(382,428). Any key leaves; so does a click with x 294..382 and y
// from 390 down; other clicks are ignored. The screen is left as it is.
//
// With write_ranking 1 nothing is drawn and nothing waited for: the lines for
// RANKING.TXT are returned and the ranking writer puts them into the file
// together with its own, in one write.
#include <string>
#include <vector>

#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

inline constexpr PixelRect play_time_back_button{294, 390, 382, 428};

// Whether a click at (x, y) leaves the play-time screen.
bool play_time_click_leaves(int x, int y);

// JIKAN: reads RECORD.DAT and the clock; returns the record's texts in their
// order (both modes).
std::vector<std::string> JIKAN(Game& g);

}  // namespace kal
