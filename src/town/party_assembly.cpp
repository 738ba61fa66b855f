/*
 * Builds the party in the pub. add_to_party lists the waiting characters; anyone refused for
 * alignment is shown in red without a button. A key or click then picks one, who is appended with
 * join_party. remove_from_party picks a member by key or click, asking nothing in a party of one,
 * and leave_party closes up the positions. party_table stores the size and, at each position, the
 * member's slot + 1. After any change CCHEC5 runs, and the caller is told to redraw the pub
 * screen.
 */
#include "town/party_assembly.hpp"

#include <string>
#include <vector>

#include "game/game.hpp"
#include "rules/hp_upkeep.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "ui/pub_roster_page.hpp"

namespace kal {

namespace {

constexpr int plain_colour = tcol::yellow;
constexpr int refused_colour = tcol::red;
constexpr int assembly_prompt_colour = tcol::white;
constexpr int assembly_number_colour = gcol::yellow;
// Alignment indices: only good and evil refuse each other, and any other alignment is never
// refused.
constexpr int good = 1;
constexpr int evil = 3;

void blank(Runtime& rt, int x1, int y1, int x2, int y2) { rt.fill_box(x1, y1, x2, y2, 0, 0); }

// The band of the pub's entries (pixel rows 382..430, text rows 21..23).
void clear_entry_band(Runtime& rt) {
  blank(rt, 16, 382, 618, 430);
  for (int r = 21; r <= 23; ++r) rt.print_at(0, r, std::string(79, ' '));
}

// Row n of the add list stands on text row n, that is 18n pixels down, with a button 17 pixels
// high.
int add_row_top(int n) { return 18 * n; }
// Member i's button spans y 36i+70..36i+91.
int member_row_top(int i) { return 36 * i + 70; }

// The list of add_to_party with its keys and buttons; returns the count.
int list_candidates(Game& g) {
  const std::vector<int> waiting = waiting_characters(g);
  int n = 0;
  for (int c : waiting) {
    g.rt.colour(plain_colour);
    ++n;
    // The colour is reset to plain for each row, so the red of one refused candidate does not
    // carry over to the next.
    if (alignment_refuses(g, c)) g.rt.colour(refused_colour);
    else draw_button(g.rt, 12, add_row_top(n), 116, add_row_top(n) + 17);
    g.rt.print_at(0, n, std::string(1, add_entry_label(n)));
    g.rt.print_at(2, n, g.character_names[c]);
  }
  return n;
}

}  // namespace

int alignment_of(const GameTables& t, int slot) {
  return identity_alignment(t.character_fields(slot, fld::character_identity_code));
}

bool alignment_refuses(const GameTables& t, int slot) {
  const int a = alignment_of(t, slot);
  // Returns true when any current member has the opposite alignment: an evil candidate is refused
  // in a party with any good member.
  if (a != good && a != evil) return false;
  const int opposite = a == good ? evil : good;
  for (int i = 1; i <= party_size(t); ++i)
    if (alignment_of(t, party_member_slot(t, i)) == opposite) return true;
  return false;
}

void join_party(GameTables& t, int slot) {
  // The new member takes position size + 1, stored as slot + 1.
  const int p = party_size(t) + 1;
  t.party_table[pt::party_size] = static_cast<float>(p);
  t.party_table[pt::party_members(p)] = static_cast<float>(slot + 1);
}

void leave_party(GameTables& t, int v) {
  const int size = party_size(t);
  const int c = party_member_slot(t, v);
  // The leaving character's left floor and left position are cleared.
  t.character_fields(c, fld::character_left_floor) = 0;
  t.character_fields(c, fld::character_left_position) = 0;
  t.party_table[pt::party_members(v)] = 0;
  // Each later member moves up one position and its old cell is zeroed; when v is the last
  // position, the loop does not run, and the zero written above ends the list.
  for (int j = v; j < size; ++j) {
    t.party_table[pt::party_members(j)] = t.party_table[pt::party_members(j + 1)];
    t.party_table[pt::party_members(j + 1)] = 0;
  }
  t.party_table[pt::party_size] = static_cast<float>(size - 1);
}

// Numbers 1..9 are shown as digits and 10 on as letters: 10 gives 'A' (65 = 10 + 55).
char add_entry_label(int n) { return static_cast<char>(n < 10 ? '0' + n : n + 55); }

int add_list_key(int key) {
  // 'A'..'K' and 'a'..'k' both give 10..20; '0' gives 0, which means back; anything else gives -1.
  if (key >= 'A' && key <= 'K') return key - 55;
  if (key >= 'a' && key <= 'k') return key - 'a' + 10;
  if (key >= '0' && key <= '9') return key - '0';
  return -1;
}

int remove_list_key(int key) { return key >= '0' && key <= '9' ? key - '0' : -1; }

bool in_add_back_button(double x, double y) { return x >= 451 && x <= 509 && y >= 390 && y <= 420; }
bool in_remove_back_button(double x, double y) { return x >= 467 && x <= 525 && y >= 390 && y <= 420; }

int add_list_click(double x, double y, int count) {
  if (x < 12 || x > 116) return 0;
  for (int v = 1; v <= count; ++v)
    if (y >= add_row_top(v) && y <= add_row_top(v) + 17) return v;
  return 0;
}

int member_row_click(double x, double y, int size) {
  if (x < 372 || x > 477) return 0;
  for (int v = 1; v <= size; ++v)
    if (y >= member_row_top(v) && y <= member_row_top(v) + 21) return v;
  return 0;
}

// The list is redrawn without buttons or labels; each button's area is blanked and the name is
// prefixed by two spaces over the label columns.
int list_free_characters(Game& g) {
  g.rt.colour(plain_colour);
  int n = 0;
  for (int c : waiting_characters(g)) {
    ++n;
    blank(g.rt, 12, add_row_top(n), 116, add_row_top(n) + 17);
    g.rt.print_at(0, n, "  " + g.character_names[c]);
  }
  return n;
}

// Blanks each member's button and rewrites the name, undoing the buttons that remove_from_party
// drew.
void list_party_members(Game& g) {
  g.rt.colour(plain_colour);
  for (int i = 1; i <= party_size(g); ++i) {
    blank(g.rt, 363, member_row_top(i), 477, member_row_top(i) + 21);
    g.rt.print_at(47, party_roster_row(i), g.character_names[party_member_slot(g, i)]);
  }
}

PubStep add_to_party(Game& g, int& free_count) {
  Runtime& rt = g.rt;
  for (;;) {
    // A party of six or more takes no one, and neither does an empty waiting list.
    if (party_size(g) > 5) return PubStep::Prompt;
    free_count = list_candidates(g);
    if (free_count == 0) return PubStep::Prompt;

    clear_entry_band(rt);
    rt.colour(assembly_prompt_colour);
    rt.print_at(19, 22, SJ("誰をパーティーに加えますか ?"));
    draw_button(rt, 451, 390, 509, 420);
    rt.colour(plain_colour);
    rt.print_at(55, 22, SJ("0  戻る"));

    int v = 0;
    for (;;) {
      const int k = wait_key_or_click(g);
      // A key or click that names no row leaves v at 0: only a row of the
      // list chooses, and backing out never takes a row chosen before.
      if (k == key::none) {
        const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
        if (in_add_back_button(x, y)) break;
        v = add_list_click(x, y, free_count);
      } else {
        const int entry = add_list_key(k);
        // '0' backs out; keys giving -1 or a number above the count are passed over.
        if (entry == 0) break;
        if (entry >= 1 && entry <= free_count) v = entry;
      }
      if (v > 0) break;
    }
    if (v == 0) {
      // Backing out redraws the list without buttons, erases the back button and the prompt, and
      // returns to the menu.
      free_count = list_free_characters(g);
      blank(rt, 427, 390, 509, 420);
      rt.print_at(19, 22, std::string(55, ' '));
      return PubStep::Menu;
    }

    free_count = list_free_characters(g);
    // v counts from 1 in the same waiting_characters order that list_candidates numbered.
    const int c = waiting_characters(g).at(static_cast<std::size_t>(v - 1));
    // A refused candidate leads to a fresh listing and a new choice.
    if (alignment_refuses(g, c)) continue;
    join_party(g, c);
    CCHEC5(g);
    return PubStep::Screen;
  }
}

PubStep remove_from_party(Game& g) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  // An empty party leaves nothing to remove.
  if (size < 1) return PubStep::Prompt;
  rt.colour(plain_colour);
  clear_entry_band(rt);

