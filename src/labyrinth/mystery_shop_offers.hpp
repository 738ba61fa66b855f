#pragma once
// What the offers of the mystery shop share (the member who went in, the
// shop box, the shop's party list, the YES / NO / gather row, the payment,
// the gathering of gold and the closing of the shop) and the offers
// themselves, each a screen that ends where the shop goes on.
#include <functional>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "screen/colours.hpp"

namespace kal::shop {

// Where an offer leads.
enum class ShopNext {
  Top,          // back to the shop top, which asks again who goes in
  Exploration,  // return_to_exploration: the visit is over
  TrapMap,      // the trap map offer in place of the bonus labyrinth
};

// One visit of the shop.
struct ShopVisit {
  Game& g;
  // The party position (1..party_size) of the member who went in: pays every
  // price and receives the goods and the gathered gold.
  int shop_member = 0;
  // 1 while the item offer's list covers the shop's party list: gather_gold
  // then moves the gold without printing it.
  int shop_list_hidden = 0;

  int slot() const;  // the member's roster slot
  double& gold();    // the member's char_gold
};

inline constexpr int title_colour = gcol::yellow;
inline constexpr int prompt_colour = gcol::white;
inline constexpr int text_colour = tcol::yellow;

// shop_box: the outline (200,135)-(440,260) in colour 9 around a black inside.
void draw_shop_box(Runtime& rt);
// Fills the inside (201,136)-(439,259) with colour 0; the outline stays.
void clear_shop_box(Runtime& rt);
// Fills (200,135)-(440,260) with colour 0, outline included.
void remove_shop_box(Runtime& rt);

// The shop's party list: member i on text row 17 + i, its gold at column 65.
void draw_shop_party_list(Game& g);
// The gold of party position p in the list's gold column ("##############").
void print_list_gold(Game& g, int p);

// close_shop: a new floor seed 1 + INT(RND * 1000) (one draw) and no shop on
// the floor any more.
void close_shop(Game& g);
// gather_gold: the party's gold moved to shop_member (rules/mystery_shop_rules
// gathered_gold); unless shop_list_hidden is 1 the gold column of every
// member is printed again in the colour in force. Needs two members or more.
void gather_gold(ShopVisit& v);
// The member pays `price`: its gold falls by it and the payment total grows
// by it, at most to 999,999,999,999,999.
void pay(ShopVisit& v, double price);

// "料金" followed by the price's number text.
std::string price_text(double price);

// A graphic text an offer draws on every drawing of its prompt.
struct PromptText {
  int x, y;
  std::string text;
  int colour;
};
struct OfferLayout {
  std::vector<PromptText> texts;
  // Whether the YES box is drawn, asked at every drawing.
  std::function<bool()> yes_open;
  // YES answers only while yes_open holds (otherwise it always answers).
  bool yes_needs_open = true;
  // In a party of one a click on the gather button's place answers NO.
  bool lone_gather_zone_is_no = false;
};
enum class Answer { Yes, No };
// offer_prompt: the gather button (two members or more), the texts, YES and
// NO; then the wait. A gathering erases the gather button and draws the texts
// and buttons again; its zone stays live.
Answer offer_prompt(ShopVisit& v, const OfferLayout& layout);
// The prompt of an offer with a price: `texts`, then YES boxed while the
// member's gold is at least `price`, and answering only then.
Answer price_prompt(ShopVisit& v, std::vector<PromptText> texts, double price);

// The offers, each entered with shop_member set and the shop box empty.
ShopNext gold_to_experience_offer(ShopVisit& v);   // kind 1
ShopNext floor_tier_item_offer(ShopVisit& v);      // kind 2
ShopNext trap_map_offer(ShopVisit& v);             // kind 3
ShopNext teleport_down_offer(ShopVisit& v);        // kind 4
ShopNext recovery_offer(ShopVisit& v);             // kind 5
ShopNext bonus_labyrinth_offer(ShopVisit& v);      // kind 6
ShopNext lifting_offer(ShopVisit& v);              // while spell nullification is active

}  // namespace kal::shop
