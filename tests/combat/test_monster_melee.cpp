// A monster's turn and its melee attack: the checks before it acts, the
// attacks and their hit chance, damage, the special effects against the
// member's resistance and protecting items, level drain, death, and the
// copies of the mirror fight.
#include <functional>
#include <vector>

#include "melee_test_support.hpp"

namespace kal::testing {
namespace {

// Amulets that protect against level drain, poison and stoning.
constexpr float drain_amulet = 500;
constexpr float poison_amulet = 300;
constexpr float stoning_amulet = 400;
// The item state given to give_item: identified and equipped.
constexpr float worn = identified + equipped;
constexpr float flag = egr::flag;

// The acting group is level 5 with one 1-point attack, so each hit costs exactly 1 HP; monster 0
// acts from row 1, and members 0 and 1 have 40 of 40 HP.
struct MonsterMeleeTest : MeleeFixture {
  MonsterMeleeTest() {
    group(egr::monster_level) = 5;
    group(egr::attack_digits) = 1;
    // Attack 1: no dice, 1 point: a hit draws nothing for its damage.
    group(egr::attack_dice(1)) = 0;
    group(egr::attack_sides(1)) = 0;
    group(egr::attack_bonus(1)) = 1;
    monster(0, ems::monster_action) = 10;  // attack position 1
    f.acting_row = 1;
    f.acting_index = 0;
    for (int s = 0; s < 2; ++s) {
      g.character_wide(s, wide::char_hp) = 40;
      g.character_wide(s, wide::char_max_hp) = 40;
    }
    // Each message pause lasts one tick.
    g.game_state[gs::message_wait] = 20;
  }
  // The monster's turn with the given draws (all must be used); the rows
  // 7..14 carry a mark to show whether the turn blanked them.
  void turn(std::vector<float> d) {
    // The screen is cleared and MARK printed so a case can see whether the turn blanked rows 7 to
    // 14; paused_ticks then counts this turn's pauses only.
    rt.cls();
    rt.print_at(12, 7, "MARK");
    backend.paused_ticks = 0;
    script(std::move(d));
    monster_turn(g, f);
    // A leftover draw means the turn took fewer random numbers than the case lists.
    EXPECT_TRUE(g.rng.script_done());
  }
  double& hp(int s) { return g.character_wide(s, wide::char_hp); }
  // The ability flag of a field that also carries attack 1 or 2.
  void ability(int field, bool on) {
    float& v = group(field);
    // The value is cut to its remainder by 10000, which holds the attack data, before egr::flag is
    // added when on.
    v = static_cast<float>(MOD(v, 10000)) + (on ? flag : 0);
  }
  float& status(int s) { return g.field(s, fld::status_code); }
};

// The six draws of a turn with a hit: drain, poison, paralysis, stoning and
// the death blow's two.
std::vector<float> effects(float drain, float poison, float paralysis, float stoning, float blow1 = 0.5f,
                           float blow2 = 0.5f) {
  return {drain, poison, paralysis, stoning, blow1, blow2};
}

// Each case gives no draws, so the turn may use no random numbers; the first three stop before
// blanking the rows, the rest blank them but print and pause for nothing. Action codes put a party
// position in the tens and a kind in the units: 10 attacks position 1, 35 gazes past the party, 26
// does nothing at position 2.
TEST_F(MonsterMeleeTest, TurnsThatDoNothing) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool blanked;
  };
  const Case cases[] = {
      {"no group in the slot", [&] { g.enemy_group_source[0] = -1; }, false},
      {"a dead monster", [&] { monster(0, ems::monster_hp) = 0; }, false},
      {"a disabled monster", [&] { monster(0, ems::monster_condition) = 2; }, false},
      {"an attack beyond the party", [&] { monster(0, ems::monster_action) = 30; }, true},
      {"an attack on position 0", [&] { monster(0, ems::monster_action) = 0; }, true},
      {"a gaze beyond the party", [&] { monster(0, ems::monster_action) = 35; }, true},
      {"kind 7, an attack, on position 0", [&] { monster(0, ems::monster_action) = 7; }, true},
      {"nothing to do", [&] { monster(0, ems::monster_action) = 26; }, true},
      {"an attack on a dead member", [&] { hp(0) = 0.5; }, true},
  };
  for (const Case& c : cases) {
    c.set();
    turn({});
    EXPECT_EQ(line(12, 7), c.blanked ? "" : "MARK") << c.what;
    EXPECT_EQ(line(12, 8), "") << c.what;
    EXPECT_EQ(backend.paused_ticks, 0) << c.what;
    // The fixture's values are restored for the next case.
    g.enemy_group_source[0] = 7;
    monster(0, ems::monster_hp) = 100;
    monster(0, ems::monster_condition) = 0;
    monster(0, ems::monster_action) = 10;
    hp(0) = 40;
  }
  // The attack on a dead member leaves the text colour at 6.
  hp(0) = 0;
  rt.colour(3);
  turn({});
  EXPECT_EQ(rt.text().colour(), 6);
  hp(0) = 40;
  // "Nothing" still names its target.
  monster(0, ems::monster_action) = 26;
  turn({});
  // Action 26 still sets action_target to its position, 2.
  EXPECT_EQ(f.action_target, 2);
  EXPECT_EQ(f.work_index, 1);
}

