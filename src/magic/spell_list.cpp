// SPS: the school question and the caster's spell list.
#include "magic/spell_list.hpp"

#include <string>
#include <vector>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "magic/spell_lookup.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// Names in the list keep at most 16 bytes, whole characters only.
constexpr long list_name_bytes = 16;
// Returned by school_answer and left in spell_school when the player goes back.
constexpr int spell_list_back = 9;

// The question band's buttons and labels, Y = the band's pixel row.
void draw_school_question(Runtime& rt, int y) {
  // Every position is relative to Y, the band's pixel row.
  rt.gtext(184, y - 12, SJ("どちらの呪文を唱えますか ?"), 15);
  draw_button(rt, 170, y + 24, 286, y + 70);
  draw_button(rt, 324, y + 24, 440, y + 70);
  draw_button(rt, 478, y + 24, 594, y + 70);
  rt.gtext(156, y + 38, "1", 15);
  rt.gtext(308, y + 38, "2", 15);
  rt.gtext(464, y + 38, "0", 15);
  rt.gtext(196, y + 38, SJ("神聖呪文"), 13);
  rt.gtext(350, y + 38, SJ("魔法呪文"), 13);
  rt.gtext(520, y + 38, SJ("戻る"), 13);
}

// The school chosen (0 holy, 1 magic) or `back`.
int school_answer(Game& g, int y) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const float x = g.game_state[gs::mouse_x], cy = g.game_state[gs::mouse_y];
      // Clicks outside the band are ignored; inside it, x below 305 is holy, below 460 magic, else
      // back, so the gaps between buttons count too: x 300 is holy.
      if (x < 170 || x > 594 || cy < y + 24 || cy > y + 70) continue;
      if (x < 305) return 0;
      if (x < 460) return 1;
      return spell_list_back;
    }
    // Any other key is ignored.
    if (k == '0') return spell_list_back;
    if (k == '1') return 0;
    if (k == '2') return 1;
  }
}

void draw_spell_entry(Game& g, int slot, int school, int s, int n, int first_row) {
  Runtime& rt = g.rt;
  const int level = MOD(g.spell_table(s, spl::level), 10);
  // Eight entries per column, each column 20 text cells wide: n 9 goes to column 20, row first_row
  // + 1.
  const int col = n / 8 * 20;
  const int row = n % 8 + first_row;
  // With under 1 point at the spell's level the entry is dimmed and has no box.
  if (g.character_fields(slot, fld::spell_points(school, level)) < 1) {
    rt.colour(2);
  } else {
    rt.colour(6);
    rt.box(8 * col + 21, 18 * row, 8 * col + 150, 18 * row + 17, 15);
    rt.fill_box(8 * col + 22, 18 * row + 1, 8 * col + 149, 18 * row + 16, 1, 1);
  }
  const int number = n + 1;
  // Entries 1 to 9 show a digit, 10 and above a letter from 'A', as 10 + 55 = 65.
  rt.print_at(col + 1, row, number <= 9 ? print_using("#", {number}) : std::string(1, static_cast<char>(number + 55)));
  rt.print_at(col + 3, row, left_chars(g.spell_names[s], list_name_bytes));
  rt.colour(4);
  rt.print_at(col + 19, row, print_using("#", {level}));
}

}  // namespace

void SPS(Game& g) {
  Runtime& rt = g.rt;
  const int slot = to_int32(g.game_state[gs::current_character]);
  // The band's pixel row is spell_school x 18.
  const int y = to_int32(g.game_state[gs::spell_school] * 18);
  const int list_row = to_int32(g.game_state[gs::spell_list_row]);
  rt.colour(6);
  rt.fill_box(0, y - 18, 639, y + 130, 0, 0);
  int school = 0;
  // A school with no level-1 maximum is never offered: without holy points the magic list comes up
  // with no question.
  if (g.character_fields(slot, fld::max_spell_points(0, 1)) == 0) {
    school = 1;
  } else if (g.character_fields(slot, fld::max_spell_points(1, 1)) == 0) {
    school = 0;
  } else {
    draw_school_question(rt, y);
    school = school_answer(g, y);
    // Going back leaves spell_school at 9 and the list area untouched.
    if (school == spell_list_back) {
      g.game_state[gs::spell_school] = spell_list_back;
      return;
    }
  }
  rt.fill_box(156, y - 12, 594, y + 70, 0, 0);
  // Text rows list_row - 2 to list_row + 6 are cleared; entries start at list_row - 1.
  for (int row = list_row - 2; row <= list_row + 6; ++row) rt.print_at(0, row, std::string(80, ' '));
  const std::vector<int> spells = listed_spells(g, slot, school);
  int n = 0;
  for (int s : spells) {
    draw_spell_entry(g, slot, school, s, n, list_row - 1);
    ++n;
  }
  g.game_state[gs::spell_school] = static_cast<float>(school);
  // spell_list_row is overwritten with the count of spells listed.
  g.game_state[gs::spell_list_row] = static_cast<float>(n);
}

}  // namespace kal
