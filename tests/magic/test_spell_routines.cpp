// The routines every spell effect shares: a member's spell resistance, the
// two escape margins, the bookkeeping of a monster slain by a spell and the
// HP figure of the combat panel.
#include <string>
#include <vector>

#include "combat/fight.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

// Amulets whose spell resistance is 50 and 20 (unequipped in the tests).
constexpr float resist_50 = 9880, resist_20 = 3880;

// Items sum to at most 80. An able member's bonus is then added, up to 95. A status of 1 or 1001
// counts as able, while 11 and 101 get no bonus.
TEST(PartySpellResistance, ItemsCappedAt80ThenTheBonusOfAnAbleMemberUpTo95) {
  struct Case {
    const char* what;
    std::vector<float> items;  // slots 1..
    float status, bonus;
    int resistance;
  };
  const Case cases[] = {
      {"two items of 50: 80", {resist_50, resist_50}, 1, 0, 80},
      {"able, bonus 20: 95", {resist_50, resist_50}, 1, 20, 95},
      {"poisoned and able, bonus 10: 90", {resist_50, resist_50}, 1001, 10, 90},
      {"asleep: the items only", {resist_50, resist_50}, 11, 20, 80},
      {"no items, bonus 40, able", {}, 1, 40, 40},
      {"no items, bonus 40, paralysed", {}, 101, 40, 0},
      {"items in slots 5 and 8 count", {0, 0, 0, 0, resist_20, 0, 0, resist_20}, 1, 0, 40},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    // ICAL is run on the amulet code first, checking that its resistance attribute modulo 1000 is
    // 50 before the cases depend on it.
    g.game_state[gs::item_code] = resist_50;
    ICAL(g);
    ASSERT_EQ(MOD(g.item_props[ip::attribute_resist_code], 1000), 50);
    // Item k of the case goes into slot k + 1 of member 1; slots not listed stay as the fixture
    // left them.
    for (std::size_t k = 0; k < c.items.size(); ++k) g.field(1, fld::item_slot(static_cast<int>(k) + 1)) = c.items[k];
    g.field(1, fld::status_code) = c.status;
    m.record(2, mr::spell_resist_bonus) = c.bonus;
    SpellCast cast;
    cast.effect_index = 2;
    party_spell_resistance(g, cast);
    EXPECT_EQ(cast.member_resistance, c.resistance) << c.what;
    // item_code is left holding slot 8's item.
    EXPECT_EQ(g.game_state[gs::item_code], g.field(1, fld::item_slot(8))) << c.what;
  }
}

TEST(ResistMargins, MonsterAndMember) {
  struct Case {
    const char* what;
    bool of_monster;
    float level, floor, agility_field;
    int margin;
  };
  // Monster: level 1250 against floor 3 gives 21, and floor 1005 is read modulo 1000 as 5, giving
  // 19. Member: 敏捷 comes from field 1114 as 14 and from field 8 as 8, and the margin is held at 0
  // or above.
  const Case cases[] = {
      {"level 1250 against recorded floor 3", true, 1250, 3, 0, 21},
      {"level 99 is always 0", true, 99, 1, 0, 0},
      {"recorded floor 1005 counts as 5", true, 1250, 1005, 0, 19},
      {"floor 1, 敏捷 14 in field 1114, level 350", false, 350, 1, 1114, 5},
      {"敏捷 8, level 1000: never below 0", false, 1000, 1, 8, 0},
      {"recorded floor 1005 counts as 5 for the member", false, 350, 1005, 10, 21},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    SpellCast cast;
    if (c.of_monster) {
      g.field(1, fld::character_left_floor) = c.floor;
      g.enemy_group_record(2, egr::monster_level) = c.level;
      cast.cast_caster = 1;
      cast.effect_index = 2;
      monster_resist_margin(g, cast);
    } else {
      // Both branches set the same floor field. Only the member margin also reads attribute 4 and
      // takes its level from group 3, not group 2.
      g.field(1, fld::character_left_floor) = c.floor;
      g.field(1, fld::attribute(4)) = c.agility_field;
      g.enemy_group_record(3, egr::monster_level) = c.level;
      cast.cast_caster = 3;
      cast.effect_index = 2;
      member_resist_margin(g, cast);
    }
    EXPECT_EQ(cast.resist_margin, c.margin) << c.what;
  }
}

