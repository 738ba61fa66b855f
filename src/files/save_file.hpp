#pragma once
// KAL95-U.DAT on disk: saving the game and reading the save at start-up.
//
// prepare_save does the whole table work of a save: it packs and splits the
// values for the file (save_prepare.hpp), draws the key (one draw), makes the
// lines (save_writer.hpp) and leaves the tables as the game finds them after a
// save: the packed cells keep their values, stock element 2000 holds the first
// checksum, option_digits its units digit again. write_save_file then writes
// the lines; a failed write can be tried again with the same lines. The
// previous save stays whole until the new file is complete (GameFiles writes
// into a temporary and renames it).
#include <string_view>

#include "files/save_reader.hpp"
#include "files/save_writer.hpp"
#include "screen/game_files.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal::save {

inline constexpr std::string_view save_file_name = "KAL95-U.DAT";

SaveImage prepare_save(GameTables& t, Rng& rng, float simple_shop_display);

// Writes the lines to KAL95-U.DAT; errors of the file layer are raised with
// their codes (the file is closed, the previous save untouched).
void write_save_file(GameFiles& files, const SaveImage& image);

// prepare_save, then write_save_file.
SaveImage save_game(GameTables& t, Rng& rng, GameFiles& files, float simple_shop_display);

// Reads KAL95-U.DAT into the tables (save_reader.hpp). A missing file or a
// failing disk raises its error code (63, 72 ...) for the game's handler; a
// damaged file is reported in the result.
SaveReadResult load_save_file(GameFiles& files, GameTables& t, const BannerSteps& banner = {});

}  // namespace kal::save