TEST_F(MonsterMeleeTest, AttacksAndReports) {
  struct Case {
    const char* what;
    float level, digits;
    float action;
    std::vector<float> draws;
    const char* report;  // row 10 from column 26
    const char* result;  // row 12 from column 28
    double hp;
  };
  // Worked hit: roll 75 hits at chance 75, faces 4 and 6 of 2d6 plus 3 give 13, so HP 40 falls to
  // 27; kind 7 with faces 1 and 1 gives 5 and HP 35. Attack digits 1239 give 8 attacks, all missed
  // with roll 96, and a level of 100 or more draws once before the rolls.
  const Case cases[] = {
      {"no attacks", 5, 0, 10, {}, " 0  回攻撃して", "  はずれた !", 40},
      {"units digit 9: 8 attacks", 5, 1239, 10, std::vector<float>(8, roll(96)), " 8  回攻撃して", "  はずれた !", 40},
      {"level 100 and more: one draw first", 150, 3, 10, {0.5f, roll(96), roll(96), roll(96)}, " 3  回攻撃して",
       "  はずれた !", 40},
      {"a hit: 2d6 + 3, then six effect draws", 5, 1, 10, std::vector<float>{roll(75), face(4, 6), face(6, 6)} + effects(0.5f, 0.5f, 0.5f, 0.5f),
       " 1  回攻撃して", " 13  のダメージを与えた", 27},
      {"chance 75: roll 76 misses", 5, 1, 10, {roll(76)}, " 1  回攻撃して", "  はずれた !", 40},
      {"kind 7 attacks too", 5, 1, 17, std::vector<float>{roll(1), face(1, 6), face(1, 6)} + effects(0.5f, 0.5f, 0.5f, 0.5f),
       " 1  回攻撃して", " 5  のダメージを与えた", 35},
  };
  for (const Case& c : cases) {
    group(egr::monster_level) = c.level;
    group(egr::attack_digits) = c.digits;
    group(egr::attack_dice(1)) = 2;
    group(egr::attack_sides(1)) = 6;
    group(egr::attack_bonus(1)) = 3;
    monster(0, ems::monster_action) = c.action;
    hp(0) = 40;
    turn(c.draws);
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    // Every case, even one with no attacks, reports once with one pause and leaves the text colour
    // at 6.
    EXPECT_EQ(line(24, 8), "SLIME は ALICE を") << c.what;
    EXPECT_EQ(line(26, 10), c.report) << c.what;
    EXPECT_EQ(line(28, 12), c.result) << c.what;
    EXPECT_EQ(hp(0), c.hp) << c.what;
    EXPECT_EQ(backend.paused_ticks, 1) << c.what;
    EXPECT_EQ(rt.text().colour(), 6) << c.what;
  }
  // The party panel shows the HP after a hit only.
  EXPECT_EQ(text(45, 18, 9), "       35");
}

