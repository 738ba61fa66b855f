// The combat values CCHEC3 derives from the roster and the equipment.
#include <gtest/gtest.h>

#include <memory>

#include "party_test_support.hpp"
#include "rules/combat_values.hpp"

namespace kal {
namespace {

using testing::add_member;
using testing::equipped;
using testing::give_item;
using testing::identified;
using testing::leather;
using testing::ring_drain_3;
using testing::ring_regen_3;

// Items with known properties.
constexpr float cursed_leather = 50;    // cursed, AC part 0
constexpr float cursed_armour_25 = 7249;  // cursed, AC part 25
constexpr float cursed_staff = 41;      // cursed weapon, attribute 0 bonus 1
constexpr float staff = 1;              // attribute 0 bonus 1
constexpr float ring_attr0 = 99;        // attribute 0 + 1
constexpr float ring_attr4 = 599;       // attribute 4 + 1
constexpr float shoes = 16;             // kind 7, AC 1, attribute 4 + 1
constexpr float bag = 17;               // kind 6, never worn

struct CombatValuesTest : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  static constexpr int slot = 4;
  int row = 0;

  CombatValuesTest() {
    testing::fill_rules(*t);
    add_member(*t, 9);  // position 1, untouched by most tests
    add_member(*t, slot);
    row = 1;
    testing::set_attributes(*t, slot, {11, 12, 13, 14, 15, 16, 17, 18});
  }
  float rec(int f) const { return t->member_record(row, f); }
  float attr(int k) const { return rec(mr::current_attribute(k)); }
};

TEST_F(CombatValuesTest, NothingEquippedRebuildsTheDerivedFieldsAndKeepsTheFightsOwn) {
  for (int f = 0; f < mr::fields; ++f) t->member_record(row, f) = static_cast<float>(100 + f);
  for (int k = 0; k < 8; ++k) t->member_record(row, mr::attribute_modifier(k)) = k == 2 ? 5 : 0;
  CCHEC3(*t);
  EXPECT_EQ(rec(mr::member_ac), 10);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(attr(k), 11 + k + (k == 2 ? 5 : 0)) << k;
  for (int f : {3, 4, 5, 6, 7, 8, 18, 19, 20, 22, 23, 32}) EXPECT_EQ(rec(f), 0) << "field " << f;
  for (int f : {0, 1, 2, 21, 33, 34, 35, 36}) EXPECT_EQ(rec(f), 100 + f) << "field " << f;
}

TEST_F(CombatValuesTest, ArmourClassOfOneEquippedItem) {
  struct Case {
    float item;
    float ac;
  };
  // A cursed item's AC was cut to a tenth by ICAL and becomes a penalty here.
  const Case cases[] = {{leather, 7}, {cursed_leather, 11}, {cursed_armour_25, 13}, {cursed_staff, 11}, {shoes, 9}};
  for (const Case& c : cases) {
    give_item(*t, slot, 3, c.item, equipped + identified);
    CCHEC3(*t);
    EXPECT_EQ(rec(mr::member_ac), c.ac) << "item " << c.item;
  }
}

TEST_F(CombatValuesTest, EquippedItemsAreRecordedByKind) {
  give_item(*t, slot, 1, staff, equipped);
  give_item(*t, slot, 2, leather, equipped);
  give_item(*t, slot, 3, shoes, equipped);
  give_item(*t, slot, 4, bag, equipped);  // never worn: no field
  give_item(*t, slot, 5, ring_attr4, 0);  // carried only
  CCHEC3(*t);
  EXPECT_EQ(rec(mr::equipped_item(0)), staff);
  EXPECT_EQ(rec(mr::equipped_item(1)), leather);
  EXPECT_EQ(rec(mr::equipped_item(5)), 0);
  EXPECT_EQ(rec(mr::extra_item), shoes);
  EXPECT_EQ(rec(mr::member_ac), 6);  // 10 - 3 - 1
  EXPECT_EQ(attr(0), 12);            // staff
  EXPECT_EQ(attr(4), 16);            // shoes; the unequipped ring gives nothing
}

TEST_F(CombatValuesTest, OfTwoItemsOfOneKindBothCountForArmourButOnlyTheLaterGivesItsBonus) {
  give_item(*t, slot, 1, ring_attr0, equipped);
  give_item(*t, slot, 2, ring_attr4, equipped);
  give_item(*t, slot, 3, leather, equipped);
  give_item(*t, slot, 4, leather, equipped);
  CCHEC3(*t);
  EXPECT_EQ(rec(mr::equipped_item(5)), ring_attr4);
  EXPECT_EQ(attr(0), 11);
  EXPECT_EQ(attr(4), 16);
  EXPECT_EQ(rec(mr::member_ac), 4);
}

TEST_F(CombatValuesTest, ACursedItemLowersItsAttribute) {
  give_item(*t, slot, 1, cursed_staff, equipped);
  CCHEC3(*t);
  EXPECT_EQ(attr(0), 10);
}

TEST_F(CombatValuesTest, EveryCarriedItemRegeneratesButEmptyAndBrokenSlotsDoNot) {
  give_item(*t, slot, 1, ring_regen_3, 0);
  give_item(*t, slot, 2, ring_regen_3, equipped);
  give_item(*t, slot, 3, ring_drain_3, identified);
  give_item(*t, slot, 4, ring_drain_3, identified);
  give_item(*t, slot, 5, 0, identified);  // broken
  t->game_state[gs::item_code] = ring_drain_3;
  CCHEC3(*t);
  EXPECT_EQ(rec(mr::member_regeneration), 0);
  give_item(*t, slot, 4, 0, 0);
  CCHEC3(*t);
  EXPECT_EQ(rec(mr::member_regeneration), 3);
  // item_code keeps the last item evaluated (the equipped ring's bonus check).
  EXPECT_EQ(t->game_state[gs::item_code], ring_regen_3);
}

TEST_F(CombatValuesTest, BareHandedFighterThiefTakesTheArmourClassOfHisLevel) {
  t->character_fields(slot, fld::character_identity_code) = 6;  // the one class with both digits
  struct Case {
    double level;
    float ac;
  };
  const Case cases[] = {{1, 9},          {250, 7},         {10000, -91},      {10001, -91},   {50000, -131},
                        {1000000, -1081}, {1000001, -991}, {41090000, -5000}, {1e9, -5000}};
  for (const Case& c : cases) {
    t->character_wide(slot, wide::char_level) = c.level;
    CCHEC3(*t);
    EXPECT_EQ(rec(mr::member_ac), c.ac) << "level " << c.level;
  }
}

TEST_F(CombatValuesTest, OnlyWornItemsEndTheBareHandedArmourClass) {
  t->character_wide(slot, wide::char_level) = 1;  // bare-handed value 9
  struct Case {
    float identity;
    float item;
    float ac;
  };
  const Case cases[] = {
      {6, bag, 9},       // a bag does not count as equipment: the level value replaces everything
      {6, leather, 7},   // worn armour: the ordinary armour class 10 - 3
      {6, 0, 9},         // nothing at all
      {0, 0, 10},        // a fighter without the thief digit
      {3, 0, 10},        // a thief without the fighting digit
  };
  for (const Case& c : cases) {
    t->character_fields(slot, fld::character_identity_code) = c.identity;
    give_item(*t, slot, 1, c.item, equipped);
    CCHEC3(*t);
    EXPECT_EQ(rec(mr::member_ac), c.ac) << "class " << c.identity << " item " << c.item;
  }
}

TEST_F(CombatValuesTest, RowsBeyondThePartyAreLeftAlone) {
  t->member_record(2, mr::member_ac) = 55;
  t->party_table[pt::party_size] = 0;
  t->member_record(0, mr::member_ac) = 44;
  CCHEC3(*t);
  EXPECT_EQ(t->member_record(0, mr::member_ac), 44);
  t->party_table[pt::party_size] = 2;
  CCHEC3(*t);
  EXPECT_EQ(t->member_record(0, mr::member_ac), 10);
  EXPECT_EQ(t->member_record(2, mr::member_ac), 55);
}

}  // namespace
}  // namespace kal
