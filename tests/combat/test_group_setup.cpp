// Group sizes, identification, the weak party's halving, the reward class,
// the party's measures and the monsters of a group.
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

using GroupSetupTest = FightFixture;

// Each case sets group slot 2's appearing code and identification state, then rolls its size. The
// number of size dice follows the code: 110 takes one die after the identification roll, while
// 320, 322 and 422 take two. Codes 0, 9 and 1 take none, so the count is the code itself. At the
// lowest draws, 320 gives 2 and 322 gives 4; at the highest, 320 gives 6.
TEST_F(GroupSetupTest, SizeDiceAndIdentification) {
  struct Case {
    float code;
    float knowledge;
    float unidentified_before;
    std::vector<float> draws;  // the identification roll, then the size dice
    float count;
    float unidentified;
  };
  // Knowledge 15 splits at a draw of 0.5: 0.49 identifies the group and 0.5 leaves it
  // unidentified.
  const Case cases[] = {
      {110, 0, 1, {0.0f, 0.999f}, 1, 1},
      {320, 0, 1, {0.0f, 0.0f, 0.0f}, 2, 1},
      {320, 0, 1, {0.0f, 0.999f, 0.999f}, 6, 1},
      {322, 0, 1, {0.0f, 0.0f, 0.0f}, 4, 1},
      {422, 0, 1, {0.0f, 0.999f, 0.999f}, 9, 1},  // 10 is stored as 9
      {0, 0, 1, {0.0f}, 0, 1},
      {9, 0, 1, {0.0f}, 9, 1},
      {1, 30, 1, {0.999f}, 1, 0},  // knowledge 30 always recognises
      {1, 15, 1, {0.49f}, 1, 0},
      {1, 15, 1, {0.5f}, 1, 1},
      {1, 0, 0, {0.5f}, 1, 0},  // an identify effect's recognition stays
  };
  for (const Case& c : cases) {
    // A fresh Fight per case keeps one case's starting_group_identified flags out of the next.
    // party_best_knowledge is set straight on it, so no party measures are taken.
    Fight f;
    f.party_best_knowledge = c.knowledge;
    g.enemy_group_record(2, egr::appearing_code) = c.code;
    g.enemy_group_unidentified[2] = c.unidentified_before;
    script(c.draws);
    roll_group_size(g, f, 2);
    EXPECT_EQ(g.enemy_group_count[2], c.count) << c.code;
    EXPECT_EQ(g.enemy_group_unidentified[2], c.unidentified) << c.code << " " << c.knowledge;
    // The starting flag is set only when this roll turns an unidentified group identified; a group
    // already known before the roll keeps the flag at 0.
    EXPECT_EQ(f.starting_group_identified[2], c.unidentified == 0 && c.unidentified_before == 1 ? 1 : 0);
    // Every case uses exactly its scripted draws, so the identification roll is drawn even when
    // the code has no dice and even when the group is already identified.
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.code;
  }
}

// Only group 0 is sized. On floor 1 with best level 6, sizes 9, 6 and 3 all come out 3. On floor 4
// an 8 becomes 4 at level 6 but stays 8 at level 25. On floor 5 the 8 stays even at level 1.
TEST_F(GroupSetupTest, WeakPartyHalvesOnlyGroupZero) {
  struct Case {
    int floor;
    double best_level;
    float code;  // units only: the size without dice
    float count;
  };
  const Case cases[] = {{1, 6, 9, 3}, {1, 6, 6, 3}, {1, 6, 3, 3}, {4, 6, 8, 4}, {4, 25, 8, 8}, {5, 1, 8, 8}};
  for (const Case& c : cases) {
    // The first member carries the best level; the five level-1 members only fill the party.
    party({c.best_level, 1, 1, 1, 1, 1});
    g.party_table[pt::current_floor] = static_cast<float>(c.floor);
    g.game_state[gs::fight_kind] = 1;
    g.enemy_group_record(0, egr::appearing_code) = c.code;
    Fight f;
    // fight_entry comes before prepare_groups, the order every test in this file keeps.
    fight_entry(g, f);
    // A code below 10 carries no dice, so the single draw is the identification roll.
    script({0.5f});
    prepare_groups(g, f);
    EXPECT_EQ(g.enemy_group_count[0], c.count) << c.floor << " " << c.best_level << " " << c.code;
    EXPECT_EQ(draws(), 1);
  }
}

