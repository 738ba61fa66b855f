/*
 * Lists the current character's eight item slots in two columns. For each slot, item_code is set
 * first and then read by INAME, so after the loop it keeps the last slot's value.
 */
#include "ui/item_slot_list.hpp"

#include <string>

#include "game/game.hpp"
#include "rules/item_names.hpp"
#include "state/arith.hpp"

namespace kal {

void IHYJ(Game& game) {
  Runtime& rt = game.rt;
  static const std::string blank_row(80, ' ');
  for (int row = 6; row <= 9; ++row) {
    rt.locate(0, row);
    rt.print(blank_row);
  }
  rt.colour(7);

  const float slot = game.game_state[gs::current_character];
  for (int k = 0; k < 8; ++k) {
    const float flags = game.field(slot, fld::item_flags(k + 1));
    const float number = game.field(slot, fld::item_slot(k + 1));
    // The hundreds digit of the flags marks the item as identified and the thousands digit as
    // equipped. For example, flags of 1100 give 1 and 1.
    const int identified = MOD(INT(flags / 100.0), 10);
    const int equipped = MOD(INT(flags / 1000.0), 10);
    // item_code is set before the empty-slot test, so a skipped slot still leaves 10000 in it.
    game.game_state[gs::item_code] = identified == 0 ? number + 10000.0f : number;
    if (number == 0 && identified == 0) continue;  // an empty slot keeps its place

    const int row = 6 + k % 4;
    const int column = 40 * (k / 4);
    rt.locate(column + 3, row);
    // A value of 0 happens only for an identified slot whose item number is 0.
    if (game.game_state[gs::item_code] == 0) {
      rt.print("BROKEN ITEM");
      continue;
    }
    INAME(game);
    rt.print(game.item_name_out());
    if (equipped == 1) {
      rt.locate(column + 2, row);
      rt.print("*");
    }
  }
}

}  // namespace kal
