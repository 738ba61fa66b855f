// The floor commands of kalderon-inspect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "floor/floor_generate.hpp"
#include "floor/test_floor_support.hpp"
#include "inspect_test_support.hpp"

namespace kal {
namespace {

// "floor L N" prints one line for each of 400 cells, x varying fastest, with whole numbers only:
// no '.' and no exponent.
TEST(InspectFloors, DumpIsFourHundredPlainLines) {
  // The floor is generated directly so the room layer of cell (0, 0) can be compared with the end
  // of the first line.
  const Floor f = generate_floor(test::labyrinth_table(0), 1);
  const test::Inspected c = test::inspect({"floor", "0", "1"});
  ASSERT_EQ(c.status, 0) << c.err;
  const std::string& out = c.out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 400);
  EXPECT_EQ(out.substr(0, out.find('\n')), "0 0 7 1 1 " + std::to_string(f.at(0, 0, layer::room)));
  // The second line is x 1 of row 0.
  const std::size_t second = out.find('\n') + 1;
  EXPECT_EQ(out.substr(second, 4), "1 0 ");
  EXPECT_EQ(out.find('.'), std::string::npos);
  EXPECT_EQ(out.find('e'), std::string::npos);
}

// Refused: a missing floor, floor 0 or 30001, labyrinth -1 or 16777217, an unknown option, "5x", a
// floors range whose end is below its start or is missing, and --art on floors.
TEST(InspectFloors, RejectsBadOperands) {
  const std::vector<std::vector<std::string>> bad = {
      {"floor", "0"},          {"floor", "0", "0"},       {"floor", "0", "30001"},
      {"floor", "-1", "5"},    {"floor", "0", "5", "--x"}, {"floors", "0", "5", "4"},
      {"floors", "0", "1"},    {"floor", "0", "5x"},       {"floors", "0", "1", "2", "--art"},
      {"floor", "16777217", "1"},
  };
  for (const auto& args : bad) {
    const test::Inspected c = test::inspect(args);
    EXPECT_EQ(c.status, 2) << args.size();
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err.rfind("usage: kalderon-inspect " + args[0] + " L ", 0), 0u) << c.err;
  }
}

// Each floor gets a "floor N" heading and its 400 lines, so floors 2 to 3 give 2 × 401 = 802
// lines.
TEST(InspectFloors, RangeHasAHeadingPerFloor) {
  const test::Inspected c = test::inspect({"floors", "0", "2", "3"});
  ASSERT_EQ(c.status, 0) << c.err;
  const std::string& text = c.out;
  EXPECT_EQ(text.substr(0, 8), "floor 2\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 802);
  EXPECT_NE(text.find("\nfloor 3\n"), std::string::npos);
}

// --art draws the floor under a heading that names the labyrinth and the floor, with a legend
// line.
TEST(InspectFloors, ArtIsAPictureOfTheFloor) {
  const test::Inspected c = test::inspect({"floor", "2", "17", "--art"});
  ASSERT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(c.out.rfind("labyrinth 2, floor 17 (north at the top", 0), 0u) << c.out.substr(0, 80);
  EXPECT_NE(c.out.find("\nlegend: "), std::string::npos);
}

}  // namespace
}  // namespace kal
