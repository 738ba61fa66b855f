// The guild's rules on the tables: the bonus roll, registration and its
// draws, the class test, the change of class, deletion and exchange of
// roster slots, names and the experience table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "rules/experience.hpp"
#include "state/encodings.hpp"
#include "test_guild_support.hpp"
#include "town/guild/bonus_points.hpp"
#include "town/guild/class_change_rules.hpp"
#include "town/guild/class_eligibility.hpp"
#include "town/guild/creation_slot.hpp"
#include "town/guild/experience_table.hpp"
#include "town/guild/registration_rules.hpp"
#include "town/guild/roster_moves.hpp"

namespace kal {
namespace {

// Each test gets its own freshly filled tables, so changes made by one test never reach another.
std::unique_ptr<GameTables> guild_tables() {
  auto t = std::make_unique<GameTables>();
  testing::fill_guild_tables(*t);
  return t;
}

// Writes the first attribute_count entries of v into the slot's attribute fields as floats; v is
// indexed without a bounds check, so it must hold at least that many entries.
void set_attributes(GameTables& t, int slot, const std::vector<int>& v) {
  for (int k = 0; k < attribute_count; ++k) t.character_fields(slot, fld::attribute(k)) = static_cast<float>(v[k]);
}

// --- the bonus roll: count + 1 draws, one more when the count is below 7

struct RollCase {
  std::vector<float> draws;
  int points;
};

class BonusRoll : public ::testing::TestWithParam<RollCase> {};

// The draws are scripted, and script_done after the roll requires the roll to have consumed
// exactly the listed draws: a leftover draw fails the second check.
TEST_P(BonusRoll, UsesExactlyItsDraws) {
  Rng rng;
  rng.script(GetParam().draws);
  EXPECT_EQ(bonus_point_roll(rng), GetParam().points);
  EXPECT_TRUE(rng.script_done());
}

// Builds n zero draws followed by rest; for example, zeros_then(6, {0.9f, 0.3f}) gives eight
// draws, six zeros and then 0.9 and 0.3.
std::vector<float> zeros_then(int n, std::vector<float> rest) {
  std::vector<float> d(static_cast<std::size_t>(n), 0.0f);
  d.insert(d.end(), rest.begin(), rest.end());
  return d;
}

// The last case gives thirty-nine zero draws and nothing else, and expects 38 points with every
// draw used, so the count stops by itself there without a closing draw. In the replaced cases the
// points are 7 plus half of a second figure, for example 0.3 giving 7 + INT(3 / 2) = 8.
INSTANTIATE_TEST_SUITE_P(Draws, BonusRoll,
                         ::testing::Values(RollCase{{0.9f, 0.99f}, 12},  // count 0, replaced: 7 + INT(10 / 2)
                                           RollCase{{0.9f, 0.0f}, 7},
                                           RollCase{{0.9f, 0.5f}, 9},  // INT(5.5) = 5, INT(5 / 2) = 2
                                           RollCase{zeros_then(6, {0.9f, 0.3f}), 8},  // count 6 is replaced
                                           RollCase{zeros_then(7, {0.9f}), 7},        // count 7 stands
                                           RollCase{zeros_then(9, {0.55f, 0.9f}), 10},  // 27.5 < 29, then 45 < 28 fails
                                           RollCase{zeros_then(39, {}), 38}));        // the most there is

// --- registration: HP, gold, then one draw per candidate spell, holy first

struct RegistrationCase {
  int c;
  std::vector<int> attributes;
  std::vector<float> draws;
  int gold;
  float holy_digits;   // fields 32 (spells 1..5)
  float magic_digits;  // field 38 (spells 31..35)
  float holy_points, magic_points;
};

class Registration : public ::testing::TestWithParam<RegistrationCase> {};

// The draws are consumed in order: one for HP, two for gold, then one per candidate spell, so a
// case with no spells lists exactly three draws. Slot 4 is reset and given identity 1200 first, so
// the test can see registration add the class to it.
TEST_P(Registration, DrawsInOrder) {
  const RegistrationCase& p = GetParam();
  auto t = guild_tables();
  reset_creation_slot(*t, 4);
  t->character_fields(4, fld::character_identity_code) = 1200;
  set_attributes(*t, 4, p.attributes);
  Rng rng;
  rng.script(p.draws);
  register_character(*t, rng, 4, p.c);
  EXPECT_TRUE(rng.script_done());
  EXPECT_EQ(t->character_fields(4, fld::character_identity_code), 1200 + p.c);
  // Every case expects 8 HP in both the field and the wide copy, so HP is fixed here rather than a
  // parameter.
  EXPECT_EQ(t->character_fields(4, fld::max_hp_low), 8);
  EXPECT_EQ(t->character_fields(4, fld::hp_low), 8);
  EXPECT_EQ(t->character_wide(4, wide::char_hp), 8);
  EXPECT_EQ(t->character_wide(4, wide::char_max_hp), 8);
  EXPECT_EQ(t->character_fields(4, fld::gold_0), p.gold);
  EXPECT_EQ(t->character_wide(4, wide::char_gold), p.gold);
  EXPECT_EQ(t->character_fields(4, 32), p.holy_digits);
  EXPECT_EQ(t->character_fields(4, 38), p.magic_digits);
  EXPECT_EQ(t->character_fields(4, fld::spell_points(0, 1)), p.holy_points);
  EXPECT_EQ(t->character_fields(4, fld::max_spell_points(0, 1)), p.holy_points);
  EXPECT_EQ(t->character_fields(4, fld::spell_points(1, 1)), p.magic_points);
  EXPECT_EQ(t->character_fields(4, fld::max_spell_points(1, 1)), p.magic_points);
  // Registration also makes the registered slot the current character.
  EXPECT_EQ(t->game_state[gs::current_character], 4);
}

// The gold figures fit 101 + INT(40 × second draw) + INT(40 × third draw): 0.5 and 0.25 give 101 +
// 20 + 10 = 131, and 0.999 twice gives 101 + 39 + 39 = 179. In the priest case the spell draws
// 0.99, 0.61, 0.63, 0.0 and 0.99 for spells 1 to 5 give the digits 1011, read from the right:
// spells 1, 2 and 4 are learnt, and 3 and 5 are not.
INSTANTIATE_TEST_SUITE_P(
    Classes, Registration,
    ::testing::Values(
        // The HP draw is made although it cannot change the 8 HP.
        RegistrationCase{0, {11, 11, 9, 7, 8, 7, 11, 10}, {0.99f, 0.0f, 0.0f}, 101, 0, 0, 0, 0},
        RegistrationCase{0, {11, 11, 9, 7, 8, 7, 11, 10}, {0.0f, 0.999f, 0.999f}, 179, 0, 0, 0, 0},
        // 信仰 11: chance 100 + 2 for spell 1, 60 + 2 for spells 2..5.
        RegistrationCase{1, {7, 7, 11, 11, 10, 8, 7, 11}, {0.5f, 0.25f, 0.5f, 0.99f, 0.61f, 0.63f, 0.0f, 0.99f},
                         131, 1011, 0, 2, 0},
        // 知識 10: no bonus; spell 31 always, 32..34 at 60.
        RegistrationCase{2, {7, 7, 10, 9, 10, 8, 11, 11}, {0.5f, 0.5f, 0.5f, 0.999f, 0.61f, 0.59f, 0.7f}, 141, 0,
                         101, 0, 2},
        RegistrationCase{3, {9, 9, 9, 7, 11, 11, 11, 10}, {0.5f, 0.5f, 0.5f}, 141, 0, 0, 0, 0},
        // Class 7 starts both schools at level 3: no spell draws.
        RegistrationCase{7, {13, 13, 13, 13, 13, 13, 13, 13}, {0.5f, 0.5f, 0.5f}, 141, 0, 0, 0, 0}));

// --- the class test: minimums and alignments

struct EligibilityCase {
  int c;
  int alignment;
  std::vector<int> attributes;
  bool open;
};

class Eligibility : public ::testing::TestWithParam<EligibilityCase> {};

TEST_P(Eligibility, MinimumsAndAlignment) {
  auto t = guild_tables();
  set_attributes(*t, 0, GetParam().attributes);
  // Only slot 0's attributes are set; the alignment and the class are passed straight to
  // class_eligibility_test.
  EXPECT_EQ(class_eligibility_test(*t, 0, GetParam().alignment, GetParam().c), GetParam().open);
}

// Eight attributes of 18 meet every minimum in these cases, so a false result with strong can come
// only from the alignment.
const std::vector<int> strong(8, 18);

// The minimums show as pairs that differ by one point in one attribute under the same alignment:
// class 2 opens with 11 in the seventh attribute and not with 10, and class 4 opens with 13 in the
// fourth and not with 12.
INSTANTIATE_TEST_SUITE_P(
    Classes, Eligibility,
    ::testing::Values(EligibilityCase{0, 1, {11, 11, 3, 3, 3, 3, 3, 3}, true},  // exactly the minimums
                      EligibilityCase{0, 3, {11, 10, 18, 18, 18, 18, 18, 18}, false},
                      // Item flags above the attribute do not count: 1110 is 10.
                      EligibilityCase{0, 2, {11, 1110, 3, 3, 3, 3, 3, 3}, false},
                      EligibilityCase{0, 2, {11, 11111, 3, 3, 3, 3, 3, 3}, true},
                      EligibilityCase{1, 1, {3, 3, 3, 11, 3, 3, 3, 11}, true},
                      EligibilityCase{1, 2, strong, false},
                      EligibilityCase{2, 3, {3, 3, 11, 3, 3, 3, 11, 3}, true},
                      EligibilityCase{2, 3, {3, 3, 11, 3, 3, 3, 10, 3}, false},
                      EligibilityCase{3, 1, strong, false},
                      EligibilityCase{3, 2, {3, 3, 3, 3, 11, 11, 3, 3}, true},
                      EligibilityCase{4, 1, {13, 12, 3, 13, 3, 3, 3, 12}, true},
                      EligibilityCase{4, 1, {13, 12, 3, 12, 3, 3, 3, 12}, false},
                      EligibilityCase{4, 2, strong, false},
                      EligibilityCase{4, 3, strong, false},
                      EligibilityCase{5, 2, {13, 12, 13, 3, 3, 3, 12, 3}, true},
                      EligibilityCase{5, 3, strong, false},
                      EligibilityCase{6, 3, {13, 12, 3, 3, 13, 12, 3, 3}, true},
                      EligibilityCase{6, 1, strong, false},
                      EligibilityCase{6, 2, strong, false},
                      EligibilityCase{7, 1, {3, 3, 13, 13, 3, 3, 12, 12}, true},
                      EligibilityCase{7, 3, {3, 3, 13, 13, 3, 3, 12, 11}, false},
                      EligibilityCase{7, 2, strong, false}));

// --- the experience table

struct ExperienceCase {
  int c;
  int level;
  int figure;
};

class GuildExperience : public ::testing::TestWithParam<ExperienceCase> {};

// guild_experience takes a class and a level and returns the table's figure for that level.
TEST_P(GuildExperience, Figure) {
  auto t = guild_tables();
  EXPECT_EQ(guild_experience(*t, GetParam().c, GetParam().level), GetParam().figure);
}

INSTANTIATE_TEST_SUITE_P(Levels, GuildExperience,
                         ::testing::Values(ExperienceCase{0, 2, 1000}, ExperienceCase{3, 3, 1511},
                                           ExperienceCase{4, 4, 3281}, ExperienceCase{2, 3, 1749},
                                           ExperienceCase{0, 14, 261097}, ExperienceCase{0, 15, 357982},
                                           ExperienceCase{6, 20, 1400079}, ExperienceCase{7, 20, 1238432}));

// Beyond the table, each class grows by a fixed increment, and this loop checks that it equals the
// step from level 19 to level 20. The loop also takes the largest gap between
// next_level_experience at level 19 and the guild's level-20 figure. Because widest starts at 0
// and the check is exact, any change to either rule moves it away from 122.
TEST(GuildExperienceTable, IncrementsAndTheDistanceFromThePlayRule) {
  auto t = guild_tables();
  EXPECT_EQ(guild_experience_increment(*t, 6), 162556);
  EXPECT_EQ(guild_experience_increment(*t, 0), 96885);
  double widest = 0;
  for (int c = 0; c < class_count; ++c) {
    EXPECT_EQ(guild_experience(*t, c, 20) - guild_experience(*t, c, 19), guild_experience_increment(*t, c));
    widest = std::max(widest, std::abs(next_level_experience(*t, c, 19) - guild_experience(*t, c, 20)));
  }
  EXPECT_EQ(widest, 122);
}

// --- names

TEST(GuildNames, CutAtTwelveBytesOnACharacterBoundary) {
  // Names are given in UTF-8 and cut as Shift JIS bytes, where full-width characters take two
  // bytes. For example, "aｂｃｄｅｆ" is 1 + 5 × 2 = 11 bytes, and adding ｇ would make 13, so the cut
  // stops short of 12 rather than split a character.
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"ａｂｃｄｅｆｇ", "ａｂｃｄｅｆ"},
      {"aｂｃｄｅｆｇ", "aｂｃｄｅｆ"},
      {"ａｂｃｄｅｆ", "ａｂｃｄｅｆ"},
      {"123456789012345", "123456789012"},
      {"ｶﾙﾃﾞﾛﾝｶﾙﾃﾞﾛﾝｶﾙ", "ｶﾙﾃﾞﾛﾝｶﾙﾃﾞﾛﾝ"},  // half-width kana take one byte
      {"ａｂｃｄｅ ｆｇ", "ａｂｃｄｅ "},
  };
  for (const Case& c : cases) {
    // The name is converted to Shift JIS before the cut and back to UTF-8 for comparison, so the
    // 12-byte limit applies to the Shift JIS bytes.
    const std::string kept = guild_name_cut(sjis_from_utf8(c.typed));
    EXPECT_EQ(utf8_from_sjis(kept), c.kept) << c.typed;
    EXPECT_LE(kept.size(), 12u);
  }
}

