// The rules of a cast outside combat on the built spell table: where each
// spell may be cast and at whom, the multiplier's offer and limit, and the
// looser tests of a scroll's spell.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "rules/cast_rules.hpp"
#include "state/game_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

// The spell table is filled into heap-held tables before each test, and t is only a reference to
// them, so every helper reads the same filled table.
struct CastRules : ::testing::Test {
  std::unique_ptr<GameTables> tables = std::make_unique<GameTables>();
  GameTables& t = *tables;
  CastRules() { fill_spell_table(t); }
  // Runs a rule over spell numbers 1 to 60 and returns the numbers it accepts; because the result
  // is a set, a comparison fails on any extra or missing spell.
  std::set<int> where(bool (*rule)(const GameTables&, int, bool), bool in_town) const {
    std::set<int> out;
    for (int s = 1; s <= 60; ++s)
      if (rule(t, s, in_town)) out.insert(s);
    return out;
  }
};

TEST_F(CastRules, UsabilityOfAllSixtySpells) {
  // Every spell castable in town is also castable in the labyrinth, which adds ten more. That
  // makes 21 spells in all and leaves 39 that are never cast outside combat.
  const std::set<int> both{1, 11, 14, 16, 18, 21, 24, 28, 29, 50, 53};
  std::set<int> lab = both;
  for (int s : {4, 10, 12, 17, 26, 33, 46, 51, 58, 59}) lab.insert(s);
  EXPECT_EQ(where(cast_usable, true), both);
  EXPECT_EQ(where(cast_usable, false), lab);
}

TEST_F(CastRules, RoutesOfTheAcceptedSpells) {
  // Together these lines name each of the 21 spells castable in the labyrinth exactly once; spell
  // 29 is castable in town yet takes no route.
  for (int s : {1, 11, 14, 16, 18, 21, 24, 28}) EXPECT_EQ(cast_route(t, s), CastRoute::chooser) << s;
  for (int s : {4, 10, 12, 17, 26, 29, 33, 46, 51, 58}) EXPECT_EQ(cast_route(t, s), CastRoute::none) << s;
  EXPECT_EQ(cast_route(t, 59), CastRoute::multiplier);
  EXPECT_EQ(cast_route(t, 50), CastRoute::miracle);
  EXPECT_EQ(cast_route(t, 53), CastRoute::miracle);
}

TEST_F(CastRules, MultiplierOfferAndLimit) {
  std::set<int> offered;
  for (int s = 1; s <= 60; ++s)
    if (multiplier_offer(t, s) == MultiplierOffer::yes) offered.insert(s);
  // Among the castable spells 1, 14, 17, 18 and 59, and spell 24 by its target's HP.
  std::set<int> castable_offered;
  for (int s : where(cast_usable, false))
    if (offered.count(s)) castable_offered.insert(s);
  // Only the offers among castable spells are pinned, so offers for spells that cannot be cast are
  // left free.
  EXPECT_EQ(castable_offered, (std::set<int>{1, 14, 17, 18, 59}));
  EXPECT_EQ(multiplier_offer(t, 24), MultiplierOffer::hp);
  // The bound is strict: a result of exactly 10000 is not past it, but one more is.
  EXPECT_FALSE(heals_past_ten_thousand(0, 10000));
  EXPECT_TRUE(heals_past_ten_thousand(0, 10001));
  EXPECT_TRUE(heals_past_ten_thousand(5, 10006));

  struct Case {
    double max, points, limit;
  } cases[] = {{10, 10, 10}, {12, 4, 4}, {99, 99, 10}, {150, 150, 100}, {150, 37, 37}, {50, 1, 1}, {100, 100, 100}};
  // In every case here the limit is the points, capped at the largest power of ten not above max.
  // So 99 of 99 gives 10, 150 of 150 gives 100, and 37 of 150 stays 37.
  for (const Case& c : cases) EXPECT_EQ(multiplier_limit(c.max, c.points), c.limit) << c.max << " " << c.points;
}

TEST_F(CastRules, ScrollSpellsPassLooserTests) {
  // Scroll spells 50 and 53 pass only in the labyrinth, whereas a cast of either passes in town
  // too.
  const std::set<int> town{1, 11, 14, 16, 18, 21, 24, 28, 29};
  std::set<int> lab = town;
  for (int s : {3, 4, 5, 8, 10, 12, 13, 17, 26, 33, 42, 46, 50, 51, 53, 58, 59}) lab.insert(s);
  EXPECT_EQ(where(item_spell_usable, true), town);
  EXPECT_EQ(where(item_spell_usable, false), lab);
  for (int s : {3, 8, 13, 17, 29}) EXPECT_EQ(item_spell_route(t, s), CastRoute::none) << s;
  for (int s : {4, 5, 10, 12, 26, 33, 42, 46, 51}) EXPECT_EQ(item_spell_route(t, s), CastRoute::self) << s;
  for (int s : {1, 11, 14, 16, 18}) EXPECT_EQ(item_spell_route(t, s), CastRoute::chooser) << s;
}

TEST_F(CastRules, NullificationCellIsReadFromThePartysPosition) {
  // The position packs facing × 10000 + x × 100 + y, and the rule reads layer 0 of the map at that
  // x and y.
  t.party_table[pt::party_position] = 30712;  // facing 3, x 7, y 12
  t.floor_map(7, 12, 0) = 305;
  EXPECT_TRUE(party_on_nullification_cell(t));
  t.floor_map(7, 12, 0) = 6;
  EXPECT_FALSE(party_on_nullification_cell(t));
  // A value written at the mirrored cell (12, 7) must not count, which shows that x and y are not
  // read swapped.
  t.floor_map(12, 7, 0) = 5;
  EXPECT_FALSE(party_on_nullification_cell(t));
}

}  // namespace
}  // namespace kal
