/*
 * Runs the music choice as a small state machine: WAVC starts at the set menu, calls the screen
 * function for the current MusicStep, and takes the step it returns until Exit, then clears the
 * screen. The set menu tests which of the 36 set tunes exist, switching the format once when none
 * does. It draws its entries and turns a key or click into a MenuChoice. A chosen set rewrites
 * music_path_prefix and leaves only when its "-CITY." tune exists. A format change closes the tune
 * and goes through the recheck, which sets music_tune_missing before the menu is shown again. The
 * prefix helpers find the old set character by stepping through Shift JIS characters, so a
 * two-byte character is never cut.
 */
#include "party/music_chooser.hpp"

#include <string>

#include "game/button.hpp"
#include "game/close_tune.hpp"
#include "game/input_wait.hpp"
#include "party/music_chooser_screens.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace music_chooser_colour {
inline constexpr int absent = gcol::dark_red;
inline constexpr int present_label = gcol::yellow;
inline constexpr int entry_label = tcol::yellow;
inline constexpr int entry_off = gcol::red;
inline constexpr int entry_off_label = tcol::red;
inline constexpr int music_on = tcol::cyan;
inline constexpr int music_off = tcol::magenta;
inline constexpr int question = tcol::white;
}  // namespace music_chooser_colour

// Written to music_off for "no music"; draw_set_menu shows any music_off above 0 as off.
inline constexpr float no_music = 2;

// The byte where the last whole character of s starts (0 for an empty s).
std::size_t last_character_start(std::string_view s) {
  // Steps by whole characters: for the bytes "C:\1" the last start is 3; for "AB" it is 1.
  std::size_t i = 0, last = 0;
  while (i < s.size()) {
    last = i;
    i += sjis_char_bytes(s, i);
  }
  return last;
}

// The five entries of the set menu.
struct MusicMenuEntry {
  PixelRect outline;
  int col, row;  // the label's place on the text layer
};
// Outlines are pixels, col and row are text cells; the same rectangles are hit-tested in
// music_click_choice.
constexpr MusicMenuEntry wave_entry{{96, 11, 312, 78}, 10, 2};
constexpr MusicMenuEntry midi_entry{{344, 11, 560, 78}, 41, 2};
constexpr MusicMenuEntry no_music_entry{{124, 151, 300, 190}, 14, 9};
constexpr MusicMenuEntry return_entry{{364, 151, 540, 190}, 44, 9};
constexpr PixelRect drive_entry{197, 401, 400, 431};

// Availability only changes the drawing: a button with a yellow label, or a red outline with a red
// label.
void draw_music_entry(Runtime& rt, const MusicMenuEntry& e, bool available, const std::string& label) {
  if (available) {
    draw_button(rt, e.outline);
  } else {
    rt.box(e.outline.x1, e.outline.y1, e.outline.x2, e.outline.y2, music_chooser_colour::entry_off);
  }
  rt.colour(available ? music_chooser_colour::entry_label : music_chooser_colour::entry_off_label);
  rt.print_at(e.col, e.row, label);
}

// One detection pass: the screen cleared, every set tested and drawn; true
// when some set is present.
bool detect_sets(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  const std::string& prefix = g.music_path_prefix();
  // kept is the prefix without its old set character; each set character is appended in turn.
  // Prefix "C:\RPGBGM\1" gives kept "C:\RPGBGM\", and set 10 tests "C:\RPGBGM\B-CITY." plus the
  // current extension.
  const std::string kept = prefix.substr(0, music_prefix_cut(prefix));
  bool found = false;
  for (int s = 0; s < music_set_count; ++s) {
    const std::string set = music_set_character(s);
    const bool present = rt.files().exists(city_tune(g, kept + set));
    const PixelRect r = music_grid_button(s);
    if (present) {
      draw_button(rt, r);
      found = true;
    } else {
      rt.box(r.x1, r.y1, r.x2, r.y2, music_chooser_colour::absent);
    }
    // Set 35 has no character, so its button gets no label.
    if (!set.empty()) rt.gtext(r.x1 + 13, r.y1 + 5, set, present ? music_chooser_colour::present_label : music_chooser_colour::absent, 4, 2);
  }
  return found;
}