// --- change of class

struct ClassChangeFixture : ::testing::Test {
  std::unique_ptr<GameTables> t = guild_tables();
  // A human (race 0: 9 9 9 7 8 7 11 10) priest of alignment 1, level 5.
  ClassChangeFixture() {
    GameTables& g = *t;
    // The class change checks below expect status 1001 and slot 1's item value of 57 to come
    // through untouched, and the identity 101 to become 102 for class 2.
    g.character_fields(3, fld::status_code) = 1001;
    g.character_fields(3, fld::character_identity_code) = 101;
    set_attributes(g, 3, {12, 11, 20, 14, 9, 8, 12, 13});
    g.character_fields(3, fld::item_flags(1)) += 11100;  // identified, equipped, cursed
    g.character_fields(3, fld::item_flags(2)) += 1000;   // equipped only
    g.character_fields(3, fld::item_slot(1)) = 57;
    g.character_fields(3, fld::level_low) = 5;
    g.character_wide(3, wide::char_level) = 5;
    g.character_fields(3, fld::experience_0) = 4321;
    g.character_wide(3, wide::char_experience) = 4321;
    g.character_wide(3, wide::char_hp) = 30;
    g.character_wide(3, wide::char_gold) = 777;
    g.character_fields(3, 32) = 11111;  // holy spells 1..5
    g.character_fields(3, 38) = 1;      // magic spell 31 known
    g.character_fields(3, fld::spell_points(0, 1)) = 1;
    g.character_fields(3, fld::max_spell_points(0, 1)) = 5;
    g.character_fields(3, fld::spell_points(0, 2)) = 1;
    g.character_fields(3, fld::max_spell_points(0, 2)) = 3;
  }
};

