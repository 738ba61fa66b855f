/*
 * Prints one text row per party member, starting from the row stored in member_choice. HYOJI
 * rebuilds member_record first, then print_member_row fills each row. print_trend_and_max_hp
 * completes the HP field that the row leaves open. HYOJI3 adds the member numbers in column 0 of
 * the same rows.
 */
#include "ui/party_status_rows.hpp"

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

inline constexpr int row_colour = tcol::yellow;
inline constexpr int number_colour = tcol::white;

// The status words of the labyrinth: the state at column 70, a poisoned
// member's second word at 73 and the dash at 68 (none for the stoned).
void print_row_status(Game& g, int row, float s) {
  const auto& names = g.status_names;
  g.rt.locate(70, row);
  // Lost, soul and dead stop after one word. A poisoned member also gets the dash at 68 unless
  // stoned, since the stoned branch returns first.
  if (s == status::lost) return g.rt.print(names[8]);
  if (s == status::soul) return g.rt.print(names[7]);
  if (s == status::dead) return g.rt.print(names[6]);
  const bool poisoned = is_poisoned(s);
  if (poisoned) {
    g.rt.print(names[4]);
    g.rt.locate(73, row);
  }
  if (s >= status::stoned) return g.rt.print(names[5]);
  if (is_paralysed(s))
    g.rt.print(names[3]);
  else if (is_asleep(s))
    g.rt.print(names[2]);
  else if (s == status::normal)
    g.rt.print(names[1]);
  if (poisoned) g.rt.print_at(68, row, SJ("－"));
}

void print_member_row(Game& g, int p, int row) {
  Runtime& rt = g.rt;
  const int slot = party_member_slot(g, p);
  const float identity = g.character_fields(slot, fld::character_identity_code);
  rt.print_at(3, row, std::string(76, ' '));
  rt.print_at(3, row, g.character_names[slot]);
  rt.print_at(20, row, g.alignment_names[identity_alignment(identity)]);
  rt.print_at(24, row, g.class_names[identity_class(identity)]);
  const double ac = static_cast<double>(g.member_record(p - 1, mr::member_ac)) -
                    static_cast<double>(g.character_fields(slot, fld::ac_modifier));
  rt.print_at(38, row, number_print(ac));
  // The HP fills columns 44..53 and " /" begins at 54, so the trend mark printed next lands on its
  // blank.
  rt.print_at(44, row, print_using("##########@", {g.character_wide(slot, wide::char_hp), " /"}));
  print_trend_and_max_hp(g, p, row);
  if (g.party_table[pt::current_floor] >= 1) print_row_status(g, row, g.character_fields(slot, fld::status_code));
}

}  // namespace

void HYOJI(Game& g) {
  CCHEC3(g);
  g.rt.colour(row_colour);
  // With member_choice 10 and three members, rows 10, 11 and 12 are used.
  const int first_row = to_int32(g.game_state[gs::member_choice]);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) print_member_row(g, p, first_row + p - 1);
}

void print_trend_and_max_hp(Game& g, int p, int row) {
  const float trend = g.member_record(p - 1, mr::hp_trend);
  // A steady trend leaves the blank of " /" in place.
  if (trend < 0) g.rt.print_at(54, row, "-");
  if (trend > 0) g.rt.print_at(54, row, "+");
  g.rt.print_at(56, row, number_print(g.character_wide(party_member_slot(g, p), wide::char_max_hp)));
}

void HYOJI3(Game& g) {
  // The number colour is set once for all rows; text colour 6 is then restored for callers that
  // print rows next.
  g.rt.colour(number_colour);
  const int first_row = to_int32(g.game_state[gs::member_choice]);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) g.rt.print_at(0, first_row + p - 1, print_using("#", {p}));
  g.rt.colour(row_colour);
}

}  // namespace kal
