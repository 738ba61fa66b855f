#pragma once
// WAVC: the choice of the music, called by the settings menu.
//
// A music set is the tunes named by one music_path_prefix: drive, folder and
// one set character ("C:\RPGBGM\1" names C:\RPGBGM\1-CITY.MID ...). There are
// 36 sets: index 0..8 "1".."9", 9..34 "A".."Z", 35 none (the prefix then
// ends in "\"). A set is present when its "-CITY." tune exists in the current
// music_format.
//
// The screens, each reached by a jump and left by one:
//   music_set_menu        the 36 sets (present or absent), MIDI, WAVE, no
//                         music, the drive change and the return;
//   music_drive_chooser   26 drive letters; then
//   music_folder_chooser  the drive's root, its RPGBGM folder or a typed one
//                         (music_folder_entry, confirmed by YES or NO);
//   music_change_recheck  after a change of format, drive or folder: the tune
//                         of the new format closed, music_tune_missing from
//                         the "-CITY." tune, back to the set menu;
//   music_chooser_exit    the screen cleared, the return to the caller.
//
// Drives: the game directory stands for C: (game_path.hpp); every other
// letter has no drive behind it, so its tunes never exist.
#include <string>
#include <string_view>

#include "game/game.hpp"

namespace kal {

inline constexpr int music_set_count = 36;
inline constexpr int music_set_without_character = 35;

// The character of set `index` ("" for set 35).
std::string music_set_character(int index);

// music_prefix_cut: how many bytes of the prefix stay when a set character is
// put in: all of them when its last character is "\", otherwise all but the
// last character (the old set character); 0 for an empty prefix.
std::size_t music_prefix_cut(std::string_view prefix);

// The prefix of set `index` in the place of `prefix`.
std::string with_music_set(std::string_view prefix, int index);

// The set character a change of place carries over: the last character of
// the prefix, whatever it is ("\" for set 35), "" for an empty prefix.
std::string carried_set_character(std::string_view prefix);

// The name of a tune folder a typed answer makes: drive + ":\" + answer +
// "\" + the set character of the old prefix.
std::string typed_folder_prefix(std::string_view drive, std::string_view answer, std::string_view old_prefix);

// Whether the "-CITY." tune of a prefix fits the directory search's 260
// bytes with a three-letter extension.
bool music_lookup_fits(std::string_view prefix);

// Click zones. The set grid: the set a click chooses or -1 (x 37..604 in a
// column's outline, y 195..390; the rows have no gaps: above 342 row 3,
// above 292 row 2, above 242 row 1).
int music_set_click(int x, int y);
// The drive letter index 0..25 a click chooses or -1 (y 195..340; above 292
// row 2, above 242 row 1; the empty ninth place of row 2 is no drive).
int music_drive_click(int x, int y);
// The folder button 1..3 a click chooses or 0 (x 64..532, y 195..340; below
// 243 button 1, above 292 button 3).
int music_folder_click(int x, int y);
// The answer of the folder confirmation a click gives: 'Y' (x 215..293),
// 'N' (x 303..381), both within y 320..358, else 0.
int music_confirm_click(int x, int y);

// WAVC: reads and writes music_path_prefix, music_format and music_off.
// Starts no tune; closes the playing one on a change of format, drive or
// folder. Clears the screen when it ends.
void WAVC(Game& g);

}  // namespace kal
