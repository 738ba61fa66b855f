// The whole program crashed (its disk frozen) at a write point of the town's
// save and quit: of the save, or of the play log's start or end append. A
// fresh start in that directory reaches the town past whatever the crash left
// beside the files, every file is its old or its complete new version, and
// the next save and quit leaves no temporary.
#include <algorithm>
#include <filesystem>

#include "app_test_support.hpp"
#include "../support/crashing_file_system.hpp"
#include "../support/handled_write.hpp"
#include "app/start_up.hpp"
#include "files/play_log.hpp"
#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "files/save_writer.hpp"
#include "game/party_wiped.hpp"
#include "labyrinth/cell_events.hpp"
#include "labyrinth/deepest_floor.hpp"
#include "floor/floor_encoding.hpp"
#include "labyrinth/mystery_shop.hpp"
#include "../floor/test_floor_support.hpp"
#include "party/camp_leave.hpp"
#include "rules/combat_values.hpp"
#include "screen/game_path.hpp"
#include "state/encodings.hpp"
#include "state/rng.hpp"

namespace kal::testing {
namespace {

const std::vector<int> town_reached = {23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1};

std::vector<std::string> temporaries(const GameDir& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (is_temp_file_name(e.path().filename().string())) out.push_back(e.path().filename().string());
  return out;
}

// The town's save and quit: '9', then the notice's close button.
void save_and_quit(Session& s) {
  s.key('9');
  s.press(300, 420, 10);
  s.run();
}

TEST(CrashRestart, AFreshStartAfterACrashReachesTheTownAndTheNextSaveLeavesNoTemporary) {
  const std::string start = play_start_line("26/12/01", "10:00:00");
  const std::string end = play_end_line("26/12/01", "10:00:00");
  const std::string old_log = file_of({start, end});
  std::string new_save;
  {
    GameDir dir;
    dir.write("RECORD.DAT", old_log);
    Session s(dir);
    save_and_quit(s);
    new_save = dir.read("KAL95-U.DAT");
  }
  const std::vector<std::string> logs = {old_log, file_of({start, end, start}),
                                         file_of({start, end, start, play_floor_line(0), end})};

  struct Point {
    std::string file;
    long point;
  };
  // The save's first points, one between, its last line and its three
  // closing points; every point of the two appends (the start's copy, line,
  // 0x1A, fsync and rename; the end's copy, two lines, 0x1A, fsync, rename).
  const long save_points = save::lines_with_tail + 3;
  std::vector<Point> points;
  for (long p : {1L, 2L, save_points / 2, save_points - 3, save_points - 2, save_points - 1, save_points})
    points.push_back({"KAL95-U.DAT", p});
  for (long p = 1; p <= 11; ++p) points.push_back({"RECORD.DAT", p});

  for (const Point& pt : points) {
    SCOPED_TRACE(pt.file + " point " + std::to_string(pt.point));
    GameDir dir;
    const std::string shipped = dir.read("KAL95-U.DAT");
    dir.write("RECORD.DAT", old_log);
    {
      PosixFileSystem posix;
      CrashingFileSystem crashing(posix, pt.file, pt.point);
      Session s(dir, &crashing);
      save_and_quit(s);
      EXPECT_TRUE(crashing.crashed());
    }
    const std::string save_left = dir.read("KAL95-U.DAT");
    EXPECT_TRUE(save_left == shipped || save_left == new_save) << "the save is its old or its new version";
    EXPECT_NE(std::find(logs.begin(), logs.end(), dir.read("RECORD.DAT")), logs.end())
        << "the log is its old version or holds whole appends";
    if (pt.file == "KAL95-U.DAT") {
      EXPECT_TRUE(dir.has(".~kal-KAL95-U.DAT.tmp")) << "the fresh start meets the crash's temporary beside the save";
    }

    Session fresh(dir);
    save_and_quit(fresh);
    EXPECT_EQ(fresh.banners, town_reached) << "the fresh start loads the save and reaches the town";
    EXPECT_TRUE(temporaries(dir).empty());
    auto loaded = std::make_unique<GameTables>();
    EXPECT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *loaded).ok());
  }
  std::printf("whole-program crash points tested: %zu\n", points.size());
}

