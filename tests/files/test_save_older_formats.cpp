// The clamps of older save formats and the item stock repair.
#include "files/save_older_formats.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "state/encodings.hpp"

namespace kal {
namespace {

// Fresh tables with only the save format version set, since the version decides whether the clamp
// runs.
std::unique_ptr<GameTables> tables_of_version(float version) {
  auto t = std::make_unique<GameTables>();
  t->global_record(gr::save_format_version) = version;
  return t;
}

// Only versions 2 to 7 are clamped, so versions 1, 8 and 170 keep 30001 and 9e9. A value equal to
// its cap stays, and only a value above it is cut to the cap: level 30000, gold 200,000,000, HP
// and maximum HP 240,000, and experience the cap of the character's class.
TEST(OldFormatClamp, LimitsAreStrictAndOnlyVersionsTwoToSeven) {
  struct Case {
    float version;
    int column;
    double value, expected;
    float identity;
  } cases[] = {
      {7, wide::char_level, 30001, 30000, 0},
      {7, wide::char_level, 30000, 30000, 0},
      {4, wide::char_gold, 200000001, 200000000, 0},
      {4, wide::char_hp, 250000, 240000, 0},
      {4, wide::char_max_hp, 260000, 240000, 0},
      {6, wide::char_experience, 5000000000.0, 4687730003.0, 1204},  // class 4
      {6, wide::char_experience, 2905454708.0, 2905454707.0, 0},
      {6, wide::char_experience, 2905454707.0, 2905454707.0, 0},
      {2, wide::char_level, 40000, 30000, 0},
      {1, wide::char_level, 30001, 30001, 0},
      {8, wide::char_level, 30001, 30001, 0},
      {170, wide::char_gold, 9e9, 9e9, 0},
      {6, wide::char_kills, 9e12, 9e12, 0},                       // never clamped
      {6, wide::char_experience, 9e12, 9e12, 8},                  // no class 8: no cap
  };
  for (const Case& c : cases) {
    auto t = tables_of_version(c.version);
    // Every case uses slot 19, whose identity code decides the experience cap.
    t->field(19, fld::character_identity_code) = c.identity;
    t->character_wide(19, c.column) = c.value;
    clamp_old_format_values(*t);
    EXPECT_EQ(t->character_wide(19, c.column), c.expected) << "version " << c.version << " column " << c.column;
  }
}

// experience_cap takes a class index 0 to 7; the identity 1204 case of the clamp test meets
// caps[4].
TEST(OldFormatClamp, ExperienceCapsOfTheEightClasses) {
  const double caps[] = {2905454707.0, 3050360080.0, 3196015172.0, 2760009537.0,
                         4687730003.0, 4499431502.0, 4874828959.0, 4312002672.0};
  for (int c = 0; c < class_count; ++c) EXPECT_EQ(experience_cap(c), caps[c]) << c;
}

TEST(OldFormatClamp, HpIsNotComparedWithTheMaximumHere) {
  auto t = tables_of_version(4);
  t->character_wide(0, wide::char_hp) = 120;
  t->character_wide(0, wide::char_max_hp) = 100;
  clamp_old_format_values(*t);
  // Each column is compared only with its fixed limit, so HP of 120 stays even though it exceeds a
  // maximum of 100.
  EXPECT_EQ(t->character_wide(0, wide::char_hp), 120);
}

// Stock digits of items 1..10000 from a function of the item number.
void set_all_stock(GameTables& t, int digit_value) {
  // The loop starts at item 6, so items 1 to 5 keep what the fresh tables hold.
  for (int n = 6; n <= 10000; ++n) set_item_stock(t, n, digit_value);
}

// A 3 is kept up to item 14 at floor 0, item 21 at floor 10 and item 10000 at floor 5000, and
// later items drop to 0. At floor 0, items 6, 9, 10, 18 and 618 come back as 5, while items 7 and
// 11 keep 3.
TEST(ItemStockRepair, DigitsBeyondTheDeepestFloorAreForgotten) {
  struct Case {
    float deepest;
    int item;
    int expected;
  } cases[] = {
      {10, 21, 3}, {10, 22, 0}, {0, 14, 3}, {0, 15, 0}, {0, 7, 3}, {0, 11, 3},
      {0, 18, 5},  {0, 618, 5}, {0, 6, 5},  {0, 9, 5},  {0, 10, 5}, {5000, 10000, 3}, {4999, 10000, 0},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    set_all_stock(*t, 3);
    t->party_table[pt::deepest_floor] = c.deepest;
    repair_item_stock(*t);
    EXPECT_EQ(item_stock(*t, c.item), c.expected) << "deepest " << c.deepest << " item " << c.item;
  }
}

// Element e holds the digits of items 5e + 1 to 5e + 5, so element 1 holds items 6 to 10 and
// element 7 holds items 36 to 40.
TEST(ItemStockRepair, ElementTable) {
  struct Case {
    int element;
    float before;
    float deepest;
    float after;
  } cases[] = {
      {5, 0, 12, 25555},          // items 26..30: 5, 5, 5, 5, 2 beyond floor 12
      {5, 0, 15, 0},              // kept from floor 15 on
      {1, 25555, 0, -29450},      // items 6, 9, 10 unlimited, 7 and 8 never found
      {7, 25555 - 7, 5000, 25555},  // a digit 7 (item 36) is no digit
      {9, 25556, 5000, 25555},    // beyond the digits' range
      {9, -30001, 5000, -29995},  // digits 6, 5, 5, 5, 5: the 6 goes
      {9, -30000, 5000, -30000},  // five unlimited digits stay
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    t->item_stock_digits[c.element] = c.before;
    t->party_table[pt::deepest_floor] = c.deepest;
    repair_item_stock(*t);
    EXPECT_EQ(t->item_stock_digits[c.element], c.after) << "element " << c.element << " from " << c.before;
  }
}

TEST(ItemStockRepair, ElementZeroUnlimitedTheChecksumUntouchedAndASecondRunChangesNothing) {
  auto t = std::make_unique<GameTables>();
  // (e × 7919) MOD 55555 - 30000 spreads the elements over -30000 to 25554.
  for (int e = 0; e < item_stock_elements; ++e) t->item_stock_digits[e] = static_cast<float>((e * 7919) % 55555 - 30000);
  t->stock_checksum() = 1234;
  t->party_table[pt::deepest_floor] = 37;
  repair_item_stock(*t);
  EXPECT_EQ(t->item_stock_digits[0], -30000);
  EXPECT_EQ(t->stock_checksum(), 1234);
  // After the repair, every item's digit lies between 0 and 5.
  for (int n = 1; n <= 10000; ++n) {
    const int d = item_stock(*t, n);
    ASSERT_TRUE(d >= 0 && d <= 5) << n;
  }
  const auto once = std::make_unique<GameTables>(*t);
  // A second repair finds nothing more to change.
  repair_item_stock(*t);
  EXPECT_EQ(t->item_stock_digits, once->item_stock_digits);
}

}  // namespace
}  // namespace kal
