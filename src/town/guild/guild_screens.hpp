#pragma once
// The guild's screens jump to each other's entry points: each screen function
// returns the entry point that comes next and TRAIN runs them in one loop.
// Guild holds the working values that live while TRAIN runs.
#include <string_view>

#include "game/game.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

enum class Step {
  Menu,             // guild_menu
  Creation,         // creation_start: free slot, name, alignment, race
  Attributes,       // attribute_screen from its start (clear, roll, base values)
  AttributesAgain,  // attribute_screen from its fixed parts (back from the class choice)
  Registration,     // registration_question
  ClassChoice,      // class_choice, then register_character
  RosterList,       // roster_list_screen
  SheetRedraw,      // character_sheet_redraw
  OperationsMenu,   // character_operations_menu
  Rename,
  Delete,
  ChangeClass,
  Reorder,
  ExperienceTable,
  ClassPage,        // SETUMEI
  Leave,            // back to the town
};

struct Guild {
  explicit Guild(Game& game) : g(game), rt(game.rt) {}
  Game& g;
  Runtime& rt;

  int guild_choice = 0;  // 1 typed name, 5 provisional name
  // The character being created.
  int creation_slot = 0;
  int creation_alignment = 1;
  int creation_race = 0;
  int bonus_points = 0;
  bool any_class_open = false;
  // The roster management.
  int chosen_slot = 0;
  int registered_count = 0;
  bool highlight_chosen = false;
};

Step guild_menu(Guild& gd);
Step creation_start(Guild& gd);
Step attribute_screen(Guild& gd, bool from_start);
Step registration_question(Guild& gd);
Step class_choice(Guild& gd);
Step roster_list_screen(Guild& gd);
Step character_sheet_redraw(Guild& gd);
Step character_operations_menu(Guild& gd);
Step rename_character(Guild& gd);
Step delete_character(Guild& gd);
Step change_character_class(Guild& gd);
Step change_registration_order(Guild& gd);
Step experience_table_screen(Guild& gd);

// list_roster: the rows of every registered slot (slot s on text row s + 1,
// its button box around the name), the chosen slot in red without a box while
// highlight_chosen is set; counts registered_count. Clears nothing.
void list_roster(Guild& gd);

// --- drawing and input helpers shared by the screens
void blanks_at(Runtime& rt, int col, int row, int count);
// The roster slot a list key names: "1".."9" slots 0..8, "A".."K" (either
// case) slots 9..19; -1 for any other key.
int roster_key_slot(int key);
// Whether roster slot `slot` is a member of a party inside the labyrinth.
bool member_of_party_inside(const GameTables& t, int slot);
// The row key of slot s on the roster list: "1".."9", then "A".."K".
char roster_row_key(int slot);

}  // namespace kal::guild
