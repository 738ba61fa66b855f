// The shop top: the party list with its gold, the announcement, one button
// per member and "無視"; the member chosen goes to the lifting offer while
// spell nullification is active, else to the offer of the shop's kind.
#include "labyrinth/mystery_shop.hpp"

#include <optional>
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/mystery_shop_offers.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

using shop::ShopNext;
using shop::ShopVisit;

constexpr int mystery_leave = 0;
constexpr int mystery_ignored = -1;

// Member i's button: x 38i + 169 .. 38i + 205, y 218 .. 251.
int member_button_left(int i) { return 38 * i + 169; }

void draw_shop_top(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  shop::draw_shop_party_list(g);
  shop::draw_shop_box(rt);
  rt.gtext(208, 154, SJ("ミステリーショップがあります"), shop::title_colour);
  const int size = party_size(g);
  for (int i = 1; i <= size; ++i) {
    const int x = member_button_left(i);
    draw_button(rt, x, 218, x + 36, 251);
    rt.gtext(x + 10, 226, std::to_string(i), shop::title_colour, 2, 1);
  }
  draw_button(rt, 390, 186, 438, 211);
  rt.gtext(398, 190, SJ("無視"), shop::title_colour);
  rt.gtext(228, 190, SJ("だれが入りますか ?"), shop::prompt_colour);
}

// What a click at (x, y) on the shop top names: a position, leave or ignored.
int top_click(int x, int y, int size) {
  if (x >= 390 && x <= 438 && y >= 190 && y <= 211) return mystery_leave;
  if (x < 207 || x > 38 * size + 205 || y < 218 || y > 251) return mystery_ignored;
  const int i = (x - 169) / 38;
  return x <= member_button_left(i) + 36 ? i : mystery_ignored;
}

// The wait of the shop top: the member who goes in, or leave.
int choose_shop_member(Game& g) {
  const int size = party_size(g);
  for (;;) {
    const int k = wait_key_or_click(g);
    int i = mystery_ignored;
    if (k == key::none)
      i = top_click(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]), size);
    else if (k == '0')
      i = mystery_leave;
    else if (key_value(k) >= 1 && key_value(k) <= size)
      i = key_value(k);
    if (i == mystery_leave) return mystery_leave;
    if (i == mystery_ignored) continue;
    // The dead, souls and the lost are passed over without a word.
    if (g.field(party_member_slot(g, i), fld::status_code) > 18000) continue;
    return i;
  }
}

ShopNext offer_of_kind(ShopVisit& v, int kind) {
  switch (kind) {
    case 1:
      return gold_to_experience_offer(v);
    case 2:
      return floor_tier_item_offer(v);
    case 3:
      return trap_map_offer(v);
    case 4:
      return teleport_down_offer(v);
    case 5:
      return recovery_offer(v);
    case 6:
      return bonus_labyrinth_offer(v);
    default:
      return ShopNext::Top;
  }
}

// The offer's kind for note_reach.
Reach offer_reach(const Game& g) {
  if (g.zone_state[zone::nullification] == 1) return Reach::mystery_lifting;
  const int kind = to_int32(g.game_state[gs::mystery_shop_kind]);
  return kind >= 1 && kind <= 6 ? static_cast<Reach>(static_cast<int>(Reach::mystery_offer_1) + kind - 1)
                                : Reach::mystery_shop;
}

}  // namespace

Place mystery_shop(Game& g) {
  note_reach(g, Reach::mystery_shop);
  ShopVisit v{g};
  for (;;) {
    v.shop_list_hidden = 0;
    draw_shop_top(g);
    const int i = choose_shop_member(g);
    if (i == mystery_leave) {
      shop::close_shop(g);
      return Place::ReturnToExploration;
    }
    v.shop_member = i;
    shop::clear_shop_box(g.rt);
    note_reach(g, offer_reach(g));
    ShopNext next = g.zone_state[zone::nullification] == 1
                        ? lifting_offer(v)
                        : offer_of_kind(v, to_int32(g.game_state[gs::mystery_shop_kind]));
    if (next == ShopNext::TrapMap) next = trap_map_offer(v);
    if (next == ShopNext::Exploration) return Place::ReturnToExploration;
  }
}

namespace shop {

ShopNext lifting_offer(ShopVisit& v) {
  Game& g = v.g;
  const double price = g.party_table[pt::current_floor] * 10.0;
  const Answer a = price_prompt(
      v, {{204, 154, SJ("呪文無効化を解除します"), title_colour}, {220, 188, price_text(price), title_colour}}, price);
  if (a == Answer::No) return ShopNext::Top;
  remove_shop_box(g.rt);
  g.zone_state[zone::nullification] = 0;
  g.game_state[gs::nullification_steps] = 0;
  pay(v, price);
  return ShopNext::Exploration;
}

}  // namespace shop

}  // namespace kal
