// A member's fight command: blows, hit chances, the death blow, damage, the
// kill with its experience, and the reports.
#include <vector>

#include "melee_test_support.hpp"
#include "rules/item_properties.hpp"

namespace kal::testing {
namespace {

// Items of the built-in rules: a staff (9 swings, 1d3 + 1), a dagger (10
// swings, 2d2 + 1), death-blow rings of digit 1 (1999, 11999 unidentified)
// and 2 (3999), and the monster-type rings 499 (type 0) and 2999 (type 4).
constexpr float staff = 1;
// Item codes are floats because they go into the float cells of the member record; member() passes
// 0 for bare hands.
constexpr float dagger = 2;

// Every test strikes as ALICE, the first party member, against group 0 of the shared melee
// fixture.
struct PartyMeleeTest : MeleeFixture {
  // Zeroing the acting, slot and work indices points the attack at position 1 (record 1, field and
  // character row 0), which member() fills in.
  PartyMeleeTest() {
    record(1, mr::combat_command) = 1;
    f.acting_index = 0;
    f.actor_slot = 0;
    f.work_index = 0;
    // Together with the high part below, this gives the 30025 that each kill adds to the fight's
    // experience pool in DeathBlow and KillsExperienceAndCounts.
    group(egr::monster_exp_low) = 25;
    group(egr::monster_exp_high) = 3;
  }
  // ALICE (position 1) of class c at a level, with a weapon.
  void member(int cls, double level, float weapon = 0, float damage_bonus = 0) {
    g.field(0, fld::character_identity_code) = static_cast<float>(cls);
    g.character_wide(0, wide::char_level) = level;
    // Equipment slot 0 of record 1 holds the weapon; 0 leaves the member bare-handed, which the
    // blow table treats as 1d2.
    record(1, mr::equipped_item(0)) = weapon;
    record(1, mr::damage_bonus) = damage_bonus;
  }
  // Strikes monster m with the given draws (all must be used).
  void strike(std::vector<float> d, int m = 0) {
    // m picks the monster inside group 0, so KillsExperienceAndCounts can hit monster 1 and check
    // that monster 0 is untouched.
    record(1, mr::combat_target) = static_cast<float>(m);
    record(1, mr::combat_command) = 1;
    // Clearing the screen first means line() reads only this attack's text, so an empty row really
    // means no message was written.
    rt.cls();
    script(std::move(d));
    // The damage accumulators are reset so one strike's total does not carry into the next case's
    // report.
    f.melee_damage_total = 0;
    f.blow_damage = 0;
    // Colour 5 is set beforehand so the check for colour 6 proves the attack itself sets colour 6
    // on return.
    rt.colour(5);
    party_melee_attack(g, f);
    // Every scripted draw must be consumed, so a case that lists one draw too many or too few
    // fails here as well.
    EXPECT_TRUE(g.rng.script_done());
    // The member's fight command is cleared once the attack is done.
    EXPECT_EQ(record(1, mr::combat_command), 0);
    EXPECT_EQ(rt.text().colour(), 6);
  }
};

TEST_F(PartyMeleeTest, BlowsDiceAndReports) {
  struct Case {
    const char* what;
    int cls;
    double level;
    float weapon, damage_bonus;
    std::vector<float> draws;
    const char* report;  // row 10 from column 26
    const char* damage;  // row 12 from column 28
    float hp;
  };
  // Traces: a staff hit with face 3 is 3 + 1 + bonus 2 = 6, leaving 94 HP. The dagger's two hits
  // are 1 + 2 + 1 = 4 and 2 + 2 + 1 = 5, so 9 and 91 HP. Roll 96 always misses because the chance
  // never passes 95.
  const Case cases[] = {
      {"bare hands: one blow of 1d2, the damage bonus counts", 0, 5, 0, 3, {roll(1), face(2, 2)},
       " 1  回攻撃して  1  回命中", " 5  のダメージを与えた", 95},
      {"bare hands of the death-blow class: 1d8 after its death blow failed", 6, 5, 0, 0,
       {roll(1), 0.5f, face(8, 8)}, " 1  回攻撃して  1  回命中", " 8  のダメージを与えた", 92},
      {"a staff: 1d3 + 1 and the damage bonus", 0, 5, staff, 2, {roll(1), face(3, 3)},
       " 1  回攻撃して  1  回命中", " 6  のダメージを与えた", 94},
      {"a dagger: 2d2 + 1 per hit", 0, 15, dagger, 0, {roll(1), face(1, 2), face(2, 2), roll(1), face(2, 2), face(2, 2)},
       " 2  回攻撃して  2  回命中", " 9  のダメージを与えた", 91},
      {"no full swings, level 50, 9 swings: 4 blows", 1, 50, staff, 0, {roll(96), roll(96), roll(96), roll(96)},
       " 4  回攻撃して", "  はずれた !", 100},
      {"no full swings, level 5: 1 blow", 1, 5, staff, 0, {roll(96)}, " 1  回攻撃して", "  はずれた !", 100},
      {"full swings, level 50, 9 swings: 6 blows", 0, 50, staff, 0,
       {roll(96), roll(96), roll(96), roll(96), roll(96), roll(1), face(1, 3)}, " 6  回攻撃して  1  回命中",
       " 2  のダメージを与えた", 98},
  };
  // Each case resets the member and the target's HP, so no case depends on the HP the previous one
  // left.
  for (const Case& c : cases) {
    member(c.cls, c.level, c.weapon, c.damage_bonus);
    monster(0, ems::monster_hp) = 100;
    strike(c.draws);
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(line(26, 10), c.report) << c.what;
    EXPECT_EQ(line(28, 12), c.damage) << c.what;
    EXPECT_EQ(monster(0, ems::monster_hp), c.hp) << c.what;
    EXPECT_EQ(line(24, 8), "ALICE は SLIME を") << c.what;
    // Row 14 stays empty because a surviving monster gets no message that it fell.
    EXPECT_EQ(line(0, 14), "") << c.what;
  }
}

TEST_F(PartyMeleeTest, HitChanceAndItsPenalties) {
  // Level 5, bare hands, 体力 10: 5 x (5 + AC) - penalty.
  struct Case {
    const char* what;
    int cls;  // 0 full swings (penalty 5 lower), 1 none
    float ac;
    int swamp;
    float condition;
    int roll;
    bool hit;
  };
  // Each pair sets the roll equal to the chance and then one above, which pins the hit test as
  // roll <= chance. The swamp lowers 50 to 30, a disabled target raises it to 70, 95 is the
  // ceiling, and at chance 0 rolls up to 5 still hit while a negative chance misses even on 1.
  const Case cases[] = {
      {"chance 50: roll 50 hits", 0, 4, 0, 0, 50, true},
      {"chance 50: roll 51 misses", 0, 4, 0, 0, 51, false},
      {"no full swings, chance 45: roll 45 hits", 1, 4, 0, 0, 45, true},
      {"no full swings, chance 45: roll 46 misses", 1, 4, 0, 0, 46, false},
      {"swamp, chance 30: roll 30 hits", 0, 4, 1, 0, 30, true},
      {"swamp, chance 30: roll 31 misses", 0, 4, 1, 0, 31, false},
      {"asleep target, chance 70: roll 70 hits", 0, 4, 0, 1, 70, true},
      {"asleep target, chance 70: roll 71 misses", 0, 4, 0, 1, 71, false},
      {"chance 0: roll 5 hits", 0, -6, 0, 0, 5, true},
      {"chance 0: roll 6 misses", 0, -6, 0, 0, 6, false},
      {"chance below 0: roll 1 misses", 0, -7, 0, 0, 1, false},
      {"chance 95: roll 95 hits", 0, 100, 0, 0, 95, true},
      {"chance 95: roll 96 misses", 0, 100, 0, 0, 96, false},
  };
  for (const Case& c : cases) {
    member(c.cls, 5);
    f.on_swamp = c.swamp;
    monster(0, ems::monster_current_ac) = c.ac;
    monster(0, ems::monster_condition) = c.condition;
    monster(0, ems::monster_hp) = 100;
    // Only a hit takes the 1d2 damage draw (face 2), so a miss consumes the roll alone.
    std::vector<float> d{roll(c.roll)};
    if (c.hit) d.push_back(face(2, 2));
    strike(d);
    // A disabled target takes the damage doubled: 2 becomes 4.
    EXPECT_EQ(monster(0, ems::monster_hp), c.hit ? (c.condition > 0 ? 96 : 98) : 100) << c.what;
  }
}

TEST_F(PartyMeleeTest, HighLevelFormula) {
  // Class 1 (no penalty), bare hands, AC 0 unless said: the simple formula
  // gives 95; the high-level one base + INT(L / max(-AC, 1)) (at most 50).
  struct Case {
    const char* what;
    double level;
    float ac;
    std::vector<float> draws;  // the formula draw (level 100 on), the roll
    bool hit;
  };
  // From level 100 on, an extra draw comes before the roll; with 0.5 the simple 95 is kept, with
  // 0.1 the high formula's 70 is used, and at level 1000 the high formula applies whatever the
  // draw.
  const Case cases[] = {
      {"level 99: no formula draw, simple 95", 99, 0, {roll(95)}, true},
      {"level 150, draw 500: simple 95", 150, 0, {0.5f, roll(90)}, true},
      {"level 150, draw 100: high 20 + 50", 150, 0, {0.1f, roll(70)}, true},
      {"level 150, draw 100: high 70 misses 71", 150, 0, {0.1f, roll(71)}, false},
      {"level 1000: high 29 + 50 whatever the draw", 1000, 0, {0.999f, roll(79)}, true},
      {"level 1000: 79 misses 80", 1000, 0, {0.999f, roll(80)}, false},
      {"level 1000 at AC -2000: chance 0, roll 5 hits", 1000, -2000, {0.999f, roll(5)}, true},
      {"level 1000 at AC -2000: chance 0, roll 6 misses", 1000, -2000, {0.999f, roll(6)}, false},
      {"level 1000 at AC -20: q = INT(1000 / 20), base 28 + 50 + ... capped 95", 1000, -20, {0.5f, roll(78)}, true},
      {"level 1000 at AC -20: 78 misses 79", 1000, -20, {0.5f, roll(79)}, false},
  };
  for (const Case& c : cases) {
    member(1, c.level);
    monster(0, ems::monster_current_ac) = c.ac;
    monster(0, ems::monster_hp) = 100;
    std::vector<float> d = c.draws;
    // One point of damage (face 1 of 1d2) makes a hit visible as 99 HP.
    if (c.hit) d.push_back(face(1, 2));
    strike(d);
    EXPECT_EQ(monster(0, ems::monster_hp), c.hit ? 99 : 100) << c.what;
  }
}

TEST_F(PartyMeleeTest, DeathBlow) {
  struct Item {
    int slot;
    float item;
    float flags;
  };
  struct Case {
    const char* what;
    int cls;
    double level;
    std::vector<Item> items;
    std::vector<float> draws;  // after the roll that hits
    bool struck;
  };
  // A ring counts as worn only with both the identified and the equipped flags; the case with only
  // identified draws nothing.
  const float worn = identified + equipped;
  // Each case lists only the draws after the hitting roll: the death-blow draws, then a damage
  // face when the blow fails. When it succeeds there is no damage draw at all.
  const Case cases[] = {
      {"class 6, level 5: 15 percent, 15 strikes", 6, 5, {}, {0.149f}, true},
      {"class 6, level 5: 15 percent, 16 fails", 6, 5, {}, {0.151f, face(1, 8)}, false},
      {"class 6, level 10000: 65 percent", 6, 10000, {}, {0.649f}, true},
      {"class 0 without items: no draw", 0, 5, {}, {face(1, 2)}, false},
      {"ring 1999 carried, not worn: no draw", 0, 5, {{1, 1999, identified}}, {face(1, 2)}, false},
      {"ring 1999: value 19, multiplier 3 (4 > 3.5), 28 <= 28.5 strikes", 0, 5, {{1, 1999, worn}}, {0.35f, 0.28f}, true},
      {"ring 1999: multiplier 2 (4 < 4.5), 28 > 19 fails", 0, 5, {{1, 1999, worn}}, {0.45f, 0.28f, face(1, 2)}, false},
      {"rings 3999 then 1999: only the first raises the value (29)", 0, 5, {{1, 3999, worn}, {2, 1999, worn}},
       {0.9f, 0.29f}, true},
      {"rings 1999 then 3999: both raise it, a draw each", 0, 5, {{1, 1999, worn}, {2, 3999, worn}},
       {0.9f, 0.9f, 0.291f, face(1, 2)}, false},
      {"unidentified ring 11999: value INT(11999 / 200) + 10 = 69", 0, 5, {{1, 11999, equipped}}, {0.9f, 0.689f}, true},
      {"class 6 with ring 1999: the class's 15 replaces 19 only when higher", 6, 5, {{1, 1999, worn}},
       {0.9f, 0.191f, face(1, 8)}, false},
  };
  for (const Case& c : cases) {
    member(c.cls, c.level);
    // All eight item slots are emptied first, so rings from an earlier case cannot change this
    // case's death-blow value.
    for (int n = 1; n <= 8; ++n) give_item(g, 0, n, 0, 0);
    for (const Item& i : c.items) give_item(g, 0, i.slot, i.item, i.flags);
    monster(0, ems::monster_hp) = 100;
    g.enemy_group_count[0] = 3;
    g.character_wide(0, wide::char_kills) = 0;
    g.adventure_totals[adv::fight_experience_pool] = 0;
    std::vector<float> d;
    // Members of level 100 and up draw for the hit formula before the roll, as in
    // HighLevelFormula; class 6 at level 10000 needs it.
    if (c.level >= 100) d.push_back(0.5f);
    // Roll 1 always hits at these levels, so the death blow is always tried.
    d.push_back(roll(1));
    d.insert(d.end(), c.draws.begin(), c.draws.end());
    strike(d);
    EXPECT_EQ(draws(), static_cast<long>(d.size())) << c.what;
    if (c.struck) {
      EXPECT_EQ(line(24, 10), "攻撃して致命傷を与えた") << c.what;
      EXPECT_EQ(line(26, 14), "SLIME は倒れた") << c.what;
      EXPECT_EQ(line(0, 12), "") << c.what;
      EXPECT_EQ(monster(0, ems::monster_hp), 0) << c.what;
      // A death blow kills outright: HP 0, the group count drops from 3 to 2, the kill is credited
      // and the 30025 experience is added.
      EXPECT_EQ(g.enemy_group_count[0], 2) << c.what;
      EXPECT_EQ(g.character_wide(0, wide::char_kills), 1) << c.what;
      EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 30025) << c.what;
    } else {
      EXPECT_LT(monster(0, ems::monster_hp), 100) << c.what;
      EXPECT_GT(monster(0, ems::monster_hp), 0) << c.what;
      // When the blow fails, the normal report appears, opening with one blow, and the damage
      // leaves the monster between 0 and 100.
      EXPECT_EQ(line(26, 10).substr(0, 3), " 1 ") << c.what;
    }
  }
}

TEST_F(PartyMeleeTest, DeathBlowIsTriedOnTheFirstHitOnly) {
  // Class 6 at level 50 with a staff: 6 blows; the first hit tries the death
  // blow, the second does not, and the misses draw only their roll.
  member(6, 50, staff);
  // Draw trace: hit, death blow 0.99 fails, staff face 2 gives 3; miss; hit with no death-blow
  // draw, face 3 gives 4; three misses. That is 6 blows, 2 hits, 7 damage and 93 HP.
  strike({roll(1), 0.99f, face(2, 3), roll(96), roll(1), face(3, 3), roll(96), roll(96), roll(96)});
  EXPECT_EQ(line(26, 10), " 6  回攻撃して  2  回命中");
  EXPECT_EQ(line(28, 12), " 7  のダメージを与えた");
  EXPECT_EQ(monster(0, ems::monster_hp), 93);
}

TEST_F(PartyMeleeTest, BaneRingsDoubleNothing) {
  // Every hit describes the weapon again just before the bane digit is read,
  // and that rewrites the cells the rings set: rings 499 (type 0) and 2999
  // (type 4), both worn, double no hit at either type.
  for (int type : {0, 4}) {
    // At level 15 the dagger gives two blows; each 2d2 + 1 with faces 2 and 2 is 5, so 10 damage,
    // with nothing doubled.
    member(0, 15, dagger);
    give_item(g, 0, 1, 499, identified + equipped);
    give_item(g, 0, 2, 2999, identified + equipped);
    // The group's type code is 1000 times the type, so types 0 and 4 match the two rings.
    group(egr::monster_type_code) = static_cast<float>(1000 * type);
    monster(0, ems::monster_hp) = 100;
    strike({roll(1), face(2, 2), face(2, 2), roll(1), face(2, 2), face(2, 2)});
    EXPECT_EQ(line(28, 12), " 10  のダメージを与えた") << type;
    EXPECT_EQ(monster(0, ems::monster_hp), 90) << type;
  }
}

TEST_F(PartyMeleeTest, KillsExperienceAndCounts) {
  struct Case {
    const char* what;
    float hp;
    double kills_before, kills_after;
    float count_before, count_after;
  };
  // The strike does 5 (face 2 of 1d2 plus bonus 3), so HP 5 and HP 4 both fall. A count already at
  // 0 is not lowered, and kills stop at 999999999999.
  const Case cases[] = {
      {"damage equal to the HP kills", 5, 7, 8, 3, 2},
      {"damage above the HP kills", 4, 0, 1, 1, 0},
      {"an empty group stays at 0", 5, 0, 1, 0, 0},
      {"kills up to 10^12 count on", 5, 999999999998.0, 999999999999.0, 3, 2},
      {"kills above 10^12 are capped", 5, 1e12, 999999999999.0, 3, 2},
  };
  for (const Case& c : cases) {
    member(0, 5, 0, 3);
    // The target is monster 1, so monster 0 keeps its 100 HP and shows that only the chosen
    // monster is hit.
    monster(1, ems::monster_hp) = c.hp;
    g.enemy_group_count[0] = c.count_before;
    g.character_wide(0, wide::char_kills) = c.kills_before;
    g.adventure_totals[adv::fight_experience_pool] = 100;
    strike({roll(1), face(2, 2)}, 1);
    EXPECT_EQ(line(28, 12), " 5  のダメージを与えた") << c.what;
    EXPECT_EQ(line(26, 14), "SLIME は倒れた") << c.what;
    EXPECT_EQ(monster(1, ems::monster_hp), 0) << c.what;
    EXPECT_EQ(monster(0, ems::monster_hp), 100) << c.what;
    EXPECT_EQ(g.enemy_group_count[0], c.count_after) << c.what;
    EXPECT_EQ(g.character_wide(0, wide::char_kills), c.kills_after) << c.what;
    EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 30125) << c.what;
  }
}

TEST_F(PartyMeleeTest, MonsterHpIsSinglePrecision) {
  // 10^9 - 20 rounds back to 10^9 in a single-precision cell.
  member(0, 5, 0, 18);
  monster(0, ems::monster_hp) = 1e9f;
  strike({roll(1), face(2, 2)});
  EXPECT_EQ(line(28, 12), " 20  のダメージを与えた");
  EXPECT_EQ(monster(0, ems::monster_hp), 1e9f);
  EXPECT_EQ(line(0, 14), "");
}

TEST_F(PartyMeleeTest, UnidentifiedGroupShowsItsShownName) {
  g.enemy_group_unidentified[0] = 1;
  g.enemy_group_names(0, 1) = "BLOB";
  // A bonus of 200 makes the single hit fatal, so the fall message on row 14 also uses the group's
  // shown name from column 1.
  member(0, 5, 0, 200);
  strike({roll(1), face(1, 2)});
  EXPECT_EQ(line(24, 8), "ALICE は BLOB を");
  EXPECT_EQ(line(26, 14), "BLOB は倒れた");
}

}  // namespace
}  // namespace kal::testing
