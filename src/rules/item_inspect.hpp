#pragma once
// Item lines for kalderon-inspect:
//   item CODE [--dir DIR]      one code
//   items A B [--dir DIR]      the codes A..B in turn
// Per code one line: the 13 cells of item_props after ICAL as whole numbers
// separated by single blanks, a TAB and the INAME name in UTF-8 (codes above
// 10000 give the unidentified name). item_props is kept from code to code, as
// the game keeps it. Scroll names need the spell names of the text table file
// KALDER-S.DAT: it is read from DIR, else from the first of the current
// directory, $KALDERON_DIR and the data folder beside the build tree that
// holds it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace kal {

struct GameTables;

// args[0] is "item" or "items". Returns the exit status: 0, 1 after an error
// (the message on err), 2 for bad arguments (usage on err).
int inspect_items(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// The tables item names need: the item words and, from the text table file
// in game_dir, the spell names. Raises the file layer's errors (63: missing).
void load_item_name_tables(GameTables& tables, const std::filesystem::path& game_dir);

// Appends the line of one code (ending in '\n') to out.
void append_item_line(GameTables& tables, float item_code, std::string& out);

}  // namespace kal