// A temporary left beside KAL95-U.DAT by a crash is never read as the save,
// whatever it holds: a start loads KAL95-U.DAT, and its save and quit
// replaces the temporary and leaves none.
TEST(CrashRestart, AStaleTemporaryBesideTheSaveIsNotReadAndTheSaveLoads) {
  std::string other_save;
  {
    GameDir dir;
    auto t = std::make_unique<GameTables>();
    ASSERT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *t).ok());
    t->character_wide(0, wide::char_gold) += 123456;
    Rng rng;
    other_save = save::save_file_bytes(save::prepare_save(*t, rng, 0).lines);
  }
  for (const std::string& stale : {other_save, other_save.substr(0, 1000), std::string("\x1A")}) {
    GameDir dir;
    auto shipped = std::make_unique<GameTables>();
    ASSERT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *shipped).ok());
    dir.write(".~kal-KAL95-U.DAT.tmp", stale);
    Session s(dir);
    save_and_quit(s);
    EXPECT_EQ(s.banners, town_reached);
    EXPECT_EQ(s.g.character_wide(0, wide::char_gold), shipped->character_wide(0, wide::char_gold))
        << "the game holds the save's tables, not the temporary's";
    EXPECT_TRUE(temporaries(dir).empty());
    auto saved = std::make_unique<GameTables>();
    ASSERT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *saved).ok());
    EXPECT_EQ(saved->character_wide(0, wide::char_gold), shipped->character_wide(0, wide::char_gold));
  }
}

// The play log's start append at start-up: at every point each disk code's
// message, the wait with the old log, and after the answers the log of a
// start that never failed; a window closed in the wait leaves the old log.
TEST(CrashRestart, TheStartAppendAnswersEachDiskErrorAtEveryPoint) {
  GameDir dir;
  const std::string old_log = file_of({play_start_line("26/11/30", "09:00:00"), play_end_line("26/11/30", "09:10:00")});
  const DirFiles before = {{"KALDER-S.DAT", dir.read("KALDER-S.DAT")},
                           {"KAL95-U.DAT", dir.read("KAL95-U.DAT")},
                           {"RECORD.DAT", old_log}};
  auto tables = std::make_unique<GameTables>();
  EXPECT_EQ(sweep_handled_points("RECORD.DAT", *tables, before, [](Game& g) { EXPECT_EQ(start_up(g), Place::Town); }),
            1 + 1 + 3);  // the copy of the old lines, the start line, the 0x1A, the fsync, the rename
}

// Every other screen that saves, crashed at the save's first point, its
// last line and its three closing points: the save is its old or its new
// version, a fresh start reaches the town, and its save and quit leaves no
// temporary.
struct Saver {
  const char* name;
  // From a game loaded from the shipped save and quit unsaved at the town:
  // the party set where the screen saves, the answers scheduled, the screen.
  std::function<void(Session&)> play;
};

void PrintTo(const Saver& s, std::ostream* os) { *os << s.name; }

// A party of three on floor 23 of labyrinth 0.
void party_in_labyrinth(Game& g) {
  g.game_state[gs::message_wait] = 0;
  g.game_state[gs::quit_unsaved] = 0;
  g.game_state[gs::music_off] = 2;
  g.party_table[pt::party_size] = 0;
  for (int slot : {4, 9, 2}) add_member(g, slot, 1, 1102);
  g.party_table[pt::current_floor] = 23;
  g.party_table[pt::party_position] = 10512;
  g.party_table[pt::deepest_floor] = 25;
  g.entry_floor = 23;
  g.global_record(gr::labyrinth_number) = 0;
}

// The party on cell (x, y), which holds `code`.
void stand_on(Game& g, int x, int y, int code) {
  g.floor_map(x, y, layer::content) = static_cast<float>(code);
  g.cell_x = x;
  g.cell_y = y;
  g.cell_code = code;
}

