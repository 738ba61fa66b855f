// The large values through their chunk fields: the split that saving does and
// the rebuild at loading.
#include <gtest/gtest.h>

#include <vector>

#include "files/wide_values.hpp"
#include "state/game_tables.hpp"

namespace kal {
namespace {

// One expected chunk: a roster field number and the value split_wide_values should leave in it.
struct FieldValue {
  int field;
  float value;
};

// Splits one value in slot 3 and checks the named chunk fields; every other
// chunk field of the slot must be 0.
void expect_split(int column, double value, const std::vector<FieldValue>& expected) {
  GameTables t;
  t.character_wide(3, column) = value;
  split_wide_values(t);
  // The 16 chunk fields that the wide columns split into. Any field missing from the expected list
  // must read 0, so a write into another value's chunk fails the check.
  const int chunk_fields[] = {4, 5, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 76, 77, 78, 83};
  for (int f : chunk_fields) {
    float want = 0;
    for (const FieldValue& e : expected)
      if (e.field == f) want = e.value;
    EXPECT_EQ(t.field(3, f), want) << "field " << f << " of value " << value;
  }
}

TEST(WideValues, SplitsAsTheChunkTableSays) {
  expect_split(wide::char_level, 1, {{4, 1}});
  expect_split(wide::char_hp, 10, {{22, 10}});
  expect_split(wide::char_max_hp, 10, {{24, 10}});
  expect_split(wide::char_gold, 150, {{29, 150}});
  // Chunks hold four decimal digits, the lowest chunk in the lowest field of the column's set.
  // 2905454707 is 29|0545|4707, so field 26 gets 4707, 27 gets 545, 28 gets 29 and the top field
  // 83 gets 0.
  expect_split(wide::char_experience, 2905454707.0, {{83, 0}, {28, 29}, {27, 545}, {26, 4707}});
  expect_split(wide::char_gold, 3000000000000.0, {{31, 30000}});
  expect_split(wide::char_kills, 123456789, {{78, 1}, {77, 2345}, {76, 6789}});
  expect_split(wide::char_hp, 240000, {{23, 24}});
  // Level has two chunks and its top one reaches 31999, so 319999999 (31999|9999) is the largest
  // level written whole.
  expect_split(wide::char_level, 319999999, {{5, 31999}, {4, 9999}});
  expect_split(wide::char_experience, 9007199254740991.0, {{83, 9007}, {28, 1992}, {27, 5474}, {26, 991}});
  // HP is rounded to a whole number first, halves away from zero.
  expect_split(wide::char_hp, 100.5, {{22, 101}});
  // Rounding comes before the split. 9999.5 becomes 10000, which is 1|0000, so field 23 gets 1 and
  // field 22 keeps 0.
  expect_split(wide::char_hp, 9999.5, {{23, 1}});  // 10000, not a lost carry
  // Level is not rounded; the fraction stays in its low chunk.
  expect_split(wide::char_level, 100.5, {{4, 100.5f}});
  // Values beyond what the top chunk holds are saved as the nearest they can be.
  expect_split(wide::char_level, 320000000, {{5, 31999}, {4, 9999}});
  // 4e12 is above the gold ceiling of 31999|9999|9999 and is written as that ceiling, with every
  // chunk at its top.
  expect_split(wide::char_gold, 4e12, {{31, 31999}, {30, 9999}, {29, 9999}});
  // Experience tops out at 9007|1992|5474|0991, so any larger value saves as exactly those chunks.
  expect_split(wide::char_experience, 1e17, {{83, 9007}, {28, 1992}, {27, 5474}, {26, 991}});
}

TEST(WideValues, EveryValueComesBackThroughItsChunks) {
  struct Case {
    int column;
    double value;
    double back;
  };
  const Case cases[] = {
      {wide::char_level, 0, 0},
      {wide::char_level, 319999999, 319999999},
      {wide::char_level, 100.5, 100.5},
      {wide::char_level, -5, -5},
      {wide::char_hp, 100.5, 101},
      {wide::char_hp, 9999.5, 10000},
      {wide::char_hp, 240000, 240000},
      {wide::char_hp, -5, -5},
      {wide::char_max_hp, 319999999, 319999999},
      {wide::char_experience, 9007199254740991.0, 9007199254740991.0},
      {wide::char_experience, 2905454707.0, 2905454707.0},
      {wide::char_experience, 100.5, 100.5},
      {wide::char_experience, -5, -5},
      {wide::char_gold, 3199999999999.0, 3199999999999.0},
      {wide::char_gold, 100.5, 100.5},
      {wide::char_gold, 5e12, 3199999999999.0},
      {wide::char_gold, -5, -5},
      {wide::char_kills, 3199999999999.0, 3199999999999.0},
      {wide::char_kills, 100.5, 100.5},
  };
  for (const Case& c : cases) {
    GameTables t;
    t.character_wide(7, c.column) = c.value;
    split_wide_values(t);
    // Overwriting every wide value with -1 makes each check see what rebuild_wide_values wrote,
    // not what was left from before the split.
    t.character_wide.fill(-1);
    rebuild_wide_values(t);
    EXPECT_EQ(t.character_wide(7, c.column), c.back) << "column " << c.column << " value " << c.value;
  }
}

// A save from elsewhere can hold chunks that combine into more than the split
// writes (two saves of this kind were found by playing fuzzed saves): they
// load as the nearest value a save carries, so saving the loaded game and
// loading it again gives the same tables.
TEST(WideValues, ChunksBeyondWhatASaveCarriesLoadAsTheNearestCarriedValue) {
  struct Case {
    int field;
    float chunk;
    int column;
    double loaded;
  };
  // Traced from these cases: -192490 in kills' top field loads as -31999 times 10^8, and -1e9 in
  // level's low field loads as -31999 times 10^4. Both ±55916 in field 83 load as the experience
  // ceiling with its sign.
  const Case cases[] = {
      {83, 55916, wide::char_experience, 9007199254740991.0},
      {83, -55916, wide::char_experience, -9007199254740991.0},
      {78, -192490, wide::char_kills, -3199900000000.0},
      {31, 40000, wide::char_gold, 3199999999999.0},
      {5, 40000, wide::char_level, 319999999},
      {4, -1e9f, wide::char_level, -319990000},
      {25, 32000, wide::char_max_hp, 319999999},
      {22, 100.5f, wide::char_hp, 101},
      {22, -100.5f, wide::char_hp, -101},
      {24, 7.25f, wide::char_max_hp, 7},
  };
  for (const Case& c : cases) {
    GameTables t;
    // Only one chunk field is set; the others keep what a fresh GameTables holds. So 40000 in
    // field 31 would be 40000|0000|0000, above the gold ceiling, and loads as 3199999999999.
    t.field(11, c.field) = c.chunk;
    rebuild_wide_values(t);
    EXPECT_EQ(t.character_wide(11, c.column), c.loaded) << "field " << c.field << " chunk " << c.chunk;
    const auto held = t.character_wide;
    // Saving and loading again must reproduce the first load exactly, so every clamped value has
    // to be one the split writes without change.
    split_wide_values(t);
    rebuild_wide_values(t);
    EXPECT_TRUE(t.character_wide == held) << "field " << c.field << " chunk " << c.chunk;
  }

  GameTables t;
  // gold_paid_3 is the top chunk of the total gold paid and takes three digits (999 in the split
  // below), so 5000 there overflows and loads as fifteen nines.
  t.global_record(gr::gold_paid_3) = 5000;
  // Through rebuild_adventure_count, 40000 in the high count record loads as 31999|9999.
  t.global_record(gr::adventure_count_high) = 40000;
  rebuild_wide_values(t);
  rebuild_adventure_count(t);
  EXPECT_EQ(t.adventure_totals[adv::total_gold_paid], 999999999999999.0);
  EXPECT_EQ(t.adventure_totals[adv::adventure_count], 319999999);
}

TEST(WideValues, AdventureCountAndTotalGoldPaid) {
  GameTables t;
  t.adventure_totals[adv::adventure_count] = 99999999;
  t.adventure_totals[adv::total_gold_paid] = 999999999999999.0;
  split_wide_values(t);
  EXPECT_EQ(t.global_record(gr::adventure_count_high), 9999);
  // 99999999 splits as 9999|9999 into the high and low count records.
  EXPECT_EQ(t.global_record(gr::adventure_count_low), 9999);
  EXPECT_EQ(t.global_record(gr::gold_paid_3), 999);
  EXPECT_EQ(t.global_record(gr::gold_paid_2), 9999);
  EXPECT_EQ(t.global_record(gr::gold_paid_1), 9999);
  EXPECT_EQ(t.global_record(gr::gold_paid_0), 9999);
  t.adventure_totals.fill(0);
  rebuild_wide_values(t);
  EXPECT_EQ(t.adventure_totals[adv::total_gold_paid], 999999999999999.0);
  // rebuild_wide_values leaves the adventure count alone; only rebuild_adventure_count, called
  // after it, puts it back from the two records.
  EXPECT_EQ(t.adventure_totals[adv::adventure_count], 0);  // rebuilt later, on its own
  rebuild_adventure_count(t);
  EXPECT_EQ(t.adventure_totals[adv::adventure_count], 99999999);
}

TEST(WideValues, TheTwoMarkerPatternsOfTheTotalReadAsZero) {
  struct Case {
    double total;
    float g12, g10, g9, g7;
    double back;
  };
  const Case cases[] = {
      {888055505550888.0, 888, 555, 555, 888, 0},
      {444055505550444.0, 444, 555, 555, 444, 0},
      {444055505550888.0, 444, 555, 555, 888, 444055505550888.0},  // a mix is no marker
      {888055505550444.0, 888, 555, 555, 444, 888055505550444.0},
      {1234, 0, 0, 0, 1234, 1234},
  };
  for (const Case& c : cases) {
    GameTables t;
    t.adventure_totals[adv::total_gold_paid] = c.total;
    split_wide_values(t);
    EXPECT_EQ(t.global_record(gr::gold_paid_3), c.g12);
    EXPECT_EQ(t.global_record(gr::gold_paid_2), c.g10);
    EXPECT_EQ(t.global_record(gr::gold_paid_1), c.g9);
    EXPECT_EQ(t.global_record(gr::gold_paid_0), c.g7);
    rebuild_wide_values(t);
    EXPECT_EQ(t.adventure_totals[adv::total_gold_paid], c.back) << c.total;
  }
}

TEST(WideValues, FreeSlotsAndOtherFieldsAreLeftAlone) {
  GameTables t;
  // Every field of every slot, chunk or not, starts at 7.
  for (int c = 0; c < roster_slots; ++c)
    for (int f = 0; f < roster_fields; ++f) t.field(c, f) = 7;
  split_wide_values(t);
  const int untouched[] = {0, 1, 2, 3, 6, 13, 14, 21, 32, 75, 79, 80, 81, 82, 85};
  for (int c = 0; c < roster_slots; ++c) {
    for (int f : untouched) EXPECT_EQ(t.field(c, f), 7) << c << " " << f;
    // The wide values stay as constructed. Here the split overwrites all 16 chunk fields of every
    // slot with 0, while the sampled other fields keep their 7.
    for (int f : {4, 5, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 76, 77, 78, 83}) EXPECT_EQ(t.field(c, f), 0);
  }
  for (int r : {0, 3, 4, 5, 6, 8, 11, 13, 14, 15, 16, 17, 18, 19}) EXPECT_EQ(t.global_record(r), 7) << r;
}

}  // namespace
}  // namespace kal
