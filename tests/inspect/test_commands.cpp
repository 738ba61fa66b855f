// The command table of kalderon-inspect: dispatch, the usage made from the
// table, exit statuses, and the generator's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

using inspect::commands;

// With no operands, an unknown command or an option first, nothing goes to stdout and stderr
// starts with "usage:". Stderr then holds the usage line of every entry in the table.
TEST(InspectCommands, NoOrAnUnknownCommandListsEveryCommand) {
  for (const auto& args : {std::vector<std::string>{}, {"floorz", "1"}, {"--dir", "x"}}) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect ", 0), 0u) << c.err;
    for (const auto& command : commands()) {
      // The table keeps each usage starting with its command's name.
      EXPECT_EQ(command.usage.substr(0, command.name.size()), command.name);
      EXPECT_NE(c.err.find("kalderon-inspect " + std::string(command.usage) + "\n"), std::string::npos)
          << command.name;
    }
  }
}

// Four junk operands are wrong for every command. Stderr must start with that command's own usage
// line, and search from offset 1 finds no second "usage:".
TEST(InspectCommands, BadOperandsShowTheCommandsOwnUsage) {
  for (const auto& command : commands()) {
    const test::Inspected c = test::inspect({std::string(command.name), "x", "y", "z", "w"});
    EXPECT_EQ(c.status, 2) << command.name;
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect " + std::string(command.usage) + "\n", 0), 0u) << c.err;
    EXPECT_EQ(c.err.find("usage:", 1), std::string::npos) << c.err;
  }
  // An option without its value.
  EXPECT_EQ(test::inspect({"item", "1", "--dir"}).status, 2);
  // An option the command does not take, where it reads a file's name: never
  // read as a file.
  for (const auto& bad : {std::vector<std::string>{"check-save", "--help"}, {"check-dir", "-x"},
                          {"check-explored", "--help", "3"}, {"explored", "-", "3"}, {"ranking", "--help"},
                          {"playtime", "--help", "12:00:00"}}) {
    // Each usage message starts with the command's name and a space.
    const test::Inspected c = test::inspect(bad);
    EXPECT_EQ(c.status, 2) << bad[0];
    EXPECT_EQ(c.out, "") << bad[0];
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect " + bad[0] + " ", 0), 0u) << c.err;
  }
}

// Every write to /dev/full fails, so run_inspect must notice the failed output and return 1.
// Systems without /dev/full skip the test.
TEST(InspectCommands, AFailingOutputEndsWithStatus1) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  std::FILE* err = std::tmpfile();
  ASSERT_NE(err, nullptr);
  // run_inspect is called directly with both FILE streams, so stderr can be a temporary file that
  // is read back.
  EXPECT_EQ(inspect::run_inspect({"draws", "3"}, full, err), 1);
  std::fclose(full);
  // Rewinds the temporary file to read back the message that was written to it.
  std::rewind(err);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
  EXPECT_STREQ(line, "kalderon-inspect: cannot write the output\n");
  std::fclose(err);
}

// "draws N" prints N values, one per line, and nothing for 0. "random-table 3" prints 4001 indexed
// lines, 0 to 4000.
TEST(InspectGenerator, DrawsAndTheLabyrinthRandomTable) {
  EXPECT_EQ(test::inspect({"draws", "3"}).out, "620765\n7771819\n747984\n");
  EXPECT_EQ(test::inspect({"draws", "0"}).out, "");
  const test::Inspected table = test::inspect({"random-table", "3"});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 4001);
  EXPECT_EQ(table.out.substr(0, 14), "0 4651\n1 8903\n");
  EXPECT_NE(table.out.find("\n4000 "), std::string::npos);
  // Refused: a negative count, labyrinth 16777217 (one past 2^24) and a missing operand.
  for (const auto& bad : {std::vector<std::string>{"draws", "-1"}, {"random-table", "16777217"}, {"random-table"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad[0];
}

}  // namespace
}  // namespace kal
