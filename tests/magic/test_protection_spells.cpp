// The holy armour-class and protection spells, the attribute raise and the
// damage spells of both sides: amounts, who is reached or passed over, the
// lines and pauses, and every draw.
#include <string>
#include <vector>

#include "combat/fight.hpp"
#include "magic/protection_spells.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

// The fight fixture's party against group 0, "SLIME" (the other group slots
// empty), with a fight for the casts to belong to, and short spell names.
struct DamageFixture : SpellFixture {
  // The fight handed to SPL for in-combat casts. AKillIsBooked reads its enemy_group_start_level
  // to see a kill counted.
  Fight fight;

  DamageFixture() {
    // Marks all four group slots empty before group() marks group 0 present. Group-wide and
    // every-group spells then reach only the groups a test sets up.
    for (int grp = 0; grp < 4; ++grp) g.enemy_group_source[grp] = -1;
    group(0, "SLIME", {20});
    g.spell_names[2] = SJ("BOLT");
    g.spell_names[20] = SJ("STORM");
    g.spell_names[25] = SJ("SMITE");
    g.spell_names[27] = SJ("WRATH");
    g.spell_names[3] = SJ("VEIL");
    g.spell_names[5] = SJ("WARD");
    g.spell_names[17] = SJ("AEGIS");
  }
  // Sets up a group: present, identified, count taken from the length of `hp`, and one resistance
  // shared by all its monsters.
  void group(int grp, const std::string& name, std::vector<float> hp, float resistance = 0) {
    g.enemy_group_source[grp] = 1;
    g.enemy_group_names(grp, 0) = name;
    g.enemy_group_unidentified[grp] = 0;
    g.enemy_group_count[grp] = static_cast<float>(hp.size());
    // All nine monster slots are written. Slots past the given list get 0 HP, so earlier values
    // cannot leak in and they stand as dead.
    for (int m = 0; m < 9; ++m) {
      g.enemy_monster_state(grp, m, ems::monster_hp) = m < static_cast<int>(hp.size()) ? hp[m] : 0;
      g.enemy_monster_state(grp, m, ems::monster_spell_resistance) = resistance;
    }
  }
  float hp(int grp, int m) { return g.enemy_monster_state(grp, m, ems::monster_hp); }
  void member_cast(int spell, int caster, int target, float multiplier, bool in_combat = true) {
    // In-combat casts add 100 to the spell number. The target packs caster * 100 + target, so
    // caster 1 at target 0 gives 100.
    g.game_state[gs::spell_request] = static_cast<float>(spell + (in_combat ? 100 : 0));
    g.game_state[gs::spell_target] = static_cast<float>(caster * 100 + target);
    g.game_state[gs::spell_multiplier] = multiplier;
    // Outside combat SPL gets no fight at all, only the null pointer.
    SPL(g, in_combat ? &fight : nullptr);
  }
  // Monster 0 of group `grp` casts at party position `target` (0: all).
  void monster_cast(int spell, int grp, int target) {
    // Monster casts add 200. The target packs the casting group times 100 plus the party position,
    // so group 1 at position 2 gives 102.
    g.game_state[gs::spell_request] = static_cast<float>(spell + 200);
    g.game_state[gs::spell_target] = static_cast<float>(grp * 100 + target);
    SPL(g, &fight);
  }
  // The rows at every pause after the cast line's.
  Rows results() const {
    const Rows all = seen();
    // Drops the first row, seen at the cast line's own pause. The empty check keeps begin() + 1
    // off an empty list when nothing paused.
    return all.empty() ? Rows{} : Rows(all.begin() + 1, all.end());
  }
};

