// The monsters' plans: the draws of each step, the melee target cursor, the
// flight, gaze, call and breath tests, the spell choice with its duplicate
// rule, and the pick among the three plans.
#include "fight_test_support.hpp"
#include "combat/rounds.hpp"
#include "rules/monster_records.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

struct PlanningTest : FightFixture {
  PlanningTest() {
    fill_spell_table(g);
    party({5, 5, 5});
    f.living_count = 3;
    for (int s = 0; s < 4; ++s) g.enemy_group_source[s] = -1;
    group(0, 1);
  }
  // Group slot `grp` with `count` unhurt monsters of 10 HP, level 4, one
  // attack of 2 dice of 4 sides (M = 4), nothing else.
  void group(int grp, int count) {
    g.enemy_group_source[grp] = 7;
    g.enemy_group_count[grp] = static_cast<float>(count);
    rec(grp, egr::monster_level) = 4;
    rec(grp, egr::attack_dice(1)) = 2;
    rec(grp, egr::attack_sides(1)) = 4;
    rec(grp, egr::attack_digits) = 1;
    for (int m = 0; m < count; ++m) hp(grp, m, 10, 10);
  }
  float& rec(int grp, int field) { return g.enemy_group_record(grp, field); }
  float& state(int grp, int m, int field) { return g.enemy_monster_state(grp, m, field); }
  void hp(int grp, int m, float now, float most) {
    state(grp, m, ems::monster_hp) = now;
    state(grp, m, ems::monster_max_hp) = most;
  }
  // The magic school up to `level`, with the casts a new monster gets.
  void magic(int level) {
    rec(0, egr::attack_digits) = static_cast<float>(100 * level + 1);
    set_monster_spell_slots(g, 0, 0, level, ems::magic_casts);
  }
  void holy(int level) {
    rec(0, egr::attack_digits) = static_cast<float>(1000 * level + 1);
    set_monster_spell_slots(g, 0, 0, level, ems::holy_casts);
  }
  // Plans, then the action and spell of monster (0, 0), and the draws.
  void plan(std::vector<float> d) {
    script(std::move(d));
    monster_planning(g, f);
  }
  float action(int grp = 0, int m = 0) { return state(grp, m, ems::monster_action); }
  float spell(int grp = 0, int m = 0) { return state(grp, m, ems::monster_spell); }
  Fight f;
};

// Two draws a plan (the gaze and call tests, drawn without the abilities)
// for a monster with nothing but melee.
const std::vector<float> three_plain_plans(6, 0.5f);
std::vector<float> then(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The pick of plan 0, 1 or 2 for group 0 with no damage comparison.
const std::vector<float> pick_0{0.5f};
const std::vector<float> pick_1{0.1f, 0.5f, 0.5f};
const std::vector<float> pick_2{0.1f, 0.5f, 0.1f, 0.5f};

TEST_F(PlanningTest, PlainMonsterDrawsSevenNineOrTen) {
  struct Case {
    const char* what;
    int grp;
    std::vector<float> pick;
    float action;
  };
  const Case cases[] = {
      {"plan 0", 0, {0.351f}, 10},
      {"plan 1", 0, {0.35f, 0.5f, 0.25f}, 20},
      {"plan 2", 0, {0.35f, 0.5f, 0.24f, 0.5f}, 30},
      // group 3: plan 0 above 44, plan 1 above 27
      {"group 3 plan 1", 3, {0.44f, 0.5f, 0.28f}, 20},
      {"group 3 plan 2", 3, {0.44f, 0.5f, 0.26f, 0.5f}, 30},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 4; ++s) g.enemy_group_source[s] = -1;
    group(c.grp, 1);
    plan(then(three_plain_plans, c.pick));
    EXPECT_EQ(action(c.grp), c.action) << c.what;
    EXPECT_EQ(draws(), 6 + static_cast<long>(c.pick.size())) << c.what;
  }
}

TEST_F(PlanningTest, MeleeCursorRunsAcrossMonstersAndPlans) {
  struct Case {
    int living;
    float dead_status;  // of the member at position 2
    std::vector<float> first_pick, second_pick;
    float first, second;
  };
  // Plans of monster 0 then 1: living 3: 1 2 3 | 1 2 3; living 2: 1 2 1 | 2 1 2;
  // living 1: 1 1 1 | 1 1 1.
  const Case cases[] = {
      {3, 1, pick_2, pick_2, 30, 30}, {2, 1, pick_2, pick_2, 10, 20},     {2, 20000, pick_1, pick_0, 20, 20},
      {2, 1, pick_0, pick_1, 10, 10}, {1, 1, pick_2, pick_1, 10, 10},
  };
  for (const Case& c : cases) {
    group(0, 2);
    f.living_count = c.living;
    status(1) = c.dead_status;
    plan(then(then(three_plain_plans, c.first_pick), then(three_plain_plans, c.second_pick)));
    EXPECT_EQ(action(0, 0), c.first) << c.living;
    EXPECT_EQ(action(0, 1), c.second) << c.living;
  }
}

