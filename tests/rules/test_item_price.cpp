// item_base_price: the price of an item number from its type and level
// number, the scroll's floor of 100, and the half price the callers take.
#include <gtest/gtest.h>

#include "rules/item_price.hpp"

namespace kal {
namespace {

struct PriceCase {
  double code;
  std::int32_t price;
};

TEST(ItemPrice, FollowsTypeAndLevelNumber) {
  const PriceCase cases[] = {
      {1, 30},         {2, 20},         {20, 300},     {21, 300},       {22, 200},     {40, 3000},
      {18, 100},       {38, 100},       {218, 100},    {238, 110},      {9998, 4990},  {9999, 1497000},
      {10000, 1497000}, {7229, 72200},  {7249, 72400}, {41, 600},       {79, 9000},    {7, 100},
      {0, 0},          {-1, 0},         {-10000, 0},   {10001, 150000}, {10018, 5000}, {1000000, 149997000},
  };
  for (const PriceCase& c : cases) EXPECT_EQ(item_base_price(c.code), c.price) << "item " << c.code;
}

TEST(ItemPrice, EveryItemCostsAMultipleOfTenAndNeverNothing) {
  for (int n = 1; n <= 10000; ++n) {
    const std::int32_t p = item_base_price(n);
    ASSERT_GT(p, 0) << n;
    ASSERT_EQ(p % 10, 0) << n;
    ASSERT_LE(p, 1497000) << n;
  }
}

TEST(ItemPrice, HalfPricesOfTheCallers) {
  EXPECT_EQ(item_half_price(item_base_price(238)), 55);
  EXPECT_EQ(item_half_price(item_base_price(21)), 150);
  EXPECT_EQ(item_half_price(item_base_price(0)), 0);
}

}  // namespace
}  // namespace kal
