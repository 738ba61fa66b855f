// The holy cures and revivals: which condition each kind lifts and which it
// leaves, kind 7's HP, the revival roll on the roster's faith and health
// with its failure steps, the line blanked for every member in scope, and
// the lost members taken out of the party at the end of every cast.
#include <string>
#include <vector>

#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

// Field indices into the roster for the revival roll: health belongs to the member revived (roster
// slot 1), faith to the caster (roster slot 0).
constexpr int health = fld::attribute(1);
constexpr int faith = fld::attribute(3);

// The pauses after the cast line's.
Rows after_cast_line(const SpellFixture& m) {
  const Rows seen = m.seen();
  // With no pause at all, `seen` is returned unchanged, because `seen.begin() + 1` would run past
  // the end of an empty vector.
  return seen.empty() ? seen : Rows(seen.begin() + 1, seen.end());
}

TEST(CureSpells, EachKindLiftsItsConditionsOnly) {
  // Going by the cases, a status is 1 plus a digit per condition: 10 sleep, 100 paralysis, 1000
  // poison, 10000 stone. 20000 is dead and 25000 a soul; neither is touched here. For example,
  // spell 16 on 1011 lifts only the 1000 and leaves 11.
  struct Case {
    const char* what;
    int spell;
    float kind;  // 0: the built spell's column 4
    bool in_combat;
    float status, status_after;
    Rows rows;
  };
  // In combat the lines stand at rows 8 and 10, and BORIS's panel figure at row 19, column 52.
  // Outside combat they stand at rows 14 and 16 with no figure. An empty Rows means no pause came
  // after the cast line's.
  const Rows named_in_combat = {"8,24,5:ALICE は CAST を唱えた | 10,24,5:BORIS は回復した | 19,52,6:10"};
  const Rows named = {"14,24,5:ALICE は CAST を唱えた | 16,24,5:BORIS は回復した"};
  const Case cases[] = {
      {"spell 16 on a poisoned sleeper: he still sleeps", 16, 0, true, 1011, 11, named_in_combat},
      {"spell 16 on a stoned poisoned member", 16, 0, false, 11001, 10001, named},
      {"spell 16 on a member not poisoned: no line, no pause", 16, 0, true, 1, 1, {}},
      {"spell 11 on a stoned sleeper: the stone stays", 11, 0, false, 10011, 10001, named},
      {"spell 11: sleep and paralysis, poison stays", 11, 0, false, 11111, 11001, named},
      {"kind 2: paralysis only", 16, 2, false, 11111, 11011, named},
      {"kind 3 on a stoned, poisoned member", 16, 3, false, 11001, 1001, named},
      {"kind 4: sleep only", 16, 4, false, 11111, 11101, named},
      {"kind 4 on a member awake", 16, 4, false, 1101, 1101, {}},
      {"kind 6: everything", 16, 6, false, 11111, 1, named},
      {"the dead are passed over", 11, 0, false, 20000, 20000, {}},
      {"so are souls under kind 6", 16, 6, false, 25000, 25000, {}},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[c.spell] = SJ("CAST");
    // A kind above 0 overwrites the spell's value column, so spell 16 can be run as kinds 2, 3, 4
    // or 6.
    if (c.kind > 0) g.spell_table(c.spell, spl::value) = c.kind;
    m.status(1) = c.status;
    // No draws are scripted, and the draws() check below confirms that no cure consumes one.
    m.script({});
    // ALICE (roster slot 0) casts at BORIS, target 1. Her own status of 1 is checked afterwards to
    // show that only the target changes.
    m.cast(c.spell, 0, 1, 1, c.in_combat);
    EXPECT_EQ(m.draws(), 0) << c.what;
    EXPECT_EQ(m.status(1), c.status_after) << c.what;
    EXPECT_EQ(after_cast_line(m), c.rows) << c.what;
    EXPECT_EQ(m.status(0), 1) << c.what;
  }
}

