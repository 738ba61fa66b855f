#pragma once
// The save of the end-to-end case of using items
// (tests/e2e/charmenu_use_items): the character menu's party of three
// in town, where ALMA carries the SCROLL (item 18) unidentified in slot 5 and
// wears a RING of power 9 (item 479) in slot 4, and CAROL is wounded.
//
// kalderon-fixtures writes them (tests/fixtures).
#include <string>

#include "party_case_saves.hpp"

namespace kal::testing {

inline GameTables item_use_state() {
  GameTables t = character_menu_state({0, 1, 2});
  t.field(0, fld::item_slot(4)) = 479;
  t.field(0, fld::item_flags(5)) = 14;
  t.character_wide(2, wide::char_hp) = 3;
  return t;
}

}  // namespace kal::testing
