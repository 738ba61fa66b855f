/*
 * Tests the decimal-digit encodings kept in game number cells. These cover status codes, identity
 * and position codes, caster effects, item slot flags, known spells, monster kill flags, item
 * stock and saved settings. Helpers that write into GameTables check the element they compute. An
 * out-of-range number therefore raises err::subscript before it can reach the extra element that
 * doubles as another record.
 */
#include "state/encodings.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/game_error.hpp"
#include "support/game_error_code.hpp"

namespace kal {
namespace {

using testing::error_code;

// digit(v, k) is the decimal digit of weight 10^k, found with INT and MOD, so a negative value
// yields a negative digit.
TEST(Digit, ReadsTheDigitOfEachWeight) {
  EXPECT_EQ(digit(11117, 0), 7);
  EXPECT_EQ(digit(11117, 1), 1);
  EXPECT_EQ(digit(11117, 4), 1);
  EXPECT_EQ(digit(11117, 5), 0);
  EXPECT_EQ(digit(10501, 4), 1);
  EXPECT_EQ(digit(-1, 0), -1);  // INT(-1) MOD 10 keeps the dividend's sign
  EXPECT_EQ(digit(17.9, 0), 7);  // INT drops the fraction
}

// Below 10000 each digit is a flag only when it is exactly 1: units for can act, then sleep,
// paralysis and poison in the tens, hundreds and thousands. Sleep or paralysis stops acting, and
// poison alone (1001) does not. From 10000 the code reads as ranges. 10000 to 19999 is stoned, and
// 20000, 25000 and 30000 each begin their own state, so 25000 is soul and not dead.
TEST(StatusCode, PredicatesByDigitsAndRanges) {
  struct Case {
    double s;
    bool act, asleep, paralysed, poisoned, stoned, dead, soul, lost;
  };
  const Case cases[] = {
      {0, false, false, false, false, false, false, false, false},
      {1, true, false, false, false, false, false, false, false},
      {1001, true, false, false, true, false, false, false, false},
      {11, false, true, false, false, false, false, false, false},
      {1011, false, true, false, true, false, false, false, false},
      {101, false, false, true, false, false, false, false, false},
      {1111, false, true, true, true, false, false, false, false},
      {10000, false, false, false, false, true, false, false, false},
      {11111, false, true, true, true, true, false, false, false},
      {19999, false, false, false, false, true, false, false, false},
      {20000, false, false, false, false, false, true, false, false},
      {25000, false, false, false, false, false, false, true, false},
      {30000, false, false, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(can_act(c.s), c.act);
    EXPECT_EQ(is_asleep(c.s), c.asleep);
    EXPECT_EQ(is_paralysed(c.s), c.paralysed);
    EXPECT_EQ(is_poisoned(c.s), c.poisoned);
    EXPECT_EQ(is_stoned(c.s), c.stoned);
    EXPECT_EQ(is_dead(c.s), c.dead);
    EXPECT_EQ(is_soul(c.s), c.soul);
    EXPECT_EQ(is_lost(c.s), c.lost);
  }
  // A code of 0 also marks an empty roster slot.
  EXPECT_TRUE(is_free_slot(0));
}

TEST(IdentityCode, SplitsAndJoins) {
  // The two lowest digits hold the first member, then the hundreds and thousands digits hold one
  // member each: 2103 splits into 3, 1 and 2.
  EXPECT_EQ(split_identity(2103), (Identity{3, 1, 2}));
  EXPECT_EQ(identity_code({3, 1, 2}), 2103.0f);
  EXPECT_EQ(split_identity(1204), (Identity{4, 2, 1}));
  // Every class 0..7 comes back from the two lowest digits.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(identity_class(identity_code({c, 3, 4})), c);
}

TEST(PackedPosition, FacingXAndY) {
  // Facing takes the ten-thousands digit and x and y two digits each: 10512 gives facing 1, x 5, y
  // 12.
  EXPECT_EQ(unpack_position(10512), (Position{1, 5, 12}));
  EXPECT_EQ(unpack_position(0), (Position{0, 0, 0}));
  EXPECT_EQ(unpack_position(31919), (Position{3, 19, 19}));
  EXPECT_EQ(pack_position({2, 7, 3}), 20703.0f);
}

TEST(CasterEffect, CasterAndAmount) {
  // The amount is the lowest three digits and the caster the digits above them. unlimited_effect
  // packs as amount 999, so caster 19 gives 19999.
  EXPECT_EQ(caster_effect(19, unlimited_effect), 19999.0f);
  EXPECT_EQ(effect_caster(19999), 19);
  EXPECT_EQ(effect_amount(19999), 999);
  EXPECT_EQ(effect_caster(4012), 4);
  EXPECT_EQ(effect_amount(4012), 12);
}

TEST(ItemSlotFlags, DigitsAboveTheAttribute) {
  // The attribute is the lowest two digits, and the three digits above it are flags: 11117 sets
  // all three, and 118 sets only the hundreds digit and is identified only.
  EXPECT_EQ(attribute_value(11117), 17);
  EXPECT_TRUE(item_identified(11117));
  EXPECT_TRUE(item_equipped(11117));
  EXPECT_TRUE(item_cursed(11117));
  EXPECT_EQ(attribute_value(118), 18);
  EXPECT_TRUE(item_identified(118));
  EXPECT_FALSE(item_equipped(118));
  EXPECT_FALSE(item_cursed(118));
}

TEST(KnownSpells, FiveSpellsToAField) {
  auto t = std::make_unique<GameTables>();
  for (int s : {1, 5, 6}) learn_spell(*t, 2, s);
  EXPECT_EQ(t->character_fields(2, 32), 10001);
  EXPECT_EQ(t->character_fields(2, 33), 1);
  // Learning a known spell sets its digit again rather than adding to it.
  learn_spell(*t, 2, 5);  // already known: no digit 2
  EXPECT_EQ(t->character_fields(2, 32), 10001);
  EXPECT_TRUE(knows_spell(*t, 2, 5));
  EXPECT_FALSE(knows_spell(*t, 2, 2));

  learn_spell(*t, 2, 60);
  EXPECT_EQ(t->character_fields(2, 43), 10000);
  forget_spell(*t, 2, 1);
  EXPECT_EQ(t->character_fields(2, 32), 10000);
  // Spell 30 is the last of school 0 and 31 the first of school 1.
  EXPECT_EQ(spell_school(30), 0);
  EXPECT_EQ(spell_school(31), 1);

  // Spell 0 would land in a gold field and 61 in the spell points.
  EXPECT_EQ(error_code([&] { learn_spell(*t, 2, 0); }), err::subscript);
  EXPECT_EQ(error_code([&] { learn_spell(*t, 2, 61); }), err::subscript);
  // The refused calls left the fields on both sides untouched.
  EXPECT_EQ(t->character_fields(2, 31), 0);
  EXPECT_EQ(t->character_fields(2, 44), 0);
}

TEST(KillFlags, FifteenMonstersToAnElement) {
  auto t = std::make_unique<GameTables>();
  EXPECT_EQ(kill_flag_element(0), 0);
  EXPECT_EQ(kill_flag_weight(0), 1);
  EXPECT_EQ(kill_flag_element(29999), 1999);
  EXPECT_EQ(kill_flag_weight(29999), 16384);

  mark_monster_defeated(*t, 29999);
  // Marking sets the weight rather than adding it, so two marks still leave 16384 and not 32768.
  mark_monster_defeated(*t, 29999);  // set once only
  EXPECT_EQ(t->monster_kill_flags[1999], 16384);
  EXPECT_TRUE(monster_defeated(*t, 29999));
  EXPECT_FALSE(monster_defeated(*t, 29998));

  // 32767 is 2^15 - 1 and sets all fifteen weights of element 0; monster 15 falls in element 1.
  t->monster_kill_flags[0] = 32767;  // every flag of the element
  for (int n = 0; n < 15; ++n) EXPECT_TRUE(monster_defeated(*t, n));
  EXPECT_FALSE(monster_defeated(*t, 15));

  // Monster 30000 would reach element 2000, option_digits.
  t->option_digits() = 1;
  EXPECT_EQ(error_code([&] { mark_monster_defeated(*t, 30000); }), err::subscript);
  EXPECT_EQ(error_code([&] { mark_monster_defeated(*t, -1); }), err::subscript);
  // The refused marks left option_digits as it was.
  EXPECT_EQ(t->option_digits(), 1);
}

TEST(ItemStock, FiveDigitsToAnElement) {
  auto t = std::make_unique<GameTables>();
  // A stored 0 is the digits 5, 5, 5, 5, 2.
  const int zero_digits[] = {5, 5, 5, 5, 2};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(item_stock(*t, n), zero_digits[n - 1]);

  t->item_stock_digits[1] = stock::no_digits;
  for (int n = 6; n <= 10; ++n) EXPECT_EQ(item_stock(*t, n), 0);
  for (int n : {6, 9, 10}) set_item_stock(*t, n, stock_digit::unlimited);
  EXPECT_EQ(t->item_stock_digits[1], -29450);

  // -30000 reads as 5 in every place. Setting item 3, place 2, to 2 adds 3 * 100, giving -29700;
  // each step below 5 in place p adds 10^p.
  t->item_stock_digits[0] = -30000;
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(item_stock(*t, n), 5);
  set_item_stock(*t, 3, 2);
  EXPECT_EQ(item_stock(*t, 3), 2);
  EXPECT_EQ(t->item_stock_digits[0], -29700);

  EXPECT_EQ(stock_element(10000), 1999);
  EXPECT_EQ(stock_place(10000), 4);
  // Item 10001 would reach element 2000, the stored checksum.
  t->stock_checksum() = 77;
  EXPECT_EQ(error_code([&] { set_item_stock(*t, 10001, 5); }), err::subscript);
  EXPECT_EQ(error_code([&] { item_stock(*t, 0); }), err::subscript);
  // The refused write left the checksum at 77.
  EXPECT_EQ(t->stock_checksum(), 77);
}

TEST(SavedSettings, OptionDigits) {
  // Member k is the digit of weight 10^k: 12011 gives 1, 1, 0, 2, 1 from the units up.
  EXPECT_EQ(unpack_option_digits(12011), (OptionSettings{1, 1, 0, 2, 1}));
  EXPECT_EQ(unpack_option_digits(21000), (OptionSettings{0, 0, 0, 1, 2}));
  EXPECT_EQ(unpack_option_digits(0), OptionSettings{});
  // Packing takes the units digit from the first argument and ignores the struct's first member,
  // so 9 does not appear.
  EXPECT_EQ(pack_option_digits(1, {9, 1, 0, 2, 0}), 2011.0f);  // units come from the first argument
  EXPECT_EQ(pack_option_digits(0, {}), 0.0f);
}

TEST(SavedSettings, ExplorationDigitsZoneAndDeepestFloorCheck) {
  EXPECT_EQ(pack_exploration_digits({1, 37, 1, 1}), 15371.0f);
  // The second member sits above a one-digit units member: 499 packs as 4990.
  EXPECT_EQ(pack_exploration_digits({0, 499, 0, 0}), 4990.0f);
  EXPECT_EQ(unpack_exploration_digits(15371), (ExplorationDigits{1, 37, 1, 1}));
  EXPECT_EQ(unpack_exploration_digits(4990), (ExplorationDigits{0, 499, 0, 0}));
  // The zone record puts the first argument above a one-digit second: 734 and 2 give 7342.
  EXPECT_EQ(pack_zone_record(734, 2), 7342.0f);
  // Floor 25 gives -324 and floor 1 gives -348.
  EXPECT_EQ(deepest_floor_check_for(25), -324.0f);
  EXPECT_EQ(deepest_floor_check_for(1), -348.0f);
}

}  // namespace
}  // namespace kal
