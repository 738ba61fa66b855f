#pragma once
// The message pause that follows the game's messages; its length is the
// player's setting message_wait.
#include "game/game.hpp"

namespace kal {

// message_wait values with a meaning of their own.
inline constexpr float message_wait_none = 0;
inline constexpr float message_wait_for_input = 10000;

// The ticks of 10 ms a timed pause of message_wait v lasts: INT(v / 20), so
// 20 units are one second and 1..19 give no pause.
int message_pause_ticks(double v);

// TMWAIT: 0 returns at once; 10000 waits for a key or a click with the
// alternating prompt at text row 15, column 32 in text colour 4, then blanks
// those 18 columns and leaves text colour 6 (the key is consumed); any other
// value pauses message_pause_ticks(v) without taking input.
void TMWAIT(Game& g);

}  // namespace kal
