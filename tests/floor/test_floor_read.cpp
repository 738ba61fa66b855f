/*
 * Tests FLREAD, which fills the game's maps with the current floor generated from the fixed random
 * table, keeps the explored archive one group of ten floors at a time, places the party by arrival
 * mode and sets up the mystery shop. A change that leaves a group writes the old group's file, as
 * MWRIT does, and reads the new group's file; a change within a group touches no file. floor_of
 * regenerates a floor on its own for comparison, change_floor sets the cells the stairs set before
 * FLREAD is called, and put_group_file stores a group's file beforehand.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "explored_test_support.hpp"
#include "floor/explored_archive.hpp"
#include "floor/floor_generate.hpp"
#include "floor/floor_read.hpp"
#include "floor/return_to_town.hpp"

namespace kal {
namespace {

using testing::ArchiveGame;
using testing::distinct_archive;

// Generates the floor straight from the game's table, so the maps FLREAD filled can be compared
// with it.
std::unique_ptr<Floor> floor_of(const Game& g, int number) {
  auto f = std::make_unique<Floor>();
  generate_floor(g.fixed_random_table, number, *f);
  return f;
}

// Compares layers 0 to 3 of floor_map, and the room layer held in floor_room_map, with the floor's
// integers converted to float.
bool map_holds(const Game& g, const Floor& f) {
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      for (int l = 0; l < 4; ++l)
        if (g.floor_map(x, y, l) != static_cast<float>(f.at(x, y, l))) return false;
      if (g.floor_room_map(x, y) != static_cast<float>(f.at(x, y, layer::room))) return false;
    }
  return true;
}

// A floor change as the stairs make it.
void change_floor(Game& g, int from, int to, int arrival) {
  // Arrival 1 lands the party on the start cell and arrival 2 on the exit cell, keeping the
  // direction digit of party_position; FLREAD then sets arrival_mode back to 0.
  g.game_state[gs::floor_left] = static_cast<float>(from);
  g.party_table[pt::current_floor] = static_cast<float>(to);
  g.game_state[gs::arrival_mode] = static_cast<float>(arrival);
}

// Writes `marks` as the file of its group, as MWRIT leaves it.
void put_group_file(Game& g, const ExploredTable& marks, int floor) {
  const ExploredTable keep = g.explored_archive;
  g.explored_archive = marks;
  g.game_state[gs::floor_left] = static_cast<float>(floor);
  MWRIT(g);
  g.explored_archive = keep;
}

TEST(FloorRead, FirstExpeditionClearsTheGroupAndTouchesNoFile) {
  ArchiveGame a;
  Game& g = a.g;
  g.explored_archive = *distinct_archive(1);
  // With no deepest floor recorded, FLREAD clears the group instead of reading a file.
  g.party_table[pt::current_floor] = 1;
  FLREAD(g);
  const auto f = floor_of(g, 1);
  EXPECT_TRUE(map_holds(g, *f));
  EXPECT_TRUE(std::filesystem::is_empty(a.dir.path()));
  for (int s = 0; s < 10; ++s) EXPECT_EQ(g.explored_archive(s, 4, 1), 0);
  // Row 20 of a floor's slot holds the floor number, its start cell and its exit cell, each cell
  // stored as x * 100 + y; floor 1 is slot 0.
  EXPECT_EQ(g.explored_archive(0, 20, 1), 1);
  EXPECT_EQ(g.explored_archive(0, 20, 2), 0);  // floor 1 starts at (0, 0)
  EXPECT_EQ(g.explored_archive(0, 20, 3), f->exit_x * 100 + f->exit_y);
  // deepest_floor rises to the floor entered.
  EXPECT_EQ(g.party_table[pt::deepest_floor], 1);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 0);  // no shop above floor 256
  EXPECT_EQ(g.rng.draws() % 2, 0u);                  // two draws a try at the shop's cell
  // The 44-character message field is blank again once FLREAD returns.
  EXPECT_EQ(a.text(24, 12, 44), std::string(44, ' '));
}

TEST(FloorRead, StairsDownIntoAnotherGroupWritesTheOldAndReadsTheNew) {
  ArchiveGame a;
  Game& g = a.g;
  // Group 2's file is stored first, through floor 11, so that leaving group 1 has a file to read
  // back.
  put_group_file(g, *distinct_archive(2), 11);
  const auto group1 = distinct_archive(1);
  g.explored_archive = *group1;
  g.party_table[pt::deepest_floor] = 20;
  g.party_table[pt::party_position] = 10000 + 5 * 100 + 7;  // east, on floor 10's stairs
  // Going from 10 to 11 leaves group 1, and arrival 1 places the party on floor 11's start cell.
  change_floor(g, 10, 11, 1);
  FLREAD(g);

  const auto f = floor_of(g, 11);
  EXPECT_TRUE(map_holds(g, *f));
  // The direction digit 1 is kept; only the x * 100 + y part is replaced by the start cell.
  EXPECT_EQ(g.party_table[pt::party_position], 10000 + f->start_x * 100 + f->start_y);
  EXPECT_EQ(g.game_state[gs::arrival_mode], 0);
  // deepest_floor stays at 20 because 11 is not deeper.
  EXPECT_EQ(g.party_table[pt::deepest_floor], 20);

  ExploredTable written;
  // Floor 10 names group 1's file, which must now hold the marks the game had before the change.
  ASSERT_EQ(read_explored_file(g, 10, written), ExploredRead::ok);
  EXPECT_TRUE(testing::same_marks(written, *group1));

  const auto group2 = distinct_archive(2);
  // These sample cells show that the table now holds group 2 as read from its file.
  EXPECT_EQ(g.explored_archive(0, 3, 2), (*group2)(0, 3, 2));
  EXPECT_EQ(g.explored_archive(9, 19, 3), (*group2)(9, 19, 3));
  // Slot 0 belongs to floor 11, and its row 20 is filled from the floor just generated.
  EXPECT_EQ(g.explored_archive(0, 20, 2), f->start_x * 100 + f->start_y);
  EXPECT_EQ(g.explored_archive(0, 20, 3), f->exit_x * 100 + f->exit_y);
}

TEST(FloorRead, StairsWithinAGroupTouchNoFile) {
  ArchiveGame a;
  Game& g = a.g;
  g.explored_archive = *distinct_archive(2);
  g.party_table[pt::deepest_floor] = 12;
  g.party_table[pt::party_position] = 30000 + 404;  // west
  // Floors 12 and 11 are both in group 2, so no file is read or written.
  change_floor(g, 12, 11, 2);
  FLREAD(g);
  const auto f = floor_of(g, 11);
  EXPECT_TRUE(std::filesystem::is_empty(a.dir.path()));
  EXPECT_EQ(g.explored_archive(4, 6, 1), (*distinct_archive(2))(4, 6, 1));
  // Arrival 2 puts the party on floor 11's exit and keeps direction digit 3.
  EXPECT_EQ(g.party_table[pt::party_position], 30000 + f->exit_x * 100 + f->exit_y);
  EXPECT_EQ(g.game_state[gs::arrival_mode], 0);
  EXPECT_EQ(g.explored_archive(0, 20, 1), 11);
}

TEST(FloorRead, FloorAbove30000IsRefused) {
  ArchiveGame a;
  Game& g = a.g;
  // The first FLREAD enters floor 30000, so the maps and the archive hold that floor before the
  // refused change.
  g.party_table[pt::current_floor] = 30000;
  FLREAD(g);
  g.floor_map(3, 3, layer::room) = 2;  // a room fought since
  const auto before_map = g.floor_map;
  const auto before_archive = g.explored_archive;
  // These are the values the refused change restores: the party stays on floor 30000 at 20305.
  g.party_table[pt::previous_floor] = 30000;
  g.party_table[pt::previous_position] = 20305;
  change_floor(g, 30000, 30001, 1);
  const std::size_t draws = g.rng.draws();
  // The change to 30001 leaves the maps, the archive and the generator untouched, keeps
  // arrival_mode at 1 and writes no group file.
  FLREAD(g);
  EXPECT_EQ(g.party_table[pt::current_floor], 30000);
  EXPECT_EQ(g.party_table[pt::party_position], 20305);
  EXPECT_TRUE(g.floor_map == before_map);
  EXPECT_EQ(g.floor_room_map(3, 3), 2);
  EXPECT_TRUE(g.explored_archive == before_archive);
  EXPECT_EQ(g.rng.draws(), draws);
  EXPECT_EQ(g.game_state[gs::arrival_mode], 1);
  EXPECT_FALSE(a.has("BB8W95M.DAT"));
}

TEST(FloorRead, FinalFloorExitIsNeitherRecordedNorArrivedOn) {
  ArchiveGame a;
  Game& g = a.g;
  // Floor 30000 is slot 9 of its group, and its exit cell in row 20 must keep this value.
  g.explored_archive(9, 20, 3) = 777;
  g.party_table[pt::party_position] = 20000 + 101;
  // Even with arrival 2, the party keeps 20101 and arrival_mode stays 2.
  change_floor(g, 0, 30000, 2);
  FLREAD(g);
  EXPECT_EQ(g.explored_archive(9, 20, 3), 777);
  EXPECT_EQ(g.party_table[pt::party_position], 20101);
  EXPECT_EQ(g.game_state[gs::arrival_mode], 2);
}

// The shop's cell comes from the clock-seeded generator, two draws a try,
// until its column and row both differ from the party's cell (5, 7).
TEST(FloorRead, MysteryShopKeepsOutOfThePartysColumnAndRow) {
  ArchiveGame a;
  Game& g = a.g;
  g.fixed_random_table[7] = 0;  // R = 0: the cell is INT(RND * 20) each
  g.zone_state[zone::floor_seed] = 7;
  g.party_table[pt::party_position] = 507;
  // Floor 300 is past 256, so a shop is placed.
  g.party_table[pt::deepest_floor] = 300;
  change_floor(g, 300, 300, 0);
  // Each try takes INT(draw * 20) for x and then y. The first pair, 0.275 and 0.5, gives (5, 10),
  // which is in the party's column. The second pair, 0.5 and 0.375, gives (10, 7), which is in its
  // row. The third pair, 0.05 and 0.975, gives (1, 19), which is accepted after six draws.
  g.rng.script({0.275f, 0.5f, 0.5f, 0.375f, 0.05f, 0.975f});
  FLREAD(g);
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(g.game_state[gs::mystery_shop_x], 1);
  EXPECT_EQ(g.game_state[gs::mystery_shop_y], 19);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 300 % 10);  // (F + 0) MOD 10
  EXPECT_TRUE(map_holds(g, *floor_of(g, 300)));              // the stream is not touched

  g.rng.unscript();
  // Without a script, each of 200 more calls must avoid column 5 and row 7 and use an even number
  // of draws.
  for (int i = 0; i < 200; ++i) {
    const std::size_t before = g.rng.draws();
    FLREAD(g);
    EXPECT_NE(g.game_state[gs::mystery_shop_x], 5);
    EXPECT_NE(g.game_state[gs::mystery_shop_y], 7);
    EXPECT_EQ((g.rng.draws() - before) % 2, 0u);
  }
}

TEST(FloorRead, NullificationEndsOnEveryFloorChange) {
  struct Case {
    float zone, expected_zone, steps, expected_steps;
  } cases[] = {{1, 0, 9, 0}, {2, 1, 9, 9}, {0, 0, 9, 9}};
  for (const Case& c : cases) {
    ArchiveGame a;
    Game& g = a.g;
    g.zone_state[zone::nullification] = c.zone;
    g.game_state[gs::nullification_steps] = c.steps;
    g.party_table[pt::current_floor] = 5;
    FLREAD(g);
    EXPECT_EQ(g.zone_state[zone::nullification], c.expected_zone);
    EXPECT_EQ(g.game_state[gs::nullification_steps], c.expected_steps);
  }
}

TEST(FloorRead, TemporaryFloorReadsNothingAndLeavesTheTableAlone) {
  ArchiveGame a;
  Game& g = a.g;
  const auto group = distinct_archive(5);
  put_group_file(g, *group, 45);
  const std::string old_file = a.file("5W95M.DAT");
  g.explored_archive = *group;
  g.explored_floor(3, 3) = 11;
  g.party_table[pt::current_floor] = 45;
  g.party_table[pt::deepest_floor] = 45;
  g.party_table[pt::party_position] = 1234;
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::mystery_shop_kind] = 4;
  // Floor 45 is both the bonus labyrinth floor and the floor left, so the group does not change.
  g.game_state[gs::bonus_labyrinth_floor] = 45;
  g.game_state[gs::floor_left] = 45;
  const auto table = g.fixed_random_table;
  const std::size_t draws = g.rng.draws();
  // Floor 45 is built here from fresh numbers instead of the fixed table. The group file is
  // rewritten, while the position, the zone, the shop kind and the deepest floor are kept.
  FLREAD(g);

  EXPECT_EQ(g.rng.draws() - draws, 4001u + 10u);  // the fresh numbers, then MWRIT's key
  EXPECT_TRUE(g.fixed_random_table == table);
  EXPECT_NE(a.file("5W95M.DAT"), old_file);  // written although the group is the same
  EXPECT_TRUE(testing::same_marks(g.explored_archive, *group));
  // The explored marks of the current floor are cleared.
  EXPECT_EQ(g.explored_floor(3, 3), 0);
  EXPECT_EQ(g.party_table[pt::party_position], 1234);
  EXPECT_EQ(g.zone_state[zone::nullification], 1);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 4);
  EXPECT_EQ(g.party_table[pt::deepest_floor], 45);
  EXPECT_FALSE(map_holds(g, *floor_of(g, 45)));  // fresh numbers, another floor
}

// Marks made on floors 1 and 2 are there after a change of group and back,
// after the return to town, and after a restart of the program.
TEST(FloorRead, MarksSurviveFloorChangeReturnToTownAndRestart) {
  ArchiveGame a;
  {
    Game& g = a.g;
    g.party_table[pt::current_floor] = 1;
    FLREAD(g);
    g.explored_archive(0, 0, 0) += 1;      // (0, 0) of floor 1
    change_floor(g, 1, 2, 1);
    FLREAD(g);
    g.explored_archive(1, 19, 3) += 10000;  // (19, 19) of floor 2
    // Floors 2 and 10 share group 1, so only the step to 11 writes group 1 out.
    change_floor(g, 2, 10, 1);
    FLREAD(g);
    change_floor(g, 10, 11, 1);
    FLREAD(g);
    // Slot 0 now belongs to floor 11 of group 2, so floor 1's mark is absent.
    EXPECT_EQ(g.explored_archive(0, 0, 0), 0);
    g.explored_archive(0, 5, 1) += 100;  // (7, 5) of floor 11
    change_floor(g, 11, 10, 2);
    FLREAD(g);
    // Returning to floor 10 reads group 1 back with both marks. Leaving floor 11 wrote group 2,
    // including its mark at (7, 5).
    EXPECT_EQ(g.explored_archive(0, 0, 0), 1);
    EXPECT_EQ(g.explored_archive(1, 19, 3), 10000);
    change_floor(g, 10, 2, 0);
    FLREAD(g);
    g.explored_archive(1, 0, 0) += 10;  // (1, 0) of floor 2
    g.game_state[gs::floor_left] = 2;
    // floor_left is 2, so KIKAN writes group 1 with the latest mark.
    KIKAN(g);
  }
  // A new run in the same game directory: the town enters floor 2 again.
  ArchiveGame restart;
  // The new run starts from a copy of the files the first run left behind.
  std::filesystem::copy(a.dir.path(), restart.dir.path(), std::filesystem::copy_options::recursive);
  Game& g = restart.g;
  g.party_table[pt::deepest_floor] = 11;
  g.party_table[pt::current_floor] = 2;
  // With deepest floor 11 recorded, entering floor 2 reads group 1's file instead of clearing the
  // group.
  FLREAD(g);
  EXPECT_EQ(g.explored_archive(0, 0, 0), 1);
  EXPECT_EQ(g.explored_archive(1, 19, 3), 10000);
  EXPECT_EQ(g.explored_archive(1, 0, 0), 10);
  change_floor(g, 2, 11, 0);
  // Changing to floor 11 reads the group 2 file written when the party left floor 11.
  FLREAD(g);
  EXPECT_EQ(g.explored_archive(0, 5, 1), 100);
}

TEST(FloorRead, DiskErrorWhileLeavingAGroupShowsTheMessageAndRetries) {
  ArchiveGame a;
  Game& g = a.g;
  g.explored_archive = *distinct_archive(1);
  g.party_table[pt::deepest_floor] = 10;
  change_floor(g, 10, 11, 1);
  // The first write fails as read-only; the handler shows its message, waits for the key and
  // retries.
  a.fs.fail_nth_write(1, EROFS);
  std::string moving, disk;
  // The screen is read at the first pump, while both the moving notice and the disk message are
  // shown.
  a.backend.on_pump = [&](long) {
    if (moving.empty()) {
      moving = a.text(24, 12, 37);
      disk = a.text(22, 23, 28);
    }
  };
  a.backend.key(' ', 3);
  FLREAD(g);
  EXPECT_EQ(moving, "         移動しています              ");
  EXPECT_EQ(disk, "ＤＩＳＫが書き込み禁止です　");
  // The retried write completes the file with all 840 lines.
  EXPECT_EQ(a.lines("1W95M.DAT").size(), 840u);
  EXPECT_EQ(a.text(24, 12, 44), std::string(44, ' '));
}

TEST(FloorRead, AnUnexpectedReadErrorStopsOnTheFloorHandlersDisplay) {
  ArchiveGame a;
  Game& g = a.g;
  // A full-length group file exists, so FLREAD attempts the read, which then fails with EIO.
  a.write_lines("1W95M.DAT", std::vector<std::string>(840, " 0 "));
  g.party_table[pt::deepest_floor] = 5;
  g.party_table[pt::current_floor] = 5;
  a.fs.fail_read(EIO);
  // The quit event closes the window on the error display, which ends FLREAD with WindowClosed.
  a.backend.add({testing::quit_event()}, 10);
  EXPECT_THROW(FLREAD(g), WindowClosed);
  EXPECT_TRUE(a.rt.fatal_shown());
  EXPECT_EQ(a.text(70, 22, 3), " 3 ");
  // The file is closed even though FLREAD ended with an exception.
  EXPECT_FALSE(g.rt.files().is_open());
}

}  // namespace
}  // namespace kal
