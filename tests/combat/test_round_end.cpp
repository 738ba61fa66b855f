// The round end: fallen monsters leave their groups, survivors regenerate,
// emptied groups leave the list (and repeat the regeneration when a gap is
// closed), the wake roll, the end of a disabled caster's effects, and the
// choice between the next round, defeat and victory.
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

constexpr int health = 1;
constexpr int luck = 6;

struct RoundEndTest : FightFixture {
  RoundEndTest() {
    for (int slot = 0; slot < 4; ++slot) empty_group(slot);
    remember_order();
  }
  void empty_group(int slot) {
    g.enemy_group_source[slot] = -1;
    g.enemy_group_count[slot] = 0;
    f.group_starting_slot[slot] = slot;
  }
  // Group `slot` of monster number `source` with monsters of the given HP
  // (maximum 100 each), counted as alive when their HP is above 0.
  void group(int slot, float source, std::vector<float> hps, float regeneration = 0) {
    g.enemy_group_source[slot] = source;
    int alive = 0;
    for (int m = 0; m < 9; ++m) {
      const float h = m < static_cast<int>(hps.size()) ? hps[static_cast<std::size_t>(m)] : 0;
      g.enemy_monster_state(slot, m, ems::monster_max_hp) = h == 0 ? 0 : 100;
      g.enemy_monster_state(slot, m, ems::monster_hp) = h;
      g.enemy_monster_agility(slot, m) = static_cast<float>(10 * slot + m);
      if (h > 0) ++alive;
    }
    g.enemy_group_count[slot] = static_cast<float>(alive);
    g.enemy_group_record(slot, egr::monster_regeneration) = regeneration;
    g.enemy_group_names(slot, 0) = "G" + std::to_string(slot);
    g.enemy_group_names(slot, 1) = "g" + std::to_string(slot);
  }
  void remember_order() {
    for (int c = 0; c < 8; ++c)
      g.saved_party_order[c] = c < party_size(g) ? g.party_table[pt::party_members(c + 1)] : 0;
  }
  float hp(int slot, int m) { return g.enemy_monster_state(slot, m, ems::monster_hp); }
  // One wake draw per member, nothing poisoned: two draws for the fixture's party.
  RoundOutcome end_round(std::vector<float> d = {0.99f, 0.99f}) {
    script(std::move(d));
    return combat_round_end(g, f);
  }
  Fight f;
};

TEST_F(RoundEndTest, DeadMonstersLeaveAndTheLivingMoveUp) {
  // Slots 0 and 1 dead, 2 alive (with its own condition and AC): it moves to
  // slot 0 with its whole state but keeps slot 0's agility.
  group(0, 7, {-4, 0, 30, 0, 12});
  g.enemy_group_count[0] = 2;
  g.enemy_monster_state(0, 2, ems::monster_condition) = 1;
  g.enemy_monster_state(0, 2, ems::monster_current_ac) = -3;
  g.enemy_monster_state(0, 4, ems::monster_spell) = 9;
  EXPECT_EQ(end_round(), RoundOutcome::next_round);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(hp(0, 0), 30);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_condition), 1);
  EXPECT_EQ(g.enemy_monster_state(0, 0, ems::monster_current_ac), -3);
  EXPECT_EQ(hp(0, 1), 12);
  EXPECT_EQ(g.enemy_monster_state(0, 1, ems::monster_spell), 9);
  for (int m = 2; m < 9; ++m)
    for (int k = 0; k < ems::field_count; ++k) EXPECT_EQ(g.enemy_monster_state(0, m, k), 0) << m << " " << k;
  for (int m = 0; m < 9; ++m) EXPECT_EQ(g.enemy_monster_agility(0, m), m) << m;
  EXPECT_EQ(g.enemy_group_count[0], 2);  // the round end does not count
}

