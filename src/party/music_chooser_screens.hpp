#pragma once
// The places inside WAVC (party/music_chooser.hpp) and the working values
// they share for one call.
#include <string>
#include <string_view>

#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

struct MusicChooser {
  std::string music_drive;             // "A".."Z", chosen on the drive screen
  std::string music_folder_candidate;  // a typed folder's prefix until confirmed
  int music_tune_missing = 0;          // 1: the last recheck found no "-CITY." tune
  int music_sets_found = 0;            // 1 a set found; 2 none, format switched
};

enum class MusicStep { SetMenu, DriveChooser, FolderChooser, FolderEntry, ChangeRecheck, Exit };

MusicStep music_set_menu(Game& g, MusicChooser& m);
MusicStep music_drive_chooser(Game& g, MusicChooser& m);
MusicStep music_folder_chooser(Game& g, MusicChooser& m);
MusicStep music_folder_entry(Game& g, MusicChooser& m);
MusicStep music_change_recheck(Game& g, MusicChooser& m);

// The button of place k in the nine-column grid of the set and drive
// screens: (64c + 37, 50r + 195)-(64c + 92, 50r + 240) with c = k MOD 9 and
// r = INT(k / 9); its large label stands at (64c + 50, 50r + 200).
PixelRect music_grid_button(int k);
// The grid column 0..8 whose outline spans x, or -1 (the gaps between them).
int music_grid_column(int x);

// "MID" or "WAV", by music_format.
const std::string& music_extension(const GameTables& t);
// prefix + "-CITY." + the extension: the tune whose presence makes a set.
std::string city_tune(const GameTables& t, std::string_view prefix);

}  // namespace kal
