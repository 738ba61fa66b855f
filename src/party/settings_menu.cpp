/*
 * Runs the settings menu as a loop: draw the menu, read one entry by key or click, run that
 * entry's dialogue, and draw the menu again, until entry 0 returns. settings_click and
 * settings_key turn input into an entry number, where -1 means the input is ignored. The YES/NO
 * entries pair a question from yes_no_setting with a storage cell from setting_cell, and both
 * switch on the same entry numbers. Entry 8 is left out both when drawing and when reading input
 * while music_off is 1.
 */
#include "party/settings_menu.hpp"

#include <string>

#include "game/input_wait.hpp"
#include "party/music_chooser.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"
#include "ui/message_time_dialog.hpp"
#include "ui/party_list_two_rows.hpp"
#include "ui/yes_no_prompt.hpp"

namespace kal {

namespace {

namespace settings_menu_colour {
inline constexpr int label = gcol::yellow;
inline constexpr int question = gcol::white;
inline constexpr int text_question = tcol::white;
inline constexpr int text = tcol::yellow;
}  // namespace settings_menu_colour

inline constexpr int music_entry = 8;
// The three screen-mode buttons, one for each mode from 0 to 2, stacked 24 pixels apart.
inline constexpr PixelRect screen_mode_box[3] = {
    {200, 361, 488, 383}, {200, 385, 488, 407}, {200, 409, 488, 431}};

// Only a music_off of exactly 1 hides entry 8; any other value shows it.
bool music_entry_shown(const Game& g) { return g.game_state[gs::music_off] != 1; }

void blank_settings_rows(Runtime& rt, int first, int last) {
  // Each text row is blanked with 79 spaces from column 0.
  for (int row = first; row <= last; ++row) rt.print_at(0, row, std::string(79, ' '));
}

void draw_settings_menu(Game& g) {
  Runtime& rt = g.rt;
  blank_settings_rows(rt, 18, 23);
  rt.fill_box(70, 270, 560, 431, gcol::black, gcol::black);
  rt.gtext(232, 270, SJ("どれを変更しますか ?"), settings_menu_colour::question);
  draw_button(rt, settings_return_button);
  rt.gtext(546, 353, SJ("0  戻る"), settings_menu_colour::label);
  // The last button drawn is 8, or 7 while the music entry is hidden.
  const int last = music_entry_shown(g) ? music_entry : music_entry - 1;
  for (int k = 1; k <= last; ++k) draw_button(rt, settings_entry_box(k));
  rt.gtext(16, 303, SJ("1  メッセージ表示時間　　　　　　2  アイテムを捨てるときの確認"), settings_menu_colour::label);
  rt.gtext(16, 336, SJ("3  呪文や罠の選択　　　　　　　　4  商店での表示"), settings_menu_colour::label);
  rt.gtext(16, 369, SJ("5　迷宮グラフィック表示　　　　　6  モンスターグラフィック表示"), settings_menu_colour::label);
  rt.gtext(16, 402, SJ("7　ＭＡＰの記録保存"), settings_menu_colour::label);
  if (music_entry_shown(g)) rt.gtext(280, 402, SJ("8  ＢＧＭファイルの変更"), settings_menu_colour::label);
}

int read_entry(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    // key::none is taken as a click, read from mouse_x and mouse_y; any other value is a key.
    const int e = k == key::none ? settings_click(g, to_int32(g.game_state[gs::mouse_x]),
                                                  to_int32(g.game_state[gs::mouse_y]))
                                 : settings_key(g, k);
    // Input that chooses nothing (-1) just waits again.
    if (e >= 0) return e;
  }
}

// The entries answered by YES or NO: the question, the cell and the value
// YES stores (NO stores the other one of 0 and 1). The current value reads
// YES only when the cell holds the YES value.
struct YesNoSetting {
  // A reference to the string that SJ returns.
  const std::string& question;
  float yes_value;
};

float& setting_cell(Game& g, int entry) {
  // Only entries 2, 3, 4, 6 and 7 reach this switch; the default covers entry 7.
  switch (entry) {
    case 2:
      return g.game_state[gs::discard_confirm_off];
    case 3:
      // Entry 3 overwrites the whole option_digits cell with 0 or 1.
      return g.option_digits();
    case 4:
      return g.simple_shop_display;
    case 6:
      return g.game_state[gs::pictures_off];
    default:
      return g.game_state[gs::explored_save_off];
  }
}

YesNoSetting yes_no_setting(int entry) {
  switch (entry) {
    case 2:
      return {SJ("アイテムを捨てるときに確認をしますか ?"), 0};
    case 3:
      return {SJ("呪文や罠の選択を文字入力しますか ?"), 1};
    case 4:
      return {SJ("商店での表示を簡略化しますか ?"), 1};
    case 6:
      return {SJ("戦闘時にモンスターグラフィックを表示しますか ?"), 0};
    default:
      return {SJ("踏破した部分のＭＡＰデ－タを保存しますか ?"), 0};
  }
}

void ask_yes_no(Game& g, int entry) {
  Runtime& rt = g.rt;
  const YesNoSetting s = yes_no_setting(entry);
  float& cell = setting_cell(g, entry);
  rt.gtext(184, 300, s.question, settings_menu_colour::question);
  // The current state reads YES only on an exact match with the YES value.
  rt.gtext(264, 327, cell == s.yes_value ? SJ("(現在はＹＥＳ)") : SJ("(現在はＮＯ)"), settings_menu_colour::label);
  yes_no_prompt(g);
  // Any answer other than 'Y' in input_key stores the NO value, 1 - yes_value. For entry 2
  // (yes_value 0), YES stores 0 and NO stores 1.
  cell = g.input_key == 'Y' ? s.yes_value : 1 - s.yes_value;
}

const std::string& screen_mode_name(float mode) {
  // Any mode other than 0 or 1 is named as labyrinth first.
  if (mode == 0) return SJ("重ね合わせ");
  if (mode == 1) return SJ("パーティ優先");
  return SJ("迷宮優先");
}

void choose_screen_mode(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(settings_menu_colour::text_question);
  rt.print_at(20, 18, SJ("画面表示モードはどれにしますか ?"));
  rt.colour(settings_menu_colour::text);
  rt.print_at(56, 18, SJ("(現在は") + screen_mode_name(g.game_state[gs::screen_mode]) + ")");
  for (const PixelRect& r : screen_mode_box) draw_button(rt, r);
  rt.gtext(184, 363, SJ("1   重ね合わせ表示"), settings_menu_colour::label);
  rt.gtext(184, 387, SJ("2   パーティの状態を優先して表示"), settings_menu_colour::label);
  rt.gtext(184, 411, SJ("3   迷宮のグラフィックを優先して表示"), settings_menu_colour::label);
  // -1 means no mode chosen yet; clicks outside the boxes and keys other than 1..3 keep the loop
  // going.
  int mode = -1;
  while (mode < 0) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      mode = screen_mode_click(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]));
    } else if (key_value(k) >= 1 && key_value(k) <= 3) {
      mode = key_value(k) - 1;
    }
  }
  // Wipes only the three mode buttons; the text rows are blanked by the menu on its next pass.
  rt.fill_box(200, 361, 488, 431, gcol::black, gcol::black);
  g.game_state[gs::screen_mode] = static_cast<float>(mode);
}

}  // namespace

