// The price lines of kalderon-inspect.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

// Codes below zero price at 0, and 1000000 at 149997000. The prices command prints "code price"
// for each code in the range, and a reversed range prints nothing at all.
TEST(PriceInspect, PricesOneCodeAndARange) {
  EXPECT_EQ(test::inspect({"price", "0"}).out, "0\n");
  EXPECT_EQ(test::inspect({"price", "238"}).out, "110\n");
  EXPECT_EQ(test::inspect({"price", "-10000"}).out, "0\n");
  EXPECT_EQ(test::inspect({"price", "1000000"}).out, "149997000\n");
  EXPECT_EQ(test::inspect({"prices", "-1", "2"}).out, "-1 0\n0 0\n1 30\n2 20\n");
  EXPECT_EQ(test::inspect({"prices", "3", "2"}).out, "");
}

// Reads the output as code/price pairs until the stream fails, counting the pairs and keeping the
// last price for each code.
TEST(PriceInspect, TheWholeRangeHoldsThePriceExamples) {
  const test::Inspected c = test::inspect({"prices", "1", "10000"});
  ASSERT_EQ(c.status, 0) << c.err;
  std::istringstream lines(c.out);
  long n = 0, price = 0, count = 0;
  std::map<long, long> seen;
  while (lines >> n >> price) {
    ++count;
    seen[n] = price;
  }
  EXPECT_EQ(count, 10000);
  const std::map<long, long> examples = {{1, 30},    {20, 300},    {21, 300},       {22, 200},      {40, 3000},
                                         {18, 100},  {38, 100},    {218, 100},      {238, 110},     {9998, 4990},
                                         {9999, 1497000}, {10000, 1497000}};
  // operator[] inserts 0 for a code that never appeared, so a missing code fails unless its
  // expected price is 0.
  for (const auto& [code, p] : examples) EXPECT_EQ(seen[code], p) << code;
}

// Out-of-range codes (-10001, 1000001), a non-number and missing operands all give status 2 with
// the price usage text in stderr.
TEST(PriceInspect, CodesOutsideTheRangeGetTheUsage) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"price", "-10001"}, {"price", "1000001"}, {"price", "x"}, {"price"}, {"prices", "1"}, {"prices", "1", "1000001"}}) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2) << args.size();
    EXPECT_NE(c.err.find("usage: kalderon-inspect price"), std::string::npos) << c.err;
  }
}

// The mystery shop's item rows of every floor, with the worked rows.
TEST(PriceInspect, ShopItemsOfEveryFloor) {
  // All floors from 1 to 30000 in one run; each floor contributes 18 lines.
  const test::Inspected c = test::inspect({"shopitems", "1", "30000"});
  ASSERT_EQ(c.status, 0) << c.err;
  // The first line is the first item row of floor 1, and the second line starts again with floor
  // 1.
  EXPECT_EQ(c.out.substr(0, 11), "1 0 1 0 0\n1");
  // The output ends in exactly one newline: its last character is the last '\n'.
  EXPECT_EQ(c.out.size() - 1, c.out.rfind('\n'));
  long lines = 0;
  for (char ch : c.out) lines += ch == '\n';
  EXPECT_EQ(lines, 30000L * 18);
  // Each row is wrapped in newlines, so it must match a whole line and not the tail of a longer
  // one.
  for (const char* row : {"\n256 0 521 11 85800\n", "\n256 6 527 11 286000\n", "\n256 17 538 11 2860\n",
                          "\n30000 6 5987 30 8970000\n"})
    EXPECT_NE(c.out.find(row), std::string::npos) << row;
  // Floor 0 as the start and 30001 as the end are refused.
  EXPECT_EQ(test::inspect({"shopitems", "0", "1"}).status, 2);
  EXPECT_EQ(test::inspect({"shopitems", "1", "30001"}).status, 2);
}

}  // namespace
}  // namespace kal
