// A monster's other actions: the spell's spent cast, the breath's halvings,
// the call for a companion with its draws, the flight, the gaze and the
// waking roll.
#include "fight_test_support.hpp"
#include "combat/rounds.hpp"
#include "rules/monster_records.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

// Every test in this fixture works on one identified monster, DRAGON, in group slot 1: level 4
// with 7 of 10 HP. The other three slots are empty, and the party is three level-5 members.
struct SpecialsTest : FightFixture {
  SpecialsTest() {
    fill_spell_table(g);
    party({5, 5, 5});
    for (int s = 0; s < 4; ++s) g.enemy_group_source[s] = -1;
    g.enemy_group_source[1] = 7;
    g.enemy_group_count[1] = 1;
    g.enemy_group_unidentified[1] = 0;
    g.enemy_group_names(1, 0) = "DRAGON";
    rec(egr::monster_level) = 4;
    monster(ems::monster_hp) = 7;
    monster(ems::monster_max_hp) = 10;
    // Monster 0 of group 1 acts.
    f.acting_row = 2;
    f.acting_index = 0;
  }
  // Both accessors are fixed to group 1; `monster` takes monster 0 unless another index is given.
  float& rec(int field) { return g.enemy_group_record(1, field); }
  float& monster(int field, int m = 0) { return g.enemy_monster_state(1, m, field); }
  // Reads a roster slot's HP from the wide (double) table, whereas status and combat fields are
  // floats in the member records.
  double& hp(int slot) { return g.character_wide(slot, wide::char_hp); }
  float& luck(int p) { return record(p, mr::current_attribute(6)); }
  float& agility(int p) { return record(p, mr::current_attribute(4)); }
  // The screen text where `expected` would stand, as long as it.
  std::string shown(int col, int row, const std::string& expected) const {
    // The width read is the byte length of `expected` after conversion to Shift JIS, not its UTF-8
    // length, so Japanese text is compared whole.
    return text(col, row, static_cast<int>(sjis_from_utf8(expected).size()));
  }
  Fight f;
};

TEST_F(SpecialsTest, SpellSpendsOneCastOfItsLevel) {
  struct Case {
    int spell;
    int field;
    float before, after;
  };
  // Casts are packed one decimal digit per level, four levels to a field. Level 2 is the tens of
  // the first field, level 6 the tens of the second, and level 8 its thousands. Spending one cast
  // subtracts that place value, e.g. 2345 - 1000 = 1345.
  const Case cases[] = {
      {35, ems::magic_casts, 23, 13},        // magic level 2: the tens of field 6
      {23, ems::holy_casts + 1, 23, 13},     // holy level 6: the tens of field 5
      {56, ems::magic_casts + 1, 2345, 1345},  // magic level 8: the thousands of field 7
      {2, ems::holy_casts, 5, 4},
  };
  for (const Case& c : cases) {
    monster(c.field) = c.before;
    monster(ems::monster_spell) = static_cast<float>(c.spell);
    f.action_target = 3;
    monster_casts_spell(g, f);
    EXPECT_EQ(monster(c.field), c.after) << c.spell;
    EXPECT_EQ(g.game_state[gs::spell_target], 103) << c.spell;  // monster 0, group 1, position 3
  }
  // On a nullification cell nothing happens: no text, the cast is kept.
  f.party_x = 2;
  f.party_y = 9;
  cell(2, 9) = 105;
  monster(ems::magic_casts) = 23;
  monster(ems::monster_spell) = 35;
  g.game_state[gs::spell_request] = 0;
  rt.cls();
  monster_casts_spell(g, f);
  EXPECT_EQ(monster(ems::magic_casts), 23);
  EXPECT_EQ(g.game_state[gs::spell_request], 0);
  // The cls above wipes the earlier cases' text, so any message row 8 gained from this cast would
  // show here.
  EXPECT_EQ(text(0, 8, 80), std::string(80, ' '));
}

