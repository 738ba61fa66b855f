/*
 * Checks the rules over a character's eight item slots and their eight flag fields. These cover
 * handing an item to another character, closing up behind a removed item, binding a cursed item,
 * the equip and identify flag transforms, class bans looked up through ICAL, and identify
 * thresholds and roll outcomes. Each test builds fresh tables through Slots and compares all eight
 * slots, so the trailing slots that must stay untouched are checked too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "party_test_support.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"

namespace kal {
namespace {

using testing::fill_rules;

// Heap-allocates the tables and fills them with fill_rules. set writes its lists from slot 1
// upward and leaves later slots as they were, while fields and items always read back all eight.
struct Slots {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  Slots() { fill_rules(*t); }
  void set(int c, std::vector<float> fields, std::vector<float> items) {
    for (std::size_t i = 0; i < fields.size(); ++i) t->character_fields(c, fld::item_flags(int(i) + 1)) = fields[i];
    for (std::size_t i = 0; i < items.size(); ++i) t->character_fields(c, fld::item_slot(int(i) + 1)) = items[i];
  }
  std::vector<float> fields(int c) const {
    std::vector<float> v;
    for (int n = 1; n <= 8; ++n) v.push_back(t->character_fields(c, fld::item_flags(n)));
    return v;
  }
  std::vector<float> items(int c) const {
    std::vector<float> v;
    for (int n = 1; n <= 8; ++n) v.push_back(t->character_fields(c, fld::item_slot(n)));
    return v;
  }
};

TEST(ItemSlots, AGiftMovesTheFlagDigitsAndLeavesTheAttributes) {
  Slots s;
  s.set(0, {112, 10109, 7, 1111, 114, 15, 16, 17}, {21, 50, 7249, 1699, 18});
  s.set(2, {111, 112, 13, 13, 14, 15, 16, 17}, {2, 3, 50});
  // Character 0's item 50 in slot 2 goes to character 2's first empty slot, 4, even though slot 3
  // already holds a 50. Flag digits from the hundreds up travel with the item, while the last two
  // digits stay with the slot: 10109 gives 10100, so slot 4's 13 becomes 10113.
  hand_over_item(*s.t, 0, 2, 2);
  EXPECT_EQ(s.items(2), (std::vector<float>{2, 3, 50, 50, 0, 0, 0, 0}));
  EXPECT_EQ(s.fields(2), (std::vector<float>{111, 112, 13, 10113, 14, 15, 16, 17}));
  EXPECT_EQ(s.items(0), (std::vector<float>{21, 7249, 1699, 18, 0, 0, 0, 0}));
  // The giver closes up. Slot 3 takes slot 4's 1100 over its own 07 to become 1107, and slot 8,
  // with nothing behind it, keeps 17.
  EXPECT_EQ(s.fields(0), (std::vector<float>{112, 9, 1107, 111, 14, 15, 16, 17}));
}

TEST(ItemSlots, RemovalClosesUpAndABrokenItemCountsAsOccupied) {
  struct Case {
    std::vector<float> fields, items;
    int n;
    std::vector<float> fields_after, items_after;
  } cases[] = {
      {{101, 12, 11107, 114, 15, 10, 10, 10}, {5, 6, 7, 8, 9}, 3,
       {101, 12, 107, 14, 15, 10, 10, 10}, {5, 6, 8, 9, 0, 0, 0, 0}},
      {{101, 102, 103, 104, 105, 106, 107, 11108}, {1, 2, 3, 4, 5, 6, 7, 8}, 8,
       {101, 102, 103, 104, 105, 106, 107, 8}, {1, 2, 3, 4, 5, 6, 7, 0}},
      {{110, 10, 10, 10, 10, 10, 10, 10}, {0}, 1, {10, 10, 10, 10, 10, 10, 10, 10}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Slots s;
    s.set(1, c.fields, c.items);
    close_up_item_slots(*s.t, 1, c.n);
    EXPECT_EQ(s.fields(1), c.fields_after) << c.n;
    EXPECT_EQ(s.items(1), c.items_after) << c.n;
  }
  Slots s;
  s.set(1, {10, 10, 10, 10, 10, 10, 10, 110}, {1, 2, 3, 4, 5, 6, 7, 0});
  // Slot 8 holds item 0, but its flags carry the hundreds digit, so it counts as an occupied
  // broken item and the member is full.
  EXPECT_TRUE(member_full(*s.t, 1));
  EXPECT_EQ(occupied_slot_count(*s.t, 1), 8);
}

TEST(ItemSlots, TheCurseTakesOffUncursedItemsOfItsKind) {
  Slots s;
  s.set(0, {1112, 9, 1105, 11106}, {13, 53, 1, 73});  // two helmets, a weapon, a worn cursed helmet
  // Slot 2's helmet takes 11000 on top of its 09 and slot 1's uncursed helmet loses its 1000. The
  // weapon and the already bound helmet keep their flags.
  bind_cursed_item(*s.t, 0, 2);
  EXPECT_EQ(s.fields(0), (std::vector<float>{112, 11009, 1105, 11106, 0, 0, 0, 0}));
}

TEST(ItemSlots, EquipFlagsAndClassBans) {
  EXPECT_EQ(take_off_flags(11112), 112);
  EXPECT_EQ(put_on_flags(10112), 11112);
  EXPECT_EQ(put_on_flags(7), 1007);
  EXPECT_EQ(identified_flags(11009), 11109);
  struct Case {
    float item;
    int class_number;
    bool banned;
  } cases[] = {{2, 0, false}, {2, 4, false}, {2, 1, true}, {2, 7, true}, {3, 1, false}, {6, 6, true}};
  for (const Case& c : cases) {
    Slots s;
    s.t->game_state[gs::item_code] = c.item;
    ICAL(*s.t);
    EXPECT_EQ(class_banned(*s.t, c.class_number), c.banned) << c.item << " class " << c.class_number;
  }
}

TEST(ItemSlots, IdentifyThresholdsAndRolls) {
  struct Case {
    int k;
    double level;
    int t, m;
  } cases[] = {{10, 1, 50, 75}, {10, 9, 50, 75}, {15, 30, 63, 82}, {15, 39, 63, 82}, {18, 250, 91, 96}, {18, 9999, 91, 96}};
  for (const Case& c : cases) {
    const IdentifyThresholds th = identify_thresholds(c.k, c.level);
    EXPECT_EQ(th.success_below, c.t) << c.k << " " << c.level;
    EXPECT_EQ(th.failure_below, c.m) << c.k << " " << c.level;
  }
  const IdentifyThresholds top{91, 96};
  EXPECT_EQ(identify_roll(90.5f, top), IdentifyRoll::success);
  EXPECT_EQ(identify_roll(91.0f, top), IdentifyRoll::failure);
  EXPECT_EQ(identify_roll(95.0f, top), IdentifyRoll::failure);  // 95 is not above 95
  EXPECT_EQ(identify_roll(95.0f, IdentifyThresholds{97, 99}), IdentifyRoll::success);
  // 95.5 is curse_check though it is below 97, while 95 against the same thresholds is a success,
  // so here a roll above 95 does not go by the thresholds.
  EXPECT_EQ(identify_roll(95.5f, IdentifyThresholds{97, 99}), IdentifyRoll::curse_check);
  EXPECT_EQ(identify_roll(75.0f, IdentifyThresholds{50, 75}), IdentifyRoll::curse_check);
}

}  // namespace
}  // namespace kal
