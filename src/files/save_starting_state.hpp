#pragma once
// The starting save that ships with the game (data/KAL95-U.DAT): a new game
// with an empty roster, no party, deepest floor 0, every option off, a message
// time of one second, music on from set "1" of the RPGBGM folder on drive C:,
// no item found yet and no monster in the catalogue. It is written with a
// fixed key, so that kalderon-make-save regenerates it byte for byte.
#include <string>
#include <vector>

#include "state/game_tables.hpp"

namespace kal::save {

inline constexpr float starting_save_key = 5170;
inline constexpr float starting_message_wait = 2000;  // 20 units of 50 ms
inline constexpr const char* starting_music_prefix = "C:\\RPGBGM\\1";

// The state of a new game as play would hold it before the save.
GameTables starting_game_state();

// The lines of the starting save.
std::vector<std::string> starting_save_lines();

}  // namespace kal::save
