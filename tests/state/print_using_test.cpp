/*
 * Tests print_using, which fills a template from a list of items. Each run of # is a right-aligned
 * numeric field, each @ takes one string item, and other bytes are copied. The template repeats
 * while items remain and stops at the first field with no item left. Numbers are rounded whole,
 * halves away from zero. A number too wide for its field is written in full after a percent sign.
 * A wrong item type raises error 13, and items with no field raise error 5.
 */
#include "state/print_using.hpp"

#include <gtest/gtest.h>

#include "state/game_error.hpp"

namespace kal {
namespace {

// One case: the template, the items in the order they are consumed, and the expected output.
struct UsingCase {
  const char* tmpl;
  std::vector<UsingItem> items;
  const char* out;
};

// Field width is the count of # characters, padded with blanks on the left: ten columns turn 25
// into eight blanks and "25".
TEST(PrintUsing, FieldsOfTheGame) {
  const UsingCase cases[] = {
      {"##########@", {25, " /"}, "        25 /"},
      {"#########@", {-3, " /"}, "       -3 /"},
      {"##@@", {3, "ab", "cd"}, " 3abcd"},
      {"@#####", {"HP", 100.5}, "HP  101"},        // whole number, halves away from zero
      {"@##########@", {"G", 2.5, "!"}, "G         3!"},
      {"#####", {-2.5}, "   -3"},
      {"#####", {-0.4}, "    0"},                  // no "-0"
      {"#########", {123456789}, "123456789"},      // exactly fills the field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpl);
    EXPECT_EQ(print_using(c.tmpl, c.items), c.out);
  }
}

TEST(PrintUsing, ANumberWiderThanItsFieldGetsAPercentAndPushesTheRestRight) {
  const UsingCase cases[] = {
      {"##|", {123}, "% 123|"},
      {"##|", {-15}, "%-15|"},                    // the minus sign needs a column too
      {"##|", {-5}, "-5|"},
      {"#########@", {1e10, " /"}, "% 10000000000 /"},
      {"#@#", {99.5, "x", 7}, "% 100x7"},         // rounding decides the width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpl);
    EXPECT_EQ(print_using(c.tmpl, c.items), c.out);
  }
}

TEST(PrintUsing, TemplateRepeatsWhileItemsRemainAndStopsAtAFieldWithoutOne) {
  EXPECT_EQ(print_using("##,", {1, 2, 3}), " 1, 2, 3,");
  // Output stops just before the second field, so the literal " and " before it is kept.
  EXPECT_EQ(print_using("## and ##", {1}), " 1 and ");
  // A template with no fields and no items is copied unchanged.
  EXPECT_EQ(print_using("abc", {}), "abc");
}

TEST(PrintUsing, DoubleByteCharactersAreNeverTakenForFields) {
  // "ァ" is 0x83 0x40: its trail byte is "@".
  EXPECT_EQ(print_using("\x83\x40@", {"x"}), "\x83\x40x");
  // 0x83 is a lead byte, so the 0x40 after it belongs to the character, and only the following ##
  // forms a field.
  EXPECT_EQ(print_using("\x83\x40##", {5}), "\x83\x40 5");
}

TEST(PrintUsing, MismatchedItemsRaiseErrors) {
  // Returns the GameError code, or 0 when print_using returns normally.
  auto code = [](std::string_view tmpl, std::vector<UsingItem> items) {
    try {
      print_using(tmpl, items);
    } catch (const GameError& e) {
      return e.code();
    }
    return 0;
  };
  // A string for a numeric field and a number for @ both give error 13. Items left over when the
  // template has no field for them give error 5.
  EXPECT_EQ(code("##", {"x"}), 13);
  EXPECT_EQ(code("@", {1}), 13);
  EXPECT_EQ(code("abc", {1}), 5);
  EXPECT_EQ(code("\x83\x40", {"x"}), 5);
}

}  // namespace
}  // namespace kal
