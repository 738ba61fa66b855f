#pragma once
// Entries 5 and 6 of the character menu: a carried item's spell, cast
// without spell points at a strength that follows from the item number, and
// a worn item's special power, worked as a miracle. Both share the item
// choice, and the used item may break afterwards.
#include "party/character_menu_ops.hpp"

namespace kal {

// use_item: entered with the menu area blanked and m.choice 5 or 6. Returns
// true when the whole character menu ends at once, without the sheet drawn
// again: the item's spell sent the party to town (spell_request 2500), or a
// special power 9 was used (in town too). Otherwise the sheet has been drawn
// again (LOOK) for the menu.
bool use_item(Game& g, const CharacterMenu& m);

// Where one pass of the item choice goes next.
enum class ItemStep {
  ask_again,     // the question again over the same list
  list_again,    // the whole action again from the list, as entry 5
  back_to_menu,  // the sheet is drawn again; the menu follows
  end_menu,      // CHARA ends
};

// Entry 6 on item slot k of current_character, once ICAL has described its
// item and the unequipped items of other kinds than 6 were refused: a worn
// item with a power p (item_props cell 12 MOD 100) works miracle p for its
// wearer (power 9 in town works nothing), then the break roll. Anything
// else asks again without a word.
ItemStep use_item_power(Game& g, int k);

// The member an item's spell is aimed at: party position 1..party_size, or 0
// for back; the lower screen is cleared afterwards.
int item_target_choice(Game& g);
// Its input: a position, 0 for back, or item_ignored. Bounds are included.
int item_target_click(double x, double y, int size);
int item_target_key(int k, int size);

// Blanks text rows first..22 (80 cells each) and row 23 (79 cells).
void clear_rows_to_23(Runtime& rt, int first);

// The break roll of a used item: one draw; when INT(code / 100), the item's
// break chance in percent, exceeds RND x 100 (the exact product), slot k of
// current_character breaks in its place and the sheet's item lines are drawn
// again (IHYJ).
void item_break_roll(Game& g, int k, double code);

}  // namespace kal