// Dims the entry for the format in use while music is on, and the no-music entry while music is
// off; the return entry is dimmed after a recheck found no tune.
void draw_set_menu(Game& g, const MusicChooser& m) {
  Runtime& rt = g.rt;
  const float off = g.game_state[gs::music_off];
  const float format = g.game_state[gs::music_format];
  rt.locate(52, 6);
  if (off == 0) {
    rt.colour(music_chooser_colour::music_on);
    rt.print(g.music_path_prefix() + "-????." + music_extension(g));
  } else {
    rt.colour(music_chooser_colour::music_off);
    rt.print(SJ("現在は使用しない"));
  }
  draw_music_entry(rt, wave_entry, !(format == 1 && off == 0), SJ("$       ＷＡＶＥに変更"));
  draw_music_entry(rt, midi_entry, !(format == 0 && off == 0), SJ("%       ＭＩＤＩに変更"));
  draw_music_entry(rt, no_music_entry, !(off > 0), SJ("#     使用しない"));
  draw_button(rt, drive_entry);
  rt.gtext(182, 408, SJ("&      ドライブの変更"), music_chooser_colour::present_label);
  draw_music_entry(rt, return_entry, m.music_tune_missing != 1, SJ("0     戻る"));
  rt.colour(music_chooser_colour::question);
  rt.print_at(16, 6, SJ("どのファイルにしますか ?"));
}

// What a key or a click on the set menu asks for.
enum class MenuChoice { none, leave, drive, midi, wave, no_music, set };

// The menu entries are tested before the grid; return counts only while music_tune_missing is 0.
MenuChoice music_click_choice(const MusicChooser& m, int x, int y, int& set) {
  if (m.music_tune_missing == 0 && return_entry.outline.contains(x, y)) return MenuChoice::leave;
  if (drive_entry.contains(x, y)) return MenuChoice::drive;
  if (wave_entry.outline.contains(x, y)) return MenuChoice::wave;
  if (midi_entry.outline.contains(x, y)) return MenuChoice::midi;
  if (no_music_entry.outline.contains(x, y)) return MenuChoice::no_music;
  set = music_set_click(x, y);
  return set < 0 ? MenuChoice::none : MenuChoice::set;
}

// Letters of either case choose sets 9..34 ('c' gives 11), Enter chooses set 35, and a key with
// key_value n of 1 or more chooses set n - 1.
MenuChoice music_key_choice(const MusicChooser& m, int k, int& set) {
  switch (k) {
    case '0':
      return m.music_tune_missing == 0 ? MenuChoice::leave : MenuChoice::none;
    case '&':
      return MenuChoice::drive;
    case '%':
      return MenuChoice::midi;
    case '$':
      return MenuChoice::wave;
    case '#':
      return MenuChoice::no_music;
    case key::enter:
      set = music_set_without_character;
      return MenuChoice::set;
    default:
      break;
  }
  if (k >= 'A' && k <= 'Z') set = k - 'A' + 9;
  else if (k >= 'a' && k <= 'z') set = k - 'a' + 9;
  else if (key_value(k) >= 1) set = key_value(k) - 1;
  else return MenuChoice::none;
  return MenuChoice::set;
}

}  // namespace

// Index 0..8 gives '1'..'9' and 9..34 gives 'A'..'Z' (12 gives "D"); 35 and above give "".
std::string music_set_character(int index) {
  if (index < 9) return std::string(1, static_cast<char>('1' + index));
  if (index < music_set_without_character) return std::string(1, static_cast<char>('A' + index - 9));
  return {};
}

// "C:\RPGBGM\" ends in "\" and keeps all 10 bytes; "C:\RPGBGM\1" keeps 10 as well, dropping the
// "1", so both lead to the same with_music_set result.
std::size_t music_prefix_cut(std::string_view prefix) {
  if (prefix.empty()) return 0;
  const std::size_t last = last_character_start(prefix);
  return prefix.substr(last) == "\\" ? prefix.size() : last;
}

std::string with_music_set(std::string_view prefix, int index) {
  return std::string(prefix.substr(0, music_prefix_cut(prefix))) + music_set_character(index);
}

// The last character is returned whatever it is, so a "\" ending is carried as it stands.
std::string carried_set_character(std::string_view prefix) {
  return std::string(prefix.substr(last_character_start(prefix)));
}

// k = 10 is column 1, row 1: (101, 245)-(156, 290).
PixelRect music_grid_button(int k) {
  const int x = 64 * (k % 9) + 37, y = 50 * (k / 9) + 195;
  return {x, y, x + 55, y + 45};
}