TEST(CureSpells, FullRestorationLiftsEverythingAndRestoresUpTo10000PerMultiple) {
  struct Case {
    const char* what;
    float multiplier, status;
    double hp, max_hp, hp_after;
    float status_after;
    bool named;
  };
  // A multiplier of 2 restores at most 2 x 10000 = 20000 of the 25000 missing, while a multiplier
  // of 3 covers all 25000. A member already at full HP still gets his line.
  const Case cases[] = {
      {"x 3 of 25000 missing: all of it", 3, 1, 0, 25000, 25000, 1, true},
      {"x 2 of 25000 missing: 20000", 2, 1, 0, 25000, 20000, 1, true},
      {"a healthy member at full HP is still named", 1, 1, 10, 10, 10, 1, true},
      {"every condition up to stone", 1, 11111, 4, 10, 10, 1, true},
      {"the dead are passed over", 1, 20000, 0, 10, 0, 20000, false},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[24] = SJ("CAST");
    m.status(1) = c.status;
    g.character_wide(1, wide::char_hp) = c.hp;
    g.character_wide(1, wide::char_max_hp) = c.max_hp;
    m.cast(24, 0, 1, c.multiplier, false);
    EXPECT_EQ(g.character_wide(1, wide::char_hp), c.hp_after) << c.what;
    EXPECT_EQ(m.status(1), c.status_after) << c.what;
    // There is one pause for the cast line, plus one more only when the member is named. A dead
    // member yields the cast line's pause alone.
    EXPECT_EQ(m.pauses.size(), c.named ? 2u : 1u) << c.what;
  }
}

TEST(CureSpells, WholePartyRestoresOnlyTheStonedOfNormalStonedAndDead) {
  SpellFixture m;
  Game& g = m.g;
  g.spell_names[29] = SJ("CAST");
  // Roster slot 2 joins so that the whole-party cast meets one member who is normal, one stoned
  // and one dead.
  m.join(2, 5);
  m.status(1) = 10001;
  m.status(2) = 20000;
  m.script({});
  // Target 0 casts on the whole party: the stoned BORIS goes from 10001 to 1, while the dead slot
  // 2 keeps 20000 and gets no line.
  m.cast(29, 0, 0, 1);
  EXPECT_EQ(m.draws(), 0);
  EXPECT_EQ(m.status(0), 1);
  EXPECT_EQ(m.status(1), 1);
  EXPECT_EQ(m.status(2), 20000);
  EXPECT_EQ(after_cast_line(m), (Rows{"8,24,5:ALICE は CAST を唱えた | 10,24,5:BORIS は回復した | 19,52,6:10"}));
}

TEST(CureSpells, EveryMemberInScopeHasTheLineBlankedEvenWhenNothingChanges) {
  // Outside combat the spell's exit blanks row 16 only up to column 68; the
  // member's own blanking reaches column 73.
  struct Case {
    const char* what;
    int spell, target;
    bool blanked;
  };
  const Case cases[] = {
      {"a healthy target", 16, 1, true},
      {"a target not in the party", 16, 5, false},
      {"the whole party, all healthy", 29, 0, true},
      {"a revival of a living member", 21, 1, true},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    // MARK sits at columns 70..73, beyond the column 68 that the exit blanks. So the text survives
    // only if the member's own blanking never runs.
    g.rt.print_at(70, 16, "MARK");
    m.script({});
    m.cast(c.spell, 0, c.target, 1, false);
    EXPECT_EQ(m.text(70, 16, 4), c.blanked ? "    " : "MARK") << c.what;
    EXPECT_EQ(m.draws(), 0) << c.what;
  }
}