TEST_F(ClassChangeFixture, TheCurrentClassAndUnmetClassesAreNotOpen) {
  EXPECT_FALSE(class_change_open(*t, 3, 1));  // the current class
  EXPECT_TRUE(class_change_open(*t, 3, 2));   // 知識 20, 幸運 12
  EXPECT_FALSE(class_change_open(*t, 3, 3));  // closed to alignment 1
  EXPECT_FALSE(class_change_open(*t, 3, 5));  // 体力 12 below 13
}

// Four draws are scripted, one for each of spells 31 to 34 in order, including spell 31, which is
// already known; script_done shows that all four were taken.
TEST_F(ClassChangeFixture, ToAMageTheSpellRollUsesTheAttributeBeforeTheReset) {
  Rng rng;
  // Spells 31..34: 知識 20 gives B = 20, so 0.79 (79 <= 80) learns spell 33;
  // with the reset 知識 of 9 it would not.
  rng.script({0.5f, 0.99f, 0.79f, 0.81f});
  change_class(*t, rng, 3, 2);
  EXPECT_TRUE(rng.script_done());
  const GameTables& g = *t;
  EXPECT_EQ(g.character_fields(3, fld::character_identity_code), 102);
  EXPECT_EQ(g.character_fields(3, 38), 101);     // 31 kept, 33 learnt, 32 and 34 not
  EXPECT_EQ(g.character_fields(3, 32), 11111);   // holy spells stay known
  EXPECT_EQ(g.character_fields(3, fld::max_spell_points(1, 1)), 2);
  EXPECT_EQ(g.character_fields(3, fld::spell_points(1, 1)), 2);
  EXPECT_EQ(g.character_fields(3, fld::max_spell_points(0, 1)), 5);  // not lowered
  EXPECT_EQ(g.character_fields(3, fld::spell_points(0, 1)), 5);      // refilled, holy school or not
  EXPECT_EQ(g.character_fields(3, fld::spell_points(0, 2)), 1);      // level 2 untouched
  EXPECT_EQ(g.character_fields(3, fld::max_spell_points(0, 2)), 3);
  // Attributes back to the race's; of the flags only "identified" stays.
  const float expected[] = {109, 9, 9, 7, 8, 7, 11, 10};
  for (int k = 0; k < attribute_count; ++k) EXPECT_EQ(g.character_fields(3, fld::attribute(k)), expected[k]) << k;
  EXPECT_EQ(g.character_fields(3, fld::level_low), 1);
  EXPECT_EQ(g.character_wide(3, wide::char_level), 1);
  EXPECT_EQ(g.character_fields(3, fld::experience_0), 0);
  EXPECT_EQ(g.character_wide(3, wide::char_experience), 0);
  // HP, gold, status and items are not reset by a change of class, and the changed slot becomes
  // the current character.
  EXPECT_EQ(g.character_wide(3, wide::char_hp), 30);
  EXPECT_EQ(g.character_wide(3, wide::char_gold), 777);
  EXPECT_EQ(g.character_fields(3, fld::status_code), 1001);
  EXPECT_EQ(g.character_fields(3, fld::item_slot(1)), 57);
  EXPECT_EQ(g.game_state[gs::current_character], 3);
}

