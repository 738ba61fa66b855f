// The spells an item may cast from the character menu, at whom and how
// strong, over the game's spell table and the scrolls and rings ICAL makes.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "rules/item_properties.hpp"
#include "rules/cast_rules.hpp"
#include "rules/item_spell_rules.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

// Fills only the spell table. cell writes an item code into game_state, runs ICAL and returns one
// item_props cell, so each call replaces the previous item's results.
struct ItemSpellRules : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  ItemSpellRules() { fill_spell_table(*t); }
  float cell(float item, int c) {
    t->game_state[gs::item_code] = item;
    ICAL(*t);
    return t->item_props[c];
  }
};

TEST_F(ItemSpellRules, WhichSpellsPassInTownAndInTheLabyrinth) {
  const std::set<int> labyrinth = {1,  3,  4,  5,  8,  10, 11, 12, 13, 14, 16, 17, 18,
                                   21, 24, 26, 28, 29, 33, 42, 46, 50, 51, 53, 58, 59};
  const std::set<int> town = {1, 11, 14, 16, 18, 21, 24, 28, 29};
  // The boolean selects town. Every town spell is also in the labyrinth set, and any spell up to
  // 60 outside a set must be refused in that place.
  for (int s = 1; s <= 60; ++s) {
    EXPECT_EQ(item_spell_usable(*t, s, false), labyrinth.contains(s)) << "spell " << s;
    EXPECT_EQ(item_spell_usable(*t, s, true), town.contains(s)) << "spell " << s;
  }
}

// What the scrolls of the fifty selectors carry that passes.
TEST_F(ItemSpellRules, ScrollSpellsThatPass) {
  std::set<int> labyrinth, town;
  // Collects only spells that pass, so a selector whose spell is refused, or two selectors sharing
  // a spell, add no entry.
  for (int v = 0; v < 50; ++v) {
    const int s = scroll_spell(v);
    if (item_spell_usable(*t, s, false)) labyrinth.insert(s);
    if (item_spell_usable(*t, s, true)) town.insert(s);
  }
  EXPECT_EQ(labyrinth, (std::set<int>{1, 3, 4, 5, 8, 10, 11, 12, 13, 14, 16, 17, 18, 26, 33, 42, 46, 51}));
  EXPECT_EQ(town, (std::set<int>{1, 11, 14, 16, 18}));
}

TEST_F(ItemSpellRules, WhomTheSpellIsAimedAt) {
  const std::set<int> none = {3, 8, 13, 17, 29};
  const std::set<int> chooser = {1, 11, 14, 16, 18, 21, 24, 28};
  for (int s : {1, 3, 4, 5, 8, 10, 11, 12, 13, 14, 16, 17, 18, 21, 24, 26, 28, 29, 33, 42, 46, 50, 51, 53, 58, 59}) {
    const CastRoute want = none.contains(s)      ? CastRoute::none
                                 : chooser.contains(s) ? CastRoute::chooser
                                                       : CastRoute::self;
    EXPECT_EQ(item_spell_route(*t, s), want) << "spell " << s;
  }
}

TEST_F(ItemSpellRules, ScrollSpellMultiplierAndBreakChance) {
  struct Case {
    float item;
    int spell, chance, multiplier;
  } cases[] = {
      {18, 1, 100, 1},                       // n 17: selector 0
      {10018, 1, 100, 1},                    // the unidentified mark changes nothing
      {9018, 1, 37, 10},                     // thousands digit 9
      {5018, 1, 65, 6},   {5138, 4, 65, 1},  // selector 6 casts with 1
      {938, 26, 100, 1},                     // selector 46
      {3798, 51, 79, 4},                     // selector 39 is no exception here
      {2918, 55, 86, 1},                     // selector 45
  };
  for (const Case& c : cases) {
    // The scroll code packs the spell in its last two digits and the break chance from the
    // hundreds up: 9018 gives 3701, spell 1 at chance 37.
    const float code = cell(c.item, ip::scroll_code);
    EXPECT_EQ(static_cast<int>(code) % 100, c.spell) << c.item;
    EXPECT_EQ(static_cast<int>(code) / 100, c.chance) << c.item;
    // The multiplier is the item's thousands digit plus one, so 5018 gives 6 and 9018 gives 10,
    // unless the selector is one of the single ones, which cast with 1.
    EXPECT_EQ(item_spell_multiplier(c.item), c.multiplier) << c.item;
  }
  for (int v = 0; v < 50; ++v) {
    const bool single = std::set<int>{1, 5, 6, 10, 12, 16, 18, 20, 22, 23, 30, 31, 40, 43, 45, 46, 48, 49}.contains(v);
    // Item 7000 + 20 × v + 18 carries selector v with thousands digit 7, so any selector outside
    // the single set gets 7 + 1 = 8. For example, v = 6 is item 7138.
    EXPECT_EQ(item_spell_multiplier(static_cast<float>(7000 + 20 * v + 18)), single ? 1 : 8) << "selector " << v;
  }
}

TEST_F(ItemSpellRules, RingPowers) {
  struct Case {
    float item, power_cell;
  } cases[] = {{79, 10003},  {179, 10004}, {379, 10007}, {479, 10009}, {579, 10010},
               {679, 10023}, {979, 10026}, {1699, 0},    {59, 0},      {18, 0}};
  // Items 1699, 59 and 18 get no ring power, so their cell reads 0.
  for (const Case& c : cases) EXPECT_EQ(cell(c.item, ip::ring_power_code), c.power_cell) << c.item;
}

}  // namespace
}  // namespace kal