TEST_F(RoundEndTest, RegenerationAndRemovalOfEmptyGroups) {
  // Every living monster regains 5 HP a pass, up to its maximum of 100.
  // The starting groups 0..3 have monster number `sources` (-1 none) and one
  // monster of HP `start` (0: the group was emptied this round); afterwards
  // slot k holds the group that started in slot `slots`[k] (-1 none), with
  // group_starting_slot `origins`[k] and HP `hps`[k].
  struct Case {
    const char* what;
    std::vector<float> sources, start;
    std::vector<int> slots, origins;
    std::vector<float> hps;
  };
  const Case cases[] = {
      {"regeneration capped at the maximum", {7, -1, -1, -1}, {98, 0, 0, 0}, {0, -1, -1, -1}, {0, -1, -1, -1},
       {100, 0, 0, 0}},
      {"group 0 emptied: the group now in slot 0 has not regenerated, slot 1's has", {7, 8, 9, -1},
       {0, 50, 50, 0}, {1, 2, -1, -1}, {1, 2, -1, -1}, {50, 55, 0, 0}},
      {"groups 1 and 2 emptied beside 0 and 3: group 0 regenerates twice, group 3 once", {7, 8, 9, 6},
       {50, 0, 0, 50}, {0, 3, -1, -1}, {0, 3, -1, -1}, {60, 55, 0, 0}},
      // A group of number 0 does not count as present behind a gap; the empty
      // slot keeps the starting slot of the group that left it.
      {"the same with group 3 of number 0: slot 1 stays empty for a round", {7, 8, 9, 0}, {50, 0, 0, 50},
       {0, -1, 3, -1}, {0, 2, 3, -1}, {55, 0, 55, 0}},
      {"group 3 emptied", {7, 8, 9, 6}, {50, 50, 50, 0}, {0, 1, 2, -1}, {0, 1, 2, -1}, {55, 55, 55, 0}},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 4; ++slot) {
      group(slot, c.sources[slot], {c.start[slot]}, 5);
      f.group_starting_slot[slot] = c.sources[slot] < 0 ? -1 : slot;
    }
    EXPECT_EQ(end_round(), RoundOutcome::next_round) << c.what;
    EXPECT_EQ(draws(), 2) << c.what;
    for (int slot = 0; slot < 4; ++slot) {
      const int start = c.slots[slot];
      const std::string at = std::string(c.what) + ", slot " + std::to_string(slot);
      EXPECT_EQ(f.group_starting_slot[slot], c.origins[slot]) << at;
      EXPECT_EQ(g.enemy_group_source[slot], start < 0 ? -1 : c.sources[start]) << at;
      EXPECT_EQ(g.enemy_group_count[slot], start < 0 ? 0 : 1) << at;
      EXPECT_EQ(hp(slot, 0), c.hps[slot]) << at;
      if (start < 0) continue;
      EXPECT_EQ(g.enemy_group_names(slot, 0), "G" + std::to_string(start)) << at;
      EXPECT_EQ(g.enemy_monster_agility(slot, 0), 10 * start) << at;
    }
  }
}

TEST_F(RoundEndTest, TheRemovedLastSlotKeepsItsNamesAndRecord) {
  group(0, 7, {50});
  group(3, 6, {0}, 5);
  g.enemy_group_unidentified[3] = 1;
  g.enemy_group_mp(3, 1, 4) = 3;
  g.enemy_group_record(3, egr::monster_level) = 40;
  end_round();
  EXPECT_EQ(g.enemy_group_source[3], -1);
  EXPECT_EQ(g.enemy_group_unidentified[3], 0);
  EXPECT_EQ(f.group_starting_slot[3], -1);
  EXPECT_EQ(g.enemy_group_mp(3, 1, 4), 0);
  EXPECT_EQ(g.enemy_group_names(3, 0), "G3");
  EXPECT_EQ(g.enemy_group_names(3, 1), "g3");
  EXPECT_EQ(g.enemy_group_record(3, egr::monster_level), 40);
  EXPECT_EQ(g.enemy_group_record(3, egr::monster_regeneration), 5);
}

