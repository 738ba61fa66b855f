// The holy status spells: paralysis, death and silence cast by a member on
// monsters and by a monster on the party (the odds at the margins' ends, the
// rolls a resisting target stops, the messages and what each strikes), the
// member gone mad whom death and silence pass over, the death spell against
// copies, and the lowering of spell resistance.
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "rules/combat_values.hpp"
#include "rules/monster_records.hpp"
#include "state/encodings.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr int hold = 9, slay = 22, mute = 6, weaken = 30;

struct StatusCast : SpellFixture {
  Fight f;

  StatusCast() {
    g.spell_names[hold] = SJ("HOLD");
    g.spell_names[slay] = SJ("SLAY");
    g.spell_names[mute] = SJ("MUTE");
    g.spell_names[weaken] = SJ("WEAKEN");
    for (int grp = 0; grp < 4; ++grp) g.enemy_group_unidentified[grp] = 0;
    g.enemy_group_names(0, 0) = "ORC";
    g.enemy_group_names(1, 0) = "IMP";
    // Three orcs of 10 HP in group 0; levels 0 and no resistance anywhere.
    for (int m = 0; m < 3; ++m) monster(0, m, ems::monster_hp) = 10;
    g.enemy_group_count[0] = 3;
    g.game_state[gs::mad_member] = 0;
  }
  float& monster(int grp, int m, int field) { return g.enemy_monster_state(grp, m, field); }
  // ALICE (roster slot 0) at group x 10 + monster, in combat.
  void member_cast(int spell, int target) { cast(spell, 0, target, 1); }
  // Monster 0 of group 1 at party position `target` (0: the whole party).
  void monster_cast(int spell, int target) {
    g.game_state[gs::spell_request] = static_cast<float>(spell + 200);
    g.game_state[gs::spell_target] = static_cast<float>(100 + target);
    SPL(g, &f);
  }
  // What the pauses after the cast line's showed.
  Rows after_cast_line() const {
    const Rows s = seen();
    return s.empty() ? s : Rows(s.begin() + 1, s.end());
  }
};