// These attributes open class 4 under alignment 1. Both schools' level-1 points are refilled to
// their maximums: holy points go from 1 to 5, and magic points from 0 to 1.
TEST_F(ClassChangeFixture, AClassWithoutLevelOneSpellsDrawsNothing) {
  set_attributes(*t, 3, {13, 12, 9, 13, 8, 7, 11, 12});
  t->character_fields(3, fld::spell_points(1, 1)) = 0;
  t->character_fields(3, fld::max_spell_points(1, 1)) = 1;
  Rng rng;
  rng.script({});  // any draw fails
  change_class(*t, rng, 3, 4);
  EXPECT_EQ(t->character_fields(3, fld::character_identity_code), 104);
  EXPECT_EQ(t->character_fields(3, fld::spell_points(0, 1)), 5);
  EXPECT_EQ(t->character_fields(3, fld::spell_points(1, 1)), 1);
}

// --- deletion and exchange

struct RosterFixture : ::testing::Test {
  std::unique_ptr<GameTables> t = guild_tables();
  // Every slot gets global_record 900 + s, empty or not, while only slots below count get a name
  // and values in fields 0 to 83, carried_value and the wide columns. Because every value is
  // unique to its slot, holds can tell which character sits where.
  void fill(int count) {
    for (int s = 0; s < roster_slots; ++s) {
      t->character_fields(s, fld::global_record) = static_cast<float>(900 + s);
      if (s >= count) continue;
      t->character_names[s] = "C" + std::to_string(s);
      for (int f = 0; f <= 83; ++f) t->character_fields(s, f) = static_cast<float>(s * 100 + f + 1);
      t->character_fields(s, fld::carried_value) = static_cast<float>(s + 50);
      for (int w = 0; w < wide_columns; ++w) t->character_wide(s, w) = s * 10.0 + w;
    }
  }
  // Party members are 1-based roster numbers (slot + 1), while caster_effect below takes slot
  // indexes.
  void party(std::vector<float> members, float floor = 0) {
    t->party_table[pt::party_size] = static_cast<float>(members.size());
    for (std::size_t j = 0; j < members.size(); ++j) t->party_table[pt::party_members(static_cast<int>(j) + 1)] = members[j];
    t->party_table[pt::current_floor] = floor;
  }
  // Checks that slot s holds original's name, its first and last filled fields, its carried value
  // and one wide column, but still carries its own position's global_record.
  bool holds(int s, int original) const {
    return t->character_names[s] == "C" + std::to_string(original) &&
           t->character_fields(s, 0) == original * 100 + 1 && t->character_fields(s, 83) == original * 100 + 84 &&
           t->character_fields(s, fld::carried_value) == original + 50 &&
           t->character_wide(s, 5) == original * 10.0 + 5 && t->character_fields(s, fld::global_record) == 900 + s;
  }
  // An empty slot has every field except global_record, every wide value and the name cleared,
  // while the slot's own global_record stays.
  bool empty(int s) const {
    for (int f = 0; f < roster_fields; ++f)
      if (f != fld::global_record && t->character_fields(s, f) != 0) return false;
    for (int w = 0; w < wide_columns; ++w)
      if (t->character_wide(s, w) != 0) return false;
    return t->character_names[s].empty() && t->character_fields(s, fld::global_record) == 900 + s;
  }
};

