#pragma once
// KALDER-S.DAT, the text table file: the names of the town facilities, the
// item kinds, the classes, the spells, the races and the chest traps, one text
// per line, read once at start-up into the five text tables. The game never
// writes the file; it ships beside the program.
//
// Line order (98 lines; anything after them is not read):
//   1..13   facility_texts 1..13 (pub, shop, hotel, temple, castle, then the
//           item kinds 0, 1, 2, 3, 4, 7, 5, 6)
//   14..21  class_names 0..7
//   22..81  spell_names 1..60
//   82..86  race_names 0..4
//   87..98  trap_names 0..4, 6..8, 10, 11, 13, 14 (5, 9, 12 stay empty)
// Each element receives its line's bytes unchanged, blanks, commas and quotes
// included; a blank line gives an empty text.
//
// Errors come from the file layer: 63 when the file is missing (the game's
// handler waits for it and retries the open), 54 when it has fewer than 98
// lines. The open file is closed again on every way out.
#include <string_view>

#include "screen/game_files.hpp"

namespace kal {

struct GameTables;

inline constexpr std::string_view text_table_file_name = "KALDER-S.DAT";
inline constexpr int text_table_lines = 98;

void read_text_tables(GameFiles& files, GameTables& tables);

// The same reading applied to the bytes of a text table file held in memory,
// through the same file layer (for the fuzz target and tests).
void read_text_tables_from_bytes(std::string_view bytes, GameTables& tables);

}  // namespace kal
