/*
 * Checks the mystery shop's number rules against fixed worked values. The tests cover floor tiers
 * and item numbers built on whole square roots, price factors and prices, counted item slots, and
 * the flags of a bought item. They also cover the capped payment total, gathering the party's gold
 * into one member, status recovery prices, and the spell points that gold can buy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "party_test_support.hpp"
#include "rules/item_price.hpp"
#include "rules/mystery_shop_rules.hpp"

namespace kal {
namespace {

TEST(MysteryShopRules, FloorTierIsAWholeSquareRoot) {
  const struct {
    double floor;
    int tier;
  } cases[] = {{256, 27}, {12417, 193}, {30000, 300}, {1, 1}, {3, 3}};
  for (const auto& c : cases) EXPECT_EQ(shop_floor_tier(c.floor), c.tier) << c.floor;
  // Consecutive indexes on one floor give consecutive item numbers: index 0 gives 521 and index 17
  // gives 538, seventeen higher.
  EXPECT_EQ(shop_item_number(256, 0), 521);
  EXPECT_EQ(shop_item_number(256, 17), 538);
  // 3844 is 62 squared, so one less must drop the whole root to 61.
  EXPECT_EQ(whole_square_root(3844), 62);
  EXPECT_EQ(whole_square_root(3843), 61);
  // The literal cannot be held exactly in a double and rounds to 2^53, whose root is about
  // 94906265.6; the whole part must still come out.
  EXPECT_EQ(whole_square_root(9007199254740993.0), 94906265);  // above 2^53: still the whole root
}

TEST(MysteryShopRules, ItemPricesOfTheWorkedRows) {
  const struct {
    int item;
    int factor;
    double price;
  } cases[] = {
      {521, 11, 85800}, {527, 11, 286000}, {538, 11, 2860}, {5987, 30, 8970000},
      {3843, 30, 30.0 * item_base_price(3843)},  // 61 / 2 = 30 without the cap
      {3844, 30, 30.0 * item_base_price(3844)},  // 62 / 2 = 31, capped
  };
  // Item 521 has whole root 22, halved to factor 11; item 5987 has root 77, whose half 38 is held
  // at 30.
  for (const auto& c : cases) {
    EXPECT_EQ(shop_price_factor(c.item), c.factor) << c.item;
    // Prices are compared exactly, so the factor times the base price must come out with no
    // rounding.
    EXPECT_EQ(shop_item_price(c.item), c.price) << c.item;
  }
}

TEST(MysteryShopRules, OccupiedSlotsCountBrokenItemsAndItem10000) {
  auto t = std::make_unique<GameTables>();
  // Of the five slots holding item 0, with flags 3, 5, 100, 0 and 0, only slot 5 counts, so item 0
  // alone neither marks a slot used nor free.
  const float flags[8] = {107, 3, 1100, 5, 100, 0, 0, 100};
  const float items[8] = {521, 0, 33, 0, 0, 0, 0, 10000};
  // Slots are numbered 1 to 8 for fld, hence the n - 1 index into the local arrays.
  for (int n = 1; n <= 8; ++n) {
    t->character_fields(0, fld::item_flags(n)) = flags[n - 1];
    t->character_fields(0, fld::item_slot(n)) = items[n - 1];
  }
  // 521, 33, the broken item in slot 5 and the identified item 10000.
  EXPECT_EQ(shop_occupied_slots(*t, 0), 4);
}

TEST(MysteryShopRules, ABoughtItemIsIdentifiedWithTheOtherDigitsKept) {
  // The hundreds digit becomes 1 and every other digit stays: 7 becomes 107 and 1099 becomes 1199,
  // while 10142, whose hundreds digit is already 1, is unchanged.
  const float cases[][2] = {{7, 107}, {11023, 11123}, {1099, 1199}, {10142, 10142}};
  for (const auto& c : cases) EXPECT_EQ(bought_item_flags(c[0]), c[1]) << c[0];
}

TEST(MysteryShopRules, PaymentTotalStopsAtItsCap) {
  // Each row is the total before, the payment and the total after; sums past 999999999999999 stop
  // there, a total already at it stays, and the last row shows fractions are kept below the cap.
  const double cases[][3] = {{999999999999990.0, 20, 999999999999999.0},
                             {999999999999000.0, 2860, 999999999999999.0},
                             {999999999990000.0, 12800, 999999999999999.0},
                             {999999999999999.0, 3000, 999999999999999.0},
                             {100, 0.5, 100.5}};
  for (const auto& c : cases) EXPECT_EQ(payment_total_after(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

TEST(MysteryShopRules, GatheredGold) {
  const struct {
    std::vector<double> gold;
    int member;
    std::vector<double> after;
  } cases[] = {
      {{1000000000000.0, 1000000000002.0, 1000000000003.0}, 1, {3000000000000.0, 2, 2}},  // one unit gone
      {{4000000000000.0, 1}, 2, {1000000000001.0, 3000000000000.0}},
      {{1500000000000.0, 0, 1500000000000.0}, 2, {0, 3000000000000.0, 0}},
      {{10.5, 20, 0}, 3, {0, 0, 30.5}},
  };
  // Members are numbered from 1. In the first three rows the gatherer ends at 3000000000000 and
  // what does not fit stays with the others; in the last the fractional 10.5 moves in full, giving
  // 30.5.
  for (const auto& c : cases) EXPECT_EQ(gathered_gold(c.gold, c.member), c.after) << c.member;
  // A second gathering moves nothing more.
  const std::vector<double> once = gathered_gold({1000000000000.0, 1000000000002.0, 1000000000003.0}, 1);
  // Gathering the result again must return it unchanged.
  EXPECT_EQ(gathered_gold(once, 1), once);
}

TEST(MysteryShopRules, StatusRecoveryPrices) {
  // Each row is status code, level and price. At level 30 the thousands digit costs 3000, the
  // hundreds 6000 and the ten-thousands 12000, and several digits add up (1101 gives 9000, 11000
  // gives 15000). Tens and units cost nothing (11 gives 0), level 250001 meets the 1e8 ceiling,
  // and 11110 at level 1 gives 400 + 100 + 200 = 700.
  const double cases[][3] = {
      {10000, 30, 12000}, {1001, 30, 3000},   {101, 30, 6000},         {1101, 30, 9000},
      {11000, 30, 15000}, {11, 30, 0},        {10000, 250001, 1e8},    {11110, 1, 700},
  };
  for (const auto& c : cases) EXPECT_EQ(status_recovery_price(c[0], c[1]), c[2]) << c[0] << " L" << c[1];
}

TEST(MysteryShopRules, SpellPointsOffered) {
  const struct {
    float cur, max;
    int level;
    double gold;
    float count;
  } cases[] = {
      {1, 6, 3, 7000, 2},     // five missing, the gold pays for two
      {0, 4, 1, 1e9, 4},      // all that is missing
      {0, 4, 2, 1999, 0},     // not one point
      {7, 5, 1, 1e9, -2},     // above the maximum: nothing to buy
  };
  // The rows agree with 1000 gold a point per level: 7000 buys two at level 3, and 1999 buys none
  // at level 2. Above the maximum the result is maximum minus current, -2, not held at 0.
  for (const auto& c : cases) EXPECT_EQ(spell_points_offered(c.cur, c.max, c.level, c.gold), c.count) << c.gold;
}

}  // namespace
}  // namespace kal
