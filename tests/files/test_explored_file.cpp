#include <gtest/gtest.h>

#include "files/explored_file.hpp"
#include "files/save_number_line.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/rng.hpp"
#include "test_explored_support.hpp"
#include "test_save_support.hpp"
#include "state/labyrinth_limit.hpp"

namespace kal {
namespace {

using testing::distinct_archive;
using testing::same_marks;

TEST(ExploredFile, FileNamesAndSlots) {
  struct Case {
    int floor, labyrinth;
    const char* name;
    int slot;
  } cases[] = {
      {1, 0, "1W95M.DAT", 0},      {10, 0, "1W95M.DAT", 9},       {11, 0, "2W95M.DAT", 0},
      {151, 0, "10W95M.DAT", 0},   {160, 0, "10W95M.DAT", 9},     {57, 0, "6W95M.DAT", 6},
      {30000, 0, "BB8W95M.DAT", 9}, {1, 1, "195M2.DAT", 0},       {1, 10, "195MB.DAT", 0},
      {29991, 15, "BB895M10.DAT", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(explored_file_name_for(c.floor, c.labyrinth), c.name) << c.floor << " " << c.labyrinth;
    EXPECT_EQ(explored_slot(c.floor), c.slot) << c.floor;
  }
}

TEST(ExploredFile, OffsetsOfBothExamples) {
  // (K MOD 222) at row 3, (K MOD 239) at row 20: the divisor is row + 219.
  for (int key : {2000, 2221, 2222, 5000, 8999}) {
    for (int lab : {0, 1}) {
      EXPECT_EQ(explored_offset(1, 3, 2, key, lab), key % 222 + 1726 + 6 + 1 - 1100 * lab) << key;
      EXPECT_EQ(explored_offset(0, 20, 1, key, lab), key % 239 + 1726 + 3 + 0 - 1100 * lab) << key;
    }
  }
}

TEST(ExploredFile, KeyAndNoiseAreTenDraws) {
  Rng rng;
  rng.script({0.5f, 0.0f, 0.999f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
  ExploredTable t;
  EXPECT_EQ(draw_explored_key(rng, t), 5500);
  EXPECT_TRUE(rng.script_done());
  EXPECT_EQ(t(0, 20, 0), 5623);
  EXPECT_EQ(t(1, 20, 0), 3500);
  EXPECT_EQ(t(2, 20, 0), 5500 + 7992 - 2000);
  EXPECT_EQ(t(9, 20, 0), 5500);
}

// Through the file layer alone: a table written and read back comes back
// whole in any labyrinth; a bad value names the first bad slot in file order
// (row 2 of slot 7 comes before row 5 of slot 3), and every value is still
// unscrambled; a group without a file leaves the table untouched.
TEST(ExploredFile, WrittenAndReadBackThroughTheFileLayer) {
  const auto good = distinct_archive(5);
  const auto bad = distinct_archive(5);
  (*bad)(3, 5, 0) = -1;
  (*bad)(7, 2, 1) = 11112;
  const struct Case {
    const ExploredTable& table;
    ExploredRead verdict;
    int bad_slot;
  } cases[] = {{*good, ExploredRead::ok, -1}, {*bad, ExploredRead::bad_value, 7}};
  for (int lab : {0, 2}) {
    save::testing::TempDir dir;
    GameFiles files(dir.path(), system_file_system());
    for (const Case& c : cases) {
      Rng rng;
      rng.script({0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
      ExploredTable scrambled = c.table;
      scramble_explored(scrambled, draw_explored_key(rng, scrambled), lab);
      write_explored_lines(files, explored_file_name_for(45, lab), explored_file_lines(scrambled));
      EXPECT_FALSE(files.is_open());

      ExploredTable back;
      ExploredBadValue bad_at;
      EXPECT_EQ(load_explored_file(files, 45, lab, back, &bad_at), c.verdict) << lab;
      EXPECT_FALSE(files.is_open());
      EXPECT_EQ(bad_at.slot, c.bad_slot) << lab;
      if (c.bad_slot >= 0) {
        EXPECT_EQ(bad_at.row, 2) << lab;
        EXPECT_EQ(bad_at.number, 1) << lab;
      }
      EXPECT_TRUE(same_marks(back, c.table)) << lab << " " << c.bad_slot;
    }
    ExploredTable untouched = *bad;
    EXPECT_EQ(load_explored_file(files, 55, lab, untouched), ExploredRead::missing);
    EXPECT_TRUE(untouched == *bad);
  }
}

// In the highest labyrinth the game keeps, the scrambled values reach
// -999,274 and every line still carries its value; one labyrinth further the
// smallest offset (key 2190, row 0, number 0, slot 0) takes a 0 past six
// digits and it comes back as another number.
TEST(ExploredFile, TheHighestLabyrinthStillCarriesEveryMark) {
  const auto through_lines = [](const ExploredTable& marks, int key, int lab) {
    ExploredTable t = marks;
    scramble_explored(t, key, lab);
    const std::vector<std::string> lines = explored_file_lines(t);
    int i = 0;
    for (int y = 0; y < explored::rows; ++y)
      for (int z = 0; z < explored::numbers; ++z)
        for (int s = 0; s < explored::slots; ++s) t(s, y, z) = save::parse_number_line(lines[i++]).value();
    unscramble_explored(t, key, lab);
    return t;
  };
  for (float value : {0.0f, 11111.0f}) {
    ExploredTable marks;
    for (int s = 0; s < explored::slots; ++s)
      for (int y = 0; y < explored::header_row; ++y)
        for (int z = 0; z < explored::numbers; ++z) marks(s, y, z) = value;
    for (int key : {2000, 2190, 2238, 8999}) {
      EXPECT_TRUE(same_marks(through_lines(marks, key, max_labyrinth_number), marks)) << value << " " << key;
    }
    if (value == 0) {
      EXPECT_FALSE(same_marks(through_lines(marks, 2190, max_labyrinth_number + 1), marks));
    }
  }
}

}  // namespace
}  // namespace kal