TEST(CountSlainMonster, KillsExperienceStartLevelAndCount) {
  struct Case {
    const char* what;
    double kills;
    float count;
    double kills_after;
    float count_after;
  };
  // Kills rise by one but stop at twelve nines. A group count of 0 is not lowered further, though
  // the kill is still booked.
  const Case cases[] = {
      {"one more kill", 7, 3, 8, 2},
      {"kills stay at twelve nines", 999999999999.0, 3, 999999999999.0, 2},
      {"a group counted 0 stays 0, the kill is booked", 7, 0, 8, 0},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    Fight fight;
    fight.enemy_group_start_level[2] = 4;
    g.character_wide(1, wide::char_kills) = c.kills;
    g.enemy_group_count[2] = c.count;
    // 1 + 10000 x 2000: a single would round the pool to 20 000 000.
    g.enemy_group_record(2, egr::monster_exp_low) = 1;
    g.enemy_group_record(2, egr::monster_exp_high) = 2000;
    g.adventure_totals[adv::fight_experience_pool] = 0;
    SpellCast cast;
    cast.fight = &fight;
    cast.cast_caster = 1;
    cast.effect_index = 2;
    count_slain_monster(g, cast);
    EXPECT_EQ(g.character_wide(1, wide::char_kills), c.kills_after) << c.what;
    // The pool receives exp_low + 10000 × exp_high = 1 + 20,000,000 = 20,000,001 in every case. It
    // does not depend on kills or count.
    EXPECT_EQ(g.adventure_totals[adv::fight_experience_pool], 20000001.0) << c.what;
    // The group's start level goes from 4 to 5 with each slain monster.
    EXPECT_EQ(fight.enemy_group_start_level[2], 5) << c.what;
    EXPECT_EQ(g.enemy_group_count[2], c.count_after) << c.what;
  }
}

TEST(RefreshMemberHp, OnlyFromRequest100) {
  // Requests 99 and 14 fall below 100 and must leave the nine cells at column 45 of row 19 blank.
  // Requests 100 and 225 show the HP right-aligned.
  for (float request : {99.0f, 100.0f, 225.0f, 14.0f}) {
    SpellFixture m;
    Game& g = m.g;
    g.character_wide(1, wide::char_hp) = 1234;
    g.game_state[gs::spell_request] = request;
    SpellCast cast;
    cast.effect_index = 2;
    refresh_member_hp(g, cast);
    const std::string shown = m.text(45, 19, 9);
    EXPECT_EQ(shown, request >= 100 ? "     1234" : "         ") << request;
    if (request >= 100) {
      // Cell 53 is the last of the nine, where the HP's final digit lands.
      EXPECT_EQ(g.rt.text().cell(53, 19).colour, 6);
    }
  }
}

TEST(ResistedReports, NameAndLine) {
  SpellFixture m;
  Game& g = m.g;
  g.enemy_group_names(2, 1) = "BONES";
  g.enemy_group_unidentified[2] = 1;
  SpellCast cast;
  cast.effect_index = 2;
  g.game_state[gs::spell_request] = 125;
  // Each report is made on a freshly cleared spell line. Only the member report pauses, with
  // BORIS's resisted line.
  clear_spell_line(g);
  report_monster_resisted(g, cast);
  EXPECT_TRUE(m.pauses.empty());
  clear_spell_line(g);
  report_member_resisted(g, cast);
  ASSERT_EQ(m.pauses.size(), 1u);
  EXPECT_EQ(m.pauses[0], std::vector<std::string>{"10,24,5:BORIS は呪文に抵抗した"});
}

}  // namespace
}  // namespace kal::testing
