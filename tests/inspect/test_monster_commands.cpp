// The monster lines of kalderon-inspect.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

// One parsed output line of the monster commands: the space-separated numbers before the first tab
// go into fields, followed by the true name, the unidentified name and the draws column.
struct Line {
  std::vector<long long> fields;
  std::string true_name, unidentified_name, draws;
};

// The first three getline calls stop at tabs and the last one takes the rest of the line. The
// numbers are then read until the first token that is not a number, which stops the read quietly,
// so callers check fields.size(). For example, "30 0 2\tORC\tORC\t9" gives fields {30, 0, 2}, both
// names ORC and draws "9".
Line parse(const std::string& text) {
  Line l;
  std::istringstream in(text);
  std::string numbers;
  std::getline(in, numbers, '\t');
  std::getline(in, l.true_name, '\t');
  std::getline(in, l.unidentified_name, '\t');
  std::getline(in, l.draws);
  std::istringstream fields(numbers);
  for (long long v; fields >> v;) l.fields.push_back(v);
  return l;
}

TEST(InspectMonster, PrintsTheRecordTheNamesAndTheDraws) {
  // Exact whole-line comparisons: 37 numbers, a tab, the true name, the unidentified name and the
  // draws, ending in one newline.
  EXPECT_EQ(test::inspect({"monster", "0"}).out,
            "30 0 2 0 10 1 1 1 320 1608 0 0 1 1 1 5 1 1 1 10001 1 1 1 1 1 1 1 3 1 1 4 1 1 4 1 1 3\tORC\tORC\t9\n");
  EXPECT_EQ(test::inspect({"monster", "29999"}).out,
            "0 177 29401 13150 -29989 638 177 13198 110 3620 0 5991 7701 4200 420 3004 4200 420 3000 4200 420 13000 "
            "14200 10420 3000 4200 420 3002 4200 420 3003 4200 420 3003 4200 420 3002"
            "\tULTRA BRIGHT ARCH PHOENIX KING\tPHOENIX\t9\n");
  // The --labyrinth option with operand 1 chooses the labyrinth the monster record is built for.
  EXPECT_EQ(test::inspect({"monster", "--labyrinth", "1", "1015"}).out,
            "9110 1 106 1010 -230 26 5 224 322 1610 0 0 801 21 3 106 21 3 102 21 3 102 21 3 102 21 3 104 21 3 105 21 "
            "3 105 21 3 104\tWITCH PRINCESS 2\tWITCH\t9\n");
  // Every monster starts from the same generator state.
  const std::string rat =
      "70 0 2 7000 10 1 1 1 223 1608 0 0 1 1 1 5 1 1 1 10001 1 1 1 1 1 1 1 3 1 1 4 1 1 4 1 1 3\tRAT\tRAT\t9\n";
  // The monsters command prints one line per number from 0 to 1. Everything after the first
  // newline is monster 1's line, and it must match the single monster 1 command byte for byte.
  const test::Inspected two = test::inspect({"monsters", "0", "1"});
  EXPECT_EQ(two.out.substr(two.out.find('\n') + 1), rat);
  EXPECT_EQ(test::inspect({"monster", "1"}).out, rat);
}

