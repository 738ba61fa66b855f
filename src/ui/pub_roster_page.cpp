/*
 * Draws the pub's base page. waiting_characters picks the roster slots that are free to join, and
 * the left column lists them one per row. The party fills the right column on every second row
 * from row 6. The pub name is the first facility text, centred on row 0. The party header is
 * printed last, in green, and only when the party is not empty.
 */
#include "ui/pub_roster_page.hpp"

#include <string>

#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

inline constexpr int roster_title_colour = tcol::white;
inline constexpr int roster_text_colour = tcol::yellow;
inline constexpr int header_colour = tcol::green;
inline constexpr int roster_name_bytes = 12;
inline constexpr int party_class_bytes = 8;

bool in_any_party_cell(const GameTables& t, int s) {
  // Party cells hold the roster slot plus one, so slot 0 matches a cell value of 1. All cells are
  // checked, not only the first party_size.
  for (int p = 1; p <= max_party_size; ++p)
    if (t.party_table[pt::party_members(p)] == static_cast<float>(s + 1)) return true;
  return false;
}

void draw_waiting_row(Game& g, int row, int s) {
  const double identity = g.character_fields(s, fld::character_identity_code);
  g.rt.print_at(2, row, left_chars(g.character_names[s], roster_name_bytes));
  // The class name is printed whole here; a long one runs into the next columns.
  g.rt.print_at(15, row, g.class_names[identity_class(identity)]);
  g.rt.print_at(24, row, g.alignment_names[identity_alignment(identity)]);
  g.rt.print_at(26, row, print_using("##########", {g.character_wide(s, wide::char_hp)}));
  g.rt.print_at(37, row, print_using("########", {g.character_wide(s, wide::char_level)}));
}

void draw_party_row(Game& g, int p) {
  // party_roster_row puts position 1 on row 6 and position 6 on row 16.
  const int row = party_roster_row(p);
  const int m = party_member_slot(g, p);
  const double identity = g.character_fields(m, fld::character_identity_code);
  g.rt.print_at(47, row, left_chars(g.character_names[m], roster_name_bytes));
  // Eight bytes of the class name, cut at a character boundary.
  g.rt.print_at(60, row, left_chars(g.class_names[identity_class(identity)], party_class_bytes));
  g.rt.print_at(68, row, g.alignment_names[identity_alignment(identity)]);
  g.rt.print_at(70, row, print_using("##########", {g.character_wide(m, wide::char_hp)}));
}

}  // namespace

std::vector<int> waiting_characters(const GameTables& t) {
  std::vector<int> list;
  for (int s = 0; s < roster_slots; ++s) {
    if (t.character_fields(s, fld::status_code) != status::normal) continue;
    // A character whose left floor is above 0 stays out of the list even with status 1.
    if (t.character_fields(s, fld::character_left_floor) > 0) continue;
    if (in_any_party_cell(t, s)) continue;
    list.push_back(s);
  }
  return list;
}

void HYOJI4(Game& g) {
  g.rt.cls();
  g.rt.box(0, 17, 361, 380, 9);
  g.rt.box(362, 95, 639, 314, 11);

  g.rt.colour(roster_title_colour);
  g.rt.print_at(3, 0, SJ("待機中のキャラクター"));
  g.rt.print_at(49, 2, SJ("パーティー参加のキャラクター"));

  g.rt.colour(roster_text_colour);
  const std::string& pub_name = g.facility_texts[ft::first_facility];
  const double length = static_cast<double>(pub_name.size());
  // Centring counts bytes: a 10-byte name starts at column 40 - 5 = 35.
  g.rt.print_at(to_int32(40 - INT(length / 2)), 0, pub_name);

  const std::vector<int> waiting = waiting_characters(g);
  for (std::size_t n = 0; n < waiting.size(); ++n)
    draw_waiting_row(g, waiting_row(static_cast<int>(n) + 1), waiting[n]);

  const int size = party_size(g);
  // With no party the page ends here, leaving roster_text_colour set and no header drawn.
  if (size == 0) return;
  g.rt.colour(roster_text_colour);
  for (int p = 1; p <= size; ++p) draw_party_row(g, p);
  g.rt.colour(header_colour);
  g.rt.print_at(47, 4, SJ("名前         クラス 性格    ＨＰ"));
}

}  // namespace kal