TEST_F(RoundEndTest, ACopyKeepsItsMemberWhenItsGroupMovesDown) {
  // The mirror fight: group 0 copies ALICE (roster slot 0), group 1 BORIS
  // (roster slot 1) with his spell points. Group 0 wiped: BORIS's copy moves
  // to slot 0 and still names roster slot 1.
  g.game_state[gs::mirror_fight] = 1;
  group(0, 1, {0});
  group(1, 2, {40});
  g.game_state[gs::mirror_member(0)] = 0;
  g.game_state[gs::mirror_member(1)] = 1;
  g.enemy_group_mp(1, 0, 2) = 6;
  g.enemy_group_unidentified[1] = 1;
  EXPECT_EQ(end_round(), RoundOutcome::next_round);
  EXPECT_EQ(g.enemy_group_source[0], 2);
  EXPECT_EQ(g.game_state[gs::mirror_member(0)], 1);
  EXPECT_EQ(g.enemy_group_mp(0, 0, 2), 6);
  EXPECT_EQ(g.enemy_group_unidentified[0], 1);
  EXPECT_EQ(f.group_starting_slot[0], 1);
}

TEST_F(RoundEndTest, WakeRollOnePerMemberBeforeThePoisonDraws) {
  // 3 x health + luck > RND x 120 with the current values: health 9 and
  // luck 3 give 30, so 0.25 (30) keeps the member asleep and 0.2 (24)
  // wakes him. The tens digit 1 is what wakes.
  struct Case {
    float status;
    float draw;
    float after;
  };
  const Case cases[] = {
      {11, 0.2f, 1},         {1011, 0.2f, 1001},    {111, 0.2f, 101}, {10011, 0.2f, 10001},
      {11, 0.25f, 11},       {1, 0.2f, 1},          {21, 0.2f, 21},   {1111, 0.2f, 1101},
  };
  for (const Case& c : cases) {
    party({5, 5});
    remember_order();
    group(0, 7, {50});
    status(0) = c.status;
    for (int p = 1; p <= 2; ++p) {
      record(p, mr::current_attribute(health)) = 9;
      record(p, mr::current_attribute(luck)) = 3;
    }
    // ALICE's wake draw, BORIS's, then CCHEC's poison draw for ALICE when
    // she is poisoned.
    const bool poisoned = MOD(INT(c.status / 1000), 10) == 1;
    std::vector<float> d = {c.draw, 0.99f};
    if (poisoned) d.push_back(0.5f);
    end_round(d);
    EXPECT_EQ(status(0), c.after) << c.status;
    EXPECT_EQ(draws(), poisoned ? 3 : 2) << c.status;
  }
}

TEST_F(RoundEndTest, EffectsOfCastersWhoCannotActEnd) {
  // ALICE (roster slot 0) and BORIS (slot 1); BORIS cast the three effects
  // (slot 1 x 1000 + amount). Only 1 and 1001 count as able.
  struct Case {
    const char* what;
    float boris;
    bool ends;
  };
  const Case cases[] = {
      {"able", 1, false},
      {"poisoned but able", 1001, false},
      {"asleep", 11, true},
      {"asleep and poisoned", 1011, true},
      {"paralysed", 101, true},
      {"lost this round: out of the party first, so his effects stay", 30000, false},
  };
  for (const Case& c : cases) {
    party({5, 5});
    remember_order();
    group(0, 7, {50});
    status(1) = c.boris;
    g.party_table[pt::light_effect] = 1030;
    g.party_table[pt::protection_effect] = 1002;
    g.party_table[pt::identify_effect] = 1001;
    g.field(0, fld::ac_modifier) = -2;
    g.field(1, fld::ac_modifier) = -2;
    end_round({0.99f, 0.99f, 0.5f});  // with BORIS's poison draw when poisoned
    const float kept = c.ends ? 0.0f : 1.0f;
    EXPECT_EQ(g.party_table[pt::light_effect], kept * 1030) << c.what;
    EXPECT_EQ(g.party_table[pt::protection_effect], kept * 1002) << c.what;
    EXPECT_EQ(g.party_table[pt::identify_effect], kept * 1001) << c.what;
    EXPECT_EQ(g.field(0, fld::ac_modifier), c.ends ? 0 : -2) << c.what;
  }
}

