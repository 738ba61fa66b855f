// The magic school's status and protection spells: sleep, paralysis and
// stoning on both sides with their draw order and digits, sealing, the
// armour class rise on both sides, the party's spell resistance, and the
// casts that show only their line outside combat.
#include <string>
#include <vector>

#include "magic_school_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(MagicStatus, OnMonsters) {
  // Resistance roll, the kind (drawn only when column 4 is 4 or more), the
  // sleep-resistance flag (no draw), then the margin roll against
  // (20 - margin) x column 5 per mille, the margin held at 18.
  struct Case {
    const char* what;
    float p4, p5, level, resistance, condition;
    bool flagged;
    std::vector<float> draws;
    const char* line;
    float condition_after;
  };
  const Case cases[] = {
      {"spell 31 at margin 0 always holds", 1, 50, 1, 0, 0, false, {0.5f, 0.999f}, "ORC は眠ってしまった", 1},
      {"the resistance roll", 1, 50, 1, 50, 0, false, {0.49f}, "ORC は呪文に抵抗した", 0},
      {"a kind that cannot sleep: one draw", 1, 50, 1, 0, 0, true, {0.5f}, "ORC は呪文に抵抗した", 0},
      {"margin 18: 10 percent", 1, 50, 900, 0, 0, false, {0.5f, 0.09f}, "ORC は眠ってしまった", 1},
      {"margin 18: resisted above", 1, 50, 900, 0, 0, false, {0.5f, 0.11f}, "ORC は呪文に抵抗した", 0},
      {"margin 24 held at 18", 1, 50, 1200, 0, 0, false, {0.5f, 0.09f}, "ORC は眠ってしまった", 1},
      {"paralysis reaches a kind that cannot sleep", 2, 50, 1, 0, 0, true, {0.5f, 0.5f}, "ORC は麻痺してしまった", 2},
      {"stoning too", 3, 50, 1, 0, 0, true, {0.5f, 0.5f}, "ORC は石化してしまった", 2},
      {"column 4 of 6 draws the kind: sleep", 6, 50, 1, 0, 0, false, {0.5f, 0.1f, 0.5f}, "ORC は眠ってしまった", 1},
      {"column 4 of 6: sleep on a kind that cannot sleep", 6, 50, 1, 0, 0, true, {0.5f, 0.1f}, "ORC は呪文に抵抗した",
       0},
      {"column 4 of 6: paralysis", 6, 50, 1, 0, 0, true, {0.5f, 0.3f, 0.5f}, "ORC は麻痺してしまった", 2},
      {"column 4 of 6: stoning at 4", 6, 50, 1, 0, 0, false, {0.5f, 0.9f, 0.5f}, "ORC は石化してしまった", 2},
      {"a paralysed monster put to sleep can wake", 1, 50, 1, 0, 2, false, {0.5f, 0.5f}, "ORC は眠ってしまった", 1},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    g.spell_table(31, spl::value) = c.p4;
    g.spell_table(31, spl::count) = c.p5;
    m.group(2, "ORC", 1, 10, c.level, 0, c.resistance);
    m.monster(2, 0, ems::monster_condition) = c.condition;
    if (c.flagged) g.enemy_group_record(2, egr::sleep_resistance) = egr::flag + 3;
    m.script(c.draws);
    m.member_cast(31, 1, 20);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), Rows{std::string("10,24,5:") + c.line}) << c.what;
    EXPECT_EQ(m.monster(2, 0, ems::monster_condition), c.condition_after) << c.what;
  }
}

TEST(MagicStatus, OneMonsterRowBlanksTheLineForEveryLivingMonster) {
  // Scope 1: only the monster aimed at is tried; one already fallen leaves
  // nothing after the cast line.
  MagicFixture m;
  Game& g = m.g;
  g.spell_table(31, spl::target_scope) = 1;
  m.group(0, "ORC", 3, 10);
  m.monster(0, 0, ems::monster_hp) = 0;
  m.script({0.5f, 0.5f});
  m.member_cast(31, 1, 2);
  EXPECT_EQ(m.draws(), 2);
  EXPECT_EQ(m.monster(0, 1, ems::monster_condition), 0);
  EXPECT_EQ(m.monster(0, 2, ems::monster_condition), 1);
  EXPECT_EQ(m.results(), Rows{"10,24,5:ORC は眠ってしまった"});
  MagicFixture fallen;
  fallen.g.spell_table(31, spl::target_scope) = 1;
  fallen.group(0, "ORC", 2, 10);
  fallen.monster(0, 1, ems::monster_hp) = 0;
  fallen.script({});
  fallen.member_cast(31, 1, 1);
  EXPECT_EQ(fallen.draws(), 0);
  EXPECT_EQ(fallen.results(), Rows{});
}

