// The magic chain: every magic spell of effect type below 14 cast on each
// side it can strike, with the built spell table; the borrowed holy effects
// of types 10 and 11; type 12.
#include <string>
#include <vector>

#include "magic_school_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(MagicSchool, EverySpellOnEachSide) {
  // One monster ORC (level 1, 1000 HP, resistance 0) in group 0 and a party
  // of one (ALICE, 1000 HP); every draw 0.5. A die of s sides rolls
  // INT(s / 2) + 1; resistance 0 never resists, margin 0 lets every spell
  // hold at 0.5.
  struct Case {
    int spell;
    bool by_monster;
    long draws;
    const char* line;  // the first result
  };
  const Case cases[] = {
      {32, false, 2, "10,24,5:ORC は  5  のダメージ"},
      {37, false, 5, "10,24,5:ORC は  16  のダメージ"},
      {41, false, 7, "10,24,5:ORC は  24  のダメージ"},
      {40, false, 7, "10,24,5:ORC は  24  のダメージ"},
      {44, false, 9, "10,24,5:ORC は  40  のダメージ"},
      {38, false, 4, "10,24,5:ORC は  12  のダメージ"},
      {52, false, 11, "10,24,5:ORC は  70  のダメージ"},
      {56, false, 16, "10,24,5:ORC は  120  のダメージ"},
      {32, true, 2, "10,24,3:ALICE は  5  のダメージ"},
      {37, true, 5, "10,24,3:ALICE は  16  のダメージ"},
      {41, true, 7, "10,24,3:ALICE は  24  のダメージ"},
      {40, true, 7, "10,24,3:ALICE は  24  のダメージ"},
      {44, true, 9, "10,24,3:ALICE は  40  のダメージ"},
      {38, true, 4, "10,24,3:ALICE は  12  のダメージ"},
      {52, true, 11, "10,24,3:ALICE は  70  のダメージ"},
      {56, true, 16, "10,24,3:ALICE は  120  のダメージ"},
      {43, false, 0, "10,26,5:ORC は消滅した"},
      {48, false, 1, "10,24,5:ORC は呪文に抵抗した"},
      {60, false, 0, "10,26,5:ORC は消滅した"},
      {47, false, 2, "10,24,5:ORC は倒れた"},
      {31, false, 2, "10,24,5:ORC は眠ってしまった"},
      {31, true, 2, "10,24,3:ALICE は眠ってしまった"},
      {54, false, 2, "10,24,5:ORC は特殊能力を封じられた"},
      {35, false, 1, "10,24,5:ORC はＡＣを上昇させられた"},
      {39, false, 1, "10,24,5:ORC はＡＣを上昇させられた"},
      {45, false, 1, "10,24,5:ORC はＡＣを上昇させられた"},
      {35, true, 1, "10,24,3:ALICE はＡＣを上昇させられた"},
      {39, true, 1, "10,24,3:ALICE はＡＣを上昇させられた"},
      {45, true, 1, "10,24,3:ALICE はＡＣを上昇させられた"},
      {57, false, 0, "10,24,5:ALICE は呪文への抵抗力が増した"},
  };
  for (const Case& c : cases) {
    MagicFixture m;
    Game& g = m.g;
    g.party_table[pt::party_size] = 1;
    g.character_wide(0, wide::char_hp) = 1000;
    m.group(0, "ORC", 1, 1000);
    m.script(std::vector<float>(static_cast<std::size_t>(c.draws), 0.5f));
    if (c.by_monster) {
      m.monster_cast(c.spell, 0, 1);
    } else {
      m.member_cast(c.spell, 0, 0);
    }
    EXPECT_EQ(m.draws(), c.draws) << c.spell;
    const Rows seen = m.results();
    EXPECT_EQ(seen.empty() ? std::string() : seen.front(), c.line) << c.spell;
  }
}

TEST(MagicSchool, TypeTwelveDoesNothing) {
  MagicFixture m;
  Game& g = m.g;
  g.spell_table(39, spl::effect_type) = 12;
  m.group(0, "ORC", 1, 10);
  m.script({});
  m.member_cast(39, 1, 0);
  EXPECT_EQ(m.draws(), 0);
  EXPECT_EQ(m.results(), Rows{});
  EXPECT_EQ(m.monster(0, 0, ems::monster_current_ac), 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 139);
}

// Types 10 and 11 run the holy armour class and attribute effects: their
// tests wait for those effects.
TEST(MagicSchool, ArmourClassLoweredThroughTheHolyEffect) {
  // Spell 34 on one member (the caster aims at his own slot), spell 49 on
  // the whole party, the member gone mad and the dead included.
  MagicFixture m;
  Game& g = m.g;
  m.party_of_six();
  m.mad(4);
  g.field(1, fld::status_code) = 20000;
  for (int p = 1; p <= 6; ++p) m.record(p, mr::member_ac) = 10;
  m.script({});
  m.member_cast(34, 0, 0, 3);
  EXPECT_EQ(m.results(), Rows{"10,24,5:ALICE は AC が  6  低下した"});
  EXPECT_EQ(m.record(1, mr::member_ac), 4);
  EXPECT_EQ(m.record(2, mr::member_ac), 10);
  m.pauses.clear();
  m.member_cast(49, 0, 0);
  EXPECT_EQ(m.results().size(), 6u);
  for (int p = 2; p <= 6; ++p) EXPECT_EQ(m.record(p, mr::member_ac), 6) << p;
  EXPECT_EQ(m.draws(), 0);
}

TEST(MagicSchool, AgilityRaisedInAndOutsideCombat) {
  MagicFixture m;
  Game& g = m.g;
  m.party_of_six();
  m.mad(4);
  g.initiative_table(0, 3) = 20;
  m.script({});
  m.member_cast(55, 0, 0);
  EXPECT_EQ(m.results().size(), 6u);
  EXPECT_EQ(m.results().front(), "10,24,5:ALICE は 敏捷度が  5  だけ増加した");
  EXPECT_EQ(m.record(4, mr::attribute_modifier(4)), 5);
  EXPECT_EQ(m.record(4, mr::current_attribute(4)), 5);
  EXPECT_EQ(g.initiative_table(0, 3), 30);
  m.pauses.clear();
  g.game_state[gs::spell_request] = 55;
  g.game_state[gs::spell_target] = 0;
  SPL(g);
  EXPECT_EQ(m.results().front(), "14,24,5:ALICE は S55 を唱えた | 16,24,5:ALICE は 敏捷度が  5  だけ増加した");
  EXPECT_EQ(m.record(1, mr::attribute_modifier(4)), 10);
}

}  // namespace
}  // namespace kal::testing