TEST(StatusOnMonsters, OddsRollsAndEffects) {
  // One orc at target 02. A roll that resists ends the rolls; the paralysis
  // proof test draws its RND x 20 whenever it is reached.
  struct Case {
    const char* what;
    int spell;
    float level, resistance, proof;  // the group's level, the orc's resistance, field 21
    std::vector<float> draws;
    bool struck;
  };
  const Case cases[] = {
      // At v = 0 paralysis works 75 in 100, death 57, silence 80.
      {"paralysis v 0, roll 25", hold, 0, 0, 0, {0.5f, 0.5f, 0.255f}, true},
      {"paralysis v 0, roll 24", hold, 0, 0, 0, {0.5f, 0.5f, 0.245f}, false},
      {"death v 0, roll 43", slay, 0, 0, 0, {0.5f, 0.435f}, true},
      {"death v 0, roll 42", slay, 0, 0, 0, {0.5f, 0.425f}, false},
      {"silence v 0, roll 20", mute, 0, 0, 0, {0.5f, 0.205f}, true},
      {"silence v 0, roll 19", mute, 0, 0, 0, {0.5f, 0.195f}, false},
      // v held at its cap (level 5000 gives 100): 25, 5 and 60 in 100.
      {"paralysis at the cap, roll 75", hold, 5000, 0, 0, {0.5f, 0.5f, 0.755f}, true},
      {"paralysis at the cap, roll 74", hold, 5000, 0, 0, {0.5f, 0.5f, 0.745f}, false},
      {"death at the cap, roll 95", slay, 5000, 0, 0, {0.5f, 0.955f}, true},
      {"death at the cap, roll 94", slay, 5000, 0, 0, {0.5f, 0.945f}, false},
      {"silence at the cap, roll 40", mute, 5000, 0, 0, {0.5f, 0.405f}, true},
      {"silence at the cap, roll 39", mute, 5000, 0, 0, {0.5f, 0.395f}, false},
      // Its own resistance resists first, and alone.
      {"resistance 30, roll 29: no more rolls", hold, 0, 30, 0, {0.295f}, false},
      {"death, resistance 30, roll 29", slay, 0, 30, 0, {0.295f}, false},
      {"resistance 30, roll 30", slay, 0, 30, 0, {0.305f, 0.99f}, true},
      // The paralysis-proof group: held only when RND x 20 is at most 1.
      {"proof, RND x 20 just above 1", hold, 0, 0, 10000, {0.5f, 0.0501f}, false},
      {"proof, RND x 20 just below 1, the level roll fails", hold, 0, 0, 10000, {0.5f, 0.0499f, 0.99f}, true},
      {"proof, RND x 20 just below 1, the level roll holds", hold, 0, 0, 10000, {0.5f, 0.0499f, 0.1f}, false},
      {"no flag: RND x 20 drawn all the same", hold, 0, 0, 9999, {0.5f, 0.99f, 0.99f}, true},
  };
  for (const Case& c : cases) {
    StatusCast m;
    Game& g = m.g;
    g.enemy_group_record(0, egr::monster_level) = c.level;
    g.enemy_group_record(0, egr::sleep_resistance) = c.proof;
    m.monster(0, 2, ems::monster_spell_resistance) = c.resistance;
    m.monster(0, 2, ems::monster_seals) = 1230;
    g.game_state[gs::spell_target] = 2;
    m.script(c.draws);
    // Spells of scope 2 at group 0 all the same: only orc 2 can be struck.
    m.monster(0, 0, ems::monster_hp) = 0;
    m.monster(0, 1, ems::monster_hp) = 0;
    m.member_cast(c.spell, 2);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    const char* struck = c.spell == hold ? "ORC は麻痺してしまった" : c.spell == slay ? "ORC は倒れた" : "ORC は呪文を封じられた";
    const std::string line = std::string("10,24,5:") + (c.struck ? struck : "ORC は呪文に抵抗した");
    const Rows rows = m.after_cast_line();
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_NE(rows[0].find(line), std::string::npos) << c.what << ": " << rows[0];
    EXPECT_EQ(m.monster(0, 2, ems::monster_condition), c.struck && c.spell == hold ? 1 : 0) << c.what;
    EXPECT_EQ(m.monster(0, 2, ems::monster_hp), c.struck && c.spell == slay ? 0 : 10) << c.what;
    EXPECT_EQ(m.monster(0, 2, ems::monster_seals), c.struck && c.spell == mute ? 1231 : 1230) << c.what;
    EXPECT_EQ(g.enemy_group_count[0], c.struck && c.spell == slay ? 2 : 3) << c.what;
    EXPECT_EQ(g.character_wide(0, wide::char_kills), c.struck && c.spell == slay ? 1 : 0) << c.what;
  }
}

TEST(StatusOnMonsters, EachLivingMonsterOfTheGroupRollsAndShowsItsLine) {
  // HOLD at a group of three with one at 0 HP: two monsters, two rolls of
  // three draws, two messages; the monster of another group untouched.
  StatusCast m;
  Game& g = m.g;
  m.monster(0, 1, ems::monster_hp) = 0;
  m.monster(1, 0, ems::monster_hp) = 10;
  m.script({0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.1f});
  m.member_cast(hold, 1);
  EXPECT_EQ(m.draws(), 6);
  EXPECT_EQ(m.after_cast_line(),
            (Rows{"8,24,5:ALICE は HOLD を唱えた | 10,24,5:ORC は麻痺してしまった",
                  "8,24,5:ALICE は HOLD を唱えた | 10,24,5:ORC は呪文に抵抗した"}));
  EXPECT_EQ(m.monster(0, 0, ems::monster_condition), 1);
  EXPECT_EQ(m.monster(0, 1, ems::monster_condition), 0);
  EXPECT_EQ(m.monster(0, 2, ems::monster_condition), 0);
  EXPECT_EQ(m.monster(1, 0, ems::monster_condition), 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 109);
}

TEST(StatusOnMonsters, DeathClearsTheMessageAreaAfterEachPause) {
  StatusCast m;
  m.script({0.5f, 0.99f});
  m.member_cast(slay, 0);
  EXPECT_EQ(m.draws(), 2);
  // The slain orc's line, then the area blanked before the cast ends.
  for (int row = 8; row <= 14; ++row) EXPECT_EQ(m.text(9, row, 70), std::string(70, ' ')) << row;
  EXPECT_EQ(m.monster(0, 0, ems::monster_hp), 0);
  EXPECT_EQ(m.monster(0, 1, ems::monster_hp), 10);
}