// Deleting slot 2 (number 3) moves slots 3 to 5 down one. The party {4, 2, 3, 6} loses 3 and
// renumbers to {3, 2, 5}, with the fourth entry zeroed. A caster above the deleted slot moves
// down, the deleted slot's effect is cleared, and a caster below it is left as it was.
TEST_F(RosterFixture, DeletionClosesUpRosterPartyAndCasters) {
  fill(6);
  party({4, 2, 3, 6});  // slots 3, 1, 2, 5
  t->party_table[pt::light_effect] = caster_effect(4, 999);
  t->party_table[pt::protection_effect] = caster_effect(2, 3);
  t->party_table[pt::identify_effect] = caster_effect(0, 20);
  delete_roster_character(*t, 2);
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(holds(s, s)) << s;
  for (int s = 2; s < 5; ++s) EXPECT_TRUE(holds(s, s + 1)) << s;
  for (int s = 5; s < roster_slots; ++s) EXPECT_TRUE(empty(s)) << s;
  EXPECT_EQ(t->party_table[pt::party_size], 3);
  EXPECT_EQ(t->party_table[pt::party_members(1)], 3);
  EXPECT_EQ(t->party_table[pt::party_members(2)], 2);
  EXPECT_EQ(t->party_table[pt::party_members(3)], 5);
  EXPECT_EQ(t->party_table[pt::party_members(4)], 0);
  // The light's caster moved to slot 3; the deleted caster's protection ended.
  EXPECT_EQ(t->party_table[pt::light_effect], caster_effect(3, 999));
  EXPECT_EQ(t->party_table[pt::protection_effect], 0);
  EXPECT_EQ(t->party_table[pt::identify_effect], caster_effect(0, 20));
  // Each remaining member's ac_modifier must read 0 after the deletion.
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(t->character_fields(party_member_slot(*t, j), fld::ac_modifier), 0);
}

