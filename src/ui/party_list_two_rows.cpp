/*
 * Fills the top text rows with two rows per party member in marching order. HYOJI5 rebuilds the
 * combat values. draw_member then reads each member's record for armour class and HP trend, and
 * the roster slot for everything else. The HP and spell-point printers are shared with the party
 * sheet page, so their column rules hold there too.
 */
#include "ui/party_list_two_rows.hpp"

#include <string>

#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

inline constexpr int text_colour = tcol::yellow;
inline constexpr int two_rows_name_bytes = 12;
inline constexpr int status_col = 72;
inline constexpr int second_status_col = 75;
inline constexpr int poison_mark_col = 68;

// The status on the first row (only inside the labyrinth): the name at
// column 72, a poisoned member's second name at 75 and the poison mark at 68.
void draw_status(Game& g, int row, double s) {
  const auto& names = g.status_names;
  g.rt.locate(status_col, row);
  // Lost, soul and dead are tested before the poison digit, so these three never show the poison
  // word or mark.
  if (s == status::lost) {
    g.rt.print(names[8]);
    return;
  }
  if (s == status::soul) {
    g.rt.print(names[7]);
    return;
  }
  if (s == status::dead) {
    g.rt.print(names[6]);
    return;
  }
  const bool poisoned = is_poisoned(s);
  if (poisoned) {
    g.rt.print_at(status_col, row, names[4]);
    g.rt.locate(second_status_col, row);
  }
  // The poison word has already moved the cursor to column 75, so a poisoned stoned member shows
  // both words but no mark.
  if (s >= status::stoned) {
    g.rt.print(names[5]);
    return;  // a stoned member gets no poison mark
  }
  // Paralysis wins over sleep; a status matching none of these prints nothing after any poison
  // word.
  if (is_paralysed(s))
    g.rt.print(names[3]);
  else if (is_asleep(s))
    g.rt.print(names[2]);
  else if (s == status::normal)
    g.rt.print(names[1]);
  if (poisoned) g.rt.print_at(poison_mark_col, row, SJ("－"));
}

void draw_member(Game& g, int p) {
  const int i = p - 1;
  const int row = 2 * i;
  const int c = party_member_slot(g, p);
  const double identity = g.character_fields(c, fld::character_identity_code);
  // The shown armour class is the record's value less the slot's modifier; member_record is
  // indexed from 0, hence i = p - 1.
  const double ac = static_cast<double>(g.member_record(i, mr::member_ac)) -
                    static_cast<double>(g.character_fields(c, fld::ac_modifier));

  // Member p owns rows 2(p - 1) and 2(p - 1) + 1; for p = 3 that is rows 4 and 5.
  g.rt.print_at(1, row, std::string(78, ' '));
  // A name is cut for its column at a character boundary, never leaving half
  // a double-byte character.
  g.rt.print_at(1, row, left_chars(g.character_names[c], two_rows_name_bytes));
  g.rt.print_at(15, row, g.alignment_names[identity_alignment(identity)]);
  g.rt.print_at(19, row, g.class_names[identity_class(identity)]);
  g.rt.print_at(29, row, print_using("#########", {g.character_wide(c, wide::char_level)}));
  g.rt.print_at(41, row, number_print(ac));
  print_hp_trend_max(g, row, 48, g.character_wide(c, wide::char_hp), g.member_record(i, mr::hp_trend),
                     g.character_wide(c, wide::char_max_hp));
  // Spell points go on the second row from column 15: holy level 8 covers columns 43..45 and magic
  // level 1 starts at 49.
  print_current_spell_points(g, c, row + 1, 15);
  if (g.party_table[pt::current_floor] >= 1) draw_status(g, row, g.character_fields(c, fld::status_code));
}

}  // namespace

void print_hp_trend_max(Game& g, int row, int col, double hp, float trend, double max_hp) {
  g.rt.print_at(col, row, print_using("##########@", {hp, " /"}));
  if (trend < 0)
    g.rt.print_at(col + 10, row, "-");
  else if (trend > 0)
    g.rt.print_at(col + 10, row, "+");
  g.rt.print_at(col + 12, row, number_print(max_hp));
}

void print_current_spell_points(Game& g, int s, int row, int first_col) {
  for (int k = 0; k <= 1; ++k) {
    // A zero level-1 maximum skips that school's eight cells entirely; nothing is printed over
    // them.
    if (g.character_fields(s, fld::max_spell_points(k, 1)) == 0) continue;
    for (int j = 0; j < 8; ++j) {
      const double points = g.character_fields(s, fld::spell_points(k, j + 1));
      g.rt.print_at(first_col + 34 * k + 4 * j, row, print_using("###", {points}));
    }
  }
}

void HYOJI5(Game& g) {
  // CCHEC3 must run first because draw_member reads member_ac and hp_trend from member_record.
  CCHEC3(g);
  g.rt.colour(text_colour);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) draw_member(g, p);
}

}  // namespace kal
