// What a monster weighs when it plans: the melee estimate with its 32-bit
// stores, which spells it may consider and their scores, the mirror copy's
// points and multiplier.
#include <gtest/gtest.h>

#include <memory>

#include "rules/monster_plan_scores.hpp"
#include "rules/monster_records.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

struct PlanScores : ::testing::Test {
  std::unique_ptr<GameTables> tables = std::make_unique<GameTables>();
  GameTables& t = *tables;
  Rng rng;
  PlanScores() {
    fill_spell_table(t);
    level(50);
  }
  void level(float l) { t.enemy_group_record(0, egr::monster_level) = l; }
  // Highest holy and magic spell levels, with the casts a new monster gets.
  void schools(int holy, int magic) {
    t.enemy_group_record(0, egr::attack_digits) = static_cast<float>(1000 * holy + 100 * magic + 1);
    for (int k = 4; k < 8; ++k) t.enemy_monster_state(0, 0, k) = 0;
    set_monster_spell_slots(t, 0, 0, holy, ems::holy_casts);
    set_monster_spell_slots(t, 0, 0, magic, ems::magic_casts);
  }
  SpellScore score(int s, int casters = 0) { return monster_spell_score(t, rng, 0, 0, s, casters); }
  void attack(float dice, float sides, float bonus, float attacks) {
    t.enemy_group_record(0, egr::attack_dice(1)) = dice;
    t.enemy_group_record(0, egr::attack_sides(1)) = sides;
    t.enemy_group_record(0, egr::attack_bonus(1)) = bonus;
    t.enemy_group_record(0, egr::attack_digits) = attacks;
  }
};

TEST_F(PlanScores, MeleeEstimateStoresEveryLineIn32Bits) {
  struct Case {
    const char* what;
    float dice, sides, bonus, attacks, f16, drain;
    int M;
  };
  const Case cases[] = {
      // 1 side halves to 0.5, stored as 0: only the bonus is left.
      {"one side", 3, 1, 4, 2, 0, 0, 4},
      // 3 / 2 = 1.5 stores 2, 5 / 2 = 2.5 stores 2 (half to even).
      {"three sides", 2, 3, 0, 1, 0, 0, 2},
      {"five sides", 2, 5, 1, 3, 0, 0, 7},
      // the number of attacks halves rounding down: 5 x 1 / 2 = 2.
      {"one attack", 1, 10, 0, 1, 0, 0, 2},
      {"fields read MOD 1000", 4200, 420, 3004, 7701, 0, 0, 21002},
      {"the stoning flag counts, its value not", 1, 2, 10003, 2, 0, 0, 8},
      {"death blow and drain", 1, 4, 0, 2, 10001, 3, 8},
  };
  for (const Case& c : cases) {
    attack(c.dice, c.sides, c.bonus, c.attacks);
    t.enemy_group_record(0, egr::death_blow) = c.f16;
    t.enemy_group_record(0, egr::monster_drain) = c.drain;
    EXPECT_EQ(melee_estimate(t, 0), c.M) << c.what;
  }
}

TEST_F(PlanScores, AdmissionFollowsTypesLevelsAndCasts) {
  schools(8, 8);
  std::vector<int> admitted;
  for (int s = 1; s <= 60; ++s)
    if (score(s).admitted) admitted.push_back(s);
  EXPECT_EQ(admitted, (std::vector<int>{2, 6, 9, 15, 19, 20, 22, 23, 25, 27, 31, 32, 35, 37, 38, 39, 40, 41, 44, 45,
                                        52, 56}));
  // A school's level bounds it; no casts left at a level shuts that level.
  schools(4, 2);
  EXPECT_TRUE(score(15).admitted);   // holy level 4
  EXPECT_FALSE(score(19).admitted);  // holy level 5
  EXPECT_TRUE(score(35).admitted);   // magic level 2
  EXPECT_FALSE(score(37).admitted);  // magic level 3
  t.enemy_monster_state(0, 0, ems::magic_casts) = 3;  // level 1 only: 3 casts, none at level 2
  EXPECT_TRUE(score(31).admitted);
  EXPECT_FALSE(score(35).admitted);
  // A spell monsters may not cast (learn code's units digit 0).
  t.spell_table(31, spl::learn_code) = 600;
  EXPECT_FALSE(score(31).admitted);
}

TEST_F(PlanScores, Scores) {
  schools(8, 8);
  struct Case {
    int s;
    float level;
    int casters;
    int score;
  };
  const Case cases[] = {
      {56, 150, 0, 6750},    // magic type 3: 15 x 15 x 3 x 10
      {56, 100, 0, 675},     // level factor 1 up to 100
      {56, 1001, 0, 67500},  // 100 above 1000
      {25, 5000, 0, 80},     // holy type 6 with P4 = 99, any level
      {27, 50, 0, 216},      // holy type 6: 6 x 12 x 3
      {9, 50, 0, 30},        // holy type 8, scope 2
      {22, 50, 0, 12},       // holy type 9, scope 1
      {6, 50, 4, 72},        // holy type 10: casters x 6 x 3
      {6, 50, 0, 0},
      {31, 50, 0, 63},  // magic type 7: (20 + 1) x 3
      {35, 50, 0, 24},  // magic type 9: 8 x 3
      {32, 50, 0, 8},   // magic type 1, one target
  };
  for (const Case& c : cases) {
    level(c.level);
    EXPECT_EQ(score(c.s, c.casters).score, c.score) << c.s << " at level " << c.level;
  }
  // Holy effect types 5 and 7 pass the filter and are worth nothing.
  for (float type : {5.0f, 7.0f}) {
    t.spell_table(2, spl::effect_type) = type;
    EXPECT_TRUE(score(2).admitted);
    EXPECT_EQ(score(2).score, 0);
  }
  EXPECT_EQ(rng.draws(), 0u);
}

TEST_F(PlanScores, MirrorCopySpendsItsPointsNotItsCasts) {
  schools(8, 8);
  for (int k = 4; k < 8; ++k) t.enemy_monster_state(0, 0, k) = 0;  // casts are not asked
  t.game_state[gs::mirror_fight] = 1;
  t.game_state[gs::mirror_member(0)] = 3;
  const auto points = [&](int school, int l, float now, float most) {
    t.enemy_group_mp(0, school, l - 1) = now;
    t.character_fields(3, fld::spell_points(school, l) + 8) = most;
  };
  struct Case {
    float now, most;
    bool admitted;
    int score;  // spell 56: 15 x 15 x 3 x multiplier
  };
  const Case cases[] = {
      {0, 50, false, 0},     {0.5f, 50, false, 0}, {1, 50, true, 675},
      {150, 500, true, 67500},  // at most 100
      {150, 99, true, 6750},    // a maximum below 100: at most 10
      {150, 9, true, 675},      // below 10: at most 1
      {7, 500, true, 4725},
  };
  for (const Case& c : cases) {
    points(1, 8, c.now, c.most);
    const SpellScore sc = score(56);
    EXPECT_EQ(sc.admitted, c.admitted) << c.now << " " << c.most;
    EXPECT_EQ(sc.score, c.score) << c.now << " " << c.most;
  }
  // Holy type 10 is worth INT(RND x 500 + RND x 500 + 1000) x w: two draws.
  points(0, 2, 5, 50);
  rng.script({0.5f, 0.25f});
  EXPECT_EQ(score(6, 4).score, (250 + 125 + 1000) * 3);
  EXPECT_EQ(rng.draws(), 2u);
}

}  // namespace
}  // namespace kal
