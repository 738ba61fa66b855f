#pragma once
// The services of the town shop's member menu, each for the member in
// current_character, drawn over the menu's screen.
namespace kal {

class Game;

// The buy list and the purchases; returns when the buyer leaves it or has
// eight occupied slots.
void shop_buy_screen(Game& g);

// Selling one item at a time for half its price; returns when the player
// leaves or slot 1 no longer holds an item after a sale.
void shop_sell_screen(Game& g);

// Gathers the party's gold on the member, up to 3,000,000,000,000 (the rest
// shared among the others, the division's remainder lost), and prints the
// member's new gold on the menu's line.
void shop_gather_gold(Game& g);

// Identifying unidentified items for half their price; returns when the
// player leaves.
void shop_identify_screen(Game& g);

// The member the shop serves: current_character.
int shopper(const Game& g);

}  // namespace kal