// Spell 5 on BORIS lowers his AC 10 to 6 and the line says 4. Times 300 would pass 999, so 999 is
// taken and AC ends at -989. AEGIS raises each modifier of 1 to 4 and the line shows the 3 gained.
// It leaves protection_effect at 1004 outside combat and 4 inside.
TEST(ArmourClass, FightLoweringAndPartyProtection) {
  struct Case {
    const char* what;
    int spell, caster, target;
    float multiplier;
    bool in_combat;
    float modifiers[2];
    Rows rows;  // after the cast line's pause
    float ac_after[2], modifiers_after[2], protection_after;
  };
  const Case cases[] = {
      {"spell 5 on BORIS in combat", 5, 0, 1, 1, true, {0, 0},
       {"8,24,5:ALICE は WARD を唱えた | 10,24,5:BORIS は AC が  4  低下した"}, {10, 6}, {0, 0}, 77},
      {"spell 5 outside combat: nothing, silently", 5, 0, 1, 1, false, {0, 0}, {}, {10, 10}, {0, 0}, 77},
      {"spell 3 x 2 on every member, a pause each", 3, 1, 0, 2, true, {0, 0},
       {"8,24,5:BORIS は VEIL X 2 を唱えた | 10,24,5:ALICE は AC が  2  低下した",
        "8,24,5:BORIS は VEIL X 2 を唱えた | 10,24,5:BORIS は AC が  2  低下した"},
       {8, 8}, {0, 0}, 77},
      {"at most 999", 5, 0, 0, 300, true, {0, 0},
       {"8,24,5:ALICE は WARD X 300 を唱えた | 10,24,5:ALICE は AC が  999  低下した"}, {-989, 10}, {0, 0}, 77},
      {"protection of 4 over members at 1: one pause, at row 16 outside", 17, 1, 0, 2, false, {1, 1},
       {"14,24,5:BORIS は AEGIS X 2 を唱えた | 16,24,5:パーティーは AC が  3  低下した"}, {10, 10}, {4, 4}, 1004},
      {"in combat at row 10", 17, 0, 0, 2, true, {1, 0},
       {"8,24,5:ALICE は AEGIS X 2 を唱えた | 10,24,5:パーティーは AC が  3  低下した"}, {10, 10}, {4, 4}, 4},
      {"members already at 4 are passed over silently", 17, 0, 0, 2, true, {4, 5}, {}, {10, 10}, {4, 5}, 77},
      {"the first passed over: no pause at all", 17, 0, 0, 2, true, {4, 1}, {}, {10, 10}, {4, 4}, 4},
  };
  for (const Case& c : cases) {
    DamageFixture m;
    Game& g = m.g;
    // 77 is a marker. Cases expecting 77 afterwards prove protection_effect was never written.
    g.party_table[pt::protection_effect] = 77;
    for (int p = 1; p <= 2; ++p) {
      m.record(p, mr::member_ac) = 10;
      g.field(p - 1, fld::ac_modifier) = c.modifiers[p - 1];
    }
    // An empty script, so any draw would show in draws(), which must stay 0 for every case.
    m.script({});
    m.member_cast(c.spell, c.caster, c.target, c.multiplier, c.in_combat);
    EXPECT_EQ(m.results(), c.rows) << c.what;
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(m.record(p, mr::member_ac), c.ac_after[p - 1]) << c.what << p;
      EXPECT_EQ(g.field(p - 1, fld::ac_modifier), c.modifiers_after[p - 1]) << c.what << p;
    }
    EXPECT_EQ(g.party_table[pt::protection_effect], c.protection_after) << c.what;
    EXPECT_EQ(m.draws(), 0) << c.what;
  }
}

// Only spell_request's 100 differs between the two passes. It moves the rows from 16 to 10, while
// the amounts stay the same.
TEST(AttributeRaise, AgilityAlsoSpeedsUpThisRound) {
  // Spell 55 as the magic school hands it over: 敏捷 + 5 for every member
  // and 10 more on this round's initiative; the routine makes no test of
  // the kind of cast.
  for (bool in_combat : {true, false}) {
    DamageFixture m;
    Game& g = m.g;
    // Value 5 is the raise. Count 5 picks attribute index 4, as count 1 picks index 0 in the next
    // test.
    ASSERT_EQ(g.spell_table(55, spl::value), 5);
    ASSERT_EQ(g.spell_table(55, spl::count), 5);
    g.game_state[gs::spell_request] = in_combat ? 155 : 55;
    for (int p = 1; p <= 2; ++p) {
      m.record(p, mr::current_attribute(4)) = 12;
      m.record(p, mr::attribute_modifier(4)) = 1;
      g.initiative_table(0, p - 1) = 100;
    }
    // The routine is called directly with a bare SpellCast, without SPL, so no cast line is
    // printed and seen() holds the result rows alone.
    SpellCast c;
    c.cast_spell = 55;
    m.script({});
    attribute_raise_spell(g, c);
    const std::string row = in_combat ? "10" : "16";
    EXPECT_EQ(m.seen(), (Rows{row + ",24,5:ALICE は 敏捷度が  5  だけ増加した",
                              row + ",24,5:BORIS は 敏捷度が  5  だけ増加した"}));
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(m.record(p, mr::current_attribute(4)), 17);
      EXPECT_EQ(m.record(p, mr::attribute_modifier(4)), 6);
      // The 100 set above plus the extra 10 on this round's initiative.
      EXPECT_EQ(g.initiative_table(0, p - 1), 110);
    }
    EXPECT_EQ(m.draws(), 0);
  }
}

