/*
 * Draws one roster character's sheet: name, place and class lines, HP with a regeneration sign,
 * AC, status, attributes, totals, the item list, spell points and known spells. item_pass runs
 * ICAL once for each of the eight slots, which overwrites item_code and item_props each time. From
 * that pass LOOK takes the AC and the sign of the net regeneration, and for a party member it also
 * writes the AC into his member_record row.
 */
#include "ui/character_sheet.hpp"

#include <string>

#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "screen/colours.hpp"
#include "ui/item_slot_list.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr int sheet_colour = tcol::white;
inline constexpr int bare_handed_class = 6;
// Kill counts above this start at column 66 instead of 67.
inline constexpr double kills_wide_from = 99999999999.0;
inline constexpr int spell_name_bytes = 10;

// The marching position of roster slot c, 0 when he is not in the party.
int party_position_of(const GameTables& t, int c) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p)
    if (party_member_slot(t, p) == c) return p;
  return 0;
}

// armour_class starts at 10, the value kept when nothing is equipped. Positive and negative
// regeneration are summed apart, and LOOK uses only the sign of their total.
struct ItemPass {
  float armour_class = 10;
  double regeneration_up = 0;
  double regeneration_down = 0;
};

// One ICAL per slot: the armour class of the equipped slots and the
// regeneration of every carried item.
ItemPass item_pass(GameTables& t, int c) {
  ItemPass pass;
  bool any_equipped = false;
  for (int k = 1; k <= 8; ++k) {
    // ICAL is fed through item_code, and its results are read from item_props straight after.
    t.game_state[gs::item_code] = t.character_fields(c, fld::item_slot(k));
    ICAL(t);
    const float kind_code = t.item_props[ip::item_kind_code];
    const bool cursed = kind_code > 9999;
    // The regeneration amount is the hundreds part of dice_regen_code. For example, 350 gives
    // INT(3.5) = 3, and a cursed item turns that into -3.
    double r = INT(t.item_props[ip::dice_regen_code] / 100.0);
    if (cursed) r = -r;
    // Only equipped slots change the AC, but every carried item counts towards regeneration.
    if (item_equipped(t.character_fields(c, fld::item_flags(k)))) {
      any_equipped = true;
      double a = item_ac_of(kind_code);
      // For example, a cursed item with a = 25 gives -INT(2.5) - 1 = -3, so the subtraction below
      // raises the class by 3.
      if (cursed) a = -INT(a / 10) - 1;
      // to_single rounds the running total to single precision after each slot.
      pass.armour_class = to_single(pass.armour_class - a);
    }
    if (r > 0) pass.regeneration_up += r;
    if (r < 0) pass.regeneration_down += r;
  }
  // The test uses any_equipped, not the AC total, so an equipped item worth AC 0 still blocks the
  // bare-handed value.
  if (!any_equipped && identity_class(t.character_fields(c, fld::character_identity_code)) == bare_handed_class)
    pass.armour_class = to_single(bare_handed_ac(t.character_wide(c, wide::char_level)));
  return pass;
}

// Prints nothing for a lost character. A member's place follows the party's current floor. A
// non-member counts as in the labyrinth when his status is above 19999 and his left floor is above
// 0, and as in town when his left floor is 0. Any other combination prints nothing.
void print_whereabouts(Game& g, int c, bool member) {
  const float status = g.character_fields(c, fld::status_code);
  const float left_floor = g.character_fields(c, fld::character_left_floor);
  const float floor = g.party_table[pt::current_floor];
  if (status == status::lost) return;
  if ((member && floor > 0) || (status > 19999 && left_floor > 0))
    g.rt.print_at(62, 0, SJ("迷宮内"));
  else if ((member && floor < 1) || (!member && left_floor == 0))
    g.rt.print_at(62, 0, SJ("街にいる"));
}

// Lost, soul and dead each print one word. Otherwise the poison word goes first at column 62, and
// a status above 9999 or paralysis overwrites it there. Statuses that match none of these cases
// print nothing.
void print_status(Game& g, float status) {
  const auto& names = g.status_names;
  if (status == status::lost) return g.rt.print_at(62, 2, names[8]);
  if (status == status::soul) return g.rt.print_at(62, 2, names[7]);
  if (status == status::dead) return g.rt.print_at(62, 2, names[6]);
  const bool poisoned = is_poisoned(status);
  bool second_word = false;
  if (poisoned) g.rt.print_at(62, 2, names[4]);
  if (status > 9999) {
    g.rt.print_at(62, 2, names[5]);
    second_word = true;
  } else if (is_paralysed(status)) {
    g.rt.print_at(62, 2, names[3]);
    second_word = true;
  } else if (status == status::normal) {
    g.rt.print_at(62, 2, names[1]);
  }
  // When two words apply, the poison word is printed again at column 59, just before the other
  // word, so both stay visible.
  if (poisoned && second_word) g.rt.print_at(59, 2, names[4]);
}