TEST(StatusSpells, DeathHasNoHoldOverCopies) {
  // In the mirror fight the death spell ends before any draw, from either
  // side; the other status spells still roll.
  for (bool by_monster : {false, true}) {
    StatusCast m;
    m.g.game_state[gs::mirror_fight] = 1;
    m.script({});
    if (by_monster) {
      m.monster_cast(slay, 2);
    } else {
      m.member_cast(slay, 0);
    }
    EXPECT_EQ(m.draws(), 0) << by_monster;
    EXPECT_EQ(m.after_cast_line(), Rows{}) << by_monster;
    EXPECT_EQ(m.monster(0, 0, ems::monster_hp), 10);
    EXPECT_EQ(m.status(1), 1);
  }
  StatusCast m;
  m.g.game_state[gs::mirror_fight] = 1;
  m.script({0.5f, 0.99f, 0.5f, 0.99f, 0.5f, 0.99f});
  m.member_cast(mute, 0);
  EXPECT_EQ(m.draws(), 2 * 3);
  EXPECT_EQ(m.monster(0, 2, ems::monster_seals), 1);
}

TEST(StatusOnMembers, OddsRollsAndEffects) {
  // IMP casts at BORIS (position 2; HOLD and MUTE reach the whole party, but
  // ALICE is dead). His resistance rolls first, then his margin against the
  // group's level.
  struct Case {
    const char* what;
    int spell;
    float floor, bonus, status;  // BORIS's recorded floor, spell_resist_bonus, status
    std::vector<float> draws;
    bool struck;
    float status_after;
  };
  const Case cases[] = {
      // w = 0: paralysis works 70 in 100, death 60, silence 70.
      {"paralysis w 0, roll 30", hold, 0, 0, 1, {0.5f, 0.305f}, true, 101},
      {"paralysis w 0, roll 29", hold, 0, 0, 1, {0.5f, 0.295f}, false, 1},
      {"death w 0, roll 40", slay, 0, 0, 1, {0.5f, 0.405f}, true, 20000},
      {"death w 0, roll 39", slay, 0, 0, 1, {0.5f, 0.395f}, false, 1},
      {"silence w 0, roll 30", mute, 0, 0, 1, {0.5f, 0.305f}, true, 1},
      {"silence w 0, roll 29", mute, 0, 0, 1, {0.5f, 0.295f}, false, 1},
      // w at its cap (floor 100 gives 580): 10, 10 and 30 in 100.
      {"paralysis at the cap, roll 90", hold, 100, 0, 1, {0.5f, 0.905f}, true, 101},
      {"paralysis at the cap, roll 89", hold, 100, 0, 1, {0.5f, 0.895f}, false, 1},
      {"death at the cap, roll 90", slay, 100, 0, 1, {0.5f, 0.905f}, true, 20000},
      {"death at the cap, roll 89", slay, 100, 0, 1, {0.5f, 0.895f}, false, 1},
      {"silence at the cap, roll 70", mute, 100, 0, 1, {0.5f, 0.705f}, true, 1},
      {"silence at the cap, roll 69", mute, 100, 0, 1, {0.5f, 0.695f}, false, 1},
      // His own resistance: a roll that resists ends the rolls.
      {"resistance 50, roll 49", slay, 0, 50, 1, {0.495f}, false, 1},
      {"resistance 50, roll 50", slay, 0, 50, 1, {0.505f, 0.99f}, true, 20000},
      {"asleep: no bonus", slay, 0, 50, 11, {0.0f, 0.99f}, true, 20000},
      // Paralysis sets the hundreds digit and keeps the others.
      {"poisoned 1001", hold, 0, 0, 1001, {0.5f, 0.99f}, true, 1101},
      {"asleep 11", hold, 0, 0, 11, {0.5f, 0.99f}, true, 111},
      {"paralysed 101", hold, 0, 0, 101, {0.5f, 0.99f}, true, 101},
      {"stoned 10000 is struck", hold, 0, 0, 10000, {0.5f, 0.99f}, true, 10100},
      {"18000 is struck", hold, 0, 0, 18000, {0.5f, 0.99f}, true, 18100},
      {"dead 20000 is passed over", hold, 0, 0, 20000, {}, false, 20000},
  };
  for (const Case& c : cases) {
    StatusCast m;
    Game& g = m.g;
    g.field(1, fld::character_left_floor) = c.floor;
    m.record(2, mr::spell_resist_bonus) = c.bonus;
    m.status(1) = c.status;
    m.status(0) = 20000;
    m.script(c.draws);
    m.monster_cast(c.spell, 2);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.status(1), c.status_after) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), c.struck && c.spell == slay ? 0 : 10) << c.what;
    EXPECT_EQ(m.record(2, mr::silence), c.struck && c.spell == mute ? 1 : 0) << c.what;
    EXPECT_EQ(m.status(0), 20000) << c.what;
    if (c.draws.empty()) {
      EXPECT_EQ(m.after_cast_line(), Rows{}) << c.what;
      continue;
    }
    const char* struck = c.spell == hold ? "BORIS は麻痺してしまった"
                         : c.spell == slay ? "BORIS は倒れた"
                                           : "BORIS は呪文を封じられた";
    EXPECT_EQ(m.after_cast_line(), Rows{std::string("8,19,3:IMP は ") + utf8_from_sjis(g.spell_names[c.spell]) +
                                        " を唱えた | 10,24,3:" + (c.struck ? struck : "BORIS は呪文に抵抗した")})
        << c.what;
  }
}

