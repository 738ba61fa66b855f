// The copies of party members: the member gone mad and the mirror fight's
// groups, their records, names, states, spell points and draws.
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

// The class names at 0, 3 and 6 are what a mirror copy's name is built from, as "Mysterious
// PRIEST" shows for class 3.
struct MemberCopiesTest : FightFixture {
  MemberCopiesTest() {
    g.class_names[0] = "FIGHTER";
    g.class_names[3] = "PRIEST";
    g.class_names[6] = "NINJA";
  }
  // Member values as the last rebuild left them.
  void values(int p, float ac, float agility, float trend = 0) {
    // values writes the record of party position p. A copy turns its AC, current agility and
    // hp_trend into its own AC, agility and regeneration.
    record(p, mr::member_ac) = ac;
    record(p, mr::current_attribute(attribute_agility)) = agility;
    record(p, mr::hp_trend) = trend;
  }
  float rec(int grp, int k) const { return g.enemy_group_record(grp, k); }
};

// BORIS at position 2 goes mad. The setup draws only group 0's identification and the surprise
// gate, so the copy itself takes no draw. The copy is one monster named BORIS, with his level 30,
// HP 41, AC 3, agility 15 and regeneration 2; slots 1 to 3 stay empty.
TEST_F(MemberCopiesTest, MadMemberFightDrawsTwoNumbers) {
  party({7, 30});
  g.character_names[1] = "BORIS";
  g.field(1, fld::character_identity_code) = 1206;  // class 6
  g.field(1, fld::max_spell_points(0, 2)) = 3;
  g.field(1, fld::max_spell_points(0, 5)) = 1;
  g.field(1, fld::max_spell_points(1, 1)) = 4;
  g.character_wide(1, wide::char_hp) = 41;
  values(2, 3, 15, 2);
  g.game_state[gs::mad_member] = 2;
  g.game_state[gs::fight_kind] = 1;
  Fight f;
  script({0.9f, 0.9f});  // group 0's identification, the surprise gate
  EXPECT_TRUE(encounter_setup(g, f));
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(g.enemy_group_source[0], 2);
  for (int slot = 1; slot < 4; ++slot) {
    EXPECT_EQ(g.enemy_group_source[slot], -1);
    EXPECT_EQ(g.enemy_group_count[slot], 0);
    EXPECT_EQ(f.enemy_group_start_level[slot], 0);
  }
  EXPECT_EQ(g.enemy_group_names(0, 0), "BORIS");
  EXPECT_EQ(g.enemy_group_names(0, 1), "BORIS");
  EXPECT_EQ(g.enemy_group_count[0], 1);
  // The copy is marked known even though the 0.9 identification draw is taken.
  EXPECT_EQ(g.enemy_group_unidentified[0], 0);
  EXPECT_EQ(rec(0, egr::monster_level), 30);
  EXPECT_EQ(rec(0, egr::monster_type_code), 3);
  EXPECT_EQ(rec(0, egr::monster_ac), 3);
  EXPECT_EQ(rec(0, egr::appearing_code), 1);
  EXPECT_EQ(rec(0, egr::monster_regeneration), 2);
  // Holy maxima at levels 2 and 5 give 5; magic 1; no weapon: one attack of
  // 1d8 (class 6 fights bare-handed), bonus 0, the death blow on attack 2.
  EXPECT_EQ(rec(0, egr::attack_digits), 5101);
  EXPECT_EQ(rec(0, egr::attack_dice(1)), 1);
  EXPECT_EQ(rec(0, egr::attack_sides(1)), 8);
  EXPECT_EQ(rec(0, egr::attack_bonus(1)), 0);
  EXPECT_EQ(rec(0, egr::attack_dice(2)), 10001);
  EXPECT_EQ(rec(0, egr::attack_sides(7)), 8);
  EXPECT_EQ(rec(0, egr::attack_dice(8)), 0);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_max_hp), 41);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_hp), 41);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_current_ac), 3);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_spell_resistance), 3);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::holy_casts), 3456);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::holy_casts + 1), 2);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::magic_casts), 2);
  EXPECT_EQ(g.enemy_monster_agility(0, 0), 15);
  // The group's start level records the copied level 30.
  EXPECT_EQ(f.enemy_group_start_level[0], 30);
}

// The copy carries B's HP 33 and the AC 5 and agility 11 given to position 2, not C's 7 and 13,
// even though the clean-up moves B first. The mad member's value stays 2.
TEST_F(MemberCopiesTest, TheCopyFollowsTheMemberGoneMad) {
  // A (killed on the way), B, C; B goes mad; the clean-up gives [B, C, A].
  party({3, 7, 9});
  // A's death is what makes the clean-up reorder the party.
  status(0) = 20000;
  g.character_names[1] = "BORIS";
  g.character_wide(1, wide::char_hp) = 33;
  g.character_wide(2, wide::char_hp) = 44;
  values(2, 5, 11);
  values(3, 7, 13);
  g.game_state[gs::mad_member] = 2;
  Fight f;
  script({0.9f, 0.9f});
  EXPECT_TRUE(encounter_setup(g, f));
  EXPECT_EQ(party_member_slot(g, 1), 1);  // B now stands first
  EXPECT_EQ(g.enemy_group_names(0, 0), "BORIS");
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_hp), 33);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_current_ac), 5);
  EXPECT_EQ(g.enemy_monster_agility(0, 0), 11);
  EXPECT_EQ(g.game_state[gs::mad_member], 2);
}

