// The miracle choices of kalderon-inspect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

// mrch S N prints N lines, each with the choices of one turn, a tab and the number of draws used.
// Spell 53 gives three choices per line, spell 50 gives one, and N = 0 prints nothing.
TEST(InspectMrch, ChoicesInTurnWithTheirDraws) {
  EXPECT_EQ(test::inspect({"mrch", "53", "5"}).out, "1 8 2\t4\n2 4 6\t3\n6 5 4\t3\n3 2 1\t4\n8 6 4\t3\n");
  EXPECT_EQ(test::inspect({"mrch", "50", "8"}).out, "1\t1\n7\t1\n1\t1\n2\t1\n1\t1\n4\t1\n5\t1\n5\t1\n");
  EXPECT_EQ(test::inspect({"mrch", "50", "0"}).out, "");
}

TEST(InspectMrch, OnlyMiracleSpells) {
  // Spells 8, 43, 0 and 61 are refused, as are a negative count and a missing count. The refusal
  // writes nothing to stdout.
  for (const auto& args : {std::vector<std::string>{"mrch", "8", "1"}, {"mrch", "43", "1"}, {"mrch", "0", "1"},
                           {"mrch", "61", "1"}, {"mrch", "53", "-1"}, {"mrch", "53"}}) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2) << args[1];
    EXPECT_EQ(c.out, "");
    // rfind with position 0 only matches at the start, so the check is that stderr begins with the
    // usage line.
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect mrch S N\n", 0), 0u) << c.err;
  }
}

TEST(InspectCastRules, SixtyLinesFromTheSpellTable) {
  const test::Inspected c = test::inspect({"cast-rules"});
  EXPECT_EQ(c.status, 0);
  std::vector<std::string> lines;
  // Splits the output at each newline. Text after the last newline would be dropped, so exactly 60
  // newline-terminated lines are expected.
  for (std::size_t at = 0, end; (end = c.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(c.out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 60u);
  for (const char* want : {"1 yes yes chooser yes yes yes chooser", "2 no no - - no no -", "3 no no - - no yes none",
                           "4 no yes none no no yes self", "17 no yes none yes no yes none",
                           "24 yes yes chooser hp yes yes chooser", "29 yes yes none no yes yes none",
                           "42 no no - - no yes self", "50 yes yes miracle - no yes self",
                           "53 yes yes miracle - no yes self", "58 no yes none no no yes self",
                           "59 no yes multiplier yes no yes self", "60 no no - - no no -"}) {
    const std::string w = want;
    // The number before the first space is the spell number, and the line for spell n must sit at
    // index n - 1, so the lines run in order from 1.
    EXPECT_EQ(lines[std::stoul(w.substr(0, w.find(' '))) - 1], w);
  }
  // Any operand to cast-rules is refused.
  EXPECT_EQ(test::inspect({"cast-rules", "1"}).status, 2);
}

}  // namespace
}  // namespace kal
