// kalderon-inspect hit: the hit chances of both sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(InspectHit, PrintsBothFormulas) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{"hit", "party", "1000", "0", "10", "0", "0"}, "simple 95 high 79\n"},
      {{"hit", "party", "1000", "-2000", "10", "0", "0"}, "simple -5000 high 0\n"},
      {{"hit", "monster", "50", "10", "0"}, "simple 95 high 37\n"},
      {{"hit", "monster", "300", "-250", "10"}, "simple 95 high 70\n"},
      // L + A is a single: from 2^24 on it can round up into the next row.
      {{"hit", "party", "20000000", "-1", "1", "0", "20"}, "simple 95 high 78\n"},
      {{"hit", "party", "30000000", "-1", "1", "0", "20"}, "simple 95 high 79\n"},
      {{"hit", "party", "10000000", "-1", "1", "0", "20"}, "simple 95 high 76\n"},
  };
  for (const Case& c : cases) {
    const test::Inspected r = test::inspect(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[1];
  }
  for (const auto& bad : {std::vector<std::string>{"hit"}, {"hit", "party", "1", "2", "3"},
                          {"hit", "monster", "1", "2", "3", "4"}, {"hit", "dragon", "1", "2", "3"},
                          {"hit", "monster", "1", "x", "3"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad.size();
}

}  // namespace
}  // namespace kal
