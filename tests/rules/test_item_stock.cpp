// The shop's stock digits moving with purchases and sales, and the item slots
// closing up behind a removed item.
#include <gtest/gtest.h>

#include <memory>

#include "party_test_support.hpp"
#include "rules/item_slots.hpp"
#include "rules/item_stock.hpp"
#include "state/encodings.hpp"

namespace kal {
namespace {

using testing::cursed_flag;
using testing::equipped;
using testing::give_item;
using testing::identified;

struct StockTables : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  float& element(int i) { return t->item_stock_digits[i]; }
};

TEST_F(StockTables, ListedDigitsAreOneToFiveANegativeElementDigitIsNot) {
  struct Case {
    float element;
    int item;
    bool listed;
  } cases[] = {
      {-30000, 1, true},   // 55555: unlimited
      {-30000, 5, true},
      {25555, 7, false},   // 00000
      {25545, 7, true},    // digit 1 of item 7 (place 1)
      {25554, 6, true},    // 00001
      {25549, 6, false},   // 6: not a stock digit
      {30000, 6, false},   // v = -4445: digits negative
      {25554.5f, 6, false},  // v = 0.5 rounds to 0 (halves to even)
      {25553.5f, 6, true},   // v = 1.5 rounds to 2
  };
  for (const Case& c : cases) {
    element(stock_element(c.item)) = c.element;
    EXPECT_EQ(stock_listed(item_stock(*t, c.item)), c.listed) << c.element << " item " << c.item;
  }
}

TEST_F(StockTables, SellingAndBuyingMoveTheDigitByOne) {
  element(1) = 25555;
  stock_after_sale(*t, 7);
  EXPECT_EQ(element(1), 25545);
  EXPECT_EQ(item_stock(*t, 7), 1);
  stock_after_purchase(*t, 7);
  EXPECT_EQ(element(1), 25555);

  // Digit 4 sold becomes 5 and stays 5 when sold or bought again.
  set_item_stock(*t, 9, 4);
  stock_after_sale(*t, 9);
  EXPECT_EQ(item_stock(*t, 9), 5);
  stock_after_sale(*t, 9);
  stock_after_purchase(*t, 9);
  EXPECT_EQ(item_stock(*t, 9), 5);

  // Items 1..5: element 0 holds -30000 and never moves.
  element(0) = -30000;
  stock_after_purchase(*t, 3);
  stock_after_sale(*t, 3);
  EXPECT_EQ(element(0), -30000);
}

TEST_F(StockTables, PowerRingsRunDownFromUnlimited) {
  EXPECT_TRUE(ring_with_power(79));
  EXPECT_TRUE(ring_with_power(179));
  EXPECT_FALSE(ring_with_power(19));
  EXPECT_FALSE(ring_with_power(80));
  EXPECT_FALSE(ring_with_power(99));

  set_item_stock(*t, 79, 5);  // element 15, place 3
  const float before = element(15);
  stock_after_purchase(*t, 79);
  EXPECT_EQ(item_stock(*t, 79), 4);
  EXPECT_EQ(element(15), before + 1000);
  for (int i = 0; i < 3; ++i) stock_after_purchase(*t, 79);
  EXPECT_EQ(item_stock(*t, 79), 1);
  stock_after_purchase(*t, 79);
  EXPECT_FALSE(stock_listed(item_stock(*t, 79)));

  // A ring run down to 4 and sold is unlimited again.
  set_item_stock(*t, 79, 4);
  stock_after_sale(*t, 79);
  EXPECT_EQ(item_stock(*t, 79), 5);
}

TEST_F(StockTables, ClosingUpMovesItemsAndFlagsButNotAttributes) {
  const int s = 2;
  for (int k = 0; k < 8; ++k) t->field(s, fld::attribute(k)) = static_cast<float>(10 + k);
  give_item(*t, s, 1, 11, identified);
  give_item(*t, s, 2, 22, identified + equipped + cursed_flag);
  give_item(*t, s, 3, 0, identified);  // broken
  give_item(*t, s, 4, 44, 0);
  close_up_item_slots(*t, s, 1);
  const float items[] = {22, 0, 44, 0, 0, 0, 0, 0};
  const float flags[] = {11110, 111, 12, 13, 14, 15, 16, 17};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(t->field(s, fld::item_slot(n)), items[n - 1]) << n;
    EXPECT_EQ(t->field(s, fld::item_flags(n)), flags[n - 1]) << n;
  }
  EXPECT_TRUE(slot_broken(*t, s, 2));
  EXPECT_TRUE(slot_empty(*t, s, 4));

  // The last slot: nothing moves, slot 8 becomes empty.
  give_item(*t, s, 8, 88, identified + equipped);
  close_up_item_slots(*t, s, 8);
  EXPECT_EQ(t->field(s, fld::item_slot(8)), 0);
  EXPECT_EQ(t->field(s, fld::item_flags(8)), 17);
}

TEST(ItemSlotFlags, IdentifyingSetsTheHundredsDigitOnly) {
  EXPECT_EQ(identified_flags(12), 112);
  EXPECT_EQ(identified_flags(11012), 11112);
  EXPECT_EQ(identified_flags(112), 112);
}

}  // namespace
}  // namespace kal