TEST_F(PlanningTest, UnawareMonstersDoNothingAndPlanNextRound) {
  group(1, 2);
  state(1, 1, ems::monster_spell) = 33;
  f.surprise_state = 1;
  plan({});
  for (int grp = 0; grp < 4; ++grp)
    for (int m = 0; m < 9; ++m) EXPECT_EQ(action(grp, m), 6) << grp << " " << m;
  EXPECT_EQ(spell(1, 1), 33);
  EXPECT_EQ(f.surprise_state, 0);
  EXPECT_EQ(draws(), 0);
  plan(then(then(three_plain_plans, pick_0), then(then(three_plain_plans, pick_0), then(three_plain_plans, pick_0))));
  EXPECT_EQ(action(0, 0), 10);
  EXPECT_EQ(action(1, 0), 10);
  EXPECT_EQ(action(1, 1), 10);
  EXPECT_EQ(draws(), 21);
}

TEST_F(PlanningTest, MonstersThatCannotActKeepTheirAction) {
  group(0, 3);
  hp(0, 0, 0, 10);
  state(0, 0, ems::monster_action) = 42;
  state(0, 1, ems::monster_condition) = 1;
  state(0, 1, ems::monster_action) = 13;
  g.enemy_group_source[1] = -1;
  hp(1, 0, 10, 10);  // a slot without a group is not walked
  state(1, 0, ems::monster_action) = 4;
  plan(then(three_plain_plans, pick_0));
  EXPECT_EQ(action(0, 0), 42);
  EXPECT_EQ(action(0, 1), 13);
  EXPECT_EQ(action(0, 2), 10);
  EXPECT_EQ(action(1, 0), 4);
  EXPECT_EQ(draws(), 7);
}

TEST_F(PlanningTest, FlightNeedsTheFlagAndWeaknessOrAStrongParty) {
  struct Case {
    const char* what;
    float hp, max_hp;
    double party_level;
    float flag;
    float action;
  };
  const Case cases[] = {
      // 1 < 5 x 0.2 is false in single precision (and exactly).
      {"HP 1 of 5 is not below a fifth", 1, 5, 5, 10000, 10},
      {"HP 1 of 6 is", 1, 6, 5, 10000, 4},
      {"party at more than twice the level", 10, 10, 9, 10000, 4},
      {"party at twice the level", 10, 10, 8, 10000, 10},
      {"no flag", 1, 6, 9, 9999, 10},
  };
  for (const Case& c : cases) {
    hp(0, 0, c.hp, c.max_hp);
    f.party_best_level = c.party_level;
    rec(0, egr::flees) = c.flag;
    // Plan 0 flees (no draw of its own); plans 1 and 2 may not flee again.
    plan(then(three_plain_plans, pick_0));
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(draws(), 7) << c.what;
  }
}

