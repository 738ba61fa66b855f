#include "ui/message_time_dialog.hpp"

#include <string>

#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"

namespace kal {

namespace {

namespace colour {
inline constexpr int black = 0;
inline constexpr int label = 13;
inline constexpr int outline = 15;
inline constexpr int text = 6;
}  // namespace colour

inline constexpr int cells_per_row = 17;
inline constexpr int last_value = 99;
constexpr int cell_left(int c) { return 36 * c + 16; }
constexpr int cell_top(int r) { return 25 * r + 170; }

void erase_band(Runtime& rt) { rt.fill_box(1, 100, 639, 319, colour::black, colour::black); }

void blank_text_row(Runtime& rt, int row) {
  rt.locate(0, row);
  rt.print(std::string(79, ' '));
}

void draw_dialog(Game& g) {
  Runtime& rt = g.rt;
  for (int row = 6; row <= 17; ++row) blank_text_row(rt, row);
  erase_band(rt);
  for (int i = 0; i <= last_value; ++i) {
    const int x = cell_left(i % cells_per_row), y = cell_top(i / cells_per_row);
    draw_button(rt, x, y, x + 30, y + 24);
    rt.gtext(x + (i < 10 ? 4 : 0), y + 3, number_str(i), colour::label);
  }
  draw_button(rt, 556, 295, 622, 319);
  rt.gtext(573, 298, SJ("無限"), colour::label);
  rt.gtext(96, 100, SJ("メッセージ表示時間はいくらにしますか ?"), colour::outline);

  rt.locate(66, 6);
  rt.colour(colour::text);
  const float current = g.game_state[gs::message_wait];
  if (current == message_wait_for_input) {
    rt.print(SJ("(現在 無限)"));
  } else {
    rt.print(SJ("(現在 "));
    rt.print(number_print(INT(current / 100.0)));
    rt.print(")");
  }
  rt.gtext(128, 124, SJ("20 で 1 秒  （「無限」では Click するまで停止）"), colour::label);
  rt.gtext(32, 146, SJ("[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"), colour::label);
}

}  // namespace

int message_wait_for_click(int x, int y) {
  if (x < 16 || x > 622 || y < 170 || y > 319) return -1;
  if (x > 555 && y > 294) return static_cast<int>(message_wait_for_input);
  const int r = (y - 170) / 25;
  for (int c = 0; c < cells_per_row; ++c) {
    if (cell_left(c) < x && x < cell_left(c) + 30) {
      const int value = cells_per_row * r + c;
      return value > last_value ? -1 : value * 100;
    }
  }
  return -1;
}

int message_wait_for_key(int k) {
  if (k == '0') return 0;
  if (k == '9') return static_cast<int>(message_wait_for_input);
  if (k < '1' || k > '8') return -1;
  const int v = k - '0';
  return v * v * 100;
}

void TCH(Game& g) {
  draw_dialog(g);
  int chosen = -1;
  while (chosen < 0) {
    const int k = wait_key_or_click(g);
    if (g.game_state[gs::mouse_clicked] != 0)
      chosen = message_wait_for_click(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]));
    else
      chosen = message_wait_for_key(k);
  }
  g.game_state[gs::message_wait] = static_cast<float>(chosen);
  erase_band(g.rt);
  blank_text_row(g.rt, 6);
}

}  // namespace kal
