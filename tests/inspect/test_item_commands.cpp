// The item lines of kalderon-inspect, read with the shipped text table file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"
#include "support/scoped_environment.hpp"

namespace kal {
namespace {

using test::Inspected;

Inspected run(std::vector<std::string> args) {
  args.insert(args.end(), {"--dir", std::string(KAL_SOURCE_DIR) + "/data"});
  return test::inspect(args);
}

TEST(ItemInspect, PrintsCellsAndNamePerCodeKeepingTheCellsBetweenCodes) {
  const Inspected c = run({"items", "-1", "1"});
  EXPECT_EQ(c.status, 0) << c.err;
  // -1 and 0 have no type: cells 1 and 2 stay as the start left them, 0.
  EXPECT_EQ(c.out,
            "0 0 0 0 0 0 0 0 0 0 0 0 0\t\n"
            "0 0 0 0 0 0 0 0 0 0 0 0 0\t\n"
            "0 0 0 9003 1 1001 0 0 0 0 0 0 0\tSTAFF\n");
  EXPECT_EQ(run({"item", "1699"}).out, "5 0 0 0 0 2000 5000 0 0 0 0 0 0\tRING of POWER + 2 type 6\n");
  EXPECT_EQ(run({"item", "20000"}).out, "5 0 0 0 0 500 0 0 0 0 0 0 0\tAMULET ?\n");
}

TEST(ItemInspect, AnOverflowingCodeStopsWithError6AfterTheLinesBeforeIt) {
  // In a single-precision cell 2147483582 and 2147483583 become 2147483520,
  // 2147483584 becomes 2^31.
  const Inspected c = run({"items", "2147483582", "2147483649"});
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.out,
            "0 0 0 9128 1 8001 0 0 0 0 0 0 0\tSTAFF ?\n"
            "0 0 0 9128 1 8001 0 0 0 0 0 0 0\tSTAFF ?\n");
  EXPECT_NE(c.err.find("item_code 2147483584: error 6"), std::string::npos) << c.err;
  EXPECT_EQ(run({"items", "1"}).status, 2);
  EXPECT_EQ(run({"item", "x"}).status, 2);
}

// Without --dir the text table file is read from the game directory kalderon
// uses; a directory without it is named in the message with the way out.
TEST(ItemInspect, ReadsTheGameDirectoryWithoutDirAndNamesItWhenTheFileIsMissing) {
  const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "inspect-empty-game";
  std::filesystem::create_directories(empty);
  test::ScopedEnvironment env;

  env.set("KALDERON_DIR", std::string(KAL_SOURCE_DIR) + "/data");
  EXPECT_EQ(test::inspect({"item", "1699"}).out, "5 0 0 0 0 2000 5000 0 0 0 0 0 0\tRING of POWER + 2 type 6\n");

  env.set("KALDERON_DIR", empty.string());
  const Inspected c = test::inspect({"items", "1", "2"});
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.out, "");
  EXPECT_EQ(c.err, "kalderon-inspect: cannot read KALDER-S.DAT in " + empty.string() +
                       ": error 63 (give the game directory with --dir DIR)\n");
  // --dir wins over the game directory.
  EXPECT_EQ(run({"item", "1"}).status, 0);
}

}  // namespace
}  // namespace kal
