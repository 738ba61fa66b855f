#include "ui/message_time_dialog.hpp"

#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace message_time_dialog_colour {
inline constexpr int label = gcol::yellow;
inline constexpr int question = tcol::white;
inline constexpr int outline = gcol::white;
inline constexpr int text = tcol::yellow;
}  // namespace message_time_dialog_colour

inline constexpr int cells_per_row = 17;
inline constexpr int last_value = 99;
inline constexpr int unlimited_row = 5;  // the unlimited button stands in the last row
inline constexpr int grid_left = 16;
inline constexpr int grid_right = 622;
inline constexpr int unlimited_left = 556;
constexpr int cell_left(int c) { return 36 * c + grid_left; }

// Where a dialog puts its grid and its lines of help.
struct GridLayout {
  int top;    // y of the first row's outlines
  int pitch;  // pixels from one row of cells to the next
  int seconds_y, keys_y;  // the two lines of help in graphic text
  int value_col, value_row;  // the current value on the text layer

  int row_top(int r) const { return top + pitch * r; }
  int bottom() const { return row_top(unlimited_row) + 24; }
};

inline constexpr GridLayout combat_layout{170, 25, 124, 146, 66, 6};
inline constexpr GridLayout dialog_layout{222, 36, 172, 198, 56, 8};

void blank_text_row(Runtime& rt, int row) {
  rt.locate(0, row);
  rt.print(std::string(79, ' '));
}

// The grid, the unlimited button, the current value and the two lines of help.
void draw_grid(Game& g, const GridLayout& l) {
  Runtime& rt = g.rt;
  for (int i = 0; i <= last_value; ++i) {
    const int x = cell_left(i % cells_per_row), y = l.row_top(i / cells_per_row);
    draw_button(rt, x, y, x + 30, y + 24);
    rt.gtext(x + (i < 10 ? 4 : 0), y + 3, number_str(i), message_time_dialog_colour::label);
  }
  const int y = l.row_top(unlimited_row);
  draw_button(rt, unlimited_left, y, grid_right, y + 24);
  rt.gtext(573, y + 3, SJ("無限"), message_time_dialog_colour::label);
}

// The current value: "(現在 無限)" for 10000, else INT(message_wait / 100) as
// a printed number between "(現在 " and ")". Leaves text colour 6.
void print_current_value(Game& g, const GridLayout& l) {
  Runtime& rt = g.rt;
  rt.locate(l.value_col, l.value_row);
  rt.colour(message_time_dialog_colour::text);
  const float current = g.game_state[gs::message_wait];
  if (current == message_wait_for_input) {
    rt.print(SJ("(現在 無限)"));
  } else {
    rt.print(SJ("(現在 "));
    rt.print(number_print(INT(current / 100.0)));
    rt.print(")");
  }
}

void draw_help(Runtime& rt, const GridLayout& l) {
  rt.gtext(128, l.seconds_y, SJ("20 で 1 秒  （「無限」では Click するまで停止）"), message_time_dialog_colour::label);
  rt.gtext(32, l.keys_y, SJ("[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"), message_time_dialog_colour::label);
}

int wait_for_click(const GridLayout& l, int x, int y) {
  if (x < grid_left || x > grid_right || y < l.top || y > l.bottom()) return -1;
  if (x >= unlimited_left && y >= l.row_top(unlimited_row)) return static_cast<int>(message_wait_for_input);
  const int r = (y - l.top) / l.pitch;
  for (int c = 0; c < cells_per_row; ++c) {
    if (cell_left(c) < x && x < cell_left(c) + 30) {
      const int value = cells_per_row * r + c;
      return value > last_value ? -1 : value * 100;
    }
  }
  return -1;
}

// Waits until a key or a click chooses a value and stores it.
void choose_message_time(Game& g, int (*click)(int, int)) {
  int chosen = -1;
  while (chosen < 0) {
    const int k = wait_key_or_click(g);
    if (g.game_state[gs::mouse_clicked] != 0)
      chosen = click(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]));
    else
      chosen = message_wait_for_key(k);
  }
  g.game_state[gs::message_wait] = static_cast<float>(chosen);
}

}  // namespace

int message_wait_for_click(int x, int y) { return wait_for_click(combat_layout, x, y); }

int message_time_dialog_click(int x, int y) { return wait_for_click(dialog_layout, x, y); }

int message_wait_for_key(int k) {
  if (k == '0') return 0;
  if (k == '9') return static_cast<int>(message_wait_for_input);
  if (k < '1' || k > '8') return -1;
  const int v = k - '0';
  return v * v * 100;
}

void TCH(Game& g) {
  Runtime& rt = g.rt;
  for (int row = 6; row <= 17; ++row) blank_text_row(rt, row);
  rt.fill_box(1, 100, 639, 319, gcol::black, gcol::black);
  draw_grid(g, combat_layout);
  rt.gtext(96, 100, SJ("メッセージ表示時間はいくらにしますか ?"), message_time_dialog_colour::outline);
  print_current_value(g, combat_layout);
  draw_help(rt, combat_layout);

  choose_message_time(g, message_wait_for_click);
  rt.fill_box(1, 100, 639, 319, gcol::black, gcol::black);
  blank_text_row(rt, 6);
}

void message_time_dialog(Game& g) {
  Runtime& rt = g.rt;
  for (int row = 8; row <= 23; ++row) blank_text_row(rt, row);
  rt.fill_box(30, 140, 639, 431, gcol::black, gcol::black);
  draw_grid(g, dialog_layout);
  rt.colour(message_time_dialog_colour::question);
  rt.print_at(12, 8, SJ("メッセージ表示時間はいくらにしますか ?"));
  print_current_value(g, dialog_layout);
  draw_help(rt, dialog_layout);

  choose_message_time(g, message_time_dialog_click);
  rt.fill_box(13, 140, 630, 431, gcol::black, gcol::black);
  for (int row = 8; row <= 10; ++row) blank_text_row(rt, row);
}

}  // namespace kal
