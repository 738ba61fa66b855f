// The explored-cell files under a crash or a disk error at every write point:
// the old file stays whole, the next write leaves the new one and no
// temporary; MWRIT's and KIKAN's handlers show the message and write the
// file that never failed after the answer.
#include <gtest/gtest.h>

#include "../files/test_explored_support.hpp"
#include "../files/test_save_support.hpp"
#include "../support/handled_write.hpp"
#include "files/explored_file.hpp"
#include "floor/explored_archive.hpp"
#include "floor/return_to_town.hpp"
#include "files/save_file.hpp"
#include "files/save_writer.hpp"
#include "party/camp_leave.hpp"
#include "state/rng.hpp"

namespace kal::testing {
namespace {

constexpr long explored_points = explored::file_lines + 3;  // the lines, the 0x1A, the fsync, the rename

std::string file_bytes(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s + '\x1A';
}

std::vector<std::string> scrambled_lines(int group, int labyrinth) {
  auto t = distinct_archive(group);
  Rng rng;
  const int key = draw_explored_key(rng, *t);
  scramble_explored(*t, key, labyrinth);
  return explored_file_lines(*t);
}

TEST(ExploredCrash, EveryWritePointKeepsTheOldFile) {
  const DirFiles before = {{"1W95M.DAT", file_bytes(scrambled_lines(1, 0))}};
  auto t = distinct_archive(1);
  (*t)(4, 7, 2) = 11111;
  Rng rng;
  rng.script({0.9f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  scramble_explored(*t, draw_explored_key(rng, *t), 0);
  const std::vector<std::string> lines = explored_file_lines(*t);
  const auto write = [&](GameFiles& f) { write_explored_lines(f, "1W95M.DAT", lines); };
  EXPECT_EQ(sweep_crash_points(before, "1W95M.DAT", write), explored_points);
  EXPECT_EQ(sweep_failure_points(before, "1W95M.DAT", write), explored_points);
}

// MWRIT on leaving a group and KIKAN on the way back to town, from a game in
// play on floor 4 of labyrinth 0.
TEST(ExploredCrash, MwritAndKikanAnswerEachDiskErrorWithTheUnfailedFile) {
  auto tables = std::make_unique<GameTables>(save::testing::game_in_play());
  tables->global_record(gr::labyrinth_number) = 0;
  tables->explored_archive = *distinct_archive(1);
  tables->game_state[gs::floor_left] = 4;
  tables->game_state[gs::explored_save_off] = 0;
  const DirFiles before = {{"1W95M.DAT", file_bytes(scrambled_lines(1, 0))}};
  EXPECT_EQ(sweep_handled_points("1W95M.DAT", *tables, before, [](Game& g) { MWRIT(g); }), explored_points);
  EXPECT_EQ(sweep_handled_points("1W95M.DAT", *tables, before, [](Game& g) { KIKAN(g); }), explored_points);
}

// The explored-cell file as the game writes it, crashed at every point: MWRIT
// on a change of floor group (the build of floor 11 after floor 10), MWRIT on
// quitting from the camp (floor 3, before the save) and KIKAN on the way
// back to town (from floor 4). Each leaves the old file, and its next run
// writes the file again and leaves no temporary.
TEST(ExploredCrash, MwritOnAChangeOfGroupAndLeavingTheCampAndKikanKeepTheOldFileAtEveryPoint) {
  auto tables = std::make_unique<GameTables>(save::testing::game_in_play());
  tables->global_record(gr::labyrinth_number) = 0;
  tables->explored_archive = *distinct_archive(1);
  tables->explored_archive(4, 7, 2) = 11111;  // a cell explored since the old file
  tables->game_state[gs::explored_save_off] = 0;
  tables->game_state[gs::music_off] = 2;
  tables->party_table[pt::deepest_floor] = 20;
  Rng rng;
  const std::string old_save = save::save_file_bytes(save::prepare_save(*tables, rng, 0).lines);
  struct Case {
    const char* what;
    float floor, floor_left;
    std::function<void(Game&)> step;
  } cases[] = {
      {"a change of group", 11, 10, [](Game& g) { load_explored_archive(g); }},
      {"leaving the camp", 3, 3, [](Game& g) { EXPECT_EQ(leave_camp(g, 6), Place::PlayEnd); }},
      {"KIKAN", 4, 4, [](Game& g) { KIKAN(g); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables->party_table[pt::current_floor] = c.floor;
    tables->game_state[gs::floor_left] = c.floor_left;
    const std::string file = explored_file_name_for(to_int32(c.floor_left), 0);
    const DirFiles before = {{file, file_bytes(scrambled_lines(1, 0))}, {"KAL95-U.DAT", old_save}};
    SweptGame game(*tables, 'Y');
    const DiskOp op = game.op(c.step);
    EXPECT_TRUE(unfailed_run(before, op).at(file) != before.at(file)) << "the step writes the file anew";
    EXPECT_EQ(sweep_crash_points(before, file, op), explored_points);
  }
}

}  // namespace
}  // namespace kal::testing