TEST_F(SpecialsTest, BreathHalvesRoundingUp) {
  // 7 HP: 4; after the luck roll 2; after an amulet of its type 1.
  rec(egr::attack_digits) = 10;  // breath type 1
  give_item(g, 1, 3, 100, slot_flag::identified + slot_flag::equipped);  // protects from type 1
  give_item(g, 2, 1, 100, slot_flag::identified);                        // carried, not worn
  give_item(g, 2, 2, 200, slot_flag::identified + slot_flag::equipped);  // type 2 only
  for (int p = 1; p <= 3; ++p) luck(p) = 10;
  record(1, mr::combat_command) = 5;  // guards: k = 8, halves below 0.4
  struct Member {
    float status;
    double hp_after;
  };
  struct Case {
    const char* what;
    std::vector<float> d;
    Member m[3];
    long draws;
  };
  // Each member starts at 10 HP and takes the breather's 7 halved upward, which is 4, leaving 6.
  // One more halving gives 2 (8 left), two give 1 (9 left). In case 2 the guard's 0.4 is not below
  // 0.4, so 6. Slot 1 passes at 0.25 and its worn amulet halves again, so 9. Slot 2 fails at 0.35
  // and only carries its amulet, so 6.
  const Case cases[] = {
      {"the guard's luck halves, the amulet halves", {0.35f, 0.35f, 0.35f}, {{1, 8}, {1, 8}, {1, 6}}, 3},
      {"no luck for the guard; 7 -> 4 -> 2 -> 1", {0.4f, 0.25f, 0.35f}, {{1, 6}, {1, 9}, {1, 6}}, 3},
      {"asleep and stoned: no luck roll; the dead are passed over",
       {},
       {{11, 6}, {10001, 8}, {20000, 10}},
       0},
  };
  // HP and status are reset per case because the fixture is shared across the table.
  for (const Case& c : cases) {
    for (int s = 0; s < 3; ++s) {
      status(s) = c.m[s].status;
      hp(s) = 10;
    }
    script(c.d);
    monster_breathes(g, f);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(hp(s), c.m[s].hp_after) << c.what << " " << s;
    EXPECT_EQ(draws(), c.draws) << c.what;
  }
  // The screen is never cleared in this test, so this checks the message left by the last case.
  EXPECT_EQ(shown(24, 8, "DRAGON はブレスを吐いた"), "DRAGON はブレスを吐いた");
}

TEST_F(SpecialsTest, BreathMessagesDeathAndSeal) {
  rec(egr::attack_digits) = 10;
  party({5});
  // With 3 HP against the 4 of a halved 7 (0.9 fails the luck roll), the member ends at 0, not -1,
  // and dies.
  hp(0) = 3;
  record(1, mr::combat_command) = 1;
  g.game_state[gs::mad_member] = 4;
  script({0.9f});
  monster_breathes(g, f);
  EXPECT_EQ(shown(24, 10, "M0 は  4  のダメージ"), "M0 は  4  のダメージ");
  EXPECT_EQ(hp(0), 0);  // member_dies
  EXPECT_EQ(status(0), 20000);
  EXPECT_EQ(shown(24, 12, "M0 は死んだ"), "M0 は死んだ");
  EXPECT_EQ(record(1, mr::combat_command), 0);
  EXPECT_EQ(g.game_state[gs::mad_member], 4);  // the mad member is followed by his slot
  EXPECT_EQ(shown(45, 18, "        0"), "        0");

  // A sealed breath: the message and nothing else.
  monster(ems::monster_seals) = 100;
  rt.cls();
  script({});
  // Seals of 100 stop the breath before any draw, so the empty script is enough.
  monster_breathes(g, f);
  EXPECT_EQ(shown(24, 11, "しかしブレスは封じられている"), "しかしブレスは封じられている");
  EXPECT_EQ(hp(0), 0);
  EXPECT_EQ(draws(), 0);
}