// Row 3 shows the base values. Row 4 shows the current values in parentheses, only when member_row
// is 0 or more, that is, for a party member.
void print_attributes(Game& g, int c, int member_row) {
  for (int k = 0; k < attribute_count; ++k) {
    g.rt.print_at(10 * k + 2, 3, g.attribute_names[k]);
    g.rt.print_at(10 * k + 7, 3, print_using("##", {attribute_value(g.character_fields(c, fld::attribute(k)))}));
    if (member_row >= 0) {
      const double current = g.member_record(member_row, mr::current_attribute(k));
      g.rt.print_at(10 * k + 6, 4, print_using("@##@", {"(", current, ")"}));
    }
  }
}

void print_spell_points(Game& g, int c) {
  g.rt.print_at(40, 11, SJ("ＭＰ"));
  for (int s = 0; s <= 1; ++s) {
    for (int level = 1; level <= 8; ++level) {
      // Each school has eight levels, five columns apart, and school 1 starts at column 41. For
      // example, s = 1 and level 3 give x = 41 + 10 = 51.
      const int x = 41 * s + 5 * (level - 1);
      g.rt.print_at(x, 10, print_using("####", {static_cast<double>(g.character_fields(c, fld::spell_points(s, level)))}));
      g.rt.print_at(x + 3, 11, "/");
      g.rt.print_at(x, 12,
               print_using("####", {static_cast<double>(g.character_fields(c, fld::max_spell_points(s, level)))}));
    }
  }
}

// Known spells level by level in columns of eight: holy from column 0, magic
// from column 40. A name is cut to 10 bytes without splitting a character.
void print_known_spells(Game& g, int c) {
  int counter[2] = {0, 0};
  for (int level = 1; level <= 8; ++level) {
    for (int n = 1; n <= 60; ++n) {
      // A spell's level is the last digit of its level field. The per-school counter keeps running
      // across levels, so for example the ninth spell of a school (i = 8) goes 10 columns right,
      // back on row 13.
      if (MOD(g.spell_table(n, spl::level), 10) != level || !knows_spell(g, c, n)) continue;
      const int school = spell_school(n);
      int& i = counter[school];
      g.rt.print_at(40 * school + 10 * (i / 8), 13 + i % 8, left_chars(g.spell_names[n], spell_name_bytes));
      ++i;
    }
  }
}

}  // namespace

// Runs the same item pass as the sheet but draws nothing.
float sheet_armour_class(GameTables& t, int c) { return item_pass(t, c).armour_class; }

void LOOK(Game& g) {
  Runtime& rt = g.rt;
  const int c = to_int32(g.game_state[gs::current_character]);
  const int position = party_position_of(g, c);
  const bool member = position > 0;
  // This is -1 for a non-member, and print_attributes then skips the current values.
  const int member_row = position - 1;

  rt.cls();
  rt.colour(sheet_colour);
  const float identity = g.character_fields(c, fld::character_identity_code);
  rt.print_at(2, 0, "Character  No. " + number_print(c + 1));
  rt.print_at(29, 0, "Name   " + g.character_names[c]);
  print_whereabouts(g, c, member);
  rt.print_at(2, 1, SJ("クラス   ") + g.class_names[identity_class(identity)]);
  rt.print_at(24, 1, SJ("レベル  ") + number_print(g.character_wide(c, wide::char_level)));
  rt.print_at(49, 1, SJ("性格   ") + g.alignment_names[identity_alignment(identity)]);
  rt.print_at(62, 1, SJ("種族   ") + g.race_names[identity_race(identity)]);

  rt.print_at(2, 2, print_using("@##########@", {SJ("ＨＰ　"), g.character_wide(c, wide::char_hp), " /"}));
  rt.print_at(20, 2, number_print(g.character_wide(c, wide::char_max_hp)));

  const ItemPass pass = item_pass(g, c);
  const double regeneration = pass.regeneration_up + pass.regeneration_down;
  if (regeneration < 0) rt.print_at(18, 2, "-");
  if (regeneration > 0) rt.print_at(18, 2, "+");
  // The stored value is taken before ac_modifier is subtracted.
  if (member) g.member_record(member_row, mr::member_ac) = pass.armour_class;
  // For example, an AC of 4 with an ac_modifier of 2 shows as 2.
  const double shown_ac =
      static_cast<double>(pass.armour_class) - static_cast<double>(g.character_fields(c, fld::ac_modifier));
  rt.print_at(38, 2, SJ("ＡＣ     ") + number_print(shown_ac));

  print_status(g, g.character_fields(c, fld::status_code));
  print_attributes(g, c, member_row);

  rt.print_at(2, 5, SJ("経験値 ") + number_print(g.character_wide(c, wide::char_experience)));
  rt.print_at(26, 5, SJ("所持金 ") + number_print(g.character_wide(c, wide::char_gold)));
  rt.print_at(50, 5, SJ("倒したモンスター "));
  const double kills = g.character_wide(c, wide::char_kills);
  rt.print_at(kills > kills_wide_from ? 66 : 67, 5, number_print(kills));

  // IHYJ reads current_character itself, redraws rows 6..9 and leaves item_code at its last slot.
  IHYJ(g);
  print_spell_points(g, c);
  print_known_spells(g, c);
}

}  // namespace kal