TEST_F(MonsterMeleeTest, HitChance) {
  struct Case {
    const char* what;
    float level, member_ac, ac_modifier, status, command;
    std::vector<float> formula;  // the draw of level 100 and more
    int hit_up_to;               // the chance: this roll hits, the next misses
  };
  // Each chance is tested from both sides: roll hit_up_to hits for the fixture's 1 HP, and
  // hit_up_to + 1 misses. For level 150 the first draw picks the formula: 0.1 gives the high-level
  // chance 57, 0.5 the simple 95. Command 5 is guarding, status 1001 poisoned and 11 asleep.
  const Case cases[] = {
      {"level 5 at AC 10: 5 x 15", 5, 10, 0, 1, 0, {}, 75},
      {"guarding: 10 less", 5, 10, 0, 1, 5, {}, 65},
      {"poisoned: 5 more", 5, 10, 0, 1001, 0, {}, 80},
      {"asleep: 20 more", 5, 10, 0, 11, 0, {}, 95},
      {"the AC modifier counts: AC 5, raised by INT(5 / 5)", 5, 10, 5, 1, 0, {}, 51},
      {"AC below 1 raises by the level", 30, -20, 0, 1, 0, {}, 80},
      {"the raise is at most 50", 90, -85, 0, 1, 0, {}, 75},
      {"far below 0 ends at 1", 5, -100, 0, 1, 0, {}, 5},
      {"level 150, draw 100: high-level 42 + 15", 150, 10, 0, 1, 0, {0.1f}, 57},
      {"level 150, draw 500: simple", 150, 10, 0, 1, 0, {0.5f}, 95},
  };
  for (const Case& c : cases) {
    for (int next = 0; next <= 1; ++next) {
      group(egr::monster_level) = c.level;
      record(1, mr::member_ac) = c.member_ac;
      g.field(0, fld::ac_modifier) = c.ac_modifier;
      status(0) = c.status;
      record(1, mr::combat_command) = c.command;
      hp(0) = 40;
      const bool hits = next == 0 || c.hit_up_to < 5;
      // The formula draw, if any, comes before the hit roll.
      std::vector<float> d = c.formula + std::vector<float>{roll(c.hit_up_to + next)};
      // Only a hit goes on to the six effect draws.
      if (hits) d = d + effects(0.5f, 0.0f, 0.0f, 0.0f);
      turn(d);
      EXPECT_EQ(hp(0), hits ? 39 : 40) << c.what << " roll " << c.hit_up_to + next;
    }
  }
}

