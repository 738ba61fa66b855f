#pragma once
// The operations of the character menu and what they share. Each runs with
// current_character naming the acting member and returns to the menu, which
// reads every table value again.
#include <string_view>

#include "game/game.hpp"

namespace kal {

// The working values of one CHARA call.
struct CharacterMenu {
  int acting_position = 0;  // party position 1..6 of the acting member
  int choice = 0;           // the chosen entry 0..8
};

// What the greying and the refusals of the menu look at.
struct MenuFacts {
  bool able = false;           // status exactly 1 or 1001
  bool carries = false;        // item slot 1 holds an item or a flag digit
  bool caster = false;         // a level-1 spell point maximum in either school
  bool both_schools = false;   // holy and magic digits of the class
  bool all_equipped = false;   // every listed slot equipped (also when none)
  bool no_gold = false;
  int party_size = 0;
  bool other_holds_eighth = false;  // party of two: the other member's slot 8 holds an item
  bool other_eighth_flag = false;   // ... or its identified digit (a broken item)
};
MenuFacts menu_facts(const GameTables& t, int slot, int acting_position);
// Entry e (1..8) drawn red without its button.
bool entry_greyed(int e, const MenuFacts& f);
// Entry e (1..8) chosen but refused.
bool entry_refused(int e, const MenuFacts& f);

// What one input on the menu means: an entry 1..8, back (0) or ignored (-1).
inline constexpr int menu_ignored = -1;
int menu_click(double x, double y);
int menu_key(int k);

// Blanks `count` cells from (col, row).
void blanks(Runtime& rt, int col, int row, int count);
// Blanks text rows 10 to 20 (80 cells each), the area under the sheet's items.
void clear_rows_10_to_20(Runtime& rt);

// list_carried_items: the items of current_character as buttons (row r is
// slot r) with the back button; returns the listed count and sets `equipped`.
int list_carried_items(Game& g, int& equipped);
// One wait on a carried-item list of `count` rows: a row 1..count, 0 for back
// (the back button, "0" or any key that is not a digit), item_ignored for
// anything else.
inline constexpr int item_ignored = -1;

// The chooser of a spell's target among the party, for a cast and for an
// item's spell alike: "呪文の対象はだれにしますか ?" in white, a numbered
// button per member with HYOJI's lines beside them, and the back button.
void draw_target_chooser(Game& g);
int item_row_input(Game& g, int count);
int item_row_click(double x, double y, int count);
int item_row_key(int k, int count);

// The receiver list of giving an item: a position 1..size, 0 for back, -1
// for input that is rejected.
int receiver_click(double x, double y, int size);
int receiver_key(int k, int size);

// The operations, entered with the menu area blanked.
void give_gold(Game& g, const CharacterMenu& m);
void give_item(Game& g, const CharacterMenu& m);
void equip_items(Game& g);
void discard_item(Game& g);
void identify_item(Game& g);

}  // namespace kal