// Cast times 4, the line and both values still show 3, so the multiplier does not scale the raise.
// The untouched initiative shows the speed-up belongs to agility alone.
TEST(AttributeRaise, OtherAttributeOnOneMemberLeavesTheInitiative) {
  // A holy spell of type 4 (none ships) reaches the chosen member only.
  DamageFixture m;
  Game& g = m.g;
  g.spell_names[22] = SJ("MIGHT");
  g.spell_table(22, spl::effect_type) = 4;
  g.spell_table(22, spl::target_scope) = 1;
  g.spell_table(22, spl::value) = 3;
  g.spell_table(22, spl::count) = 1;  // 体力
  g.initiative_table(0, 1) = 100;
  m.script({});
  m.member_cast(22, 0, 1, 4);
  EXPECT_EQ(m.results(), Rows{"8,24,5:ALICE は MIGHT X 4 を唱えた | 10,24,5:BORIS は 体力度が  3  だけ増加した"});
  EXPECT_EQ(m.record(2, mr::current_attribute(0)), 3);
  EXPECT_EQ(m.record(2, mr::attribute_modifier(0)), 3);
  EXPECT_EQ(m.record(1, mr::current_attribute(0)), 0);
  EXPECT_EQ(g.initiative_table(0, 1), 100);
}

TEST(DamageOnMonsters, OneMonster) {
  struct Case {
    const char* what;
    int spell;
    float multiplier, hp, resistance;
    bool mirror;
    std::vector<float> draws;
    Rows rows;
    float hp_after;
  };
  // Cast lines for caster 0. SMITE's reads without a multiplier part when cast once.
  const char* bolt = "8,24,5:ALICE は BOLT X 2 を唱えた";
  const char* smite = "8,24,5:ALICE は SMITE を唱えた";
  // The first draw is the resistance roll, resisted when 100 times it falls under the resistance:
  // 0.49 resists 50, 0.5 does not. Each die draw d gives floor(8d) + 1. For BOLT that is 0.5 → 5,
  // times 2 = 10. SMITE's r works the same way: 0.7 gives 6, so 20 HP is cut to 6, shown as 14. An
  // r above the HP leaves 1, and an r equal to it does nothing.
  const Case cases[] = {
      {"1 die of 8 x 2", 2, 2, 20, 0, false, {0.5f, 0.5f}, {std::string(bolt) + " | 10,24,5:SLIME は  10  のダメージ"}, 10},
      {"resisted: no damage, no dice", 2, 2, 20, 50, false, {0.49f},
       {std::string(bolt) + " | 10,24,5:SLIME は呪文に抵抗した"}, 20},
      {"resistance 50 against a roll of 50 fails", 2, 2, 20, 50, false, {0.5f, 0.0f},
       {std::string(bolt) + " | 10,24,5:SLIME は  2  のダメージ"}, 18},
      {"spell 25 on 20 HP, r = 6: keeps 6", 25, 1, 20, 0, false, {0.9f, 0.7f},
       {std::string(smite) + " | 10,24,5:SLIME は  14  のダメージ"}, 6},
      {"on 4 HP, r = 7: keeps 1", 25, 1, 4, 0, false, {0.9f, 0.8f},
       {std::string(smite) + " | 10,24,5:SLIME は  3  のダメージ"}, 1},
      {"r equal to the HP: 0", 25, 1, 5, 0, false, {0.9f, 0.5f},
       {std::string(smite) + " | 10,24,5:SLIME は  0  のダメージ"}, 5},
      {"the multiplier plays no part", 25, 3, 20, 0, false, {0.9f, 0.7f},
       {"8,24,5:ALICE は SMITE X 3 を唱えた | 10,24,5:SLIME は  14  のダメージ"}, 6},
      {"a copy: ends after the roll, silently", 25, 1, 20, 0, true, {0.9f}, {}, 20},
      {"a copy that resists says so", 25, 1, 20, 50, true, {0.1f},
       {std::string(smite) + " | 10,24,5:SLIME は呪文に抵抗した"}, 20},
  };
  for (const Case& c : cases) {
    DamageFixture m;
    Game& g = m.g;
    // The target, monster 1, sits between two 7-HP neighbours, which must come out untouched.
    m.group(0, "SLIME", {7, c.hp, 7}, c.resistance);
    g.game_state[gs::mirror_fight] = c.mirror ? 1 : 0;
    m.script(c.draws);
    m.member_cast(c.spell, 0, 1, c.multiplier);  // monster 1 of group 0
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), c.rows) << c.what;
    EXPECT_EQ(m.hp(0, 1), c.hp_after) << c.what;
    EXPECT_EQ(m.hp(0, 0), 7) << c.what;
    EXPECT_EQ(m.hp(0, 2), 7) << c.what;
    EXPECT_EQ(g.enemy_group_count[0], 3) << c.what;
    // The message area is blank once the cast is over.
    EXPECT_EQ(m.message_rows(), Rows{}) << c.what;
  }
}

