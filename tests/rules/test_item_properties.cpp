// ICAL: the thirteen cells of item_props for chosen items, the cells that item
// 0 leaves behind, and rules that must hold across all 10,000 items.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "rules/item_properties.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

using Cells = std::array<float, ip::cell_count>;

struct ItemTables : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();

  Cells props(float code) {
    t->game_state[gs::item_code] = code;
    ICAL(*t);
    return t->item_props.raw();
  }
};

struct PropsCase {
  float code;
  Cells cells;
};

class ItemPropsCases : public ItemTables, public ::testing::WithParamInterface<PropsCase> {};

TEST_P(ItemPropsCases, GiveTheCellsOfTheItem) {
  const PropsCase& c = GetParam();
  EXPECT_EQ(props(c.code), c.cells) << "item_code " << c.code;
}

//                      0      1    2   3      4    5      6     7  8      9 10 11     12
INSTANTIATE_TEST_SUITE_P(Items, ItemPropsCases, ::testing::Values(
    PropsCase{1,     {0,     0,   0,  9003,  1,   1001,  0,    0, 0,     0, 0, 0,     0}},      // staff
    PropsCase{8,     {0,     111, 1,  10005, 2,   3001,  0,    0, 0,     0, 0, 0,     0}},      // rapier
    PropsCase{41,    {10000, 0,   0,  9005,  1,   1001,  0,    0, 0,     0, 0, 0,     0}},      // cursed staff
    PropsCase{5765,  {10000, 111, 1,  10210, 2,   14001, 0,    0, 0,     0, 0, 0,     0}},      // cursed long sword, band 28
    PropsCase{9,     {11,    0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // robe
    PropsCase{10,    {31,    10,  0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // leather
    PropsCase{50,    {10001, 10,  0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // cursed leather, AC 5 -> 0
    PropsCase{7249,  {10251, 0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // cursed robe, AC 255 -> 250
    PropsCase{9992,  {7101,  111, 1,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // plate mail, AC 710
    PropsCase{15,    {14,    111, 1,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // gloves
    PropsCase{16,    {17,    0,   0,  0,     0,   1000,  4000, 0, 0,     0, 0, 0,     0}},      // shoes
    PropsCase{17,    {6,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // bag
    PropsCase{18,    {6,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 10001, 0}},      // scroll, spell 1
    PropsCase{9998,  {6,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 3730,  0}},      // scroll, spell 30, 37 %
    PropsCase{19,    {5,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // silver ring
    PropsCase{39,    {10005, 0,   0,  0,     100, 0,     0,    0, 0,     0, 0, 0,     0}},      // death ring
    PropsCase{59,    {5,     0,   0,  0,     100, 0,     0,    0, 0,     0, 0, 0,     0}},      // life ring
    PropsCase{79,    {5,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     10003}},  // miracle ring
    PropsCase{679,   {5,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     10023}},
    PropsCase{99,    {5,     0,   0,  0,     0,   1000,  0,    0, 0,     0, 0, 0,     0}},      // attribute rings
    PropsCase{599,   {5,     0,   0,  0,     0,   1000,  4000, 0, 0,     0, 0, 0,     0}},
    PropsCase{1699,  {5,     0,   0,  0,     0,   2000,  5000, 0, 0,     0, 0, 0,     0}},
    PropsCase{1999,  {5,     0,   0,  0,     0,   100,   0,    0, 0,     0, 0, 0,     0}},      // death-blow rings
    PropsCase{9999,  {5,     0,   0,  0,     0,   500,   0,    0, 0,     0, 0, 0,     0}},
    PropsCase{499,   {5,     0,   0,  0,     0,   0,     0,    0, 10000, 0, 0, 0,     0}},      // monster-type ring
    PropsCase{20,    {5,     0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // amulet of gold
    PropsCase{40,    {10005, 0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // cursed amulet, AC 2 -> 0
    PropsCase{60,    {35,    0,   0,  0,     0,   0,     0,    0, 0,     0, 0, 0,     0}},      // guard amulet, AC 3
    PropsCase{80,    {5,     0,   0,  0,     0,   0,     1,    0, 0,     0, 0, 0,     0}},      // antimagic amulet
    PropsCase{100,   {5,     0,   0,  0,     0,   0,     0,    1, 0,     0, 0, 0,     0}},      // resist amulet
    PropsCase{10000, {5,     0,   0,  0,     0,   500,   0,    0, 0,     0, 0, 0,     0}},      // wise amulet
    PropsCase{20000, {5,     0,   0,  0,     0,   500,   0,    0, 0,     0, 0, 0,     0}},      // unidentified request
    PropsCase{10008, {0,     111, 1,  10005, 2,   3001,  0,    0, 0,     0, 0, 0,     0}},
    PropsCase{1.5f,  {0,     100, 1,  10002, 2,   2001,  0,    0, 0,     0, 0, 0,     0}},      // 0.5 rounds away: a dagger
    // The largest code below 2^31: code - 1 rounds back to the code in single
    // precision, so m = 3520, a staff of grade 6 and band 17.
    PropsCase{2147483520.0f, {0, 0, 0, 9128,  1,   8001,  0,    0, 0,     0, 0, 0,     0}}));

// Item 0 (and any code without a type) clears cell 0 and cells 3..12 and
// leaves cells 1 and 2 as the previous call left them.
TEST_F(ItemTables, AnEmptySlotKeepsTheClassBansOfThePreviousItem) {
  for (float empty : {0.0f, 0.5f, -5.0f}) {
    props(8);
    EXPECT_EQ(props(empty), (Cells{0, 111, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << empty;
    props(499);
    EXPECT_EQ(props(empty), (Cells{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << empty;
  }
}

TEST_F(ItemTables, ACodeOf2To31IsAnOverflow) {
  for (float code : {2147483648.0f, 1e10f}) {
    t->game_state[gs::item_code] = code;
    try {
      ICAL(*t);
      ADD_FAILURE() << "no error for " << code;
    } catch (const GameError& e) {
      EXPECT_EQ(e.code(), err::overflow);
    }
  }
}

TEST(ItemIndex, RoundsAwayFromZeroAndKeepsTheSign) {
  const std::pair<float, int> cases[] = {
      {0, -1}, {1, 0}, {10000, 9999}, {10001, 0}, {20000, 9999}, {1.5f, 1}, {0.5f, -1}, {-19, -20}, {-9999, 0}, {2147483520.0f, 3520}};
  for (auto [code, m] : cases) EXPECT_EQ(item_index(code), m) << code;
}

// The fifteen monster-type rings, by the digit they set in cell 8.
TEST_F(ItemTables, MonsterTypeRingsSetOneDigitEach) {
  const std::pair<float, float> rings[] = {
      {499, 10000}, {3499, 10000}, {6999, 10000}, {999, 1000}, {4499, 1000}, {7499, 1000},
      {1499, 100},  {4999, 100},   {8499, 100},   {2499, 10},  {5499, 10},   {8999, 10},
      {2999, 1},    {6499, 1},     {9499, 1}};
  for (auto [code, digit] : rings) {
    const Cells c = props(code);
    EXPECT_EQ(c[ip::first_monster_type_digits], digit) << code;
    EXPECT_EQ(c[ip::bonus_code], 0) << code;
    EXPECT_EQ(c[ip::attribute_resist_code], 0) << code;
  }
}

TEST(ScrollSpells, FiftyDifferentSpellsAndTenNeverOnAScroll) {
  std::set<int> spells;
  for (int s = 0; s < 50; ++s) spells.insert(scroll_spell(s));
  EXPECT_EQ(spells.size(), 50u);
  std::set<int> missing;
  for (int n = 1; n <= 60; ++n)
    if (!spells.count(n)) missing.insert(n);
  EXPECT_EQ(missing, (std::set<int>{21, 24, 28, 29, 50, 53, 56, 58, 59, 60}));
  EXPECT_EQ((std::array{scroll_spell(39), scroll_spell(40), scroll_spell(41), scroll_spell(42)}),
            (std::array{51, 22, 52, 23}));
  EXPECT_EQ((std::array{scroll_spell(43), scroll_spell(44), scroll_spell(45), scroll_spell(46)}),
            (std::array{54, 25, 55, 26}));
}

// Rules over every item number: the unidentified request changes nothing,
// the kind digit follows the type, and the curse falls where it should.
TEST_F(ItemTables, EveryItemFollowsTheTypeRules) {
  constexpr int kinds[20] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 3, 4, 7, 6, 6, 5, 5};
  for (int n = 1; n <= 10000; ++n) {
    const int m = n - 1, type = m % 20, grade = m / 20 % 10, family = grade % 5;
    const Cells c = props(static_cast<float>(n));
    ASSERT_EQ(props(static_cast<float>(n + 10000)), c) << n;
    EXPECT_EQ(item_kind_of(c[0]), kinds[type]) << n;
    const bool cursed = type <= 15 ? grade % 3 == 2 : type >= 18 && family == 1;
    EXPECT_EQ(item_cursed(c[0]), cursed) << n;
    EXPECT_LE(item_ac_of(c[0]), 710) << n;
    EXPECT_EQ(c[9] + c[10], 0) << n;
  }
}

// Attribute rings raise each of the eight attributes once per thousand items.
TEST_F(ItemTables, AttributeRingsCoverEveryAttributeOncePerThousand) {
  for (int thousand = 0; thousand < 10; ++thousand) {
    std::multiset<int> raised;
    for (int n = thousand * 1000 + 1; n <= thousand * 1000 + 1000; ++n) {
      const int m = n - 1;
      if (m % 20 != 18 || m / 20 % 5 != 4 || m % 500 == 498) continue;
      const Cells c = props(static_cast<float>(n));
      EXPECT_EQ(c[ip::bonus_code], 1000 * (thousand + 1)) << n;
      raised.insert(static_cast<int>(c[ip::attribute_resist_code]) / 1000);
    }
    EXPECT_EQ(raised, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7})) << thousand;
  }
}

}  // namespace
}  // namespace kal