// Columns are 56 pixels wide with 8-pixel gaps: x 95 falls in the gap after column 0 and gives -1.
int music_grid_column(int x) {
  for (int c = 0; c < 9; ++c)
    if (x >= 64 * c + 37 && x <= 64 * c + 92) return c;
  return -1;
}

// Unlike the columns, the rows are split at thresholds with no gaps. A click at (101, 250) is
// column 1, row 1, set 10; row 3 holds sets 27..35.
int music_set_click(int x, int y) {
  if (x < 37 || x > 604 || y < 195 || y > 390) return -1;
  const int c = music_grid_column(x);
  if (c < 0) return -1;
  return 9 * (y > 342 ? 3 : y > 292 ? 2 : y > 242 ? 1 : 0) + c;
}

std::string city_tune(const GameTables& t, std::string_view prefix) {
  return std::string(prefix) + "-CITY." + music_extension(t);
}

// music_format indexes the device strings directly, so it must stay 0 or 1; 1 - format keeps it
// there.
const std::string& music_extension(const GameTables& t) {
  return t.music_device_strings[to_int32(t.game_state[gs::music_format])];
}

MusicStep music_set_menu(Game& g, MusicChooser& m) {
  // A second pass in the other format when the first finds no set; with
  // none in either, the format stays switched and every set is absent.
  m.music_sets_found = 0;
  // detect_sets clears and redraws the grid on each pass, so the grid left on screen is that of
  // the last format tried.
  for (;;) {
    if (detect_sets(g)) {
      m.music_sets_found = 1;
      break;
    }
    if (m.music_sets_found == 2) break;
    m.music_sets_found = 2;
    g.game_state[gs::music_format] = 1 - g.game_state[gs::music_format];
  }
  draw_set_menu(g, m);
  for (;;) {
    const int k = wait_key_or_click(g);
    int set = -1;
    const MenuChoice c = k == key::none ? music_click_choice(m, to_int32(g.game_state[gs::mouse_x]),
                                                        to_int32(g.game_state[gs::mouse_y]), set)
                                        : music_key_choice(m, k, set);
    switch (c) {
      case MenuChoice::none:
        break;
      case MenuChoice::leave:
        return MusicStep::Exit;
      case MenuChoice::drive:
        return MusicStep::DriveChooser;
      case MenuChoice::no_music:
        g.game_state[gs::music_off] = no_music;
        return MusicStep::Exit;
      case MenuChoice::midi:
      case MenuChoice::wave: {
        const float f = c == MenuChoice::wave ? 1.0f : 0.0f;
        // Choosing the format already in use does nothing.
        if (f == g.game_state[gs::music_format]) break;
        close_tune(g);
        g.game_state[gs::music_format] = f;
        return MusicStep::ChangeRecheck;
      }
      case MenuChoice::set:
        // The prefix is rewritten before the test, so after a missing set the new prefix stays in
        // place while the menu waits for another choice.
        g.music_path_prefix() = with_music_set(g.music_path_prefix(), set);
        if (g.rt.files().exists(city_tune(g, g.music_path_prefix()))) {
          g.game_state[gs::music_off] = 0;
          return MusicStep::Exit;
        }
        break;
    }
  }
}

// Closes the tune, then sets music_tune_missing from the current prefix and format; the set menu
// detects the sets again afterwards.
MusicStep music_change_recheck(Game& g, MusicChooser& m) {
  close_tune(g);
  m.music_tune_missing = g.rt.files().exists(city_tune(g, g.music_path_prefix())) ? 0 : 1;
  return MusicStep::SetMenu;
}

void WAVC(Game& g) {
  MusicChooser m;
  MusicStep step = MusicStep::SetMenu;
  // Each screen returns the next step; only a MusicStep::Exit ends the loop.
  while (step != MusicStep::Exit) {
    switch (step) {
      case MusicStep::SetMenu:
        step = music_set_menu(g, m);
        break;
      case MusicStep::DriveChooser:
        step = music_drive_chooser(g, m);
        break;
      case MusicStep::FolderChooser:
        step = music_folder_chooser(g, m);
        break;
      case MusicStep::FolderEntry:
        step = music_folder_entry(g, m);
        break;
      case MusicStep::ChangeRecheck:
        step = music_change_recheck(g, m);
        break;
      case MusicStep::Exit:
        break;
    }
  }
  // music_chooser_exit
  g.rt.cls();
}

}  // namespace kal