// The 3-HP slime passes the 0.5 resistance roll, then rolls 0.25 → 3 and dies. The kill then
// raises BORIS's kills 4 to 5, lifts the pool from 100 to 20107 and the group's start level from 3
// to 4, and empties the group.
TEST(DamageOnMonsters, AKillIsBooked) {
  DamageFixture m;
  Game& g = m.g;
  m.group(0, "SLIME", {3});
  g.enemy_group_record(0, egr::monster_exp_low) = 7;
  g.enemy_group_record(0, egr::monster_exp_high) = 2;
  g.adventure_totals[adv::fight_experience_pool] = 100;
  g.character_wide(1, wide::char_kills) = 4;
  m.fight.enemy_group_start_level[0] = 3;
  m.script({0.5f, 0.25f});
  m.member_cast(2, 1, 0, 1);
  EXPECT_EQ(m.draws(), 2);
  EXPECT_EQ(m.results(), Rows{"8,24,5:BORIS は BOLT を唱えた | 10,24,5:SLIME は  3  のダメージ | 12,26,5:SLIME は倒れた"});
  EXPECT_EQ(m.hp(0, 0), 0);
  EXPECT_EQ(g.character_wide(1, wide::char_kills), 5);
  EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 20107);
  EXPECT_EQ(m.fight.enemy_group_start_level[0], 4);
  EXPECT_EQ(g.enemy_group_count[0], 0);
}

TEST(DamageOnMonsters, GroupAndEveryGroup) {
  // Spell 20 strikes every living monster of the target group; spell 27
  // every living monster of every group present. Each monster rolls its
  // resistance and then its dice; one line and one pause each, the area
  // blanked after each.
  DamageFixture m;
  Game& g = m.g;
  ASSERT_EQ(g.spell_table(20, spl::target_scope), 2);
  ASSERT_EQ(g.spell_table(27, spl::target_scope), 3);
  m.group(0, "SLIME", {50});
  m.group(2, "ORC", {50, 0, 50}, 50);
  m.script({0.9f, 0.0f, 0.0f, 0.0f, 0.1f});
  // Caster 0, target 25.
  m.member_cast(20, 0, 25, 1);  // group 2 (the monster part is not read)
  EXPECT_EQ(m.draws(), 5);
  // ORC 0 takes draw 0.9 (not resisted) and three dice at 1, so 50 to 47. The dead ORC 1 draws
  // nothing. ORC 2 resists on 0.1, which makes five draws.
  EXPECT_EQ(m.results(), (Rows{"8,24,5:ALICE は STORM を唱えた | 10,24,5:ORC は  3  のダメージ", "10,24,5:ORC は呪文に抵抗した"}));
  EXPECT_EQ(m.hp(0, 0), 50);
  EXPECT_EQ(m.hp(2, 0), 47);
  EXPECT_EQ(m.hp(2, 2), 50);

  DamageFixture w;
  w.group(0, "SLIME", {100, 100});
  // ORC slot 0 is dead, so three monsters are struck: 3 × (1 + 12) = 39 draws, and 12 dice at 1
  // times 2 = 24 each.
  w.group(3, "ORC", {0, 100});
  std::vector<float> draws;
  for (int monster = 0; monster < 3; ++monster) {
    draws.push_back(0.5f);                           // resistance 0: never resists
    for (int d = 0; d < 12; ++d) draws.push_back(0.0f);  // 12 dice of 6
  }
  w.script(draws);
  w.member_cast(27, 0, 0, 2);
  EXPECT_EQ(w.draws(), 39);
  EXPECT_EQ(w.results(), (Rows{"8,24,5:ALICE は WRATH X 2 を唱えた | 10,24,5:SLIME は  24  のダメージ",
                               "10,24,5:SLIME は  24  のダメージ", "10,24,5:ORC は  24  のダメージ"}));
  EXPECT_EQ(w.hp(0, 0), 76);
  EXPECT_EQ(w.hp(0, 1), 76);
  EXPECT_EQ(w.hp(3, 1), 76);
}

