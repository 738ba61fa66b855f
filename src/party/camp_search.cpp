/*
 * Finds the roster characters left on the party's floor and cell and lets the player add them.
 * After a report of how many were found and a choice to add, a list is shown. Each chosen
 * character is appended at the end of the party by writing party_size and party_members directly.
 * The list is recomputed after every addition, and left_characters_here skips members already in
 * the party, so the newcomer drops out of it.
 */
#include "party/camp_search.hpp"

#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "party/character_menu_ops.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/help_pages.hpp"

namespace kal {

namespace {

namespace camp_search_colour {
inline constexpr int text = tcol::yellow;
inline constexpr int question = tcol::white;
inline constexpr int count = gcol::yellow;  // graphic text
inline constexpr int what_now = gcol::white;
}  // namespace camp_search_colour

// Compares roster slots for positions 1..party_size, so an empty position is never matched.
bool in_party(const Game& g, int slot) {
  for (int p = 1; p <= party_size(g); ++p)
    if (party_member_slot(g, p) == slot) return true;
  return false;
}

int search_click_x(const Game& g) { return to_int32(g.game_state[gs::mouse_x]); }
int search_click_y(const Game& g) { return to_int32(g.game_state[gs::mouse_y]); }

// The first screen: how many were found. True to go on to the list.
bool wants_to_add(Game& g, int found) {
  Runtime& rt = g.rt;
  rt.gtext(180, 40, number_str(found) + SJ(" 人見つかりました"), camp_search_colour::count, 2, 2);
  rt.gtext(240, 120, SJ("どうしますか ?"), camp_search_colour::what_now);
  draw_button(rt, search_add_button);
  rt.gtext(166, 184, SJ("1  パーティーに加える"), camp_search_colour::count);
  draw_button(rt, search_leave_button);
  rt.gtext(370, 184, SJ("0  その場に放置する"), camp_search_colour::count);
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      if (search_add_button.contains(search_click_x(g), search_click_y(g))) return true;
      if (search_leave_button.contains(search_click_x(g), search_click_y(g))) return false;
    } else if (k == '1') {
      return true;
    } else if (k == '0') {
      return false;
    }
  }
}

// The list of those still found: the row chosen (1..), or 0 to leave.
int chosen_row(Game& g, const std::vector<int>& found) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(camp_search_colour::text);
  const int rows = static_cast<int>(found.size());
  for (int k = 1; k <= rows; ++k) {
    draw_button(rt, search_row_button(k));
    rt.print_at(19, k + 4, number_print(k) + "  " + g.character_names[found[static_cast<std::size_t>(k - 1)]]);
  }
  draw_button(rt, search_back_button);
  rt.print_at(53, 2, SJ("0  加えない"));
  rt.colour(camp_search_colour::question);
  rt.print_at(29, 2, SJ("だれを加えますか ?"));
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      if (search_back_button.contains(search_click_x(g), search_click_y(g))) return 0;
      for (int r = 1; r <= rows; ++r)
        if (search_row_button(r).contains(search_click_x(g), search_click_y(g))) return r;
    } else if (k == '0') {
      return 0;
    } else if (const int r = key_value(k); r >= 1 && r <= rows) {
      return r;
    }
  }
}

}  // namespace

// Scans every roster slot, comparing only the stored floor with entry_floor and the x and y of the
// stored position with the party's.
std::vector<int> left_characters_here(const Game& g) {
  const double p = g.party_table[pt::party_position];
  std::vector<int> found;
  for (int c = 0; c < roster_slots; ++c) {
    const double q = g.field(c, fld::character_left_position);
    if (g.field(c, fld::character_left_floor) == g.entry_floor && position_x(q) == position_x(p) &&
        position_y(q) == position_y(p) && !in_party(g, c))
      found.push_back(c);
  }
  return found;
}

void search_left_characters(Game& g) {
  // With a full party the page is never shown: the function returns before the screen is cleared.
  if (party_size(g) == max_party_size) return;
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(camp_search_colour::text);
  const std::vector<int> found = left_characters_here(g);
  // When no one is found, a message is shown and paused with TMWAIT before returning to the camp.
  if (found.empty()) {
    rt.colour(camp_search_colour::question);
    rt.print_at(27, 20, SJ("だれも見つかりません"));
    TMWAIT(g);
    return;
  }
  if (!wants_to_add(g, static_cast<int>(found.size()))) return;
  for (;;) {
    const std::vector<int> listed = left_characters_here(g);
    const int row = chosen_row(g, listed);
    if (row == 0) return;
    // Party slots are stored one-based. Example: a party of three with listed {4, 9, 12} and row 3
    // chosen gets party_size 4 and party_members(4) = 13.
    const int size = party_size(g) + 1;
    g.party_table[pt::party_size] = static_cast<float>(size);
    g.party_table[pt::party_members(size)] = static_cast<float>(listed[static_cast<std::size_t>(row - 1)] + 1);
    // Once the only listed character has been added the list would be empty, so the search returns
    // instead of showing a blank list.
    if (size == max_party_size || listed.size() == 1) return;
  }
}

void camp_trap_page(Game& g) { HYOJI9(g); }

}  // namespace kal