// On floor 10, fight kind 3 raises the class with the best level: 11 gives 1, 13 gives 2 and 14
// gives 3. Kind 4 at level 1 gives 3, and kinds 1 and 2 at level 50 give 1 and 2. A mirror fight
// gives 3 whatever the kind or level.
TEST_F(GroupSetupTest, RewardClass) {
  struct Case {
    float kind;
    double best_level;
    float mirror;
    float reward;
  };
  // Floor 10.
  const Case cases[] = {{4, 1, 0, 3}, {3, 13, 0, 2}, {3, 11, 0, 1}, {3, 14, 0, 3}, {1, 50, 0, 1},
                        {2, 50, 0, 2}, {0, 50, 1, 3}, {2, 1, 1, 3},  {3, 1, 1, 3}};
  for (const Case& c : cases) {
    party({c.best_level});
    g.party_table[pt::current_floor] = 10;
    g.game_state[gs::fight_kind] = c.kind;
    g.game_state[gs::mirror_fight] = c.mirror;
    g.enemy_group_record(0, egr::appearing_code) = 1;
    Fight f;
    fight_entry(g, f);
    // Two draws are offered, but a normal fight takes only the identification roll of its one
    // group.
    script(std::vector<float>(2, 0.5f));
    prepare_groups(g, f);
    EXPECT_EQ(f.reward_class, c.reward) << c.kind << " " << c.best_level << " " << c.mirror;
    EXPECT_EQ(draws(), c.mirror != 0 ? 0 : 1);  // the mirror fight sizes no group here
  }
}

// Each best measure is the highest among the members, so they can come from different members:
// knowledge 12 from the second, luck 18 from the first.
TEST_F(GroupSetupTest, PartyMeasuresAndTheCappedTopLevel) {
  party({10, 3});
  record(1, mr::current_attribute(attribute_knowledge)) = 7;
  record(2, mr::current_attribute(attribute_knowledge)) = 12;
  record(1, mr::current_attribute(attribute_luck)) = 18;
  record(2, mr::current_attribute(attribute_luck)) = 4;
  Fight f;
  fight_entry(g, f);
  prepare_groups(g, f);
  EXPECT_EQ(f.party_best_level, 10);
  EXPECT_EQ(f.party_best_knowledge, 12);
  EXPECT_EQ(f.party_best_luck, 18);

  // The capped level feeds only the strength; the monsters' flight test
  // reads the uncapped one (10000 / 3000 > 2).
  party({10000, 20});
  status(0) = 20000;  // a dead member counts too
  // A fresh Fight, so the second party's measures start from nothing.
  Fight h;
  fight_entry(g, h);
  prepare_groups(g, h);
  // Level 10000 is held as a top level of 4000, while the best level keeps 10000.
  EXPECT_EQ(h.party_top_level, 4000);
  EXPECT_EQ(h.party_best_level, 10000);
}

