// The encounter strength and group 0's number by band, with every draw
// counted; the further groups' numbers.
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

struct StrengthCase {
  const char* what;
  float floor;
  float bonus_floor;
  float expert;
  double top_level;
  float room;  // floor_room_map at the party's cell
  std::vector<float> draws;
  int strength;
  int number;
  long draw_count;
};

using EncounterStrengthTest = FightFixture;

TEST_F(EncounterStrengthTest, Bands) {
  const float hi = 0.999f;
  std::vector<float> top_path(33, hi);
  top_path.push_back(hi);
  const StrengthCase cases[] = {
      {"floor 1, lowest", 1, 0, 0, 5, 0, {0.0f}, 4, 0, 1},
      {"floor 1, highest", 1, 0, 0, 5, 0, {hi}, 4, 4, 1},
      {"floor 3", 3, 0, 0, 5, 0, {hi}, 10, 10, 1},
      {"floor 3, lowest", 3, 0, 0, 5, 0, {0.0f}, 10, 2, 1},
      {"floor 20 whatever the party and room", 20, 0, 0, 0, 0, {0.0f}, 27, 19, 1},
      {"floor 20, highest", 20, 0, 0, 0, 1, {hi}, 27, 27, 1},
      // 6.1, 6.2, 6.3, 7.1 and the number: 27 cut to 21 outside a room.
      {"floor 21, no small step", 21, 0, 0, 4, 0, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 21, 11, 5},
      {"floor 21, highest number", 21, 0, 0, 4, 0, {0.0f, 0.0f, 0.0f, 0.0f, hi}, 21, 21, 5},
      // A small step of +1 takes four draws (7.1, 7.2 and both of 7.4).
      {"floor 21, one small step", 21, 0, 0, 4, 0, {0.0f, 0.0f, 0.0f, 0.95f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f}, 22, 12, 9},
      {"floor 50, top level 2, outside a room", 50, 0, 0, 2, 0, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 12, 7, 5},
      {"floor 50, top level 2, in a room", 50, 0, 0, 2, 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 16, 9, 5},
      {"floor 100 has no party cap", 100, 0, 0, 2, 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 67, 34, 5},
      {"bonus labyrinth from floor 30", 50, 30, 0, 5, 0, {0.0f}, 20, 14, 1},
      {"bonus labyrinth from floor 30, highest", 50, 30, 0, 5, 0, {hi}, 20, 19, 1},
      {"bonus labyrinth from floor 6", 50, 6, 0, 5, 0, {hi}, 10, 5, 1},
      // Expert Mode: six passing draws add 300, the first failing one ends it.
      {"expert mode, all six", 40, 0, 1, 4000, 1, {hi, hi, hi, hi, hi, hi, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 337, 169, 11},
      {"expert mode, none", 40, 0, 1, 4000, 1, {0.39f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 37, 19, 6},
      {"expert mode, two", 40, 0, 1, 4000, 1, {0.55f, 0.55f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 137, 69, 8},
      // 14899 climbs to 29999 in eleven rounds of large steps; the small
      // steps and the floor caps are skipped.
      {"29999 short cut", 29764, 0, 0, 4000, 1, top_path, 29999, 29985, 34},
  };
  for (const StrengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    g.party_table[pt::current_floor] = c.floor;
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus_floor;
    g.game_state[gs::expert_mode] = c.expert;
    g.floor_room_map(10, 10) = c.room;
    Fight f;
    f.party_top_level = c.top_level;
    script(c.draws);
    compute_encounter_strength(g, f);
    EXPECT_EQ(f.encounter_strength, c.strength) << c.what;
    EXPECT_EQ(f.monster_number, c.number) << c.what;
    EXPECT_EQ(f.kind_picture, c.number % 50 + 1) << c.what;
    EXPECT_EQ(draws(), c.draw_count) << c.what;
  }
}

struct FurtherCase {
  const char* what;
  int floor;
  int strength;
  std::vector<float> draws;  // after group 0's nine
  std::vector<float> sources;
};

TEST_F(EncounterStrengthTest, FurtherGroups) {
  const std::vector<float> nine(9, 0.5f);
  const FurtherCase cases[] = {
      // The absence draw is made even where the floor rules the group out.
      {"floor 1: never a second group", 1, 4, {0.0f}, {3, -1, -1, -1}},
      {"floor 3: numbers 0..9, never a fourth", 3, 10, [&] {
         std::vector<float> d{0.0f, 0.0f};
         d.insert(d.end(), nine.begin(), nine.end());
         d.insert(d.end(), {0.0f, 0.999f});
         d.insert(d.end(), nine.begin(), nine.end());
         d.push_back(0.0f);
         return d;
       }(), {3, 0, 9, -1}},
      {"group 1 absent above 95", 20, 27, {0.96f}, {3, -1, -1, -1}},
      {"group 3 absent above 85", 20, 27, [&] {
         std::vector<float> d{0.95f, 0.6f};
         d.insert(d.end(), nine.begin(), nine.end());
         d.insert(d.end(), {0.9f, 0.6f});
         d.insert(d.end(), nine.begin(), nine.end());
         d.push_back(0.86f);
         return d;
       }(), {3, 16, 16, -1}},
      // Floor 8, S = 15: 1 and 7 lie below 7.5 and are drawn again.
      {"floor 8 redraws below the half", 8, 15, [&] {
         std::vector<float> d{0.0f, 0.1f, 0.5f, 0.6f};
         d.insert(d.end(), nine.begin(), nine.end());
         d.push_back(0.99f);
         return d;
       }(), {3, 9, -1, -1}},
      // S = 1 (a damaged save) keeps the first draw.
      {"strength 1 keeps its first number", 30, 1, [&] {
         std::vector<float> d{0.0f, 0.5f};
         d.insert(d.end(), nine.begin(), nine.end());
         d.push_back(0.99f);
         return d;
       }(), {3, 0, -1, -1}},
  };
  for (const FurtherCase& c : cases) {
    Fight f;
    f.fight_floor = c.floor;
    f.encounter_strength = c.strength;
    f.monster_number = 3;
    std::vector<float> d(nine);
    d.insert(d.end(), c.draws.begin(), c.draws.end());
    script(d);
    choose_enemy_groups(g, f);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(g.enemy_group_source[slot], c.sources[slot]) << c.what << " slot " << slot;
      EXPECT_EQ(f.starting_group_source[slot], c.sources[slot]) << c.what << " slot " << slot;
      if (c.sources[slot] < 0) {
        EXPECT_EQ(g.enemy_group_count[slot], 0) << c.what;
      }
    }
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

}  // namespace
}  // namespace kal::testing