TEST(Revival, RollOnTheRostersFaithAndHealthAndOneStepPerFailure) {
  // BORIS (roster slot 1) is revived by ALICE outside combat; his health
  // in the member record is 40 with item bonuses, which the roll ignores.
  struct Case {
    const char* what;
    int spell;
    bool in_combat;
    float faith, health, status;
    std::vector<float> draws;
    float status_after;
    double hp_after;
    float health_after, current_after;
    Rows rows;
  };
  const Rows revived = {"14,24,5:ALICE は CAST を唱えた | 16,24,5:BORIS は回復した"};
  const Rows failed = {"14,24,5:ALICE は CAST を唱えた | 16,24,3:BORIS は復活に失敗した !"};
  // By these cases, kind 8 (spell 21) fails when the sum equals the roll and kind 9 (spell 28)
  // succeeds there: 2 x 10 + 15 = 35 fails for 21 yet revives for 28. A success gives HP 1 and
  // takes one from both health values. A failure turns the dead into a soul and leaves health as
  // it was.
  const Case cases[] = {
      {"kind 8: 2F + H = 35 against 35 fails", 21, false, 10, 15, 20000, {0.5f}, 25000, 0, 15, 40, failed},
      {"kind 9: the same roll succeeds", 28, false, 10, 15, 20000, {0.5f}, 1, 1, 14, 39, revived},
      {"kind 8 above the roll", 21, false, 10, 16, 20000, {0.5f}, 1, 1, 15, 39, revived},
      {"kind 9 below the roll: dead to soul", 28, false, 10, 14, 20000, {0.5f}, 25000, 0, 14, 40, failed},
      {"faith 1 always fails, yet draws", 21, false, 1, 60, 20000, {0}, 25000, 0, 60, 40, failed},
      {"so for kind 9", 28, false, 1, 60, 20000, {0}, 25000, 0, 60, 40, failed},
      {"faith 30 and health 10 always succeed", 21, false, 30, 10, 20000, {0.9999f}, 1, 1, 9, 39, revived},
      {"kind 9 revives a soul", 28, false, 30, 10, 25000, {0.9999f}, 1, 1, 9, 39, revived},
      {"kind 8 passes a soul by without a roll", 21, false, 30, 10, 25000, {}, 25000, 0, 10, 40, {}},
      {"health 1 stays 1", 28, false, 30, 1, 20000, {0}, 1, 1, 1, 40, revived},
      {"the item flags above faith and health are not counted", 21, false, 1310, 1115, 20000, {0.5f}, 25000, 0,
       1115, 40, failed},
      {"and the health under them drops by one", 21, false, 1310, 1116, 20000, {0.5f}, 1, 1, 1115, 39, revived},
      {"kind 8 in combat: nothing", 21, true, 30, 10, 20000, {}, 20000, 0, 10, 40, {}},
      {"kind 9 in combat: nothing", 28, true, 30, 10, 25000, {}, 25000, 0, 10, 40, {}},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[c.spell] = SJ("CAST");
    g.field(0, faith) = c.faith;
    g.field(1, health) = c.health;
    // The member record's current health (row 2, BORIS's position) is 40. The roll ignores it, yet
    // a success lowers it to 39.
    m.record(2, mr::current_attribute(1)) = 40;
    m.status(1) = c.status;
    g.character_wide(1, wide::char_hp) = 0;
    g.character_wide(1, wide::char_max_hp) = 30;
    m.script(c.draws);
    m.cast(c.spell, 0, 1, 1, c.in_combat);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(m.status(1), c.status_after) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), c.hp_after) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_max_hp), 30) << c.what;
    EXPECT_EQ(g.field(1, health), c.health_after) << c.what;
    EXPECT_EQ(m.record(2, mr::current_attribute(1)), c.current_after) << c.what;
    EXPECT_EQ(after_cast_line(m), c.rows) << c.what;
    // A failed revival leaves a soul, not a lost member, so the party keeps both members.
    EXPECT_EQ(g.party_table[pt::party_size], 2) << c.what;
  }
}

// A party A, S, B, C in roster slots 0..3 with distinct member records and
// the saved order 1, 2, 3, 4.
struct FourMembers : SpellFixture {
  FourMembers() {
    join(2, 5);
    join(3, 5);
    // Each record cell gets 100 x (row + 1) + field, so after a removal every value shows which
    // row it came from.
    for (int row = 0; row < max_party_size; ++row)
      for (int f = 0; f < mr::fields; ++f) g.member_record(row, f) = static_cast<float>(100 * (row + 1) + f);
    for (int p = 0; p < 4; ++p) g.saved_party_order[p] = static_cast<float>(p + 1);
  }
  // Reads position p's entry in the party table. Here the entries run 1..4 for positions 1..4, and
  // 0 once a position is emptied.
  float party(int p) const { return g.party_table[pt::party_members(p)]; }
};

