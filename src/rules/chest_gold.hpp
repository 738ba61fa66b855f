#pragma once
// The gold a treasure chest gives each party member.
//
// Outside the mirror fight: T = 2 x (level of the first enemy group at the
// start, plus the spell kills) + INT(floor / 5) + 24; one draw, and T doubles
// and draws again while that draw x 10 > 9; T is capped at floor + 60; the
// share S = INT(T / able members), and a share below 6 is drawn once more as
// INT(RND x 4 + 2). A mirror fight gives S = floor x 30 with no draw and no
// cap (T is not worked out: `total` stays -1).
#include "state/rng.hpp"

namespace kal {

struct ChestGold {
  float total = -1;  // T after the cap; -1 in the mirror fight
  float share = 0;   // S
};

ChestGold roll_chest_gold(Rng& rng, float first_group_level, float floor, int able_members, bool mirror_fight);

// A member's gold after a share: never above 3,000,000,000,000.
double add_chest_gold(double gold, float share);

}  // namespace kal
