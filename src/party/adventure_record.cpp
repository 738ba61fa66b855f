/*
 * Shows the adventure record reached from the camp. The totals are counted once on entry and
 * passed both to the drawing and to the ranking writer. The loop draws the totals and four
 * buttons, then waits for a key or click that names a choice. A ranking choice writes the record
 * and waits again without redrawing. The monster list and the play-time screen draw over it, so
 * the record is redrawn from the same totals after them. Any other choice returns to the camp.
 */
#include "party/adventure_record.hpp"

#include <string>

#include "combat/monster_catalogue.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "party/play_time_screen.hpp"
#include "party/ranking_writer.hpp"
#include "rules/ranking_record.hpp"
#include "screen/colours.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int label_column = 20;
constexpr int value_column = 50;
constexpr int record_label_colour = gcol::yellow;

void print_value(Runtime& rt, int row, const std::string& label, const std::string& value) {
  rt.print_at(label_column, row, label);
  rt.print_at(value_column, row, value);
}

void draw_record(Game& g, const RecordTotals& totals) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(6);
  // The labyrinth line appears only when the stored number is not 0, and it shows the number plus
  // one. For example, a stored 2 is shown as "3番目".
  const float labyrinth = g.global_record(gr::labyrinth_number);
  if (labyrinth != 0) {
    rt.print_at(label_column, 1, SJ("現在探検中の迷宮"));
    rt.print_at(value_column, 1, number_print(static_cast<double>(labyrinth) + 1) + SJ("番目"));
  }
  print_value(rt, 4, SJ("到達した最も深いフロア"), number_print(g.party_table[pt::deepest_floor]));
  print_value(rt, 7, SJ("倒したモンスターの総数"), number_print(totals.record_kills));
  print_value(rt, 10, SJ("倒したモンスターの種類"), number_print(totals.record_monster_kinds));
  print_value(rt, 13, SJ("手に入れたアイテムの種類"), number_print(totals.record_item_kinds));
  print_value(rt, 16, SJ("手に入れたゴールドの総額"), number_print(totals.record_gold));

  // Each key digit and letter stands left of its box, the labels inside it.
  const struct {
    PixelRect box;
    const char* digit;
    const char* letter;
    std::string top, bottom;
  } buttons[] = {
      {{28, 370, 206, 428}, "1", "(R)", SJ("冒険の記録をＳＡＶＥ"), SJ("（ランキング応募用）")},
      {{228, 370, 376, 428}, "2", "(M)", SJ("倒したモンスター"), SJ("一覧を見る")},
      {{398, 370, 516, 428}, "3", "(T)", SJ("プレイ時間の"), SJ("記録を見る")},
      {{538, 370, 636, 428}, "0", "(E)", "", ""},
  };
  for (const auto& b : buttons) {
    draw_button(rt, b.box);
    // The digit stands 14 pixels left of the box and the letter 22 pixels left, on the two label
    // rows 378 and 402.
    rt.gtext(b.box.x1 - 14, 378, b.digit, record_label_colour);
    rt.gtext(b.box.x1 - 22, 402, b.letter, record_label_colour);
    if (!b.top.empty()) rt.gtext(b.box.x1 + 10, 378, b.top, record_label_colour);
    if (!b.bottom.empty()) rt.gtext(b.box.x1 + 10, 402, b.bottom, record_label_colour);
  }
  // The back button has no two-line labels and shows its word at double size instead.
  rt.gtext(555, 380, SJ("戻る"), record_label_colour, 2, 2);
}

// adventure_record_wait: until a key or a click chooses something.
RecordChoice wait_for_record_choice(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    const RecordChoice c = k == key::none ? adventure_record_click(static_cast<int>(g.game_state[gs::mouse_x]),
                                                                   static_cast<int>(g.game_state[gs::mouse_y]))
                                          : adventure_record_key(k);
    if (c != RecordChoice::none) return c;
  }
}

}  // namespace

RecordChoice adventure_record_click(int x, int y) {
  // The bounds are strict. For example, the ranking button answers x 28..206, one pixel inside
  // each given edge, and every button needs y 370..428.
  if (y < 370 || y > 428) return RecordChoice::none;
  if (x > 27 && x < 207) return RecordChoice::ranking;
  if (x > 535 && x < 639) return RecordChoice::back;
  if (x > 225 && x < 382) return RecordChoice::monster_list;
  if (x > 395 && x < 521) return RecordChoice::play_time;
  return RecordChoice::none;
}

RecordChoice adventure_record_key(int k) {
  if (k == 'R' || k == 'r' || k == '1') return RecordChoice::ranking;
  if (k == 'E' || k == 'e' || k == '0') return RecordChoice::back;
  if (k == 'M' || k == 'm' || k == '2') return RecordChoice::monster_list;
  if (k == 'T' || k == 't' || k == '3') return RecordChoice::play_time;
  return RecordChoice::none;
}

void adventure_record_screen(Game& g) {
  g.rt.cls();
  g.rt.colour(7);
  const RecordTotals totals = count_record_totals(g);
  for (;;) {
    draw_record(g, totals);
    RecordChoice c = wait_for_record_choice(g);
    // Repeated ranking writes need no redraw, because writing leaves the screen as it was.
    while (c == RecordChoice::ranking) {
      write_ranking_record(g, totals);
      c = wait_for_record_choice(g);
    }
    switch (c) {
      case RecordChoice::monster_list:
        KIROKU(g);
        break;
      case RecordChoice::play_time:
        JIKAN(g);
        break;
      default:
        return;
    }
  }
}

}  // namespace kal
