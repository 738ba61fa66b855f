// The hotel and castle lines of kalderon-inspect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(HotelInspect, StaysAndTheirEnds) {
  // Four operands give one line with the weeks stayed, the HP reached, the gold left and how the
  // stay ended.
  EXPECT_EQ(test::inspect({"hotel", "3", "35", "40", "100"}).out, "weeks 1 hp 40 gold 50 end full\n");
  EXPECT_EQ(test::inspect({"hotel", "2", "10", "40", "120"}).out, "weeks 12 hp 22 gold 0 end short\n");
  EXPECT_EQ(test::inspect({"hotel", "2", "1", "300000000", "3000000000000"}).out,
            "weeks 299999999 hp 300000000 gold 2997000000010 end full\n");
  EXPECT_EQ(test::inspect({"hotel", "4", "50", "40", "100"}).out, "weeks 0 hp 50 gold 100 end short\n");
  EXPECT_EQ(test::inspect({"hotel", "1", "40", "40", "0"}).out, "weeks 1 hp 40 gold 0 end lobby\n");
  EXPECT_EQ(test::inspect({"hotel", "5", "40", "40", "0"}).out, "weeks 0 hp 40 gold 0 end refused\n");
  // 9007199254740991 is 2^53 - 1, the largest integer a double holds exactly, and it is accepted
  // for both the HP and the gold operands.
  EXPECT_EQ(test::inspect({"hotel", "2", "0", "9007199254740991", "9007199254740991"}).out,
            "weeks 900719925474099 hp 900719925474099 gold 1 end short\n");
  // A first operand of 6 and a call with only three operands are refused with status 2.
  EXPECT_EQ(test::inspect({"hotel", "6", "1", "2", "3"}).status, 2);
  EXPECT_EQ(test::inspect({"hotel", "2", "1", "2"}).status, 2);
}

TEST(CastleInspect, WhereTheRunStops) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"0", "1", "999"}, "level 1 short 1\n"},
      {{"0", "1", "1000"}, "level 2 short 590\n"},
      {{"0", "1", "454829"}, "level 16 short 96877\n"},
      {{"4", "15", "721009"}, "level 16 short 156303\n"},
      {{"0", "99999990", "9687694848989"}, "level 99999999 limit\n"},
      {{"0", "99999990", "9687694848988"}, "level 99999998 short 1\n"},
      // Level 0 needs what level 1 needs.
      {{"0", "0", "1000"}, "level 2 short 590\n"},
      {{"0", "0", "0"}, "level 0 short 1000\n"},
      // Above the limit nothing is judged, whatever the experience.
      {{"7", "99999999", "0"}, "level 99999999 limit\n"},
      {{"3", "9007199254740991", "9007199254740991"}, "level 9007199254740991 limit\n"},
      {{"2", "1", "9007199254740991"}, "level 99999999 limit\n"},
  };
  // Each case's three operands follow the command name, and a failure streams all three.
  for (const Case& c : cases) {
    std::vector<std::string> args{"castle"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(test::inspect(args).out, c.out) << c.args[0] << " " << c.args[1] << " " << c.args[2];
  }
  EXPECT_EQ(test::inspect({"castle", "8", "1", "1"}).status, 2);
  EXPECT_EQ(test::inspect({"castle", "0", "-1", "1"}).status, 2);
  // Experience of 2^53 is one past the largest accepted value and gives status 2.
  EXPECT_EQ(test::inspect({"castle", "0", "1", "9007199254740992"}).status, 2);
}

}  // namespace
}  // namespace kal
