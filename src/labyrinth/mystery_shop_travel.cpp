// The offers of the mystery shop that end the visit: the trap map of the
// floor (kind 3), the teleport one floor down with a forced save (kind 4) and
// the bonus labyrinth (kind 6; the trap map in Expert Mode).
#include <string>

#include "floor/floor_encoding.hpp"
#include "floor/floor_read.hpp"
#include "game/save_game.hpp"
#include "labyrinth/mystery_shop_offers.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal::shop {

namespace {

constexpr double last_floor = 30000;

// The start cell (content code 7) of the floor in floor_map, x outer and y
// inner; (0,0) should a floor ever have none.
Position start_cell(const Game& g) {
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (MOD(g.floor_map(x, y, layer::content), 100) == content::stairs_up) return {0, x, y};
  return {0, 0, 0};
}

float at_cell(double position, const Position& cell) {
  return to_single(INT(position / 10000) * 10000 + cell.x * 100 + cell.y);
}

}  // namespace

ShopNext trap_map_offer(ShopVisit& v) {
  Game& g = v.g;
  const double floor = g.party_table[pt::current_floor];
  const double price = floor * 50;
  const Answer a = price_prompt(v,
                                {{204, 154, SJ("この階の罠の位置を表示します"), title_colour},
                                 {220, 188, price_text(price), title_colour},
                                 {160, 280, SJ("（一度ＳＡＶＥしないと有効になりません）"), title_colour}},
                                price);
  if (a == Answer::No) return ShopNext::Top;
  remove_shop_box(g.rt);
  pay(v, price);
  // Takes effect from the next start of a save that holds it.
  g.game_state[gs::trap_map_floor] = to_single(-floor);
  close_shop(g);
  return ShopNext::Exploration;
}

ShopNext teleport_down_offer(ShopVisit& v) {
  Game& g = v.g;
  const double floor = g.party_table[pt::current_floor];
  const double price = floor * 100;
  OfferLayout layout;
  layout.texts = {{204, 154, SJ("１つ下の階へテレポートします"), title_colour},
                {220, 284, SJ("（強制ＳＡＶＥされます）"), title_colour},
                {220, 188, price_text(price), title_colour}};
  // Below the last floor there is nowhere to go: YES is closed there.
  layout.yes_open = [&v, price, floor] { return v.gold() >= price && floor < last_floor; };
  if (offer_prompt(v, layout) == Answer::No) return ShopNext::Top;

  remove_shop_box(g.rt);
  float& position = g.party_table[pt::party_position];
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  g.party_table[pt::previous_position] = position;
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  pay(v, price);
  g.zone_state[zone::floor_seed] = to_single(INT(g.rng.rnd() * 1000.0) + 1);
  g.game_state[gs::moving_message_row] = 1;
  g.party_table[pt::current_floor] = to_single(floor + 1);
  g.entry_floor = g.party_table[pt::current_floor];
  FLREAD(g);
  g.game_state[gs::moving_message_row] = 0;
  g.zone_state[zone::nullification] = 0;
  g.game_state[gs::nullification_steps] = 0;
  position = at_cell(position, start_cell(g));
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  g.party_table[pt::previous_position] = position;
  const int size = party_size(g);
  for (int i = 1; i <= size; ++i) {
    const int s = party_member_slot(g, i);
    g.field(s, fld::character_left_floor) = g.party_table[pt::current_floor];
    g.field(s, fld::character_left_position) = position;
  }
  save_game(g);
  return ShopNext::Exploration;
}

ShopNext bonus_labyrinth_offer(ShopVisit& v) {
  Game& g = v.g;
  if (g.game_state[gs::expert_mode] == 1) return ShopNext::TrapMap;
  const double price = g.party_table[pt::current_floor] * 200.0;
  const Answer a = price_prompt(v,
                                {{204, 154, SJ("異次元の迷宮に挑戦しますか ?"), title_colour},
                                 {112, 264, SJ("トラップはほとんど存在しませんが、モンスターは強力です"), title_colour},
                                 {112, 284, SJ("ＴＥＬＥＰＯＲＴ等の一部の呪文は使用が制限されます"), title_colour},
                                 {112, 304, SJ("ボーナスダンジョン内ではセーブすることはできません"), title_colour},
                                 {220, 188, price_text(price), title_colour}},
                                price);
  if (a == Answer::No) return ShopNext::Top;

  g.game_state[gs::bonus_labyrinth_floor] = g.party_table[pt::current_floor];
  g.bonus_return_position = g.party_table[pt::party_position];
  pay(v, price);
  g.rt.cls();
  // The explored cells held belong to this floor's group: written to the
  // group's own file before the temporary floor is built.
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  FLREAD(g);
  const Position cell = start_cell(g);
  const double facing = INT(g.rng.rnd() * 4.0);
  g.game_state[gs::bonus_labyrinth_position] = to_single(facing * 10000 + cell.x * 100 + cell.y);
  close_shop(g);
  return ShopNext::Exploration;
}

}  // namespace kal::shop