// A monster's multiplier comes from its level: 30 gives X 2, 99 X 4, 100 X 6. In the first case
// die 0.6 → 5 × 2 = 10; the 0.49 roll against BORIS's bonus of 50 resists, and he takes 6. At X 4
// the 20 shows as the 7 HP left, and status goes to 20000 with a second pause for the death line.
// SMITE makes a single draw, so 0.5 → r = 5 leaves 5 of 50 despite a bonus of 95.
TEST(DamageOnMembers, MonsterCasts) {
  // Group 1 ("GHOUL") casts. A member's resistance comes from his items and
  // spell_resist_bonus; the dice are rolled before the resistance roll.
  struct Case {
    const char* what;
    int spell, target;
    float level;
    bool mirror;
    float status[2], hp[2], bonus[2];
    std::vector<float> draws;
    Rows rows;
    // The expected HP are compared against character_wide values, so they are doubles here.
    double hp_after[2];
    float status_after[2];
  };
  const char* bolt_2 = "8,19,3:GHOUL は BOLT X 2 を唱えた";
  const char* bolt_4 = "8,19,3:GHOUL は BOLT X 4 を唱えた";
  const Case cases[] = {
      {"10 resisted: 6", 2, 2, 30, false, {1, 1}, {50, 50}, {0, 50}, {0.6f, 0.49f},
       {std::string(bolt_2) + " | 10,24,3:BORIS は  6  のダメージ"}, {50, 44}, {1, 1}},
      {"10 not resisted", 2, 2, 30, false, {1, 1}, {50, 50}, {0, 50}, {0.6f, 0.5f},
       {std::string(bolt_2) + " | 10,24,3:BORIS は  10  のダメージ"}, {50, 40}, {1, 1}},
      {"20 on 7 HP shows 7 and kills", 2, 2, 99, false, {1, 1}, {50, 7}, {0, 0}, {0.6f, 0.0f},
       {std::string(bolt_4) + " | 10,24,3:BORIS は  7  のダメージ",
        std::string(bolt_4) + " | 10,24,3:BORIS は  7  のダメージ | 12,24,3:BORIS は死んだ"},
       {50, 0}, {1, 20000}},
      {"party-wide: stoned are hit, the dead are not", 20, 0, 0, false, {10000, 20000}, {50, 50}, {0, 0},
       {0.0f, 0.0f, 0.0f, 0.9f},
       {"8,19,3:GHOUL は STORM を唱えた | 10,24,3:ALICE は  3  のダメージ"}, {47, 50}, {10000, 20000}},
      {"spell 25: r, no multiplier, no resistance roll", 25, 1, 100, false, {1, 1}, {50, 50}, {95, 0}, {0.5f},
       {"8,19,3:GHOUL は SMITE X 6 を唱えた | 10,24,3:ALICE は  45  のダメージ"}, {5, 50}, {1, 1}},
      {"spell 25 on 3 HP, r = 8: keeps 1", 25, 1, 0, false, {1, 1}, {3, 50}, {0, 0}, {0.99f},
       {"8,19,3:GHOUL は SMITE を唱えた | 10,24,3:ALICE は  2  のダメージ"}, {1, 50}, {1, 1}},
      {"a copy strikes with what it paid", 2, 1, 0, true, {1, 1}, {50, 50}, {0, 0}, {0.0f, 0.9f},
       {"8,19,3:GHOUL は BOLT X 10 を唱えた | 10,24,3:ALICE は  10  のダメージ"}, {40, 50}, {1, 1}},
  };
  for (const Case& c : cases) {
    DamageFixture m;
    Game& g = m.g;
    m.group(1, "GHOUL", {30});
    g.enemy_group_record(1, egr::monster_level) = c.level;
    // The copy has 37 points of a 50 maximum and casts X 10. Paying 10 leaves 27, checked below.
    // Its die at 1 then strikes for 10.
    if (c.mirror) {
      g.game_state[gs::mirror_fight] = 1;
      g.game_state[gs::mirror_member(1)] = 1;
      g.field(1, fld::max_spell_points(0, 1)) = 50;
      g.enemy_group_mp(1, 0, 0) = 37;
    }
    for (int p = 1; p <= 2; ++p) {
      // Status 10000 and 20000 choose who a party-wide spell reaches: the first is struck, the
      // second passed over.
      g.field(p - 1, fld::status_code) = c.status[p - 1];
      g.character_wide(p - 1, wide::char_hp) = c.hp[p - 1];
      m.record(p, mr::spell_resist_bonus) = c.bonus[p - 1];
    }
    m.script(c.draws);
    m.monster_cast(c.spell, 1, c.target);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), c.rows) << c.what;
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(g.character_wide(p - 1, wide::char_hp), c.hp_after[p - 1]) << c.what << p;
      EXPECT_EQ(g.field(p - 1, fld::status_code), c.status_after[p - 1]) << c.what << p;
    }
    if (c.mirror) {
      EXPECT_EQ(g.enemy_group_mp(1, 0, 0), 27) << c.what;
    }
  }
}