PixelRect settings_entry_box(int k) {
  static constexpr int left[2] = {30, 294}, right[2] = {257, 519};
  // Odd entries fall in the left column and even ones in the right, 33 pixels per row. Example: k
  // 5 gives col 0, row 2, so the box is {30, 362, 257, 393}.
  const int col = (k - 1) % 2, row = (k - 1) / 2;
  return {left[col], 296 + 33 * row, right[col], 327 + 33 * row};
}

int settings_click(const Game& g, int x, int y) {
  // The return button is tested before the entry boxes.
  if (settings_return_button.contains(x, y)) return 0;
  const int last = music_entry_shown(g) ? music_entry : music_entry - 1;
  for (int k = 1; k <= last; ++k)
    if (settings_entry_box(k).contains(x, y)) return k;
  return -1;
}

int settings_key(const Game& g, int k) {
  // '8' is accepted here only while the music entry is shown. Otherwise key_value gives 8, which
  // the test below turns into -1, as it does for '9'.
  if (k == '0' + music_entry && music_entry_shown(g)) return music_entry;
  const int v = key_value(k);
  return v >= music_entry ? -1 : v;
}

int screen_mode_click(int x, int y) {
  // y has no upper bound. Example: y 370 gives 0, y 400 gives 1, and y 420 gives 2.
  if (x < 200 || x > 488 || y < 361) return -1;
  if (y < 384) return 0;
  return y > 408 ? 2 : 1;
}

void settings_menu(Game& g) {
  Runtime& rt = g.rt;
  for (;;) {
    draw_settings_menu(g);
    const int entry = read_entry(g);
    if (entry == 0) return;
    if (entry == music_entry) {
      // The music entry skips the clearing below; the loop then redraws the menu as it does after
      // every entry.
      WAVC(g);
      HYOJI5(g);
      continue;
    }
    // Clears the lower graphics and text rows, so each dialogue draws on a blank area.
    rt.fill_box(16, 270, 629, 431, gcol::black, gcol::black);
    blank_settings_rows(rt, 19, 23);
    if (entry == 1) {
      message_time_dialog(g);
    } else if (entry == 5) {
      choose_screen_mode(g);
    } else {
      ask_yes_no(g, entry);
    }
  }
}

}  // namespace kal
