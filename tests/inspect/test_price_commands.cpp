// The price lines of kalderon-inspect.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(PriceInspect, PricesOneCodeAndARange) {
  EXPECT_EQ(test::inspect({"price", "0"}).out, "0\n");
  EXPECT_EQ(test::inspect({"price", "238"}).out, "110\n");
  EXPECT_EQ(test::inspect({"price", "-10000"}).out, "0\n");
  EXPECT_EQ(test::inspect({"price", "1000000"}).out, "149997000\n");
  EXPECT_EQ(test::inspect({"prices", "-1", "2"}).out, "-1 0\n0 0\n1 30\n2 20\n");
  EXPECT_EQ(test::inspect({"prices", "3", "2"}).out, "");
}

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
  for (const auto& [code, p] : examples) EXPECT_EQ(seen[code], p) << code;
}

TEST(PriceInspect, CodesOutsideTheRangeGetTheUsage) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"price", "-10001"}, {"price", "1000001"}, {"price", "x"}, {"price"}, {"prices", "1"}, {"prices", "1", "1000001"}}) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2) << args.size();
    EXPECT_NE(c.err.find("usage: kalderon-inspect price"), std::string::npos) << c.err;
  }
}

}  // namespace
}  // namespace kal