TEST_F(MonsterMeleeTest, StatusEffects) {
  struct Case {
    const char* what;
    float status;
    std::vector<int> abilities;  // of fields 13..16
    float seals;
    float item;
    std::vector<float> effect_draws;
    float status_after;
    const char* effect_line;  // row 14 from column 24
    int pauses;
    float command_after;
  };
  // Status codes add by place: 1 is well, sleep adds 10, paralysis 100, poison 1000 and stoning
  // 10000, so all three effects on a well member give 11101. Paralysis or stoning sets
  // combat_command to 0. A resisted effect, an amulet or sealed attacks leave that place
  // unchanged.
  const Case cases[] = {
      {"poison, paralysis and stoning: 1 -> 11101", 1, {egr::poison, egr::paralysis, egr::stoning}, 0, 0,
       effects(0.5f, 0.99f, 0.99f, 0.99f), 11101, "ALICE は石化した", 3, 0},
      {"poison alone pauses once", 1, {egr::poison}, 0, 0, effects(0.5f, 0.99f, 0.99f, 0.99f), 1001,
       "ALICE は毒に侵された", 1, 1},
      {"poison and paralysis: no closing pause", 1, {egr::poison, egr::paralysis}, 0, 0,
       effects(0.5f, 0.99f, 0.99f, 0.99f), 1101, "ALICE は麻痺した", 2, 0},
      {"resisted: 29.7 is not above 2 x 10 + 10", 1, {egr::poison, egr::paralysis, egr::stoning}, 0, 0,
       effects(0.5f, 0.27f, 0.27f, 0.27f), 1, "", 1, 1},
      {"a poisoned member keeps his resistance", 1001, {egr::poison}, 0, 0, effects(0.5f, 0.27f, 0.5f, 0.5f), 1001, "",
       1, 1},
      {"a sleeper resists with 0", 11, {egr::poison}, 0, 0, effects(0.5f, 0.01f, 0.5f, 0.5f), 1011,
       "ALICE は毒に侵された", 1, 1},
      {"no abilities: six draws, nothing", 1, {}, 0, 0, effects(0.99f, 0.99f, 0.99f, 0.99f, 0.0f, 0.99f), 1, "", 1, 1},
      {"special attacks sealed: no effect draws", 1, {egr::poison, egr::death_blow}, 10, 0, {}, 1, "", 1, 1},
      {"an amulet against poison", 1, {egr::poison, egr::paralysis}, 0, poison_amulet,
       effects(0.5f, 0.99f, 0.99f, 0.5f), 101, "ALICE は麻痺した", 1, 0},
      {"an amulet against stoning", 1, {egr::poison, egr::stoning}, 0, stoning_amulet,
       effects(0.5f, 0.99f, 0.5f, 0.99f), 1001, "ALICE は毒に侵された", 1, 1},
  };
  for (const Case& c : cases) {
    // The fixture persists across cases, so every flag from poison to death_blow is cleared before
    // the case's own are set.
    for (int field = egr::poison; field <= egr::death_blow; ++field) ability(field, false);
    for (int field : c.abilities) ability(field, true);
    monster(0, ems::monster_seals) = c.seals;
    give_item(g, 0, 1, c.item, worn);
    status(0) = c.status;
    record(1, mr::combat_command) = 1;
    hp(0) = 40;
    // roll(1) hits, then the effect draws follow; with sealed attacks there are none.
    turn(std::vector<float>{roll(1)} + c.effect_draws);
    EXPECT_EQ(status(0), c.status_after) << c.what;
    EXPECT_EQ(line(24, 14), c.effect_line) << c.what;
    EXPECT_EQ(backend.paused_ticks, c.pauses) << c.what;
    EXPECT_EQ(record(1, mr::combat_command), c.command_after) << c.what;
    // Every case hits for the fixture's 1 point, and the party panel shows the 39 left.
    EXPECT_EQ(hp(0), 39) << c.what;
    EXPECT_EQ(text(45, 18, 9), "       39") << c.what;
  }
}

TEST_F(MonsterMeleeTest, DeathBlowAndDeath) {
  g.game_state[gs::mad_member] = 2;
  f.mad_member_slot = 1;
  struct Case {
    const char* what;
    float blow1, blow2;
    double hp_before;
    bool dies;
  };
  // Worked blow: draws 0.1 and 0.95 read as 100 and 9.5; the blow lands when 100 is below level 5
  // + 100 = 105 and 9.5 is above 9, so 0.106 (106) and 0.9 (9) each fail one test. A 1 HP member
  // dies from the 1-point hit alone.
  const Case cases[] = {
      {"death blow: 100 below 105, 9.5 above 9", 0.1f, 0.95f, 40, true},
      {"106 is not below L + 100", 0.106f, 0.95f, 40, false},
      {"9 is not above 9", 0.1f, 0.9f, 40, false},
      {"a blow of all the HP", 0.5f, 0.5f, 1, true},
  };
  for (const Case& c : cases) {
    ability(egr::death_blow, true);
    ability(egr::poison, true);
    hp(0) = c.hp_before;
    status(0) = 1;
    record(1, mr::combat_command) = 1;
    turn(std::vector<float>{roll(1)} + effects(0.5f, 0.99f, 0.5f, 0.5f, c.blow1, c.blow2));
    // Death sets HP 0, status 20000 and combat_command 0, prints the death line on row 12, skips
    // the poison effect and pauses three times.
    if (c.dies) {
      EXPECT_EQ(hp(0), 0) << c.what;
      EXPECT_EQ(status(0), 20000) << c.what;
      EXPECT_EQ(record(1, mr::combat_command), 0) << c.what;
      EXPECT_EQ(line(24, 12), "ALICE は死んだ") << c.what;
      EXPECT_EQ(line(24, 14), "") << c.what;  // no poison for the dead
      EXPECT_EQ(backend.paused_ticks, 3) << c.what;
      EXPECT_EQ(text(45, 18, 9), "        0") << c.what;
    } else {
      // A failed blow still lets the 0.99 poison draw act: status 1 becomes 1001.
      EXPECT_EQ(status(0), 1001) << c.what;
    }
    // The mad member is followed by his roster slot: nothing to lower.
    EXPECT_EQ(g.game_state[gs::mad_member], 2) << c.what;
  }
  // The death blow skips the report; the damage line never shows.
  ability(egr::poison, false);
  hp(0) = 40;
  status(0) = 1;
  turn(std::vector<float>{roll(1)} + effects(0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.95f));
  EXPECT_EQ(line(24, 10), "攻撃して致命傷を与えた");
  EXPECT_EQ(line(24, 12), "ALICE は死んだ");
}

