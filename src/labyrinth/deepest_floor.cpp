// The deepest part of the labyrinth and the renewal of the adventure.
#include "labyrinth/deepest_floor.hpp"

#include <algorithm>
#include <string>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/save_game.hpp"
#include "labyrinth/cell_events_screen.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "state/labyrinth_limit.hpp"

namespace kal {

namespace {

// The YES and NO buttons with their tops at y (210 or 270).
void draw_buttons(Game& g, int y) {
  Runtime& rt = g.rt;
  draw_button(rt, 180, y, 296, y + 56);
  draw_button(rt, 334, y, 450, y + 56);
  rt.gtext(190, y + 10, SJ("ＹＥＳ"), gcol::yellow, 2, 2);
  rt.gtext(360, y + 10, SJ("ＮＯ"), gcol::yellow, 2, 2);
}

}  // namespace

Answer deepest_answer_for_key(int k) {
  if (k == 'N' || k == 'n' || k == '-' || k == '0') return Answer::No;
  if (k == 'Y' || k == 'y' || k == '+' || k == '5') return Answer::Yes;
  return Answer::None;
}

Answer deepest_answer_for_click(double x, double y, int top) {
  if (x < 180 || x > 450 || y < top || y > top + 56) return Answer::None;
  return x < 315 ? Answer::Yes : Answer::No;
}

namespace {

// Waits until a key or a click answers the question whose buttons start at y = top.
bool ask(Game& g, int top) {
  for (;;) {
    const int k = wait_key_or_click(g);
    const Answer a = k == key::none
                         ? deepest_answer_for_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], top)
                         : deepest_answer_for_key(k);
    if (a != Answer::None) return a == Answer::Yes;
  }
}

CellEventEnd back_to_exploration(Game& g) {
  redraw_exploration(g);
  return CellEventEnd::to(CellNext::ExplorationInput);
}

}  // namespace

CellEventEnd deepest_part_reached(Game& g) {
  Runtime& rt = g.rt;
  rt.fill_box(1, 1, 639, 431, gcol::black, gcol::black);
  // Reached, whatever the answers below.
  float& digits = g.global_record(gr::exploration_digits);
  digits = to_single(INT(digits / 10) * 10 + 1);
  g.rt.print_at(10, 1, std::string(60, ' '));
  close_tune(g);

  rt.colour(7);
  g.rt.print_at(19, 4, SJ("Ｃ Ｏ Ｎ Ｇ Ｒ Ａ Ｔ Ｕ Ｌ Ａ Ｔ Ｉ Ｏ Ｎ"));
  rt.colour(6);
  g.rt.print_at(21, 7,
           SJ("あなたは第") + number_print(static_cast<double>(g.global_record(gr::labyrinth_number)) + 1) +
               SJ("の迷宮の最深部に到達した"));
  g.rt.print_at(23, 9, SJ("もういちど別の迷宮に挑戦しますか ?"));
  draw_buttons(g, 210);
  if (!ask(g, 210)) return back_to_exploration(g);

  // Keys typed ahead must not answer the second question.
  cell_event::empty_keys(g);
  rt.fill_box(180, 210, 450, 266, gcol::black, gcol::black);
  for (int row = 4; row <= 14; ++row) g.rt.print_at(9, row, std::string(66, ' '));
  rt.colour(7);
  g.rt.print_at(25, 5, SJ("本当に更新してよろしいですか ?"));
  rt.colour(6);
  g.rt.print_at(23, 8, SJ("更新を選択するとパーティは地上にもどり"));
  g.rt.print_at(21, 10, SJ("経験値やアイテム等はほぼ初期状態になります"));
  draw_buttons(g, 270);
  if (!ask(g, 270)) return back_to_exploration(g);

  renew_adventure(g);
  save_game(g);
  return CellEventEnd::leave(Place::PlayEnd);
}

void renew_adventure(Game& g) {
  for (int c = 0; c < roster_slots; ++c) {
    for (int f = fld::character_left_floor; f <= fld::experience_3; ++f) g.field(c, f) = 0;
    for (int k = 0; k < attribute_count; ++k) g.field(c, fld::attribute(k)) = 15;
    static constexpr double start_wide[wide_columns] = {1, 10, 10, 10000, 1000, 0};
    for (int w = 0; w < wide_columns; ++w) g.character_wide(c, w) = start_wide[w];
  }
  g.adventure_totals[adv::adventure_count] = 0;
  float& digits = g.global_record(gr::exploration_digits);
  digits = to_single(INT(digits / 10) * 10);
  for (int e = 0; e < kill::flag_elements; ++e) g.monster_kill_flags[e] = 0;

  for (int e = 4; e < stock::digit_elements; ++e) g.item_stock_digits[e] = stock::no_digits;
  // The starting stock: items 1..6, 9, 10, 18 and 618 without limit, two of
  // 11 and 14, one of 12 and 13.
  g.item_stock_digits[0] = -30000;
  g.item_stock_digits[1] = -29450;
  g.item_stock_digits[2] = 23443;
  g.item_stock_digits[3] = 25055;
  g.item_stock_digits[123] = 25055;

  for (int i = pt::previous_floor; i <= pt::deepest_floor_check; ++i) g.party_table[i] = 0;
  float& labyrinth = g.global_record(gr::labyrinth_number);
  // The next labyrinth, never one whose save the next start would refuse.
  labyrinth = to_single(std::min(labyrinth + 1.0, double{max_labyrinth_number}));
  g.zone_state[zone::floor_seed] = to_single(INT(g.rng.rnd() * 1000) + 1);
}

}  // namespace kal
