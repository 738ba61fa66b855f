/*
 * Fills the whole screen with one framed box per party member. HYOJI6 clears the screen and
 * rebuilds the combat values. draw_sheet_member then draws each box and prints three text rows
 * into it, reusing the HP and spell-point printers of the two-row list.
 */
#include "ui/party_sheet_page.hpp"

#include <string>

#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "ui/party_list_two_rows.hpp"

namespace kal {

namespace {

inline constexpr int sheet_text_colour = tcol::yellow;
inline constexpr int sheet_outline_colour = gcol::white;
inline constexpr int box_colour = gcol::gray;
inline constexpr int sheet_name_bytes = 12;

void draw_sheet_member(Game& g, int p) {
  const int i = p - 1;
  // Member p's text starts at row 4(p - 1). Class, alignment, level, armour class and HP go on the
  // first row; number, name, experience, gold and attributes on the second; spell points on the
  // third.
  const int top = 4 * i;
  const int c = party_member_slot(g, p);
  const double identity = g.character_fields(c, fld::character_identity_code);
  const double ac = static_cast<double>(g.member_record(i, mr::member_ac)) -
                    static_cast<double>(g.character_fields(c, fld::ac_modifier));

  // The box is drawn before the text, and the fill is inset one pixel so the white outline stays
  // visible.
  g.rt.box(12, sheet_box_top(p), 638, sheet_box_bottom(p), sheet_outline_colour);
  g.rt.fill_box(13, sheet_box_top(p) + 1, 637, sheet_box_bottom(p) - 1, box_colour, box_colour);

  g.rt.print_at(0, top + 1, print_using("#", {p}));
  // Cut for its column at a character boundary (no lone lead byte).
  g.rt.print_at(2, top + 1, left_chars(g.character_names[c], sheet_name_bytes));
  g.rt.print_at(16, top, g.class_names[identity_class(identity)]);
  g.rt.print_at(30, top, g.alignment_names[identity_alignment(identity)]);
  g.rt.print_at(34, top, print_using("#########", {g.character_wide(c, wide::char_level)}));
  g.rt.print_at(47, top, print_using("######", {ac}));
  print_hp_trend_max(g, top, 57, g.character_wide(c, wide::char_hp), g.member_record(i, mr::hp_trend),
                     g.character_wide(c, wide::char_max_hp));
  g.rt.print_at(15, top + 1, number_print(g.character_wide(c, wide::char_experience)));
  g.rt.print_at(35, top + 1, number_print(g.character_wide(c, wide::char_gold)));
  // Only the attribute shows, never the item flags stored above it.
  for (int j = 0; j < attribute_count; ++j)
    g.rt.print_at(56 + 3 * j, top + 1,
             print_using("##", {attribute_value(g.character_fields(c, fld::attribute(j)))}));
  // From column 14, the holy levels end at column 44 and the magic levels start at column 48.
  print_current_spell_points(g, c, top + 2, 14);
}

}  // namespace

void HYOJI6(Game& g) {
  g.rt.cls();
  CCHEC3(g);
  g.rt.colour(sheet_text_colour);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) draw_sheet_member(g, p);
}

}  // namespace kal
