// A worn item's special power, worked as a miracle for its wearer.
#include "game/game.hpp"
#include "magic/miracles.hpp"
#include "party/use_item.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "ui/character_sheet.hpp"

namespace kal {

namespace {
inline constexpr int power_return_to_town = 9;
}  // namespace

ItemStep use_item_power(Game& g, int k) {
  Runtime& rt = g.rt;
  const int c = to_int32(g.game_state[gs::current_character]);
  if (digit(g.character_fields(c, fld::item_flags(k)), 3) == 0) return ItemStep::ask_again;
  // Kept before MIRACLE: the routines it calls describe other items.
  const float code = g.item_props[ip::ring_power_code];
  const int power = MOD(code, 100);
  if (power == 0) return ItemStep::ask_again;

  clear_rows_to_23(rt, 10);
  rt.fill_box(1, 235, 639, 431, 0, 0);
  g.game_state[gs::miracle_choice] = static_cast<float>(power);
  if (!(power == power_return_to_town && g.party_table[pt::current_floor] < 1)) {
    for (int p = 1; p <= party_size(g); ++p)
      if (party_member_slot(g, p) == c) g.game_state[gs::miracle_member] = static_cast<float>(p);
    MIRACLE(g);
  }
  item_break_roll(g, k, code);
  if (g.game_state[gs::miracle_choice] == power_return_to_town) return ItemStep::end_menu;
  LOOK(g);
  return ItemStep::back_to_menu;
}

}  // namespace kal
