// roomclear of kalderon-inspect: the floor of `floor` after the room
// clearing at one cell.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "combat/fight.hpp"
#include "floor/floor_encoding.hpp"
#include "inspect_test_support.hpp"
#include "state/game_tables.hpp"

namespace kal {
namespace {

// Reads each output line into a row of numbers. Columns 0 and 1 are the cell's x and y, and the
// floor layers follow from column 2.
std::vector<std::vector<long>> cells(const std::string& text) {
  std::vector<std::vector<long>> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::vector<long> v;
    for (long n; l >> n;) v.push_back(n);
    out.push_back(v);
  }
  return out;
}

TEST(InspectRoomClear, AgreesWithTheClearingOnTheFloor) {
  // The first room cell of mark 1 on floor 5 of labyrinth 0.
  const auto before = cells(test::inspect({"floor", "0", "5"}).out);
  ASSERT_EQ(before.size(), 400u);
  int x = -1, y = -1;
  for (const auto& c : before) {
    // Column 5 is layer 3. The first cell whose value ends in 01 is taken as the room cell to
    // clear.
    if (c[5] % 100 == 1) {
      x = static_cast<int>(c[0]);
      y = static_cast<int>(c[1]);
      break;
    }
  }
  ASSERT_GE(x, 0);
  const test::Inspected run = test::inspect({"roomclear", "0", "5", std::to_string(x), std::to_string(y)});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto after = cells(run.out);
  ASSERT_EQ(after.size(), 400u);

  // Rebuilds the floor from the floor command's output, places the party on the chosen cell and
  // runs clear_room_encounters directly, so the library's result can be compared with the
  // roomclear command's output.
  auto tables = std::make_unique<GameTables>();
  for (const auto& c : before)
    for (int l = 0; l < floor_layers; ++l) tables->floor_map(c[0], c[1], l) = static_cast<float>(c[2 + l]);
  // The position is packed as 100 * x + y; for example, x = 3 and y = 7 give 307.
  tables->party_table[pt::party_position] = static_cast<float>(100 * x + y);
  clear_room_encounters(*tables);
  int turned = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto& c = after[i];
    for (int l = 0; l < floor_layers; ++l)
      EXPECT_EQ(c[2 + l], static_cast<long>(tables->floor_map(c[0], c[1], l))) << c[0] << "," << c[1];
    // Counts the cells whose layer 3 value changed; at least one must change, or the comparison
    // would pass without any clearing having happened.
    turned += before[i][5] != c[5];
  }
  EXPECT_GE(turned, 1);
  // x = 20 is refused with status 2.
  EXPECT_EQ(test::inspect({"roomclear", "0", "5", "20", "0"}).status, 2);
}

}  // namespace
}  // namespace kal