TEST(MagicStatus, OnMembers) {
  // A monster's cast: the resistance roll, the margin roll (margin + 40,
  // margin held at 55), then the kind (drawn for column 4 of 4 or more).
  // Each kind sets its own digit and keeps the others.
  struct Case {
    const char* what;
    float p4, status, bonus, agility;
    std::vector<float> draws;
    const char* line;
    float status_after;
  };
  const Case cases[] = {
      {"sleep on a stoned member", 1, 10001, 0, 0, {0.5f, 0.5f}, "ALICE は眠ってしまった", 10011},
      {"sleep on a poisoned member", 1, 1001, 0, 0, {0.5f, 0.5f}, "ALICE は眠ってしまった", 1011},
      {"paralysis on a sleeping poisoned member", 2, 1011, 0, 0, {0.5f, 0.5f}, "ALICE は麻痺してしまった", 1111},
      {"stoning keeps the lower digits", 3, 1011, 0, 0, {0.5f, 0.5f}, "ALICE は石化してしまった", 11011},
      {"column 4 of 4: the kind drawn last", 4, 1, 0, 0, {0.5f, 0.5f, 0.6f}, "ALICE は麻痺してしまった", 101},
      {"column 4 of 4: the margin roll before the kind", 4, 1, 0, 0, {0.5f, 0.9f, 0.1f}, "ALICE は眠ってしまった", 11},
      {"column 4 of 6: 1 to 4, 3 and up stone", 6, 1, 0, 0, {0.5f, 0.5f, 0.6f}, "ALICE は石化してしまった", 10001},
      {"resisted by the resistance roll: one draw", 1, 1, 50, 0, {0.49f}, "ALICE は呪文に抵抗した", 1},
      {"margin 0: 40 percent escape", 1, 1, 0, 0, {0.5f, 0.39f}, "ALICE は呪文に抵抗した", 1},
      {"margin 60 held at 55: 95 percent", 1, 1, 0, 40, {0.5f, 0.94f}, "ALICE は呪文に抵抗した", 1},
      {"margin 55: held above", 1, 1, 0, 40, {0.5f, 0.96f}, "ALICE は眠ってしまった", 11},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    g.party_table[pt::party_size] = 1;
    g.spell_table(31, spl::value) = c.p4;
    g.field(0, fld::status_code) = c.status;
    g.field(0, fld::attribute(4)) = c.agility;
    m.record(1, mr::spell_resist_bonus) = c.bonus;
    m.group(1, "IMP", 1, 10);
    m.script(c.draws);
    m.monster_cast(31, 1);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), Rows{std::string("10,24,3:") + c.line}) << c.what;
    EXPECT_EQ(g.field(0, fld::status_code), c.status_after) << c.what;
  }
}

TEST(MagicStatus, TheDeadAndTheMemberGoneMadAreNotTaken) {
  MagicFixture m;
  Game& g = m.g;
  m.party_of_six();
  m.mad(4);
  g.field(1, fld::status_code) = 20000;
  m.group(1, "IMP", 1, 10);
  m.script({0.5f, 0.99f, 0.5f, 0.99f, 0.5f, 0.99f, 0.5f, 0.99f});
  m.monster_cast(31, 1);
  EXPECT_EQ(m.draws(), 8);
  const float after[] = {11, 20000, 11, 1, 11, 11};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(g.field(s, fld::status_code), after[s]) << s;
}

