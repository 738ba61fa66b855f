// mapcells and explored of kalderon-inspect.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "files/explored_file.hpp"
#include "files/test_explored_support.hpp"
#include "files/test_save_support.hpp"
#include "floor/floor_generate.hpp"
#include "floor/test_floor_support.hpp"
#include "inspect_test_support.hpp"
#include "screen/file_system.hpp"
#include "state/rng.hpp"

namespace kal {
namespace {

// Splits on '\n' and drops it. A final newline adds no empty line, so 400 cells give 400 entries.
std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// "x y W E S N P D": four side letters, a content mark or ".", a detail
// mark with its colour digit or ".".
bool is_cell_line(const std::string& l, int x, int y) {
  std::istringstream in(l);
  int lx = -1, ly = -1;
  std::string w, e, so, n, p, d, rest;
  in >> lx >> ly >> w >> e >> so >> n >> p >> d;
  // A missing field leaves its string empty, which the checks below refuse. An extra token or
  // wrong coordinates fail at once.
  if (in >> rest || lx != x || ly != y) return false;
  for (const std::string& side : {w, e, so, n})
    if (side != "o" && side != "w" && side != "d") return false;
  // The content mark is exactly one character from ".?!UD$".
  if (p.size() != 1 || std::string(".?!UD$").find(p) == std::string::npos) return false;
  if (d == ".") return true;
  // Otherwise the detail mark is one of '?', '#' or '!' followed by a colour digit from 1 to 7.
  return d.size() == 2 && std::string("?#!").find(d[0]) != std::string::npos && d[1] >= '1' && d[1] <= '7';
}

// mapcells prints the 400 cells in the order x = i % 20, y = i / 20. Every line must pass
// is_cell_line.
TEST(InspectMapCells, FourHundredCellsAsTheMapDrawsThem) {
  const test::Inspected c = test::inspect({"mapcells", "0", "1"});
  ASSERT_EQ(c.status, 0) << c.err;
  const std::vector<std::string> lines = lines_of(c.out);
  ASSERT_EQ(lines.size(), 400u);
  // The first line reads "0 0 w ? w ? U .": west and south are walls, and cell (0, 0) holds U with
  // no detail mark. Offsets 6 and 10, the east and north letters, are not checked.
  EXPECT_EQ(lines[0].substr(0, 6), "0 0 w ");
  EXPECT_EQ(lines[0].substr(7, 3), " w ");
  EXPECT_EQ(lines[0].substr(11), " U .");
  const Floor f = generate_floor(test::labyrinth_table(0), 1);
  for (int i = 0; i < 400; ++i) {
    const int x = i % 20, y = i / 20;
    ASSERT_TRUE(is_cell_line(lines[i], x, y)) << lines[i];
    // Content 7 must show as U and content 8 as D.
    const std::string stairs = f.at(x, y, layer::content) == 7 ? " U " : f.at(x, y, layer::content) == 8 ? " D " : "";
    if (!stairs.empty()) {
      EXPECT_NE(lines[i].find(stairs), std::string::npos) << lines[i];
    }
  }
  // Floor 0 is refused.
  EXPECT_EQ(test::inspect({"mapcells", "0", "0"}).status, 2);
}

// Writes scrambled explored files into a temporary directory through GameFiles. The path() helper
// gives the full name to pass to the command.
struct ExploredFiles : ::testing::Test {
  save::testing::TempDir dir;
  GameFiles files{dir.path(), system_file_system()};

  void write(const std::string& name, const ExploredTable& plain, int labyrinth) {
    Rng rng;
    // Scripted draws make the drawn key, and so the key cell, the same on every run.
    rng.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
    // The scramble works on a copy, so the caller's plain table stays unchanged for comparison.
    ExploredTable scrambled = plain;
    scramble_explored(scrambled, draw_explored_key(rng, scrambled), labyrinth);
    write_explored_lines(files, name, explored_file_lines(scrambled));
  }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
};

// The plain values in file order; the key cell and the noise as read; a
// bad value named by its place; a missing or short file.
TEST_F(ExploredFiles, ReadAsTheViewerReadsThem) {
  // The same plain table is written for labyrinth 0 and for labyrinth 2, under different names.
  const auto plain = kal::testing::distinct_archive(3);
  write("3W95M.DAT", *plain, 0);
  write("395M3.DAT", *plain, 2);
  auto bad = kal::testing::distinct_archive(3);
  (*bad)(4, 6, 2) = 11112;
  write("BAD.DAT", *bad, 0);
  // SHORT.DAT is written unscrambled and one line short, which the command reports as "missing".
  std::vector<std::string> short_lines = explored_file_lines(*plain);
  short_lines.pop_back();
  write_explored_lines(files, "SHORT.DAT", short_lines);

  // Each file is read with the labyrinth it was scrambled for.
  for (const auto& [name, lab] : std::vector<std::pair<std::string, int>>{{"3W95M.DAT", 0}, {"395M3.DAT", 2}}) {
    const test::Inspected c = test::inspect({"explored", path(name), std::to_string(lab)});
    ASSERT_EQ(c.status, 0) << c.err;
    const std::vector<std::string> lines = lines_of(c.out);
    // One "ok" line plus 21 × 4 × 10 = 840 value lines gives 841.
    ASSERT_EQ(lines.size(), 841u);
    EXPECT_EQ(lines[0], "ok");
    ExploredTable viewer;
    // The viewer's own loader gives the values that the command's lines must equal.
    ASSERT_EQ(load_explored_file_named(files, name, lab, viewer), ExploredRead::ok);
    int i = 1;
    // Lines run y, then z, then s, each as "y z s value".
    for (int y = 0; y < 21; ++y)
      for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 10; ++s, ++i) {
          std::ostringstream want;
          want << y << ' ' << z << ' ' << s << ' ' << static_cast<long>(viewer(s, y, z));
          ASSERT_EQ(lines[i], want.str());
          // Every cell except those with y 20 and z 0 must equal the plain value. That row holds
          // the key cell and the noise.
          if (!(y == 20 && z == 0)) {
            ASSERT_EQ(viewer(s, y, z), (*plain)(s, y, z));
          }
        }
    EXPECT_EQ(lines[801], "20 0 0 " + std::to_string(static_cast<long>(2000 + 0.5 * 7000 + 123)));
  }
  EXPECT_EQ(test::inspect({"explored", path("BAD.DAT"), "0"}).out, "bad 6 2 4\n");
  // The labyrinth 2 file read as labyrinth 0 is reported as bad.
  EXPECT_EQ(test::inspect({"explored", path("395M3.DAT"), "0"}).out.substr(0, 4), "bad ");
  EXPECT_EQ(test::inspect({"explored", path("SHORT.DAT"), "0"}).out, "missing\n");
  // A file that does not exist is reported as "missing", the same as a short one.
  EXPECT_EQ(test::inspect({"explored", path("NONE.DAT"), "0"}).out, "missing\n");
}

}  // namespace
}  // namespace kal