// The draws of spell 20 on `members` members: 3 dice of 8 at 1 each (3
// damage) and a resistance roll that fails.
std::vector<float> struck(int members) {
  std::vector<float> draws;
  // Four draws per member struck, in the order the routine takes them: three dice, then the
  // resistance roll.
  for (int i = 0; i < members; ++i) draws.insert(draws.end(), {0.0f, 0.0f, 0.0f, 0.9f});
  return draws;
}

// Both HP figures remain in the message rows after the cast, one per member at rows 18 and 19.
TEST(DamageOnMembers, HPFigureAfterEachMember) {
  // The party panel's figure of each member struck, in yellow at column 45
  // of row 17 + position, after his pause.
  DamageFixture m;
  Game& g = m.g;
  m.group(1, "GHOUL", {30});
  for (int s = 0; s < 2; ++s) g.character_wide(s, wide::char_hp) = 50;
  m.script(struck(2));
  m.monster_cast(20, 1, 0);
  EXPECT_EQ(m.results(), (Rows{"8,19,3:GHOUL は STORM を唱えた | 10,24,3:ALICE は  3  のダメージ",
                               "8,19,3:GHOUL は STORM を唱えた | 10,24,3:BORIS は  3  のダメージ | 18,52,6:47"}));
  EXPECT_EQ(m.message_rows(), (Rows{"18,52,6:47", "19,52,6:47"}));
}

TEST(DamageOnMembers, TheMemberGoneMadIsPassedOverByRosterSlot) {
  // Party A, B, C, M with M gone mad at position 4; his copy casts a
  // party-wide damage spell twice in one round. The first kills B; the
  // second passes over M, not over C, and mad_member stays 4.
  DamageFixture m;
  Game& g = m.g;
  // Adds roster slots 2 and 3 to the party, making four members.
  m.join(2, 5);
  m.join(3, 5);
  for (int s = 0; s < 4; ++s) g.character_wide(s, wide::char_hp) = 50;
  // BORIS starts at 2 HP, so the first 3-point hit kills him.
  g.character_wide(1, wide::char_hp) = 2;
  g.game_state[gs::mad_member] = 4;
  // The mad member is position 4 in game_state but roster slot 3 in the fight. The test shows the
  // pass-over follows the roster slot.
  m.fight.mad_member_slot = 3;
  m.group(0, "M3", {50});
  m.script(struck(3));
  m.monster_cast(20, 0, 0);
  // Three members struck, so 12 draws. M at position 4 is passed over.
  EXPECT_EQ(m.draws(), 12);
  EXPECT_EQ(g.field(1, fld::status_code), 20000);
  EXPECT_EQ(g.game_state[gs::mad_member], 4);
  EXPECT_EQ(g.game_state[gs::mad_member_shift], 0);
  m.script(struck(2));
  m.monster_cast(20, 0, 0);
  // Only ALICE and C are struck the second time, so 8 draws. Each has now lost 3 twice: 50 to 44.
  // M is still left at 50.
  EXPECT_EQ(m.draws(), 8);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 44);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 44);
  EXPECT_EQ(g.character_wide(3, wide::char_hp), 50);
  EXPECT_EQ(g.game_state[gs::mad_member], 4);
}

}  // namespace
}  // namespace kal::testing