TEST_F(PlanningTest, GazeAndCallTestsAndTheRandomTarget) {
  struct Case {
    const char* what;
    float gaze, calls, count;
    float dead_status;  // of the member at position 3
    std::vector<float> plan_0;
    std::vector<float> later;  // plans 1 and 2
    float action;
  };
  const std::vector<float> no_repeat(4, 0.5f);  // the kind of plan 0 may not come again
  const std::vector<float> low(4, 0.1f);        // nothing passes
  const Case cases[] = {
      {"gaze at position 3", 10001, 0, 1, 1, {0.5f, 0.7f, 0.5f}, no_repeat, 35},
      {"gaze: the roll fails", 10001, 0, 1, 1, {0.19f, 0.5f}, low, 10},
      {"a dead member is drawn again", 10001, 0, 1, 20000, {0.5f, 0.7f, 0.5f, 0.1f, 0.5f}, no_repeat, 15},
      {"or kept with 1 %", 10001, 0, 1, 20000, {0.5f, 0.7f, 0.005f}, no_repeat, 35},
      {"call: RND x 14 above count + 3", 0, 10001, 1, 1, {0.5f, 0.29f}, no_repeat, 3},
      {"call: the roll fails", 0, 10001, 1, 1, {0.5f, 0.28f}, low, 10},
      {"call: six or more present", 0, 10001, 6, 1, {0.5f, 0.99f}, no_repeat, 10},
      {"call: field 18 of 20000 and more is no call", 0, 20001, 1, 1, {0.5f, 0.99f}, no_repeat, 10},
  };
  for (const Case& c : cases) {
    group(0, 1);
    g.enemy_group_count[0] = c.count;
    rec(0, egr::gaze) = c.gaze;
    rec(0, egr::calls_companions) = c.calls;
    status(2) = c.dead_status;
    const std::vector<float> d = then(then(c.plan_0, c.later), pick_0);
    plan(d);
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

TEST_F(PlanningTest, BreathDrawsAtEveryPlan) {
  struct Case {
    const char* what;
    float hp;
    float mirror, mad;
    std::vector<float> plans;
    float action;
  };
  // Unhurt: D1, D9, D10 (breath); then D1, D9, D10 and D11 for each melee plan.
  const std::vector<float> breath_first{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  const Case cases[] = {
      {"unhurt", 10, 0, 0, breath_first, 2},
      // Hurt: D1 passes on to gaze and call; no casts, so melee.
      {"hurt", 5, 0, 0, std::vector<float>(9, 0.5f), 10},
      {"hurt, D1 above 9", 5, 0, 0, {0.95f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2},
      // No breath in the copies' fights: D9 still draws with B = 0, then D11.
      {"mirror fight", 10, 1, 0, std::vector<float>(9, 0.5f), 10},
      {"mad member", 10, 0, 1, std::vector<float>(9, 0.5f), 10},
  };
  for (const Case& c : cases) {
    rec(0, egr::attack_digits) = 11;
    hp(0, 0, c.hp, 10);
    g.game_state[gs::mirror_fight] = c.mirror;
    g.game_state[gs::mad_member] = c.mad;
    plan(then(c.plans, pick_0));
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.plans.size()) + 1) << c.what;
  }
}

TEST_F(PlanningTest, BreathAgainstMeleeAndSpells) {
  // B = 10, M = 4 unless raised. D9: 3B < 2M and RND x 10 > 4 skips the
  // breath; D10: best < 2B, or best < 5B with RND x 10 > 5 or full HP.
  struct Case {
    const char* what;
    float hp, attacks;
    std::vector<float> plan_0;  // D1, D9, D10 (, D11)
    float action;
  };
  const Case cases[] = {
      {"strong melee skips the breath", 9, 9, {0.95f, 0.41f, 0.5f}, 10},
      {"or not with RND x 10 <= 4", 9, 9, {0.95f, 0.39f, 0.5f}, 2},
  };
  for (const Case& c : cases) {
    rec(0, egr::attack_digits) = 10 + c.attacks;
    rec(0, egr::attack_bonus(1)) = 10;  // M = INT((4 + 10) x 9 / 2) = 63 > 1.5 B
    hp(0, 0, c.hp, 10);
    // Plans 1 and 2: hurt, D1 low, gaze and call, melee.
    plan(then(then(c.plan_0, std::vector<float>(6, 0.1f)), pick_0));
    EXPECT_EQ(action(), c.action) << c.what;
  }
}

TEST_F(PlanningTest, BreathAgainstTheBestSpell) {
  // Magic level 4 (best 108) and breath: D10 breathes when the best score is
  // below 2B, or below 5B with RND x 10 above 5 or full HP.
  struct Case {
    const char* what;
    float hp, max_hp;
    std::vector<float> d;  // plans 0, 1, 2 and the pick of plan 0
    float action;
  };
  const std::vector<float> hurt_plan(6, 0.5f);  // D1, D2, D3, D9, D10, D11
  const Case cases[] = {
      {"hurt, 108 < 5 x 30 and RND x 10 above 5", 30, 40,
       then(then({0.5f, 0.5f, 0.5f, 0.5f, 0.6f}, hurt_plan), then(hurt_plan, pick_0)), 2},
      {"hurt, RND x 10 not above 5: the spell", 30, 40, then(then(hurt_plan, hurt_plan), then(hurt_plan, pick_0)), 1},
      {"full HP breathes whatever the roll", 40, 40,
       {0.5f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2},
      {"108 not below 5 x 20", 20, 40,
       then(then({0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f}, hurt_plan), then(hurt_plan, pick_0)), 1},
  };
  for (const Case& c : cases) {
    magic(4);
    rec(0, egr::attack_digits) = 411;
    hp(0, 0, c.hp, c.max_hp);
    plan(c.d);
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.d.size())) << c.what;
  }
}

TEST_F(PlanningTest, WeakerDamageSpellsLoseTheirTurn) {
  // Holy level 7: plan 0 takes 27 (score 216, power 216), plan 1 23 (108,
  // power 108), plan 2 25 (score 80, power 792, one target: position 1).
  struct Case {
    const char* what;
    std::vector<float> pick;
    float action, spell;
  };
  const Case cases[] = {
      {"plan 1 weaker than plan 0: drawn again", {0.1f, 0.5f, 0.5f}, 1, 27},
      {"no comparison with RND x 10 above 9", {0.1f, 0.95f, 0.5f}, 1, 23},
      // Plan 2 is not weaker than plan 0, so it is compared with plan 1 too.
      {"plan 2 stronger than both", {0.1f, 0.95f, 0.1f, 0.5f, 0.5f}, 11, 25},
  };
  for (const Case& c : cases) {
    holy(7);
    const std::vector<float> d =
        then(std::vector<float>(8, 0.5f), then({0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.5f}, c.pick));
    plan(d);
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(spell(), c.spell) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

TEST_F(PlanningTest, SpellChoiceAndTheDuplicateRule) {
  // Magic level 4: 40 and 41 score 108 each, 37 72. Each plan draws D2, D3,
  // D9 and D11.
  struct Case {
    const char* what;
    float old_spell;
    std::vector<float> d11;  // D11 of plans 0, 1, 2
    std::vector<float> pick;
    float action, spell;
  };
  const Case cases[] = {
      {"equal scores keep the lower spell", 0, {0.5f, 0.5f, 0.5f}, pick_0, 1, 40},
      {"plan 1 may not repeat it", 0, {0.5f, 0.5f, 0.5f}, pick_1, 1, 41},
      {"plan 2 neither of them", 0, {0.5f, 0.5f, 0.5f}, {0.1f, 0.5f, 0.1f, 0.95f}, 1, 37},
      // Plan 2 is weaker than plan 0: the pick starts again.
      {"weaker plan 2 loses its turn", 0, {0.5f, 0.5f, 0.5f}, {0.1f, 0.5f, 0.1f, 0.5f, 0.5f}, 1, 40},
      // A melee plan keeps the old spell in its cell, and plan 2 avoids it too.
      {"melee by D11 keeps the old spell", 41, {0.05f, 0.5f, 0.5f}, {0.1f, 0.5f, 0.1f, 0.95f}, 1, 37},
      {"melee by D11", 41, {0.05f, 0.5f, 0.5f}, pick_0, 10, 41},
  };
  for (const Case& c : cases) {
    magic(4);
    state(0, 0, ems::monster_spell) = c.old_spell;
    std::vector<float> d;
    for (float d11 : c.d11) d = then(d, {0.5f, 0.5f, 0.5f, d11});
    d = then(d, c.pick);
    plan(d);
    EXPECT_EQ(action(), c.action) << c.what;
    EXPECT_EQ(spell(), c.spell) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
  }
}

TEST_F(PlanningTest, OneTargetSpellsDrawTheirTarget) {
  // Magic level 1: plan 0 takes 31 (63, all), plan 1 32 (8, one target),
  // plan 2 has nothing left and fights.
  magic(1);
  const std::vector<float> d{0.5f, 0.5f, 0.5f, 0.5f,              // plan 0
                             0.5f, 0.5f, 0.5f, 0.5f, 0.4f, 0.5f,  // plan 1, target 2
                             0.5f, 0.5f, 0.5f, 0.5f,              // plan 2
                             0.1f, 0.5f, 0.5f};                   // pick plan 1
  plan(d);
  EXPECT_EQ(action(), 21);
  EXPECT_EQ(spell(), 32);
  EXPECT_EQ(draws(), static_cast<long>(d.size()));
}

TEST_F(PlanningTest, NoSpellsWhenAmbushingOrOnANullificationCell) {
  for (int which = 0; which < 2; ++which) {
    magic(4);
    f.surprise_state = which == 0 ? 2 : 0;
    f.party_x = 3;
    f.party_y = 4;
    cell(3, 4) = which == 1 ? 5 : 0;
    plan(then(std::vector<float>(12, 0.5f), pick_0));
    EXPECT_EQ(action(), 10) << which;
    EXPECT_EQ(f.surprise_state, 0);
    EXPECT_EQ(draws(), 13) << which;
  }
}

}  // namespace
}  // namespace kal::testing
