#pragma once
// The mystery shop on floor 256 of the first labyrinth, for the exploration
// fixture's party: a look at the screen at the first poll of every wait and at
// every pause, and helpers that open the shop of a kind and type lines.
#include <string>
#include <vector>

#include "test_exploration_support.hpp"
#include "../floor/test_floor_support.hpp"
#include "../magic/map_viewer_support.hpp"
#include "labyrinth/mystery_shop.hpp"

namespace kal::testing {

// A look at the screen (the map viewer's shot) with the shop's landmarks.
struct ShopShot : MapShot {
  // The shop top: the face of member button 1 below the offer row's buttons.
  bool at_top() const { return colour_at(210, 250) == 1; }
  // The YES box of an offer row.
  bool yes_boxed() const { return colour_at(206, 212) == 1; }
  bool gather_button() const { return colour_at(350, 212) == 1; }
};

struct ShopFixture : ExplorationFixture {
  std::vector<ShopShot> waits;   // at the first empty poll of every wait
  std::vector<ShopShot> pauses;  // at every pause

  ShopFixture() {
    g.fixed_random_table = test::labyrinth_table(0);
    g.party_table[pt::current_floor] = 256;
    g.entry_floor = 256;
    g.party_table[pt::deepest_floor] = 256;
    g.party_table[pt::party_position] = pack_position({1, 3, 4});
    for (int s = 0; s < 6; ++s) g.character_wide(s, wide::char_level) = 30;
    backend.on_idle = [this] {
      if (backend.idle == 0) waits.push_back(shot());
    };
    backend.on_pause = [this](int) { pauses.push_back(shot()); };
  }
  void TestBody() override {}

  ShopShot shot() const { return {{rt.graphics(), rt.text()}}; }
  double& gold(int slot) { return g.character_wide(slot, wide::char_gold); }
  double& total() { return g.adventure_totals[adv::total_gold_paid]; }
  void line(const std::string& ascii) {
    keys(ascii);
    key(key::enter);
  }
  // Opens the shop of `kind` on the party's cell.
  Place open(int kind) {
    g.game_state[gs::mystery_shop_kind] = static_cast<float>(kind);
    return mystery_shop(g);
  }
  // Leaving at the end: "0" at the shop top, whose close_shop draws `r`.
  void then_leave(float r = 0.5f) {
    key('0');
    g.rng.script({r});
  }
};

}  // namespace kal::testing