TEST(MagicSeal, DigitsAndRolls) {
  // The resistance roll, then the margin roll (2 x margin + 30, margin
  // held at 20); column 4 names what is sealed and the other digits stay.
  struct Case {
    const char* what;
    float p4, seals, level, resistance;
    std::vector<float> draws;
    bool sealed;
    float seals_after;
  };
  const Case cases[] = {
      {"all three on a spell seal", 7, 1, 1, 0, {0.5f, 0.5f}, true, 1111},
      {"breath on spells and gaze sealed", 2, 1001, 1, 0, {0.5f, 0.5f}, true, 1101},
      {"special attacks", 1, 0, 1, 0, {0.5f, 0.5f}, true, 10},
      {"gaze", 3, 0, 1, 0, {0.5f, 0.5f}, true, 1000},
      {"special attacks and breath", 4, 0, 1, 0, {0.5f, 0.5f}, true, 110},
      {"special attacks and gaze", 5, 0, 1, 0, {0.5f, 0.5f}, true, 1010},
      {"breath and gaze", 6, 0, 1, 0, {0.5f, 0.5f}, true, 1100},
      {"resisted by the resistance roll", 7, 0, 1, 50, {0.49f}, false, 0},
      {"margin 0: 30 percent escape", 7, 0, 1, 0, {0.5f, 0.29f}, false, 0},
      {"margin 0: sealed above", 7, 0, 1, 0, {0.5f, 0.31f}, true, 1110},
      {"margin 30 held at 20: 70 percent escape", 7, 0, 1500, 0, {0.5f, 0.69f}, false, 0},
      {"margin 20: sealed above", 7, 0, 1500, 0, {0.5f, 0.71f}, true, 1110},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    g.spell_table(54, spl::value) = c.p4;
    m.group(0, "ORC", 1, 10, c.level, 0, c.resistance);
    m.monster(0, 0, ems::monster_seals) = c.seals;
    m.script(c.draws);
    m.member_cast(54, 1, 0);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.results(), Rows{c.sealed ? "10,24,5:ORC は特殊能力を封じられた" : "10,24,5:ORC は呪文に抵抗した"})
        << c.what;
    EXPECT_EQ(m.monster(0, 0, ems::monster_seals), c.sealed ? c.seals_after : c.seals) << c.what;
  }
}

TEST(MagicArmourClass, OnMonsters) {
  // One roll against a fifth of the spell resistance; the rise is column 4
  // at multiplier 1, x 10 x the multiplier up to 10, x 100 above; the
  // armour class is held at 32000.
  struct Case {
    const char* what;
    int spell;
    float multiplier, ac, resistance, draw;
    float ac_after;
  };
  const Case cases[] = {
      {"spell 39 x 1", 39, 1, 10, 0, 0.5f, 14},
      {"spell 39 x 2", 39, 2, 10, 0, 0.5f, 90},
      {"spell 39 x 10", 39, 10, 10, 0, 0.5f, 410},
      {"spell 39 x 11", 39, 11, 10, 0, 0.5f, 4410},
      {"held at 32000", 39, 2, 31990, 0, 0.5f, 32000},
      {"spell 35 x 1", 35, 1, 10, 0, 0.5f, 12},
      {"resistance 100 resists a fifth of the time", 39, 1, 10, 100, 0.19f, 10},
      {"and fails above", 39, 1, 10, 100, 0.21f, 14},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    m.group(0, "ORC", 1, 10, 1, 0, c.resistance);
    m.monster(0, 0, ems::monster_current_ac) = c.ac;
    m.script({c.draw});
    m.member_cast(c.spell, 1, 0, c.multiplier);
    EXPECT_EQ(m.draws(), 1) << c.what;
    EXPECT_EQ(m.monster(0, 0, ems::monster_current_ac), c.ac_after) << c.what;
    EXPECT_EQ(m.results(), Rows{c.ac_after == c.ac ? "10,24,5:ORC は呪文に抵抗した" : "10,24,5:ORC はＡＣを上昇させられた"})
        << c.what;
  }
}

