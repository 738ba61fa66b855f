// The experience commands of kalderon-inspect.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"
#include "magic/spell_payment.hpp"
#include "rules/combat_values.hpp"
#include "state/class_table.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

// exptable prints a tab-separated header for classes 0 to 7, then one line per level. The "21+"
// line gives the increments, each with a + sign. Any operand is refused.
TEST(InspectExperience, TableHasAHeaderTheLevelsAndTheIncrements) {
  const test::Inspected c = test::inspect({"exptable"});
  ASSERT_EQ(c.status, 0) << c.err;
  const std::string& listing = c.out;
  EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), "LEVEL\tclass 0\tclass 1\tclass 2\tclass 3\tclass 4\tclass 5\tclass 6\tclass 7\n");
  EXPECT_NE(listing.find("\n3\t1590\t1670\t1749\t1511\t2025\t1944\t2106\t1863\n"), std::string::npos);
  EXPECT_NE(listing.find("\n21+\t+96885\t+101717\t+106574\t+92035\t+156317\t+150038\t+162556\t+143788\n"),
            std::string::npos);
  EXPECT_EQ(test::inspect({"exptable", "1"}).status, 2);
}

// "exp C L" prints the experience for the next level. Class 8 is outside 0 to 7, and a level of -1
// or a missing level gives status 2.
TEST(InspectExperience, NextLevelTakesAClassAndALevel) {
  EXPECT_EQ(test::inspect({"exp", "3", "12"}).out, "155988\n");
  for (const auto& bad : {std::vector<std::string>{"exp", "8", "1"}, {"exp", "0", "-1"}, {"exp", "0"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad[1];
}

// levelcost prints the levels lost, the level left and the experience. Each case is checked
// against the game's own payment, SPU.
TEST(InspectExperience, LevelCostAgreesWithThePayment) {
  // Class 0 at level 250 with nothing drained loses 2 levels and keeps 248.
  EXPECT_EQ(test::inspect({"levelcost", "0", "250", "0"}).out.substr(0, 6), "2 248 ");
  EXPECT_EQ(test::inspect({"levelcost", "0", "1", "0"}).out.substr(0, 4), "0 1 ");
  // Whole numbers in full, never an exponent.
  EXPECT_EQ(test::inspect({"levelcost", "5", "1000000000000000", "0"}).out.find_first_of("eE"), std::string::npos);
  struct Case {
    int cls;
    double level, drained;
  };
  // The cases cover classes, levels from 1 up to 1500000, and drained counts 0, 1, 3 and 5.
  const Case cases[] = {{0, 1, 0}, {0, 250, 0}, {2, 99, 0}, {7, 150, 3}, {4, 1500000, 0}, {6, 14, 1}, {1, 1, 5}};
  for (const Case& c : cases) {
    // The payment of spell 58 by a caster at position 1.
    auto t = std::make_unique<GameTables>();
    // SPU reads the class and spell tables, so both are filled before it runs.
    fill_class_table(*t);
    fill_spell_table(*t);
    // The character at index 4 is the one paying; current_character points at it. The drained
    // count sits in member record 0, the record of caster slot 0.
    t->character_fields(4, fld::character_identity_code) = static_cast<float>(c.cls);
    t->character_wide(4, wide::char_level) = c.level;
    t->member_record(0, mr::drained_levels) = static_cast<float>(c.drained);
    t->game_state[gs::current_character] = 4;
    t->game_state[gs::spell_request] = 58;
    t->game_state[gs::caster_slot] = 0;
    // SPU pays spell 58 in place, lowering char_level and setting char_experience.
    SPU(*t);
    char line[200];
    // Levels lost are the level before minus the level after. %.0f prints whole numbers with no
    // exponent, which is the form levelcost uses.
    std::snprintf(line, sizeof line, "%.0f %.0f %.0f\n", c.level - t->character_wide(4, wide::char_level),
                  t->character_wide(4, wide::char_level), t->character_wide(4, wide::char_experience));
    // Casting to long long makes to_string write "1500000" rather than a six-decimal double.
    const std::string name = std::to_string(c.cls), level = std::to_string(static_cast<long long>(c.level)),
                      drained = std::to_string(static_cast<long long>(c.drained));
    EXPECT_EQ(test::inspect({"levelcost", name, level, drained}).out, line) << name << " " << level;
  }
  // Refused: class 8, level 0, a drained count of -1, and a missing drained count.
  for (const auto& bad : {std::vector<std::string>{"levelcost", "8", "1", "0"}, {"levelcost", "0", "0", "0"},
                          {"levelcost", "0", "5", "-1"}, {"levelcost", "0", "5"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad[1] << " " << bad[2];
}

// spellpoints takes two operands and then one or more levels. It prints one line per level: the
// level followed by eight numbers.
TEST(InspectExperience, SpellPointsPrintALinePerLevel) {
  EXPECT_EQ(test::inspect({"spellpoints", "1", "3", "4", "22", "9000000"}).out,
            "4 4 2 0 0 0 0 0 0\n22 9 9 9 9 8 6 4 2\n9000000 999 998 997 996 995 994 993 992\n");
  EXPECT_EQ(test::inspect({"spellpoints", "4", "4", "3"}).out, "3 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(test::inspect({"spellpoints", "1", "0", "3"}).out, "3 7 5 3 0 0 0 0 0\n");
  for (const auto& bad : {std::vector<std::string>{"spellpoints", "1", "3"}, {"spellpoints", "1", "3", "4", "x"},
                          {"spellpoints", "1", "3", "1000000000000001"}, {"spellpoints", "16777217", "3", "4"}}) {
    const test::Inspected c = test::inspect(bad);
    EXPECT_EQ(c.status, 2) << bad.back();
    // All operands are checked before anything is printed, so a bad last operand leaves stdout
    // empty even though earlier levels were valid.
    EXPECT_EQ(c.out, "") << "nothing printed before a bad operand";
  }
}

}  // namespace
}  // namespace kal