TEST_F(MonsterMeleeTest, LevelDrain) {
  struct Case {
    const char* what;
    float drain;
    double level;
    float item;
    std::vector<float> draws;  // after the roll
    double level_after, hp_after, max_hp_after;
    float drained, status_after;
    const char* effect_line;
    int pauses;
  };
  // Worked drain: two levels from 5 with faces 5 and 8 of 8 take 2 + 4 + 7 = 13 maximum HP, so 40
  // becomes 27 and HP 40 - 1 - 13 = 26. Drain 5 at level 2 loses the member: status 30000 with
  // level, HP, maximum and experience at 0. The death blow passes the drain amulet: 2 + 0 + 0 is
  // drained with faces 1 and 1, then death follows.
  const Case cases[] = {
      {"2 levels: HP 2 + 4 + 7", 2, 5, 0, effects(0.5f, 0.5f, 0.5f, 0.5f) + std::vector<float>{face(5, 8), face(8, 8)},
       3, 26, 27, 2, 1, "ALICE はレベルを  2  下げられた", 32},
      {"luck resists: 9.9 is not above 10", 2, 5, 0, effects(0.09f, 0.5f, 0.5f, 0.5f), 5, 39, 40, 0, 1, "", 1},
      {"an amulet against drain", 2, 5, drain_amulet, effects(0.5f, 0.5f, 0.5f, 0.5f), 5, 39, 40, 0, 1, "", 1},
      {"the whole level: lost, the message shows all 5", 5, 2, 0, effects(0.5f, 0.5f, 0.5f, 0.5f), 0, 0, 0, 2, 30000,
       "ALICE は消失した !", 32},
      {"the death blow passes the amulet: the drain, then death", 2, 5, drain_amulet,
       effects(0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.95f) + std::vector<float>{face(1, 8), face(1, 8)}, 3, 0, 38, 2, 20000,
       "ALICE はレベルを  2  下げられた", 34},
  };
  for (const Case& c : cases) {
    group(egr::monster_drain) = c.drain;
    ability(egr::death_blow, true);
    give_item(g, 0, 1, c.item, worn);
    g.character_wide(0, wide::char_level) = c.level;
    // Experience is set so the lost case can show it reset to 0.
    g.character_wide(0, wide::char_experience) = 1234;
    hp(0) = 40;
    g.character_wide(0, wide::char_max_hp) = 40;
    record(1, mr::drained_levels) = 0;
    status(0) = 1;
    turn(std::vector<float>{roll(1)} + c.draws);
    EXPECT_EQ(g.character_wide(0, wide::char_level), c.level_after) << c.what;
    EXPECT_EQ(hp(0), c.hp_after) << c.what;
    EXPECT_EQ(g.character_wide(0, wide::char_max_hp), c.max_hp_after) << c.what;
    EXPECT_EQ(record(1, mr::drained_levels), c.drained) << c.what;
    EXPECT_EQ(status(0), c.status_after) << c.what;
    EXPECT_EQ(line(24, 14), c.effect_line) << c.what;
    EXPECT_EQ(backend.paused_ticks, c.pauses) << c.what;
    if (c.status_after == 30000) {
      EXPECT_EQ(g.character_wide(0, wide::char_experience), 0) << c.what;
      EXPECT_EQ(line(28, 12), " 1  のダメージを与えた") << c.what;  // no death message
    }
  }
}