TEST(MagicArmourClass, OnMembers) {
  // A monster's cast: one roll against a quarter of the resistance; column
  // 4 times the caster's multiplier (by level, or the copy's points), held
  // at 10000. Members of any status are taken.
  struct Case {
    const char* what;
    float level, ac, bonus, status, draw;
    float mirror_points;  // below 0: not the mirror fight
    float ac_after;
  };
  const Case cases[] = {
      {"level 100: 6 times 4", 100, 5, 0, 1, 0.5f, -1, 29},
      {"held at 10000", 100, 9990, 0, 1, 0.5f, -1, 10000},
      {"a dead member is taken", 1, 5, 0, 20000, 0.5f, -1, 9},
      {"a copy casts with its points", 5000, 5, 0, 1, 0.5f, 37, 153},
      {"resistance 95 against RND x 400", 1, 5, 95, 1, 0.23f, -1, 5},
      {"and fails above", 1, 5, 95, 1, 0.24f, -1, 9},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    g.party_table[pt::party_size] = 1;
    g.field(0, fld::status_code) = c.status;
    m.record(1, mr::member_ac) = c.ac;
    m.record(1, mr::spell_resist_bonus) = c.bonus;
    m.group(2, "IMP", 1, 10, c.level);
    if (c.mirror_points >= 0) {
      g.game_state[gs::mirror_fight] = 1;
      g.game_state[gs::mirror_member(2)] = 1;
      g.field(1, fld::max_spell_points(1, 4)) = 100;
      g.enemy_group_mp(2, 1, 3) = c.mirror_points;
    }
    m.script({c.draw});
    m.monster_cast(39, 2);
    EXPECT_EQ(m.draws(), 1) << c.what;
    EXPECT_EQ(m.record(1, mr::member_ac), c.ac_after) << c.what;
    EXPECT_EQ(m.results(),
              Rows{c.ac_after == c.ac ? "10,24,3:ALICE は呪文に抵抗した" : "10,24,3:ALICE はＡＣを上昇させられた"})
        << c.what;
  }
}

TEST(MagicResistance, FourCastsReachEighty) {
  // No roll; every member gets the line, the dead one included, and 20
  // more while below 80; the member gone mad is passed over.
  MagicFixture m;
  Game& g = m.g;
  m.party_of_six();
  m.mad(4);
  g.field(2, fld::status_code) = 20000;
  m.script({});
  for (int cast = 1; cast <= 5; ++cast) {
    m.pauses.clear();
    m.member_cast(57, 0, 0);
    EXPECT_EQ(m.results(), (Rows{"10,24,5:ALICE は呪文への抵抗力が増した", "10,24,5:BORIS は呪文への抵抗力が増した",
                                 "10,24,5:M2 は呪文への抵抗力が増した", "10,24,5:M4 は呪文への抵抗力が増した",
                                 "10,24,5:M5 は呪文への抵抗力が増した"}))
        << cast;
    const float bonus = cast < 4 ? 20.0f * static_cast<float>(cast) : 80.0f;
    for (int p : {1, 2, 3, 5, 6}) EXPECT_EQ(m.record(p, mr::spell_resist_bonus), bonus) << cast << " " << p;
    EXPECT_EQ(m.record(4, mr::spell_resist_bonus), 0) << cast;
  }
  EXPECT_EQ(m.draws(), 0);
}

TEST(MagicStatusAndProtection, TheMemberGoneMadIsPassedOverByTheMonstersSpells) {
  // Party of six, position 4 gone mad: a monster's armour class rise takes
  // the five others, one roll each.
  MagicFixture m;
  m.party_of_six();
  m.mad(4);
  for (int p = 1; p <= 6; ++p) m.record(p, mr::member_ac) = 10;
  m.group(0, "IMP", 1, 10);
  m.script(std::vector<float>(5, 0.5f));
  m.monster_cast(35, 0);
  EXPECT_EQ(m.draws(), 5);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(m.record(p, mr::member_ac), p == 4 ? 10 : 12) << p;
}

TEST(MagicSchool, OutsideCombatOnlyTheCastLine) {
  // Every magic spell of effect type below 14 but 11 shows its cast line
  // outside combat and nothing else.
  for (int spell : {31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 47, 48, 49, 52, 54, 56, 57, 60}) {
    MagicFixture m;
    Game& g = m.g;
    m.group(0, "ORC", 1, 10, 1, 9);
    m.script({});
    g.game_state[gs::spell_request] = static_cast<float>(spell);
    g.game_state[gs::spell_target] = 0;
    g.game_state[gs::spell_multiplier] = 1;
    SPL(g);
    EXPECT_EQ(m.draws(), 0) << spell;
    EXPECT_EQ(m.seen(), Rows{"14,24,5:ALICE は S" + std::to_string(spell) + " を唱えた"}) << spell;
    EXPECT_EQ(m.hp(0, 0), 10) << spell;
    EXPECT_EQ(m.record(1, mr::spell_resist_bonus), 0) << spell;
  }
}

}  // namespace
}  // namespace kal::testing