// With all 20 slots filled and the party on floor 3, deleting number 20 drops only that member.
// Deleting slot 0 then renumbers members who are not the deleted character, 5 to 4 and 9 to 8, and
// the party size stays 2.
TEST_F(RosterFixture, DeletingTheLastSlotOrAnOutsiderKeepsThePartysCharacters) {
  fill(20);
  party({20, 1}, 3);
  delete_roster_character(*t, 19);
  for (int s = 0; s < 19; ++s) EXPECT_TRUE(holds(s, s)) << s;
  EXPECT_TRUE(empty(19));
  EXPECT_EQ(t->party_table[pt::party_size], 1);
  EXPECT_EQ(t->party_table[pt::party_members(1)], 1);

  party({5, 9}, 3);
  delete_roster_character(*t, 0);
  EXPECT_EQ(t->party_table[pt::party_members(1)], 4);
  EXPECT_EQ(t->party_table[pt::party_members(2)], 8);
  EXPECT_EQ(t->party_table[pt::party_size], 2);
}

// Swapping slots 0 and 19 exchanges the characters but not their global_record. Party numbers 20
// and 1 trade places, so each entry still names the same character, and member 5 is untouched.
// Caster slots swap in the same way, and game_state keeps the first member as it was before the
// exchange.
TEST_F(RosterFixture, ExchangeKeepsFieldEightyFourAndEachPositionsCharacter) {
  fill(20);
  party({20, 5, 1});
  t->party_table[pt::light_effect] = caster_effect(19, 12);
  t->party_table[pt::identify_effect] = caster_effect(0, 7);
  exchange_roster_characters(*t, 0, 19);
  EXPECT_TRUE(holds(0, 19));
  EXPECT_TRUE(holds(19, 0));
  for (int s = 1; s < 19; ++s) EXPECT_TRUE(holds(s, s));
  EXPECT_EQ(t->party_table[pt::party_members(1)], 1);
  EXPECT_EQ(t->party_table[pt::party_members(2)], 5);
  EXPECT_EQ(t->party_table[pt::party_members(3)], 20);
  EXPECT_EQ(t->game_state[gs::old_party_member(1)], 20);  // the copy the fix was judged on
  EXPECT_EQ(t->party_table[pt::light_effect], caster_effect(0, 12));
  EXPECT_EQ(t->party_table[pt::identify_effect], caster_effect(19, 7));

  // Exchanging a slot with itself leaves both the slot and the party unchanged.
  exchange_roster_characters(*t, 4, 4);
  EXPECT_TRUE(holds(4, 4));
  EXPECT_EQ(t->party_table[pt::party_members(2)], 5);
}

}  // namespace
}  // namespace kal
