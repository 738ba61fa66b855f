// SPU: the points of the spell's school and level, the multiplier's floor,
// the forgotten spells and the levels of the spells that cost them.
#include <gtest/gtest.h>

#include <memory>

#include "../rules/party_test_support.hpp"
#include "magic/spell_payment.hpp"
#include "rules/combat_values.hpp"
#include "rules/experience.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

constexpr int caster = 3;  // roster slot of the caster, standing at position 2

// A fresh caster for each case.
struct Payment {
  std::unique_ptr<GameTables> tables = std::make_unique<GameTables>();
  GameTables& t = *tables;

  Payment() {
    fill_rules(t);
    fill_spell_table(t);
    for (int f = fld::first_spell_points; f < fld::first_spell_points + 32; ++f) t.character_fields(caster, f) = 50;
    t.character_fields(caster, fld::character_identity_code) = 2;  // class 2
    t.character_wide(caster, wide::char_level) = 10;
    t.character_wide(caster, wide::char_experience) = 123;
  }
  void pay(float spell, float multiplier, int position = 2) {
    t.game_state[gs::current_character] = caster;
    t.game_state[gs::spell_request] = spell;
    t.game_state[gs::spell_multiplier] = multiplier;
    t.game_state[gs::caster_slot] = static_cast<float>(position - 1);
    SPU(t);
  }
  float points(int field) const { return t.character_fields(caster, field); }
};

TEST(SpellPayment, PointsComeFromTheSpellsSchoolAndLevel) {
  struct Case {
    const char* what;
    float spell, multiplier, points_before;
    int field;
    float points_after, multiplier_after;
  };
  const Case cases[] = {
      {"holy level 3 x4 from field 46", 13, 4, 50, 46, 46, 4},
      {"magic level 3 x4 from field 62", 38, 4, 50, 62, 46, 4},
      {"holy level 1", 1, 1, 50, 44, 49, 1},
      {"magic level 8", 60, 1, 50, 67, 49, 1},
      {"multiplier 0 paid and kept as 1", 13, 0, 50, 46, 49, 1},
      {"a negative multiplier too", 38, -3, 50, 62, 49, 1},
      {"no floor: 1 point, x3 leaves -2", 38, 3, 1, 62, -2, 3},
      {"and below 0 it goes on", 38, 1, -1, 62, -2, 1},
  };
  for (const Case& c : cases) {
    Payment fresh;
    fresh.t.character_fields(caster, c.field) = c.points_before;
    fresh.pay(c.spell, c.multiplier);
    EXPECT_EQ(fresh.points(c.field), c.points_after) << c.what;
    EXPECT_EQ(fresh.t.game_state[gs::spell_multiplier], c.multiplier_after) << c.what;
    for (int f = fld::first_spell_points; f < fld::first_spell_points + 32; ++f)
      if (f != c.field) {
        EXPECT_EQ(fresh.points(f), 50) << c.what << ", field " << f;
      }
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_level), 10) << c.what;
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_experience), 123) << c.what;
  }
}

TEST(SpellPayment, LevelCostingSpellsTakeLevelsAndSetTheExperience) {
  // Spells 50, 53 and 58 (learn code 10501) cost levels; the experience
  // becomes what is needed to rise from (new level + drained levels).
  struct Case {
    float spell;
    double level, drained, level_after, experience_level;
  };
  const Case cases[] = {
      {58, 1, 0, 1, 1},                        // nothing to take: level 1 stays
      {58, 2, 0, 1, 1},                        //
      {50, 99, 0, 98, 98},                     //
      {53, 100, 0, 99, 99},                    //
      {58, 199, 0, 198, 198},                  // 1.99 cut to 1
      {58, 250, 0, 248, 248},                  //
      {58, 1000000, 0, 990000, 990000},        //
      {58, 1500000, 0, 1490000, 1490000},      // at most 10000 levels
      {58, 150, 3, 149, 152},                  // drained from 153 to 150 in this fight
      {58, 1, 2, 1, 3},                        // level 1 pays nothing, drained or not
  };
  for (const Case& c : cases) {
    Payment fresh;
    fresh.t.character_wide(caster, wide::char_level) = c.level;
    fresh.t.member_record(1, mr::drained_levels) = static_cast<float>(c.drained);
    fresh.t.member_record(0, mr::drained_levels) = 77;  // another member's row
    fresh.pay(c.spell, 1);
    const std::string what = "spell " + std::to_string(c.spell) + " at level " + std::to_string(c.level);
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_level), c.level_after) << what;
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_experience),
              next_level_experience(fresh.t, 2, c.experience_level))
        << what;
    EXPECT_EQ(fresh.points(fld::spell_points(c.spell > 30 ? 1 : 0, MOD(fresh.t.spell_table(c.spell, 1), 10))), 49)
        << what;
  }
  // Level 1: cost 0 and the experience for level 2, the class's own figure.
  Payment first;
  first.t.character_wide(caster, wide::char_level) = 1;
  first.pay(58, 1);
  EXPECT_EQ(first.t.character_wide(caster, wide::char_experience), first.t.class_table(2, 12));
  EXPECT_EQ(spell_level_cost(1), 0);
  EXPECT_EQ(spell_level_cost(1500000), 10000);
}

TEST(SpellPayment, OtherLearnCodesTakeOnlyThePoints) {
  // The chest's spells 7 and 42 (601) and the 1001 spells keep level and
  // experience.
  for (float spell : {7.0f, 42.0f, 1.0f, 31.0f}) {
    Payment fresh;
    fresh.t.character_wide(caster, wide::char_level) = 500;
    fresh.pay(spell, 1);
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_level), 500) << spell;
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_experience), 123) << spell;
  }
}

TEST(SpellPayment, SpellsForgottenWhenCast) {
  // Learn codes of 20000 and more forget the spell: its known digit goes down
  // by one; an odd ten-thousands digit costs levels as well.
  struct Case {
    float learn_code;
    float known_after;
    double level_after;
  };
  const Case cases[] = {{20601, 1101, 300}, {30501, 1101, 297}, {10501, 1111, 297}, {601, 1111, 300}};
  for (const Case& c : cases) {
    Payment fresh;
    // Spell 17: field 35, digit 10^1.
    fresh.t.spell_table(17, spl::learn_code) = c.learn_code;
    fresh.t.character_fields(caster, 35) = 1111;
    fresh.t.character_wide(caster, wide::char_level) = 300;
    fresh.pay(17, 2);
    EXPECT_EQ(fresh.t.character_fields(caster, 35), c.known_after) << c.learn_code;
    EXPECT_EQ(fresh.t.character_wide(caster, wide::char_level), c.level_after) << c.learn_code;
    EXPECT_EQ(fresh.points(fld::spell_points(0, 4)), 48) << c.learn_code;
  }
}

}  // namespace
}  // namespace kal::testing
