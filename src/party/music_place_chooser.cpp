// The second half of WAVC: the drive, the folder and a typed folder name.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "party/music_chooser.hpp"
#include "party/music_chooser_screens.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"
#include "ui/yes_no_prompt.hpp"

namespace kal {

namespace {

namespace music_place_chooser_colour {
inline constexpr int label = gcol::yellow;
inline constexpr int question = tcol::white;
}  // namespace music_place_chooser_colour

// The directory search takes names of at most this many bytes.
inline constexpr std::size_t longest_search_name = 260;

// Stacked 50 pixels apart; music_folder_click splits them at y 243 and 292 rather than at their
// outlines.
inline constexpr PixelRect folder_button[3] = {
    {64, 195, 532, 240}, {64, 245, 532, 290}, {64, 295, 532, 340}};
inline constexpr PixelRect confirm_yes{215, 320, 293, 358};
inline constexpr PixelRect confirm_no{303, 320, 381, 358};

// Waits until `choose` makes something of a key or a click (the key, or
// key::none with the click in mouse_x and mouse_y); ignored input waits on.
template <class Choose>
int wait_for(Game& g, Choose choose) {
  // The mouse position is read after every input, key or click; choose returns -1 for input to
  // ignore.
  for (;;) {
    const int k = wait_key_or_click(g);
    const int x = to_int32(g.game_state[gs::mouse_x]), y = to_int32(g.game_state[gs::mouse_y]);
    const int chosen = choose(k, x, y);
    if (chosen >= 0) return chosen;
  }
}

}  // namespace

// The 26 letters fill rows 0 and 1 and eight places of row 2: k = c + 9 * row, so (101, 300) is 1
// + 18 = 19, "T", and row 2, column 8 gives 26, no drive.
int music_drive_click(int x, int y) {
  if (y < 195 || y > 340 || x < 37 || x > 604) return -1;
  const int c = music_grid_column(x);
  if (c < 0) return -1;
  const int k = c + 9 * (y > 292 ? 2 : y > 242 ? 1 : 0);
  return k < 26 ? k : -1;
}

// Outside the buttons it gives 0, which the folder screen's chooser turns into -1.
int music_folder_click(int x, int y) {
  if (x < 64 || x > 532 || y < 195 || y > 340) return 0;
  return y < 243 ? 1 : y > 292 ? 3 : 2;
}

int music_confirm_click(int x, int y) {
  if (confirm_yes.contains(x, y)) return 'Y';
  if (confirm_no.contains(x, y)) return 'N';
  return 0;
}

// Drive "D", answer "MUSIC" and old prefix "C:\RPGBGM\3" give "D:\MUSIC\3".
std::string typed_folder_prefix(std::string_view drive, std::string_view answer, std::string_view old_prefix) {
  return std::string(drive) + ":\\" + std::string(answer) + "\\" + carried_set_character(old_prefix);
}

// "-CITY.MID" adds 9 bytes, so a prefix of 251 bytes fits and one of 252 does not.
bool music_lookup_fits(std::string_view prefix) {
  return prefix.size() + std::string_view("-CITY.MID").size() <= longest_search_name;
}

MusicStep music_drive_chooser(Game& g, MusicChooser& m) {
  Runtime& rt = g.rt;
  rt.cls();
  for (int k = 0; k < 26; ++k) {
    const PixelRect r = music_grid_button(k);
    draw_button(rt, r);
    rt.gtext(r.x1 + 13, r.y1 + 5, std::string(1, static_cast<char>('A' + k)), music_place_chooser_colour::label, 4, 2);
  }
  rt.colour(music_place_chooser_colour::question);
  rt.print_at(24, 7, SJ("どのドライブにしますか ?"));
  // Letters of either case or a click on the grid choose; other keys wait on.
  const int letter = wait_for(g, [](int k, int x, int y) {
    if (k == key::none) return music_drive_click(x, y);
    if (k >= 'A' && k <= 'Z') return k - 'A';
    if (k >= 'a' && k <= 'z') return k - 'a';
    return -1;
  });
  // Only the drive is kept here; the prefix changes on the folder screen.
  m.music_drive = std::string(1, static_cast<char>('A' + letter));
  return MusicStep::FolderChooser;
}

MusicStep music_folder_chooser(Game& g, MusicChooser& m) {
  Runtime& rt = g.rt;
  rt.cls();
  const std::string labels[3] = {m.music_drive + ":\\", m.music_drive + ":\\RPGBGM", SJ("自分で指定する")};
  for (int b = 0; b < 3; ++b) {
    const PixelRect& r = folder_button[b];
    draw_button(rt, r);
    rt.gtext(50, r.y1 + 13, std::string(1, static_cast<char>('1' + b)), music_place_chooser_colour::label);
    rt.gtext(b == 2 ? 72 : 88, r.y1 + 5, labels[b], music_place_chooser_colour::label, 4, 2);
  }
  rt.colour(music_place_chooser_colour::question);
  rt.print_at(14, 7, SJ("サウンドデータがあるのは、どのフォルダですか ?"));
  const int button = wait_for(g, [](int k, int x, int y) {
    const int b = k == key::none ? music_folder_click(x, y) : key_value(k);
    return b >= 1 && b <= 3 ? b : -1;
  });
  // The old set character is carried: "C:\RPGBGM\4" with drive D and button 2 becomes
  // "D:\RPGBGM\4".
  const std::string set = carried_set_character(g.music_path_prefix());
  if (button == 1) {
    g.music_path_prefix() = m.music_drive + ":\\" + set;
  } else if (button == 2) {
    g.music_path_prefix() = m.music_drive + ":\\RPGBGM\\" + set;
  } else {
    // A typed folder leaves the prefix unchanged until YES.
    return MusicStep::FolderEntry;
  }
  return MusicStep::ChangeRecheck;
}

MusicStep music_folder_entry(Game& g, MusicChooser& m) {
  Runtime& rt = g.rt;
  for (;;) {
    rt.cls();
    rt.locate(20, 8);
    rt.colour(music_place_chooser_colour::question);
    const std::string answer = rt.line_input(SJ("フォルダ名は何にしますか ?  "));
    rt.print_at(20, 8, std::string(40, ' '));
    m.music_folder_candidate = typed_folder_prefix(m.music_drive, answer, g.music_path_prefix());
    // A name too long for the directory search is asked again, as after NO.
    if (!music_lookup_fits(m.music_folder_candidate)) continue;

    rt.gtext(50, 150, m.music_folder_candidate + "-????." + music_extension(g), music_place_chooser_colour::label, 2, 2);
    rt.colour(music_place_chooser_colour::question);
    rt.print_at(30, 15, SJ("よろしいですか ?"));
    draw_button(rt, confirm_yes);
    rt.gtext(230, 330, SJ("ＹＥＳ"), music_place_chooser_colour::label);
    draw_button(rt, confirm_no);
    rt.gtext(326, 330, SJ("ＮＯ"), music_place_chooser_colour::label);
    const int answer_key = wait_for(g, [](int k, int x, int y) {
      const int a = k == key::none ? music_confirm_click(x, y) : yes_no_key(k);
      return a == 0 ? -1 : a;
    });
    // Every answer other than 'Y' goes back to the typed name.
    if (answer_key == 'Y') {
      g.music_path_prefix() = m.music_folder_candidate;
      return MusicStep::ChangeRecheck;
    }
  }
}

}  // namespace kal