TEST_F(MonsterMeleeTest, DrainedPriestLosesThePointsOfTheLostLevels) {
  // ALICE, class 1, drained from 7 to 4: her holy maxima 6, 4, 2 become
  // 4, 2, 0 and her points fall by as much; no learning roll is drawn.
  group(egr::monster_drain) = 3;
  g.field(0, fld::character_identity_code) = 1;
  g.character_wide(0, wide::char_level) = 7;
  const float before[] = {6, 4, 2, 1}, maximum_after[] = {4, 2, 0, 0}, current_after[] = {4, 2, 0, 0};
  for (int l = 1; l <= 4; ++l) {
    g.field(0, fld::max_spell_points(0, l)) = before[l - 1];
    g.field(0, fld::spell_points(0, l)) = before[l - 1];
  }
  learn_spell(g, 0, 10);
  // After the six effect draws, this three-level drain takes three more, all 0.0 here.
  turn(std::vector<float>{roll(1)} + effects(0.5f, 0.5f, 0.5f, 0.5f) + std::vector<float>{0.0f, 0.0f, 0.0f});
  EXPECT_EQ(g.character_wide(0, wide::char_level), 4);
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(g.field(0, fld::max_spell_points(0, l)), maximum_after[l - 1]) << l;
    EXPECT_EQ(g.field(0, fld::spell_points(0, l)), current_after[l - 1]) << l;
  }
  EXPECT_TRUE(knows_spell(g, 0, 10)) << "a drain forgets nothing";
}

TEST_F(MonsterMeleeTest, DrainLeavesAtLeastOneMaximumHp) {
  group(egr::monster_drain) = 2;
  g.character_wide(0, wide::char_max_hp) = 10;
  hp(0) = 10;
  turn(std::vector<float>{roll(1)} + effects(0.5f, 0.5f, 0.5f, 0.5f) + std::vector<float>{face(8, 8), face(8, 8)});
  // 2 + 7 + 7 = 16 is cut to 9: HP 9 - 9 = 0, maximum 1; then death.
  EXPECT_EQ(g.character_wide(0, wide::char_max_hp), 1);
  EXPECT_EQ(hp(0), 0);
  EXPECT_EQ(status(0), 20000);
  EXPECT_EQ(g.character_wide(0, wide::char_level), 3);
}

TEST_F(MonsterMeleeTest, MirrorCopiesStrikeWithTheirMembersWeapon) {
  // Group 0 copies BORIS (roster slot 1), who now stands at position 2 while
  // the group's source still names position 1 (ALICE, bare-handed).
  g.game_state[gs::mirror_fight] = 1;
  g.enemy_group_source[0] = 1;
  g.game_state[gs::mirror_member(0)] = 1;
  group(egr::attack_digits) = 3;  // a mirror copy attacks 10 times whatever it says
  record(2, mr::equipped_item(0)) = 2;  // a dagger: 2d2 + 1
  record(2, mr::damage_bonus) = 4;
  struct Case {
    const char* what;
    float copied_slot;
    std::vector<float> hit_dice;
    const char* damage;
  };
  const Case cases[] = {
      {"the copied member's dagger and damage bonus", 1, {face(1, 2), face(2, 2)}, " 8  のダメージを与えた"},
      {"a member no longer in the party: nothing to strike with", 5, {}, " 0  のダメージを与えた"},
  };
  for (const Case& c : cases) {
    g.game_state[gs::mirror_member(0)] = c.copied_slot;
    hp(0) = 40;
    // The first attack hits with roll(1) and, when the copied member is present, draws his
    // dagger's 2d2: 1 + 2 + 1 plus damage bonus 4 gives 8. The other nine attacks miss, and only
    // the hit's damage is shown. With slot 5 no dice are drawn, and the hit does 0.
    std::vector<float> d = std::vector<float>{roll(1)} + c.hit_dice + std::vector<float>(9, roll(96)) +
                           effects(0.5f, 0.5f, 0.5f, 0.5f);
    turn(d);
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
    EXPECT_EQ(line(26, 10), " 10  回攻撃して") << c.what;
    EXPECT_EQ(line(28, 12), c.damage) << c.what;
  }
}

}  // namespace
}  // namespace kal::testing
