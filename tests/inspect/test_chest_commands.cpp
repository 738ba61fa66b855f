// kalderon-inspect chest: the trap, the items, the gold and the draws of
// chests in turn from the generator's start state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(InspectChest, ChestsInTurn) {
  const test::Inspected r = test::inspect({"chest", "12", "7", "3", "2", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "15\t13:10 13:4\t40\t13\t16\n"
            "3\t23:6\t40\t13\t11\n"
            "8\t13:12\t40\t13\t10\n"
            "11\t-\t40\t13\t4\n");
}

TEST(InspectChest, GoldOnlyAndTheMirrorFight) {
  // Class 1: the gold-only chests show "-" for trap and items.
  const test::Inspected gold = test::inspect({"chest", "12", "7", "3", "1", "30"});
  EXPECT_EQ(gold.status, 0) << gold.err;
  EXPECT_NE(gold.out.find("-\t-\t40\t13\t2\n"), std::string::npos) << gold.out;
  // The mirror fight: one item from the floor alone, S = floor x 30, no T.
  const test::Inspected mirror = test::inspect({"chest", "1000", "7", "3", "1", "1", "--mirror"});
  EXPECT_EQ(mirror.status, 0) << mirror.err;
  const std::string line = mirror.out;
  ASSERT_FALSE(line.empty());
  const std::size_t tab = line.find('\t');
  const std::string items = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
  EXPECT_EQ(items.find(' '), std::string::npos) << line;
  EXPECT_NE(line.find("\t-\t30000\t"), std::string::npos) << line;
  for (const auto& bad : {std::vector<std::string>{"chest", "12", "7", "3", "2"},
                          {"chest", "0", "7", "3", "2", "1"},
                          {"chest", "12", "7", "0", "2", "1"},
                          {"chest", "12", "7", "7", "2", "1"},
                          {"chest", "12", "7", "3", "4", "1"},
                          {"chest", "12", "30001", "3", "2", "1"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad[1] << ' ' << bad[2] << ' ' << bad[3] << ' ' << bad[4];
}

}  // namespace
}  // namespace kal