TEST(Revival, ASoulLostByAFailureLeavesThePartyInTheSameCast) {
  FourMembers m;
  Game& g = m.g;
  m.status(1) = 25000;
  // Faith 1 always fails, so kind 9 on this soul (status 25000) loses him: his status becomes
  // 30000 and he leaves in this same cast.
  g.field(0, faith) = 1;
  g.character_wide(1, wide::char_level) = 70003;
  g.field(1, fld::level_low) = 3;
  g.field(1, fld::level_high) = 7;
  g.field(1, fld::character_left_floor) = 5;
  g.field(1, fld::character_left_position) = 123;
  g.character_wide(1, wide::char_hp) = 3;
  m.script({0.5f});
  m.cast(28, 0, 1, 1, false);
  EXPECT_EQ(m.draws(), 1);
  EXPECT_EQ(g.party_table[pt::party_size], 3);
  // After removing position 2 the later members move up one place, and position 4 is emptied.
  EXPECT_EQ((std::vector<float>{m.party(1), m.party(2), m.party(3), m.party(4)}), (std::vector<float>{1, 3, 4, 0}));
  for (int f = 0; f < mr::fields; ++f) {
    // Fields below mr::moving_fields shift up a row with the members and the freed last row is
    // zeroed. Fields from moving_fields on stay in their row.
    const bool moved = f < mr::moving_fields;
    // Row 0 is the caster's and keeps every field except pending_cast, which is zeroed.
    EXPECT_EQ(g.member_record(0, f), f == mr::pending_cast ? 0 : 100 + f) << f;  // the caster's
    EXPECT_EQ(g.member_record(1, f), moved ? 300 + f : 200 + f) << f;
    EXPECT_EQ(g.member_record(2, f), moved ? 400 + f : 300 + f) << f;
    EXPECT_EQ(g.member_record(3, f), moved ? 0 : 400 + f) << f;
  }
  EXPECT_EQ((std::vector<float>{g.saved_party_order[0], g.saved_party_order[1], g.saved_party_order[2],
                                g.saved_party_order[3]}),
            (std::vector<float>{1, 3, 4, 0}));
  // The lost member's level fields and left-floor place are zeroed, but his HP of 3 is left as it
  // was.
  EXPECT_EQ(m.status(1), 30000);
  EXPECT_EQ(g.character_wide(1, wide::char_level), 0);
  EXPECT_EQ(g.field(1, fld::level_low), 0);
  EXPECT_EQ(g.field(1, fld::level_high), 0);
  EXPECT_EQ(g.field(1, fld::character_left_floor), 0);
  EXPECT_EQ(g.field(1, fld::character_left_position), 0);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 3);
}

TEST(Revival, EveryCastTakesAllTheLostOutOfTheParty) {
  // Two members already lost at positions 2 and 4; a cure on A that
  // changes nothing still removes both. Position 4 is not in the saved
  // order: it is left as it was but for the other's entry.
  FourMembers m;
  Game& g = m.g;
  // Positions 2 and 4 hold roster slots 1 and 3, both already lost (30000).
  m.status(1) = 30000;
  m.status(3) = 30000;
  // The fourth saved-order entry is cleared, so position 4 appears only in the party table.
  g.saved_party_order[3] = 0;
  m.cast(16, 0, 0, 1, false);
  EXPECT_EQ(g.party_table[pt::party_size], 2);
  EXPECT_EQ((std::vector<float>{m.party(1), m.party(2), m.party(3)}), (std::vector<float>{1, 3, 0}));
  EXPECT_EQ((std::vector<float>{g.saved_party_order[0], g.saved_party_order[1], g.saved_party_order[2]}),
            (std::vector<float>{1, 3, 0}));
  // Row 1 now holds row 2's combat_command (a 300 value) but keeps its own command_copy (200 + its
  // index). The first field moves with the members; the second stays in its row.
  EXPECT_EQ(g.member_record(1, mr::combat_command), 300);
  EXPECT_EQ(g.member_record(1, mr::command_copy), 236);
}

TEST(Revival, ACasterMovedUpInMidRoundHasHisOwnPendingCastCleared) {
  // A, L (lost earlier this round), C, D: C's cure removes L and C moves up
  // to row 1; D, now in C's old row, still casts with his multiplier 5.
  FourMembers m;
  m.status(1) = 30000;
  // C (position 3) and D (position 4) each have a pending cast, with multipliers 2 and 5 in the
  // low digits. C's silence is cleared so that he can cast.
  m.record(3, mr::pending_cast) = 1002;
  m.record(4, mr::pending_cast) = 1005;
  m.record(3, mr::silence) = 0;
  // Roster slot 2 (C) casts spell 16 in combat. Removing L moves C to position 2, and the checks
  // show that the pending cast which moved with him is what gets cleared.
  m.cast(16, 2, 2, 1, true);
  EXPECT_EQ(m.party(2), 3);
  EXPECT_EQ(m.record(2, mr::pending_cast), 0);
  EXPECT_EQ(m.record(3, mr::pending_cast), 1005);
}

}  // namespace
}  // namespace kal::testing