TEST(StatusOnMembers, TheMemberGoneMadEscapesDeathAndSilenceButNotParalysis) {
  // ALICE, BORIS and M2, who went mad at position 3; the clean-up has since
  // moved him to position 1. He is followed by his roster slot: mad_member
  // still says 3, yet the spells pass over position 1 and strike position 3.
  struct Case {
    int spell;
    long draws;
    float m2_status_after;
  };
  const Case cases[] = {{mute, 4, 1}, {hold, 6, 101}};
  for (const Case& c : cases) {
    StatusCast m;
    Game& g = m.g;
    m.join(2, 5);
    g.game_state[gs::mad_member] = 3;
    m.f.mad_member_slot = 2;
    g.party_table[pt::party_members(1)] = 3;  // M2
    g.party_table[pt::party_members(3)] = 1;  // ALICE
    m.script(std::vector<float>(static_cast<std::size_t>(c.draws), 0.99f));
    m.monster_cast(c.spell, 0);
    EXPECT_EQ(m.draws(), c.draws) << c.spell;
    EXPECT_EQ(m.status(2), c.m2_status_after) << c.spell;
    const float hit = c.spell == hold ? 101 : 1;
    EXPECT_EQ(m.status(0), hit) << c.spell;
    EXPECT_EQ(m.status(1), hit) << c.spell;
    EXPECT_EQ(m.record(3, mr::silence), c.spell == mute ? 1 : 0) << c.spell;
    EXPECT_EQ(m.record(1, mr::silence), 0) << c.spell;
  }
  // SLAY at the member gone mad himself: nothing is rolled, nobody dies, and
  // mad_member is left as it was.
  StatusCast m;
  m.join(2, 5);
  m.g.game_state[gs::mad_member] = 3;
  m.f.mad_member_slot = 2;
  m.script({});
  m.monster_cast(slay, 3);
  EXPECT_EQ(m.draws(), 0);
  EXPECT_EQ(m.status(2), 1);
  EXPECT_EQ(m.g.game_state[gs::mad_member], 3);
}

TEST(StatusOnMembers, DeathBeforeTheMemberGoneMadLeavesHimWhereHeIs) {
  // BORIS dies in front of M2 (mad at position 3): mad_member stays 3 and the
  // shift cell 0; the round end's clean-up moves the dead, and the slot
  // follows M2.
  StatusCast m;
  Game& g = m.g;
  m.join(2, 5);
  g.game_state[gs::mad_member] = 3;
  m.f.mad_member_slot = 2;
  m.script({0.5f, 0.99f});
  m.monster_cast(slay, 2);
  EXPECT_EQ(m.status(1), 20000);
  EXPECT_EQ(g.game_state[gs::mad_member], 3);
  EXPECT_EQ(g.game_state[gs::mad_member_shift], 0);
  EXPECT_EQ(m.after_cast_line(), (Rows{"8,19,3:IMP は SLAY を唱えた | 10,24,3:BORIS は倒れた"}));
}

