// The temple's uncursing: a member gives up one of his items for half its
// base price, whatever it is (cursed or not, equipped or not, broken).
#include <string>

#include "game/game.hpp"
#include "game/tunes.hpp"
#include "rules/hp_upkeep.hpp"
#include "rules/item_price.hpp"
#include "rules/item_slots.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "town/facility_entry.hpp"
#include "town/item_list.hpp"
#include "town/temple/temple.hpp"

namespace kal {

namespace {

constexpr int temple = 4;
constexpr int uncurse_frame_colour = gcol::dark_red;

// The member's list until he goes back: true when a removal was made (the
// caller starts over), false for "0".
bool uncurse_one(Game& g, int slot) {
  Runtime& rt = g.rt;
  const int count = item_list_routine(g, item_list_mode::uncurse);
  if (count == 0) return false;
  rt.colour(7);
  rt.print_at(68, 3, SJ("祈祷料"));
  rt.colour(6);
  rt.print_at(49, 22, SJ("所持金    ") + number_print(g.character_wide(slot, wide::char_gold)));
  draw_item_list_back_button(g);
  rt.colour(7);
  rt.print_at(10, 1, g.character_names[slot] + SJ("  どのアイテムを解呪しますか ?"));
  for (;;) {
    const int k = item_list_choice(g, count);
    if (k == 0) return false;
    const float n = g.field(slot, fld::item_slot(k));
    g.game_state[gs::item_code] = n;
    // A broken item (number 0) is priced 0: it is removed free.
    const std::int32_t fee = item_half_price(item_base_price(n));
    double& gold = g.character_wide(slot, wide::char_gold);
    if (fee > gold) continue;
    close_up_item_slots(g, slot, k);
    gold -= fee;
    CCHEC5(g);
    return true;
  }
}

}  // namespace

void temple_uncurse(Game& g) {
  for (;;) {
    int position = 1;
    if (party_size(g) != 1) {
      position = facility_member_choice(g, temple, uncurse_frame_colour);
      if (position == 0) {
        g.rt.mci("CLOSE " + tune_alias(g));
        return;
      }
    }
    const int slot = party_member_slot(g, position);
    g.game_state[gs::current_character] = static_cast<float>(slot);
    // After a removal the same member's list (a party of one) or the member
    // choice; going back, or nothing to list, leads a party of one to the
    // menu and a larger party to the member choice.
    if (!uncurse_one(g, slot) && party_size(g) == 1) return;
  }
}

}  // namespace kal
