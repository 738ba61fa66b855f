#pragma once
// Casts of the teleport and the wall step by BORIS (roster slot 1) on the
// spell fixture's floor, and the fractions that let a floor build's mystery
// shop land at its first try.
#include <filesystem>
#include <string>
#include <vector>

#include "floor/floor_reset.hpp"
#include "spell_test_support.hpp"
#include "state/rng.hpp"

namespace kal::testing {

inline constexpr int teleport_spell = 51, wall_step_spell = 58;

struct TravelFixture : SpellFixture {
  TravelFixture() {
    g.spell_names[teleport_spell] = SJ("TELEPORT");
    g.spell_names[wall_step_spell] = SJ("WALL");
    level7(9, 9);
  }
  // BORIS's maximum and current magic points of level 7.
  void level7(float most, float left) {
    g.field(1, fld::max_spell_points(1, 7)) = most;
    g.field(1, fld::spell_points(1, 7)) = left;
  }
  float points7() { return g.field(1, fld::spell_points(1, 7)); }
  void answer(const std::string& typed) { keys(typed + "\r"); }
  void teleport(bool in_combat = false, float multiplier = 1) { cast(teleport_spell, 1, 0, multiplier, in_combat); }
  bool explored_file_written() const {
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".DAT") return true;
    return false;
  }
};

// Two equal fractions on which the mystery shop of `floor` is placed at once
// (clear of the party's column and row), for a script that runs through a
// floor build.
inline std::vector<float> shop_draws(const Game& g, int floor, int party_x, int party_y) {
  for (float f : {0.0f, 0.3f, 0.55f, 0.8f}) {
    Rng probe;
    probe.script({f, f});
    try {
      place_mystery_shop(g.fixed_random_table, floor, g.zone_state[zone::floor_seed], probe, party_x, party_y);
      return {f, f};
    } catch (const std::logic_error&) {
    }
  }
  return {};
}

// The fraction that draws coordinate v (0..19).
inline float at(int v) { return (static_cast<float>(v) + 0.5f) / 20.0f; }

}  // namespace kal::testing
