// The monster catalogue's lines of kalderon-inspect.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

// Returns the line at a 0-based index, without its newline, by skipping `index` newlines first.
// For example, line("a\nb\nc", 1) skips to offset 2 and takes up to the next '\n' at 3, giving
// "b". For the last line, find gives npos and substr stops at the end of the text. Callers keep
// the index below the number of lines.
std::string line(const std::string& text, int index) {
  std::size_t from = 0;
  for (int i = 0; i < index; ++i) from = text.find('\n', from) + 1;
  return text.substr(from, text.find('\n', from) - from);
}

// catalogue-values takes the first and the last number of a range and prints one line per number,
// each starting with that number.
TEST(InspectCatalogue, ValuesLines) {
  const test::Inspected c = test::inspect({"catalogue-values", "48", "49"});
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.out,
            "48 48 10090 421 1 1 701 11000101111 2890 20 110 -7 20 9 14 3 9 DEMON\n"
            "49 49 13150 110 0 1 7701 00000000111 2950 50 320 -39 21 9 14 1 1 PHOENIX\n");
  // The uncapped agility bonus and the name with the labyrinth's number.
  EXPECT_EQ(test::inspect({"catalogue-values", "29959", "29959", "--labyrinth", "5056"}).out,
            "29959 9 3000 322 0 0 2 00000010000 330000 195926 488257 -4782 19201 103 124 4 8 "
            "ULTRA BRIGHT ARCH THIEF KING 5057\n");
  // The whole range 0 to 29999 gives 30000 lines, so index 29999 is the last line.
  const std::string all = test::inspect({"catalogue-values", "0", "29999"}).out;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 30000);
  EXPECT_EQ(line(all, 29999), "29999 49 13150 110 0 5991 7701 00000000111 1770000 13375 130916 -29989 29401 23 38 1 1 "
                              "ULTRA BRIGHT ARCH PHOENIX KING");
  // A range whose first number is above its last is refused as a usage error (status 2).
  EXPECT_EQ(test::inspect({"catalogue-values", "5", "4"}).status, 2);
}

// The hit points are singles: the page prints them with at most six
// significant digits (the text layer cuts what passes column 79), the values
// lines as the whole numbers they hold.
TEST(InspectCatalogue, HitPointsAreSingles) {
  // Each case holds the operands and the expected text of the hit-point row, from the ＨＰ label to
  // the end.
  struct Case {
    std::vector<std::string> args;
    std::string shown;
  };
  const Case entries[] = {
      {{"catalogue-entry", "29999", "3454", "30000", "1"}, "ＨＰ             270945  ～  999844"},
      {{"catalogue-entry", "29999", "3455", "30000", "1"}, "ＨＰ             270945  ～  1.00002"},
      {{"catalogue-entry", "29999", "5056", "30000", "1"}, "ＨＰ             391943  ～  1.4044E"},
      {{"catalogue-entry", "29999", "13184", "10001", "0"}, "ＨＰ             1.00053E+06 以上"},
      {{"catalogue-entry", "0", "16777216", "30000", "1"}, "ＨＰ             2  ～  1.67772E+07"},
  };
  for (const Case& c : entries) {
    // Row 1 of the entry page holds the hit points. Cutting at ＨＰ drops the name column to its
    // left, so only the figures are compared.
    const std::string row = line(test::inspect(c.args).out, 1);
    // The third operand is streamed on failure so the failing case can be told apart.
    EXPECT_EQ(row.substr(row.find("ＨＰ")), c.shown) << c.args[2];
  }
  // Fields 9 and 10 of a values line (from 0): the minimum and the maximum.
  const Case values[] = {
      {{"catalogue-values", "29999", "29999", "--labyrinth", "66094"}, "4961115 16777294"},
      {{"catalogue-values", "29999", "29999", "--labyrinth", "66095"}, "4961115 16777472"},
      {{"catalogue-values", "0", "0", "--labyrinth", "16777216"}, "2 16777216"},
  };
  // A values line is split on whitespace, and only its first eleven fields are read, so the name
  // at the end never reaches f.
  for (const Case& c : values) {
    std::istringstream fields(test::inspect(c.args).out);
    std::string f[11];
    for (std::string& field : f) fields >> field;
    // The --labyrinth value names the failing case.
    EXPECT_EQ(f[9] + ' ' + f[10], c.shown) << c.args[4];
  }
}

// An entry page is 24 lines. The rows checked are the name and hit points (1), the name column
// beside ゲイズ (10), the number beside the armour class (17) and the appearing count (23).
TEST(InspectCatalogue, EntryPageRows) {
  const std::string page = test::inspect({"catalogue-entry", "48", "0", "97", "1"}).out;
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 24);
  EXPECT_EQ(line(page, 1), " DEMON" + std::string(38, ' ') + "ＨＰ             20  ～  110");
  EXPECT_EQ(line(page, 10), "          DEMON                             ゲイズ          Ｎｏ");
  EXPECT_EQ(line(page, 17), "               No.  49" + std::string(22, ' ') + "ＡＣ            -7");
  EXPECT_EQ(line(page, 23), std::string(44, ' ') + "出現数           3  ～  9");
  // With the third operand 9 and the last 0, the page prints the notice on row 12 in place of the
  // details.
  const std::string notice = test::inspect({"catalogue-entry", "48", "0", "9", "0"}).out;
  EXPECT_EQ(line(notice, 12), std::string(44, ' ') + "詳細を見ることはできない");
  // Monster 30000 is one past the last number, 29999, and is refused with status 2.
  EXPECT_EQ(test::inspect({"catalogue-entry", "30000", "0", "9", "0"}).status, 2);
}

// catalogue-levels prints one line for each of the 30000 monster numbers, whatever its two
// operands are. Line n therefore belongs to number n.
TEST(InspectCatalogue, LevelsOfEveryNumber) {
  const std::string levels = test::inspect({"catalogue-levels", "100", "0"}).out;
  EXPECT_EQ(std::count(levels.begin(), levels.end(), '\n'), 30000);
  // The pairs 49/50 and 501/502 sit on either side of the points where the printed level changes.
  for (const auto& [n, expected] : {std::pair{49, "49 5"}, {50, "50 4"}, {501, "501 1"}, {502, "502 0"}})
    EXPECT_EQ(line(levels, n), expected);
  // The same monster gets another level with other operands.
  EXPECT_EQ(line(test::inspect({"catalogue-levels", "1", "1"}).out, 29999), "29999 6");
}

}  // namespace
}  // namespace kal