// Without a weapon, every identity here gives one attack of two sides; only the type code changes.
// 0 gives 0; 1001 and 1004 give 2; 2002, 1005 and 1007 give 1; 3003 gives 3. Level 99999999 + 5 is
// held as the float 100000000 and HP 999999999 + 5 as 1000000000.
TEST_F(MemberCopiesTest, CapsAndAttacksOfACopy) {
  struct Case {
    double level;
    double hp;
    float identity;
    float level_field;
    float hp_field;
    float type_code;
    float attacks;
    float sides;
  };
  const Case cases[] = {
      {99999999.0 + 5, 999999999.0 + 5, 0, 100000000.0f, 1000000000.0f, 0, 1, 2},
      {12, 0, 1001, 12, 0, 2, 1, 2},
      {12, 5, 2002, 12, 5, 1, 1, 2},
      {12, 5, 3003, 12, 5, 3, 1, 2},
      {12, 5, 1004, 12, 5, 2, 1, 2},
      {12, 5, 1005, 12, 5, 1, 1, 2},
      {12, 5, 1007, 12, 5, 1, 1, 2},
  };
  for (const Case& c : cases) {
    party({c.level});
    g.field(0, fld::character_identity_code) = c.identity;
    g.character_wide(0, wide::char_hp) = c.hp;
    g.game_state[gs::mad_member] = 1;
    Fight f;
    // The HP checked below is in the monster state, so mad_member_group_state runs after the group
    // record is built.
    fight_entry(g, f);
    build_mad_member_group(g, f);
    mad_member_group_state(g, f);
    EXPECT_EQ(rec(0, egr::monster_level), c.level_field) << c.identity;
    EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_max_hp), c.hp_field) << c.identity;
    EXPECT_EQ(rec(0, egr::monster_type_code), c.type_code) << c.identity;
    EXPECT_EQ(rec(0, egr::attack_digits), c.attacks) << c.identity;
    EXPECT_EQ(rec(0, egr::attack_sides(1)), c.sides) << c.identity;
  }
  g.game_state[gs::mad_member] = 0;
}

// One member in the bonus labyrinth takes three draws: N, the member and the gate. The copy is
// named "Mysterious " plus the class name of identity 1103 and gets reward class 3. It copies
// current spell points, 4 rather than the maximum 9, one index lower: level 3 holy goes to index
// 2, level 1 magic to index 0.
TEST_F(MemberCopiesTest, MirrorFightOfOneInTheBonusLabyrinthDrawsThree) {
  party({20});
  g.field(0, fld::character_identity_code) = 1103;
  g.field(0, fld::max_spell_points(0, 3)) = 9;
  g.field(0, fld::spell_points(0, 3)) = 4;
  g.field(0, fld::spell_points(1, 1)) = 6;
  g.character_wide(0, wide::char_hp) = 17;
  values(1, 2, 12);
  g.game_state[gs::mirror_fight] = 1;
  g.game_state[gs::bonus_labyrinth_floor] = 30;
  g.game_state[gs::fight_kind] = 0;
  // Field 5 of every group record is set to 99 so the test can show the three unused records
  // cleared.
  for (int slot = 0; slot < 4; ++slot) g.enemy_group_record(slot, 5) = 99;
  Fight f;
  script({0.5f, 0.5f, 0.9f});  // N, the member, the gate
  EXPECT_TRUE(encounter_setup(g, f));
  EXPECT_EQ(draws(), 3);
  EXPECT_EQ(f.reward_class, 3);
  EXPECT_EQ(g.enemy_group_source[0], 1);
  // mirror_member holds the copied position minus one.
  EXPECT_EQ(g.game_state[gs::mirror_member(0)], 0);
  EXPECT_EQ(g.enemy_group_names(0, 0), "Mysterious PRIEST");
  EXPECT_EQ(g.enemy_group_names(0, 1), "Mysterious PRIEST");
  EXPECT_EQ(g.enemy_group_count[0], 1);
  EXPECT_EQ(rec(0, egr::attack_digits), 3001);
  EXPECT_EQ(g.enemy_group_mp(0, 0, 2), 4);
  EXPECT_EQ(g.enemy_group_mp(0, 1, 0), 6);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_hp), 17);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_current_ac), 2);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_spell_resistance), 0);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::holy_casts), 234);
  EXPECT_EQ(g.enemy_monster_agility(0, 0), 12);
  for (int slot = 1; slot < 4; ++slot) {
    EXPECT_EQ(g.enemy_group_source[slot], -1);
    EXPECT_EQ(g.enemy_group_count[slot], 0);
    EXPECT_EQ(rec(slot, 5), 0);  // the record cleared
  }
  // One group line, no other.
  EXPECT_EQ(text(14, 1, 17), "Mysterious PRIEST");
  EXPECT_EQ(text(14, 2, 10), std::string(10, ' '));
}