TEST_F(SpecialsTest, CallingCompanions) {
  rec(egr::hp_dice_sides) = 6;
  rec(egr::hp_dice_count) = 2;
  rec(egr::hp_dice_base) = 3;
  rec(egr::agility_code) = 1412;  // one die of 4, + 12
  rec(egr::monster_ac) = -5;
  rec(egr::monster_type_code) = 9035;
  rec(egr::attack_digits) = 2300;  // holy level 2, magic level 3
  monster(ems::monster_seals) = 100;
  struct Case {
    const char* what;
    float start, called;
    std::vector<float> d;
    bool appears;
  };
  // The call roll is the first draw and passes when RND x 10 is not above 6. When a companion
  // comes, three more draws follow: two HP dice and one agility die.
  const Case cases[] = {
      {"RND x 10 above 6 fails", 1, 0, {0.61f}, false},
      {"a group of nine at the start cannot call", 9, 0, {0.1f}, false},
      {"eight and one called: full", 8, 1, {0.1f}, false},
      {"the ninth comes", 8, 0, {0.59f, 0.5f, 0.99f, 0.25f}, true},
      {"after two killed this round, the slot after the called ones", 3, 2, {0.1f, 0.0f, 0.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    // The first number is the group's count at round start and the second the number called this
    // round. The count is set to their sum, and the newcomer is expected at index n, just after
    // them.
    f.group_round_counts[1] = {c.start, c.called};
    g.enemy_group_count[1] = c.start + c.called;
    const int n = static_cast<int>(c.start + c.called);
    rt.cls();
    script(c.d);
    monster_calls_companions(g, f);
    EXPECT_EQ(draws(), static_cast<long>(c.d.size())) << c.what;
    EXPECT_EQ(shown(24, 8, "DRAGON は仲間を呼んだ"), "DRAGON は仲間を呼んだ") << c.what;
    if (!c.appears) {
      EXPECT_EQ(shown(24, 10, "しかし仲間は現れなかった"), "しかし仲間は現れなかった") << c.what;
      EXPECT_EQ(g.enemy_group_count[1], c.start + c.called) << c.what;
      continue;
    }
    EXPECT_EQ(shown(24, 10, "仲間が現れた"), "仲間が現れた") << c.what;
    EXPECT_EQ(g.enemy_group_count[1], c.start + c.called + 1) << c.what;
    EXPECT_EQ(f.group_round_counts[1][1], c.called + 1) << c.what;
    // Each die is INT(RND x sides) + 1 over base 3. Draws 0.5 and 0.99 on 6 sides give 4 + 6, so
    // 13; two 0.0 draws give 1 + 1, so 5.
    const float hp_now = c.d[1] == 0.5f ? 3 + 4 + 6 : 3 + 1 + 1;
    EXPECT_EQ(monster(ems::monster_max_hp, n), hp_now) << c.what;
    EXPECT_EQ(monster(ems::monster_hp, n), hp_now) << c.what;
    // The agility die of 4 gives 2 from 0.25 and 1 from 0.0, added to 12.
    EXPECT_EQ(g.enemy_monster_agility(1, n), c.d[3] == 0.25f ? 12 + 2 : 12 + 1) << c.what;
    EXPECT_EQ(monster(ems::monster_action, n), 6) << c.what;
    EXPECT_EQ(monster(ems::monster_condition, n), 0) << c.what;
    EXPECT_EQ(monster(ems::monster_seals, n), 100) << c.what;  // a sealed breath is passed on
    EXPECT_EQ(monster(ems::monster_current_ac, n), -5) << c.what;
    EXPECT_EQ(monster(ems::monster_spell_resistance, n), 35) << c.what;
    // From holy level 2 and magic level 3, the highest level gets 2 casts and each lower level one
    // more: 23 and 234 in the per-level digits.
    EXPECT_EQ(monster(ems::holy_casts, n), 23) << c.what;
    EXPECT_EQ(monster(ems::magic_casts, n), 234) << c.what;
  }
}

TEST_F(SpecialsTest, FleeingNeverTakesTheCountBelowZero) {
  // The HP is set to 0 each time, but a count already at 0 stays 0 instead of going to -1.
  for (const auto& [before, after] : {std::pair{3.0f, 2.0f}, {0.0f, 0.0f}}) {
    g.enemy_group_count[1] = before;
    monster(ems::monster_hp) = 7;
    monster_flees(g, f);
    EXPECT_EQ(monster(ems::monster_hp), 0);
    EXPECT_EQ(g.enemy_group_count[1], after);
  }
  EXPECT_EQ(shown(24, 8, "DRAGON は逃げだした"), "DRAGON は逃げだした");
}

TEST_F(SpecialsTest, Gaze) {
  // Agility 10, luck 10: 30 against RND x 20 x 7 (RND x 20 x 5 guarding).
  agility(2) = 10;
  luck(2) = 10;
  struct Case {
    const char* what;
    float seals, status, command;
    std::vector<float> d;
    float status_after;
  };
  // The member at position 2 falls when RND x 20 x 7 exceeds 30: 0.22 gives 30.8 and 0.21 gives
  // 29.4. Guarding uses 5, so 0.29 gives 29, while 0.3f, a little above 0.3, just passes 30.
  // Falling adds 10 to the status and keeps its other digits: 1 becomes 11, 1001 becomes 1011, 101
  // becomes 111.
  const Case cases[] = {
      {"poisoned member falls asleep", 0, 1001, 1, {0.22f}, 1011},
      {"a member resists", 0, 1, 1, {0.21f}, 1},
      {"a guarding member resists more", 0, 1, 5, {0.29f}, 1},
      {"a guard can still fall", 0, 1, 5, {0.3f}, 11},
      {"paralysed keeps its digit", 0, 101, 1, {0.9f}, 111},
      {"gaze sealed: no draw", 1000, 1, 1, {}, 1},
      {"stoned: no draw", 0, 10000, 1, {}, 10000},
  };
  f.action_target = 2;
  f.work_index = 1;
  for (const Case& c : cases) {
    monster(ems::monster_seals) = c.seals;
    status(1) = c.status;
    record(2, mr::combat_command) = c.command;
    rt.cls();
    script(c.d);
    monster_gazes(g, f);
    EXPECT_EQ(status(1), c.status_after) << c.what;
    // The target's combat command is cleared in every case, including those that draw nothing.
    EXPECT_EQ(record(2, mr::combat_command), 0) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.d.size())) << c.what;
    EXPECT_EQ(shown(24, 8, "DRAGON は M1 を"), "DRAGON は M1 を") << c.what;
    EXPECT_EQ(shown(24, 10, "睨みつけた"), "睨みつけた") << c.what;
    // An unchanged status means the failure line, indented to column 30, stands on row 12 instead
    // of the paralysis line.
    if (c.status_after == c.status)
      EXPECT_EQ(shown(30, 12, "しかし　効果は無かった"), "しかし　効果は無かった") << c.what;
    else
      EXPECT_EQ(shown(24, 12, "M1 は動けなくなった"), "M1 は動けなくなった") << c.what;
  }
}

TEST_F(SpecialsTest, WakingRoll) {
  struct Case {
    float level;
    float draw;
    float condition;
  };
  // Condition 1 is cleared to 0 when the one draw falls below a level-dependent threshold, which
  // each pair brackets. Level 100 wakes at 0.41 but not at 0.421, and level 99 at 0.39 but not at
  // 0.4. Level 3000 wakes even at 0.999, where 2999 stays asleep at 0.99.
  const Case cases[] = {
      {100, 0.41f, 0}, {100, 0.421f, 1}, {99, 0.39f, 0}, {99, 0.4f, 1}, {3000, 0.999f, 0}, {2999, 0.99f, 1},
  };
  for (const Case& c : cases) {
    rec(egr::monster_level) = c.level;
    monster(ems::monster_condition) = 1;
    script({c.draw});
    monster_wake_check(g, f);
    EXPECT_EQ(monster(ems::monster_condition), c.condition) << c.level << " " << c.draw;
    EXPECT_EQ(draws(), 1);
  }
}

}  // namespace
}  // namespace kal::testing