TEST_F(RoundEndTest, AnEmptyEffectCellNamesRosterSlotZero) {
  // No protection at all, ALICE (roster slot 0) asleep: every member's
  // armour modifier is cleared all the same.
  group(0, 7, {50});
  status(0) = 11;
  g.field(0, fld::ac_modifier) = -2;
  g.field(1, fld::ac_modifier) = -3;
  end_round();
  EXPECT_EQ(g.field(0, fld::ac_modifier), 0);
  EXPECT_EQ(g.field(1, fld::ac_modifier), 0);
}

TEST_F(RoundEndTest, NextRoundDefeatOrVictory) {
  struct Case {
    const char* what;
    float alice, boris;
    std::vector<float> hps;  // group 0 of ALICE's copy, with this regeneration
    float regeneration;
    float count;  // group 0's count (the number of monsters alive by default)
    RoundOutcome outcome;
  };
  const Case cases[] = {
      {"a monster left", 1, 1, {20}, 0, -1, RoundOutcome::next_round},
      {"every monster fallen", 1, 1, {0, 0}, 0, -1, RoundOutcome::victory},
      {"sleepers at 11 are still standing", 11, 20000, {20}, 0, -1, RoundOutcome::next_round},
      {"a poisoned sleeper is not", 1011, 20000, {20}, 0, -1, RoundOutcome::defeat},
      {"paralysed and dead", 101, 20000, {20}, 0, -1, RoundOutcome::defeat},
      {"defeat before victory", 20000, 20000, {0}, 0, -1, RoundOutcome::defeat},
      // A negative regeneration takes a copy's last monster to 0: no monster
      // with HP above 0 is left although its group still counts one.
      {"a copy drained to 0 by its own regeneration", 1, 1, {3}, -3, -1, RoundOutcome::victory},
      {"a copy drained but alive", 1, 1, {4}, -3, -1, RoundOutcome::next_round},
      {"a counted group whose monsters all fell", 1, 1, {0}, 0, 1, RoundOutcome::victory},
  };
  for (const Case& c : cases) {
    party({5, 5});
    remember_order();
    status(0) = c.alice;
    status(1) = c.boris;
    if (c.boris >= 20000) g.character_wide(1, wide::char_hp) = 0;
    group(0, 1, c.hps, c.regeneration);
    if (c.count >= 0) g.enemy_group_count[0] = c.count;
    EXPECT_EQ(end_round({0.99f, 0.99f, 0.5f}), c.outcome) << c.what;  // a poison draw for 1011
  }
}

TEST_F(RoundEndTest, TheFightWithAMemberGoneMad) {
  // Party [ALICE, BORIS, CARL]; CARL (roster slot 2) went mad at position 3.
  struct Case {
    const char* what;
    float alice, boris, carl;
    RoundOutcome outcome;
  };
  const Case cases[] = {
      {"all standing", 1, 1, 1, RoundOutcome::next_round},
      {"only the mad one and ALICE", 1, 20000, 1, RoundOutcome::next_round},
      {"the mad one paralysed, ALICE alone able", 1, 20000, 101, RoundOutcome::defeat},
      {"the mad one alone able", 20000, 101, 1, RoundOutcome::defeat},
      // ALICE and BORIS killed: the order is now [CARL, ALICE, BORIS] and the
      // mad one is followed to position 1.
      {"ALICE and BORIS killed", 20000, 20000, 1, RoundOutcome::defeat},
  };
  for (const Case& c : cases) {
    party({5, 5, 5});
    remember_order();
    g.game_state[gs::mad_member] = 3;
    f.mad_member_slot = 2;
    status(0) = c.alice;
    status(1) = c.boris;
    status(2) = c.carl;
    group(0, 3, {20});
    EXPECT_EQ(end_round({0.99f, 0.99f, 0.99f}), c.outcome) << c.what;
    EXPECT_EQ(draws(), 3) << c.what;
  }
}

}  // namespace
}  // namespace kal::testing