// The traced draws fit position floor(d × members) + 1, and a repeat is drawn again. With six
// members, 0.9 gives 6, 0.0 gives 1, the second 0.9 repeats 6, 0.5 gives 4 and 0.2 gives 2. At
// most four groups are chosen, and three members leave slot 3 at -1.
TEST_F(MemberCopiesTest, MirrorGroupsCopyEachMemberOnce) {
  struct Case {
    std::vector<double> levels;
    std::vector<float> draws;
    std::vector<float> sources;
  };
  const Case cases[] = {
      // Three members: the second draw repeats position 1 and is drawn again.
      {{1, 2, 3}, {0.0f, 0.0f, 0.5f, 0.9f}, {1, 2, 3, -1}},
      {{1, 2, 3, 4, 5, 6}, {0.9f, 0.0f, 0.9f, 0.5f, 0.2f}, {6, 1, 4, 2}},
  };
  for (const Case& c : cases) {
    // party({}) empties the party so join can rebuild it with the case's levels.
    party({});
    for (std::size_t s = 0; s < c.levels.size(); ++s) join(static_cast<int>(s), c.levels[s]);
    g.game_state[gs::mirror_fight] = 1;
    Fight f;
    script(c.draws);
    choose_enemy_groups(g, f);
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size()));
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(g.enemy_group_source[slot], c.sources[slot]) << slot;
      // Only filled slots have a mirror member to check.
      if (c.sources[slot] > 0) {
        EXPECT_EQ(g.game_state[gs::mirror_member(slot)], c.sources[slot] - 1) << slot;
      }
    }
  }
}

}  // namespace
}  // namespace kal::testing

namespace kal::testing {
namespace {

// Swings grow with level and stop at 7. Level 9 gives 1 and 25 gives 3; 60, 200 and about 10^9
// give 7, even for item 9968's 10. Identity 1001 at level 25 gives 1. The member's damage bonus
// adds to the weapon's 1, so 5 makes 6, while 9999 stays 9999.
TEST_F(MemberCopiesTest, WeaponAttacks) {
  // Item 1: 9 swings of 1d3, bonus 1; item 9968: 10 swings of 2d356, bonus 1.
  struct Case {
    double level;
    float identity;
    float weapon;
    float damage_bonus;
    float attacks;
    float dice, sides, bonus;
  };
  const Case cases[] = {
      {25, 0, 1, 0, 3, 1, 3, 1},          {25, 1001, 1, 0, 1, 1, 3, 1},
      {60, 0, 1, 0, 7, 1, 3, 1},          {200, 0, 9968, 0, 7, 2, 356, 1},
      {9, 0, 1, 5, 1, 1, 3, 6},           {25, 0, 1, 9999, 3, 1, 3, 9999},
      {99999999.0 * 10, 0, 1, 0, 7, 1, 3, 1},
  };
  for (const Case& c : cases) {
    party({c.level});
    g.field(0, fld::character_identity_code) = c.identity;
    record(1, mr::equipped_item(0)) = c.weapon;
    record(1, mr::damage_bonus) = c.damage_bonus;
    g.game_state[gs::mad_member] = 1;
    Fight f;
    fight_entry(g, f);
    build_mad_member_group(g, f);
    EXPECT_EQ(rec(0, egr::attack_digits), c.attacks) << c.level << " " << c.identity;
    // Attack slots 1 and 7 carry the same dice, sides and bonus.
    for (int k : {1, 7}) {
      EXPECT_EQ(rec(0, egr::attack_dice(k)), c.dice) << c.level;
      EXPECT_EQ(rec(0, egr::attack_sides(k)), c.sides) << c.level;
      EXPECT_EQ(rec(0, egr::attack_bonus(k)), c.bonus) << c.level;
    }
    // The build leaves the weapon's number in the game state's item code.
    EXPECT_EQ(g.game_state[gs::item_code], c.weapon);
  }
  g.game_state[gs::mad_member] = 0;
}

// The attack bonus 6 is the weapon's 1 plus the member's 5. So the copy is built before the
// setup's reset sets the member's bonus to 0.
TEST_F(MemberCopiesTest, CopyTakesTheDamageBonusBeforeTheResetClearsIt) {
  party({25, 4});
  record(2, mr::equipped_item(0)) = 1;
  record(2, mr::damage_bonus) = 5;
  g.game_state[gs::mad_member] = 2;
  Fight f;
  script({0.9f, 0.9f});
  EXPECT_TRUE(encounter_setup(g, f));
  EXPECT_EQ(rec(0, egr::attack_bonus(1)), 6);
  EXPECT_EQ(record(2, mr::damage_bonus), 0);
}

}  // namespace
}  // namespace kal::testing