TEST(InspectPlanScores, MeleeEstimateAndTheSpellsConsidered) {
  // PHOENIX: attack 1 of 7 dice of 1 side halves to 0 sides.
  const auto first_line = [](const std::string& out) { return out.substr(0, out.find('\n')); };
  // Only the text before the first newline, the melee estimate, is compared here; the spell lines
  // that follow are ignored.
  EXPECT_EQ(first_line(test::inspect({"plan-scores", "49", "0"}).out), "melee 4");
  // Attack 1 read MOD 1000: 200 dice of 420 sides, bonus 4, one attack.
  EXPECT_EQ(first_line(test::inspect({"plan-scores", "29999", "0"}).out), "melee 21002");
  // Holy and magic level 8 at monster level 148 (factor 10); six casters.
  EXPECT_EQ(test::inspect({"plan-scores", "1023", "6"}).out,
            "melee 94\n2 80\n6 108\n9 30\n15 160\n19 240\n20 720\n22 12\n23 1080\n25 80\n27 2160\n31 63\n"
            "32 80\n35 24\n37 720\n38 540\n39 24\n40 1080\n41 1080\n44 1920\n45 24\n52 3600\n56 6750\n");
  // With the second operand 2 instead of 6, spell 6 scores 36 instead of 108, i.e. 108 / 6 * 2.
  EXPECT_NE(test::inspect({"plan-scores", "1023", "2"}).out.find("\n6 36\n"), std::string::npos);
  // Each of these is refused with status 2: monster 30000 is past the last one, 7 is above 6, the
  // second operand is missing, or it is negative. The last argument is streamed so a failure shows
  // which case it was.
  for (const auto& bad : {std::vector<std::string>{"plan-scores", "30000", "0"},
                          {"plan-scores", "0", "7"},
                          {"plan-scores", "0"},
                          {"plan-scores", "0", "-1"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad.back();
}

TEST(InspectMonster, RefusesNumbersOutsideTheRange) {
  // The range ends are checked one by one: a reversed range (5 to 4), an end at 30000, a
  // --labyrinth with no value, and values -1 and 16777217.
  for (const auto& bad : {std::vector<std::string>{"monster", "30000"},
                          {"monster", "-1"},
                          {"monsters", "5", "4"},
                          {"monsters", "0", "30000"},
                          {"monster", "0", "--labyrinth"},
                          {"monster", "0", "--labyrinth", "-1"},
                          {"monster", "0", "--labyrinth", "16777217"}})
    EXPECT_EQ(test::inspect(bad).status, 2) << bad.back();
}

// Every monster number against the edge cases of the record, the kind table
// and the names.
TEST(InspectMonster, AllMonstersAgreeWithTheEdgeCases) {
  // One run covers all 30000 monsters, so the checks below read every line from a single output.
  const test::Inspected c = test::inspect({"monsters", "0", "29999"});
  ASSERT_EQ(c.status, 0) << c.err;
  std::vector<Line> lines;
  std::istringstream in(c.out);
  for (std::string text; std::getline(in, text);) lines.push_back(parse(text));
  ASSERT_EQ(lines.size(), 30000u);
  for (int n = 0; n < 30000; ++n) {
    const Line& l = lines[static_cast<std::size_t>(n)];
    // Every line has exactly 37 numbers and the draws column "9".
    ASSERT_EQ(l.fields.size(), 37u) << n;
    ASSERT_EQ(l.draws, "9") << n;
    // In fields 13 to 36, a value above 9999 is allowed only in fields 13 to 23 and only between
    // 10001 and 15400; every other value must be at least 1.
    for (int f = 13; f <= 36; ++f) {
      const long long v = l.fields[static_cast<std::size_t>(f)];
      if (v > 9999)
        ASSERT_TRUE(f <= 23 && v >= 10001 && v <= 15400) << n << " field " << f << " " << v;
      else
        ASSERT_GE(v, 1) << n << " field " << f;
    }
  }
  const auto field = [&](int n, int f) { return lines[static_cast<std::size_t>(n)].fields[static_cast<std::size_t>(f)]; };
  // Field 0 of monsters 0, 50, 100 and 150.
  for (const auto& [n, exp] : {std::pair{0, 30}, {50, 30}, {100, 30}, {150, 40}}) EXPECT_EQ(field(n, 0), exp) << n;
  // Field 2 of monsters 44 to 49 is k - 28, so 44 gives 16 and 49 gives 21.
  for (int k = 44; k <= 49; ++k) EXPECT_EQ(field(k, 2), k - 29 + 1) << k;
  // The last decimal digit of field 12 is the attack count; for example, 29961 must end in 8.
  for (const auto& [n, attacks] : {std::pair{3961, 1}, {4011, 2}, {29961, 8}, {4967, 2}, {5017, 3}, {29967, 7}})
    EXPECT_EQ(field(n, 12) % 10, attacks) << n;
  for (const auto& [n, regeneration] : {std::pair{18, 1}, {68, 2}, {29968, 600}}) EXPECT_EQ(field(n, 11), regeneration);
  EXPECT_EQ(field(48, 10), 1);
  EXPECT_EQ(field(48, 11), 1);
  int flags = 0;
  // Counts the fields from 13 to 24 of monster 48 that are above 9999; seven of them must be.
  for (int f = 13; f <= 24; ++f) flags += field(48, f) > 9999;
  EXPECT_EQ(flags, 7);
  // Spot checks of names, including a long compound true name and its shorter unidentified name.
  EXPECT_EQ(lines[2015].true_name, "WITCH QUEEN");
  EXPECT_EQ(lines[13330].true_name, "SUPER SILVER TERRIBLE POLTERGEIST KNIGHT");
  EXPECT_EQ(lines[13330].unidentified_name, "POLTERGEIST");
}

}  // namespace
}  // namespace kal