const Saver savers[] = {
    {"PartyWiped",
     [](Session& s) {
       party_in_labyrinth(s.g);
       s.key('b', s.backend.idle_polls + 200);
       EXPECT_EQ(party_wiped(s.g), Place::TownMusic);
     }},
    {"LostInRock",
     [](Session& s) {
       party_in_labyrinth(s.g);
       stand_on(s.g, 7, 13, content::rock);
       s.key('c', s.backend.idle_polls + 50);
       EXPECT_EQ(lost_in_rock_event(s.g), CellEventEnd::leave(Place::TownMusic));
     }},
    {"CampSaveAndQuit",
     [](Session& s) {
       party_in_labyrinth(s.g);
       s.g.game_state[gs::explored_save_off] = 0;
       s.g.game_state[gs::floor_left] = 23;
       s.key('Y', s.backend.idle_polls + 10);
       EXPECT_EQ(leave_camp(s.g, 6), Place::PlayEnd);
     }},
    {"DeepestFloorRenewal",
     [](Session& s) {
       party_in_labyrinth(s.g);
       Game& g = s.g;
       g.party_table[pt::current_floor] = g.party_table[pt::deepest_floor] = 30000;
       stand_on(g, 12, 7, content::final_cell);
       const long t0 = s.backend.idle_polls;
       s.key('Y', t0 + 10);
       s.press(200, 300, t0 + 30);  // YES to the second question
       EXPECT_EQ(deepest_part_reached(g), CellEventEnd::leave(Place::PlayEnd));
     }},
    {"MysteryShopTeleport",
     [](Session& s) {
       party_in_labyrinth(s.g);
       Game& g = s.g;
       g.fixed_random_table = test::labyrinth_table(0);
       g.game_state[gs::explored_save_off] = 1;
       g.party_table[pt::current_floor] = 256;
       g.party_table[pt::deepest_floor] = 256;
       g.entry_floor = 256;
       g.party_table[pt::party_position] = pack_position({1, 3, 4});
       g.character_wide(9, wide::char_gold) = 25600;
       g.game_state[gs::mystery_shop_kind] = 4;  // the teleport one floor down
       const long t0 = s.backend.idle_polls;
       s.key('2', t0 + 10);  // the second member goes in
       s.key('Y', t0 + 20);
       EXPECT_EQ(mystery_shop(g), Place::ReturnToExploration);
     }},
};

class OtherSaverCrash : public ::testing::TestWithParam<Saver> {};

TEST_P(OtherSaverCrash, AtTheFirstLastAndClosingPointsLeavesTheOldOrNewSaveAndAFreshStartReachesTheTown) {
  const Saver& saver = GetParam();
  const auto play = [&](GameDir& dir, FileSystem* under) {
    Session s(dir, under);
    s.key('#');
    s.run();  // the shipped save loaded, quit unsaved at the town
    saver.play(s);
  };
  std::string shipped, new_save;
  {
    GameDir dir;
    shipped = dir.read("KAL95-U.DAT");
    play(dir, nullptr);
    new_save = dir.read("KAL95-U.DAT");
    ASSERT_NE(new_save, shipped);
  }
  const long last = save::lines_with_tail + 3;
  long tested = 0;
  for (long point : {1L, last - 3, last - 2, last - 1, last}) {
    SCOPED_TRACE(std::string(saver.name) + " point " + std::to_string(point));
    GameDir dir;
    {
      PosixFileSystem posix;
      CrashingFileSystem crashing(posix, "KAL95-U.DAT", point);
      play(dir, &crashing);
      EXPECT_TRUE(crashing.crashed());
    }
    const std::string left = dir.read("KAL95-U.DAT");
    EXPECT_TRUE(left == shipped || left == new_save) << "the save is its old or its new version";
    EXPECT_TRUE(dir.has(".~kal-KAL95-U.DAT.tmp")) << "the fresh start meets the crash's temporary beside the save";

    Session fresh(dir);
    save_and_quit(fresh);
    EXPECT_EQ(fresh.banners, town_reached) << "the fresh start loads the save and reaches the town";
    EXPECT_TRUE(temporaries(dir).empty());
    ++tested;
  }
  std::printf("whole-program crash points tested: %ld of %s's save\n", tested, saver.name);
}

INSTANTIATE_TEST_SUITE_P(Savers, OtherSaverCrash, ::testing::ValuesIn(savers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kal::testing
