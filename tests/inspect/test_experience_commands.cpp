// The experience commands of kalderon-inspect.
#include <gtest/gtest.h>

#include <string>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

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

TEST(InspectExperience, NextLevelTakesAClassAndALevel) {
  EXPECT_EQ(test::inspect({"exp", "3", "12"}).out, "155988\n");
  for (const auto& bad : {std::vector<std::string>{"exp", "8", "1"}, {"exp", "0", "-1"}, {"exp", "0"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad[1];
}

}  // namespace
}  // namespace kal
