#pragma once
// The melee's tests: one enemy group in slot 0 facing the fixture's party,
// scripted rolls and dice, and the message rows read back.
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "game/game.hpp"

namespace kal::testing {

// The draw that gives roll r of INT(RND x 100 + 1) (the party) and of
// INT(RND x 100) + 1 (the monsters).
inline float roll(int r) { return (static_cast<float>(r) - 0.5f) / 100; }
// The draw that gives face v of a die of `sides` sides (either form).
inline float face(int v, int sides) { return (static_cast<float>(v) - 0.5f) / static_cast<float>(sides); }

// Scripted draws joined one after the other, and a run of them n times.
inline std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline std::vector<float> repeat(const std::vector<float>& d, int n) {
  std::vector<float> all;
  for (int i = 0; i < n; ++i) all = all + d;
  return all;
}

struct MeleeFixture : FightFixture {
  MeleeFixture() {
    for (int slot = 1; slot < 4; ++slot) {
      g.enemy_group_source[slot] = -1;
      g.enemy_group_count[slot] = 0;
    }
    g.enemy_group_source[0] = 7;
    g.enemy_group_count[0] = 3;
    g.enemy_group_unidentified[0] = 0;
    g.enemy_group_names(0, 0) = "SLIME";
    for (int m = 0; m < 3; ++m) {
      monster(m, ems::monster_max_hp) = 100;
      monster(m, ems::monster_hp) = 100;
      monster(m, ems::monster_current_ac) = 10;
    }
    for (int p = 1; p <= 2; ++p) {
      record(p, mr::member_ac) = 10;
      for (int k = 0; k < 8; ++k) record(p, mr::current_attribute(k)) = 10;
    }
  }
  float& monster(int m, int field) { return g.enemy_monster_state(0, m, field); }
  float& group(int field) { return g.enemy_group_record(0, field); }
  // Text row `row` from column `col`, blanks at its end cut.
  std::string line(int col, int row) const {
    std::string s = text(col, row, 80 - col);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  Fight f;
};

}  // namespace kal::testing
