#pragma once
// The town shop: the entry with its tune and member choice, the member's menu
// of services (buy, sell, gather gold, identify, leave) and the hand-over to
// each service's screen. The whole visit runs inside shop_screen, which ends
// at the town after closing the shop tune.
#include "game/place.hpp"
#include "state/game_tables.hpp"

namespace kal {

class Game;

// shop_screen: the shop tune, the member who goes in (a party of one goes in
// at once), then the member menu until the player leaves. "0" in the chooser,
// or leaving with a party of one, closes the tune and goes to the town;
// leaving with a larger party starts the entry again (tune commands sent
// again, without a close).
Place shop_screen(Game& g);

// What the member menu counts at its full redraw: the listed entries (items
// and broken items), those not equipped, and the items not identified
// (equipped or not; a broken item never counts).
struct ShopCounts {
  int listed = 0;
  int unequipped = 0;
  int unidentified = 0;
};
ShopCounts shop_counts(const GameTables& t, int slot);

// Whether choice 1..4 of the member menu is open for roster slot `slot`
// (the greying and the refusal are the same test).
bool shop_choice_open(const GameTables& t, int slot, const ShopCounts& counts, int choice);

// The choice a click at (x, y) on the member menu's buttons names: 0..4, or
// -1 when it hits no button.
int shop_menu_click(double x, double y);

}  // namespace kal
