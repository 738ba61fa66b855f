/*
 * Holds the guild's shared helpers and its step loop. TRAIN builds one Guild for the whole visit
 * and passes each step's result back into run until it gets Leave. The screens therefore hand over
 * control through the Step they return, and they share working values through the Guild's fields;
 * they do not call each other.
 */
#include "town/guild/guild.hpp"

#include <string>

#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "town/guild/guild_screens.hpp"
#include "ui/class_page.hpp"

namespace kal {

namespace guild {

void blanks_at(Runtime& rt, int col, int row, int count) {
  rt.print_at(col, row, std::string(static_cast<std::size_t>(count), ' '));
}

int roster_key_slot(int key) {
  // For example, key 'C' gives slot 11.
  if (key >= '1' && key <= '9') return key - '1';
  if (key >= 'A' && key <= 'K') return key - 'A' + 9;
  if (key >= 'a' && key <= 'k') return key - 'a' + 9;
  return -1;
}

bool member_of_party_inside(const GameTables& t, int slot) {
  // A current floor below 1 means the party is not inside, so no slot counts as inside.
  if (t.party_table[pt::current_floor] < 1) return false;
  const int size = party_size(t);
  for (int j = 1; j <= size; ++j)
    if (t.party_table[pt::party_members(j)] == slot + 1) return true;
  return false;
}

// Adding 56 maps slot 9 to 'A' (65) and slot 19 to 'K' (75), which matches roster_key_slot for
// upper-case keys.
char roster_row_key(int slot) { return static_cast<char>(slot < 9 ? '1' + slot : slot + 56); }

namespace {

Step run(Guild& gd, Step step) {
  switch (step) {
    case Step::Menu: return guild_menu(gd);
    case Step::Creation: return creation_start(gd);
    case Step::Attributes: return attribute_screen(gd, true);
    case Step::AttributesAgain: return attribute_screen(gd, false);
    case Step::Registration: return registration_question(gd);
    case Step::ClassChoice: return class_choice(gd);
    case Step::RosterList: return roster_list_screen(gd);
    case Step::SheetRedraw: return character_sheet_redraw(gd);
    case Step::OperationsMenu: return character_operations_menu(gd);
    case Step::Rename: return rename_character(gd);
    case Step::Delete: return delete_character(gd);
    case Step::ChangeClass: return change_character_class(gd);
    case Step::Reorder: return change_registration_order(gd);
    case Step::ExperienceTable: return experience_table_screen(gd);
    case Step::ClassPage:
      // The class page has no screen function here: SETUMEI runs inline, and the menu follows.
      SETUMEI(gd.g);
      return Step::Menu;
    case Step::Leave: break;
  }
  // Leave, and any value outside the listed cases, ends the loop in TRAIN.
  return Step::Leave;
}

}  // namespace
}  // namespace guild

void TRAIN(Game& g) {
  guild::Guild gd(g);
  for (guild::Step step = guild::Step::Menu; step != guild::Step::Leave;) step = guild::run(gd, step);
}

}  // namespace kal