// identify_effect 3 marks every slot identified and flags each as identified from the start.
// prepare_groups clears the counts, monster agility and state, the initiative table, and the
// members' damage bonus and extra attack target.
TEST_F(GroupSetupTest, ResetAndIdentifyEffect) {
  g.party_table[pt::identify_effect] = 3;
  g.enemy_group_count[3] = 5;
  g.enemy_monster_agility(1, 2) = 9;
  g.enemy_monster_state(2, 4, 7) = 8;
  g.initiative_table(4, 8) = 3;
  record(1, mr::damage_bonus) = 4;
  record(2, mr::extra_attack_target) = 2;
  record(1, mr::member_ac) = 6;
  g.enemy_group_record(0, egr::appearing_code) = 1;
  Fight f;
  fight_entry(g, f);
  script({0.999f});
  prepare_groups(g, f);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(g.enemy_group_unidentified[slot], 0);
    EXPECT_EQ(f.starting_group_identified[slot], 1);
  }
  EXPECT_EQ(draws(), 1);  // the identification roll is still drawn
  EXPECT_EQ(g.enemy_group_count[3], 0);
  EXPECT_EQ(g.enemy_monster_agility(1, 2), 0);
  EXPECT_EQ(g.enemy_monster_state(2, 4, 7), 0);
  EXPECT_EQ(g.initiative_table(4, 8), 0);
  EXPECT_EQ(record(1, mr::damage_bonus), 0);
  EXPECT_EQ(record(2, mr::extra_attack_target), 0);
  // member_ac is not part of the reset: it stays as the last rebuild left it.
  EXPECT_EQ(record(1, mr::member_ac), 6);
  // The order at the fight's start is saved; the victory later restores the party to it.
  EXPECT_EQ(g.saved_party_order[0], 1);
  EXPECT_EQ(g.saved_party_order[1], 2);
}

// Group 1 is unidentified, so its line shows the second name, SHOWN, not TRUE. Agility code 1608
// gives 9 at a draw of 0.0 and 14 at 0.999. HP are the base 3 plus 2d8, so monster 1 with draws
// 0.5 and 0.5 gets 3 + 5 + 5 = 13.
TEST_F(GroupSetupTest, MonstersOfAGroup) {
  g.enemy_group_count[1] = 2;
  g.enemy_group_unidentified[1] = 1;
  g.enemy_group_names(1, 0) = "TRUE";
  g.enemy_group_names(1, 1) = "SHOWN";
  g.enemy_group_record(1, egr::agility_code) = 1608;
  g.enemy_group_record(1, egr::hp_dice_sides) = 8;
  g.enemy_group_record(1, egr::hp_dice_count) = 2;
  g.enemy_group_record(1, egr::hp_dice_base) = 3;
  g.enemy_group_record(1, egr::monster_ac) = -4;
  g.enemy_group_record(1, egr::monster_type_code) = 4003;
  g.enemy_group_record(1, egr::attack_digits) = 5002;
  // Row 2 is filled so the test shows which cells the group line overwrites: the group number at
  // columns 10 to 12, the name from column 14, and the count at 54 to 56.
  rt.print_at(0, 2, std::string(80, 'x'));
  Fight f;
  // Monster 0: agility die, then two HP dice; monster 1 the same.
  script({0.0f, 0.0f, 0.999f, 0.999f, 0.5f, 0.5f});
  create_group_monsters(g, f, 1);
  EXPECT_EQ(draws(), 6);
  EXPECT_EQ(g.enemy_monster_agility(1, 0), 9);
  EXPECT_EQ(g.enemy_monster_agility(1, 1), 14);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::monster_max_hp), 3 + 1 + 8);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::monster_hp), 12);
  EXPECT_EQ(g.enemy_monster_state(1, 1, ems::monster_max_hp), 3 + 5 + 5);
  EXPECT_EQ(g.enemy_monster_state(1, 1, ems::monster_current_ac), -4);
  EXPECT_EQ(g.enemy_monster_state(1, 1, ems::monster_spell_resistance), 3);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::holy_casts), 3456);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::holy_casts + 1), 2);
  EXPECT_EQ(g.enemy_monster_state(1, 0, ems::magic_casts), 0);
  // Only as many monsters as the count are made, so slot 2 stays at 0.
  EXPECT_EQ(g.enemy_monster_state(1, 2, ems::monster_max_hp), 0);
  // The line: the number in white, the shown name and the count in yellow;
  // the rest of the row stays.
  EXPECT_EQ(text(0, 2, 80), std::string(10, 'x') + " 2 x" + "SHOWN" + std::string(35, 'x') + " 2 " +
                                std::string(23, 'x'));
  EXPECT_EQ(rt.text().cell(11, 2).colour, 7);
  EXPECT_EQ(rt.text().cell(14, 2).colour, 6);
  EXPECT_EQ(rt.text().cell(55, 2).colour, 6);
}

}  // namespace
}  // namespace kal::testing
