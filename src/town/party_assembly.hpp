#pragma once
// Putting the party together in the pub: adding a waiting character behind
// the last member, under the party limit of six and the alignment rule, and
// taking a member out, the members behind moving up. Both draw their choice
// lists over the pub screen (waiting character n on text row n from column 2,
// member i on row 2i + 4 from column 47) and never clear it; the pub redraws.
#include "state/game_tables.hpp"

namespace kal {

class Game;

// Where the pub goes on after one of its own steps or an assembly choice.
enum class PubStep {
  Screen,  // the tune again, the member records rebuilt, the whole screen
  Panel,   // the member records rebuilt and the screen, without the tune
  Menu,    // the leave test, then the lists and entries
  Lists,   // the lists and entries, without the leave test
  Prompt,  // the prompt and the next choice
  Leave,   // the pub tune closed, back to town
};

// The alignment of a character: the hundreds digit of its identity code
// (1 good, 2 neutral, 3 evil).
int alignment_of(const GameTables& t, int slot);
// Good and evil never share a party: a good candidate is refused while any
// member is evil, an evil one while any member is good; any other alignment
// is never refused.
bool alignment_refuses(const GameTables& t, int slot);

// Roster slot `slot` joins at the last position.
void join_party(GameTables& t, int slot);
// The member at position v (1..party_size) leaves: he is in town again (left
// floor and position 0), the members behind him move up and the last cell
// becomes 0.
void leave_party(GameTables& t, int v);

// The key label of add-list entry n (1..20): "1".."9", then "A".."K".
char add_entry_label(int n);
// The add list's reading of a key: 0 back ("0"), 1..9 the digits, 10..20
// the letters "A".."K" in either case, -1 ignored. Entries beyond the list
// are the caller's to ignore.
int add_list_key(int key);
// The remove list's reading of a key: 0 back ("0"), 1..9 the digits, -1
// ignored (letters choose nothing there).
int remove_list_key(int key);

// Click rectangles, edges included.
bool in_add_back_button(double x, double y);     // (451, 390)-(509, 420)
bool in_remove_back_button(double x, double y);  // (467, 390)-(525, 420)
// The add-list entry 1..count whose row 18v .. 18v + 17 holds y while
// 12 <= x <= 116; 0 for none.
int add_list_click(double x, double y, int count);
// The party position 1..size whose button 36v + 70 .. 36v + 91 holds y while
// 372 <= x <= 477; 0 for none.
int member_row_click(double x, double y, int size);

// The count of characters free to join, with the plain list drawn: for each,
// its row's button blanked and "  " + name at column 0 in text colour 6.
int list_free_characters(Game& g);
// The plain party list: each member's button and number blanked, the name at
// column 47 in text colour 6.
void list_party_members(Game& g);

// The pub's entry 1. `free_count` is the pub's count of characters free to
// join; the list pass renews it.
PubStep add_to_party(Game& g, int& free_count);
// The pub's entry 2; the pub's count is not renewed.
PubStep remove_from_party(Game& g);

}  // namespace kal
