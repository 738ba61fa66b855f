// The miracle choices of kalderon-inspect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(InspectMrch, ChoicesInTurnWithTheirDraws) {
  EXPECT_EQ(test::inspect({"mrch", "53", "5"}).out, "1 8 2\t4\n2 4 6\t3\n6 5 4\t3\n3 2 1\t4\n8 6 4\t3\n");
  EXPECT_EQ(test::inspect({"mrch", "50", "8"}).out, "1\t1\n7\t1\n1\t1\n2\t1\n1\t1\n4\t1\n5\t1\n5\t1\n");
  EXPECT_EQ(test::inspect({"mrch", "50", "0"}).out, "");
}

TEST(InspectMrch, OnlyMiracleSpells) {
  for (const auto& args : {std::vector<std::string>{"mrch", "8", "1"}, {"mrch", "43", "1"}, {"mrch", "0", "1"},
                           {"mrch", "61", "1"}, {"mrch", "53", "-1"}, {"mrch", "53"}}) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2) << args[1];
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect mrch S N\n", 0), 0u) << c.err;
  }
}

}  // namespace
}  // namespace kal