TEST(StatusOnMembers, AMonsterGroupCastsHoldAtTheParty) {
  // IMP's turn in the round: its HOLD reaches both members; ALICE is held,
  // BORIS resists, and the panel shows every member's HP afterwards.
  StatusCast m;
  Game& g = m.g;
  m.f.acting_row = 2;
  m.f.acting_index = 0;
  m.f.party_x = 10;
  m.f.party_y = 10;
  m.monster(1, 0, ems::monster_spell) = hold;
  m.monster(1, 0, ems::holy_casts) = 10;
  m.script({0.5f, 0.99f, 0.5f, 0.1f});
  monster_casts_spell(g, m.f);
  EXPECT_EQ(m.draws(), 4);
  EXPECT_EQ(m.monster(1, 0, ems::holy_casts), 0);
  EXPECT_EQ(m.status(0), 101);
  EXPECT_EQ(m.status(1), 1);
  EXPECT_EQ(m.seen(), (Rows{"8,19,3:IMP は HOLD を唱えた", "8,19,3:IMP は HOLD を唱えた | 10,24,3:ALICE は麻痺してしまった",
                            "8,19,3:IMP は HOLD を唱えた | 10,24,3:BORIS は呪文に抵抗した"}));
  EXPECT_EQ(m.text(45, 18, 9), "       10");
  EXPECT_EQ(m.text(45, 19, 9), "       10");
}

TEST(ResistanceLowering, FortyFiveOffEveryMonsterOfTheGroupWithoutARoll) {
  StatusCast m;
  Game& g = m.g;
  const float before[] = {60, 30, 45};
  for (int i = 0; i < 3; ++i) m.monster(0, i, ems::monster_spell_resistance) = before[i];
  m.monster(1, 0, ems::monster_hp) = 10;
  m.monster(1, 0, ems::monster_spell_resistance) = 60;
  m.script({});
  m.member_cast(weaken, 0);
  EXPECT_EQ(m.draws(), 0);
  EXPECT_EQ(m.monster(0, 0, ems::monster_spell_resistance), 15);
  EXPECT_EQ(m.monster(0, 1, ems::monster_spell_resistance), 0);
  EXPECT_EQ(m.monster(0, 2, ems::monster_spell_resistance), 0);
  EXPECT_EQ(m.monster(1, 0, ems::monster_spell_resistance), 60);
  const std::string line = "8,24,5:ALICE は WEAKEN を唱えた | 10,24,5:ORC は呪文抵抗力を減らされた";
  EXPECT_EQ(m.after_cast_line(), (Rows{line, line, line}));
  EXPECT_EQ(g.game_state[gs::spell_request], 130);
}

}  // namespace
}  // namespace kal::testing

namespace kal::testing {
namespace {

TEST(StatusOnMembers, AGeneratedPriestPlansHoldAndCastsItOnItsTurn) {
  // Group 1 is monster 19 of the labyrinth's records, PRIEST, of holy level
  // 2; against a party without casters HOLD (9, holy level 2) scores best.
  // Its plan and its turn run as in a round, on the generator's own draws:
  // ALICE is held, BORIS (agility 50) resists.
  StatusCast m;
  Game& g = m.g;
  g.field(1, fld::attribute(4)) = 50;
  generate_monster_record(g, g.rng, 1, 19);
  ASSERT_EQ(digit(g.enemy_group_record(1, egr::attack_digits), 3), 2);
  g.enemy_group_count[1] = 1;
  m.monster(1, 0, ems::monster_hp) = 10;
  m.monster(1, 0, ems::monster_max_hp) = 10;
  set_monster_spell_slots(g, 1, 0, 2, ems::holy_casts);
  ASSERT_EQ(m.monster(1, 0, ems::holy_casts), 23);
  m.f.living_count = 2;
  m.f.party_x = 10;
  m.f.party_y = 10;
  monster_planning(g, m.f);
  EXPECT_EQ(m.monster(1, 0, ems::monster_spell), hold);
  m.f.acting_row = 2;
  m.f.acting_index = 0;
  monster_turn(g, m.f);
  EXPECT_EQ(m.monster(1, 0, ems::holy_casts), 13);  // one cast of level 2 spent
  EXPECT_EQ(m.seen(), (Rows{"8,19,3:PRIEST は HOLD を唱えた", "8,19,3:PRIEST は HOLD を唱えた | 10,24,3:ALICE は麻痺してしまった",
                            "8,19,3:PRIEST は HOLD を唱えた | 10,24,3:BORIS は呪文に抵抗した"}));
  EXPECT_EQ(m.status(0), 101);
  EXPECT_EQ(m.status(1), 1);
}

}  // namespace
}  // namespace kal::testing