  // In a party of one, position 1 is removed without asking.
  int v = 1;
  if (size > 1) {
    for (int i = 1; i <= size; ++i) {
      draw_button(rt, 372, member_row_top(i), 477, member_row_top(i) + 21);
      // Each member's position number is drawn just left of its button, at pixel x 355.
      rt.gtext(355, 36 * i + 72, " " + std::to_string(i), assembly_number_colour);
      rt.print_at(47, party_roster_row(i), g.character_names[party_member_slot(g, i)]);
    }
    rt.colour(assembly_prompt_colour);
    rt.print_at(15, 22, SJ("誰をパーティーからはずしますか ?"));
    draw_button(rt, 467, 390, 525, 420);
    rt.colour(plain_colour);
    rt.print_at(57, 22, SJ("0  戻る"));

    v = 0;
    for (;;) {
      const int k = wait_key_or_click(g);
      if (k == key::none) {
        const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
        if (in_remove_back_button(x, y)) break;
        v = member_row_click(x, y, size);
      } else {
        const int entry = remove_list_key(k);
        if (entry == 0) break;
        // Only digits from 1 to the party size choose; '0' backs out.
        if (entry >= 1 && entry <= size) v = entry;
      }
      if (v > 0) break;
    }
    if (v == 0) {
      // Backing out turns the member rows back into plain names and erases the back button and the
      // prompt.
      list_party_members(g);
      blank(rt, 467, 390, 525, 420);
      rt.print_at(15, 22, std::string(60, ' '));
      return PubStep::Menu;
    }
  }

  leave_party(g, v);
  CCHEC5(g);
  return PubStep::Screen;
}

}  // namespace kal
