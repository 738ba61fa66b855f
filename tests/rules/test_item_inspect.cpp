// The item lines of kalderon-inspect, read with the shipped text table file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/item_inspect.hpp"

namespace kal {
namespace {

struct Captured {
  int status;
  std::string out, err;
};

// Adds the data directory option, sends inspect_items' output and errors into memory streams from
// POSIX open_memstream, and copies them out. The buffer pointers and sizes are settled only once
// fclose flushes each stream. That is why the strings are built after closing and the buffers
// freed afterwards.
Captured run(std::vector<std::string> args) {
  args.insert(args.end(), {"--dir", std::string(KAL_SOURCE_DIR) + "/data"});
  char *out_buf = nullptr, *err_buf = nullptr;
  std::size_t out_size = 0, err_size = 0;
  std::FILE* out = open_memstream(&out_buf, &out_size);
  std::FILE* err = open_memstream(&err_buf, &err_size);
  const int status = inspect_items(args, out, err);
  std::fclose(out);
  std::fclose(err);
  Captured c{status, std::string(out_buf, out_size), std::string(err_buf, err_size)};
  std::free(out_buf);
  std::free(err_buf);
  return c;
}

TEST(ItemInspect, PrintsCellsAndNamePerCodeKeepingTheCellsBetweenCodes) {
  // "items" takes an inclusive range, so -1 to 1 prints three lines.
  const Captured c = run({"items", "-1", "1"});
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
  const Captured c = run({"items", "2147483582", "2147483649"});
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.out,
            "0 0 0 9128 1 8001 0 0 0 0 0 0 0\tSTAFF ?\n"
            "0 0 0 9128 1 8001 0 0 0 0 0 0 0\tSTAFF ?\n");
  EXPECT_NE(c.err.find("item_code 2147483584: error 6"), std::string::npos) << c.err;
  // Status 2, distinct from the error's 1, marks malformed arguments: a range given with one code,
  // or a code that is not a number.
  EXPECT_EQ(run({"items", "1"}).status, 2);
  EXPECT_EQ(run({"item", "x"}).status, 2);
}

}  // namespace
}  // namespace kal
