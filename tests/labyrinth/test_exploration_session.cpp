// Whole runs from the start-up into the labyrinth: the save of the
// labyrinth's and the settings' end-to-end cases (a party of two in town),
// and the explored cells of an expedition found again by the next start of
// the program.
#include <cstdlib>
#include <fstream>

#include "support/fixture_file.hpp"
#include "../app/app_test_support.hpp"
#include "../town/town_case_saves.hpp"
#include "app/start_up.hpp"
#include "app/place_loop.hpp"
#include "state/encodings.hpp"

namespace kal::testing {
namespace {

// ALICE (fighter) and BORIS (priest) in the party, CAIN in town.
GameTables labyrinth_case_state() {
  GameTables t = town_roster_state({{"ALICE", 0, 1, 1}, {"BORIS", 1, 2, 1}, {"CAIN", 2, 2, 1}});
  t.party_table[pt::party_size] = 2;
  t.party_table[pt::party_members(1)] = 1;
  t.party_table[pt::party_members(2)] = 2;
  return t;
}

// The walk's party fights every fight on its way: ALICE and BORIS are of
// level 30 with 300 HP.
GameTables labyrinth_walk_state() {
  GameTables t = labyrinth_case_state();
  for (int s = 0; s < 2; ++s) {
    t.character_wide(s, wide::char_level) = 30;
    t.character_wide(s, wide::char_hp) = 300;
    t.character_wide(s, wide::char_max_hp) = 300;
  }
  return t;
}

// The map case: 9 charges of the MEMORY spell and floor 150 reached, so
// that the map offers its detail view.
GameTables map_view_case_state() {
  GameTables t = labyrinth_case_state();
  t.game_state[gs::memory_charges] = 9;
  t.party_table[pt::deepest_floor] = 150;
  return t;
}

// The window soak's save (tests/reliability/soak/files): the walk's pair in
// town without a party (each loop assembles it at the pub), the first forty
// monsters in the catalogue (a full first page of entries), and messages that
// go on without a pause.
GameTables soak_state() {
  GameTables t = labyrinth_walk_state();
  const GameTables start = save::starting_game_state();
  for (const int cell : {pt::party_size, pt::party_members(1), pt::party_members(2)})
    t.party_table[cell] = start.party_table[cell];
  for (int n = 0; n < 40; ++n) mark_monster_defeated(t, n);
  t.game_state[gs::message_wait] = 0;
  return t;
}

std::string labyrinth_case_path(const char* folder) {
  return std::string(KAL_SOURCE_DIR) + "/tests/e2e/" + folder + "/files/KAL95-U.DAT";
}

TEST(LabyrinthCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  const std::string bytes = save_bytes_of(labyrinth_case_state());
  for (const char* folder : {"labyrinth_clicks", "settings_pub", "settings_entrance", "settings_music"}) {
    const std::string path = labyrinth_case_path(folder);
    expect_fixture_file(path, bytes);
  }
  expect_fixture_file(labyrinth_case_path("labyrinth_walk"), save_bytes_of(labyrinth_walk_state()));
  expect_fixture_file(labyrinth_case_path("map_view"), save_bytes_of(map_view_case_state()));
  expect_fixture_file(std::string(KAL_SOURCE_DIR) + "/tests/reliability/soak/files/KAL95-U.DAT",
                      save_bytes_of(soak_state()));
}

void play(Session& s) { run_places(s.g, Place::StartUp); }

// Keys of one run, each delivered once the game waits again.
void keys(Session& s, const std::string& ks) {
  long n = 0;
  for (char k : ks) s.key(static_cast<unsigned char>(k), n += 50);
}

TEST(ExplorationSession, ExploredCellsAreThereAtTheNextStart) {
  GameDir dir;
  dir.write("KAL95-U.DAT", save_bytes_of(labyrinth_case_state()));
  {
    Session s(dir);
    keys(s, "7"      // into the labyrinth
            "0"      // Normal play
            "0"      // the camp before the first step: resume
            "N"      // not up the stairs of the start cell
            "8"      // north to (0, 1)
            "8"      // north to (0, 2)
            "2"      // turn around
            "88"     // back onto the start cell
            "Y"      // up: the town
            "9");    // save and quit
    s.press(300, 420, 50 * 12);  // the closing notice
    play(s);
    EXPECT_TRUE(s.backend.script.empty());
    EXPECT_EQ(s.g.party_table[pt::current_floor], 0);
  }
  Session next(dir);
  float row0 = -1, row1 = -1, row2 = -1, row3 = -1;
  next.on_poll = [&](long) {
    if (next.g.party_table[pt::current_floor] == 1 && row0 < 0 && next.text(32, 8, 4) == "登り") {
      row0 = next.g.explored_archive(0, 0, 0);
      row1 = next.g.explored_archive(0, 1, 0);
      row2 = next.g.explored_archive(0, 2, 0);
      row3 = next.g.explored_archive(0, 3, 0);
    }
  };
  keys(next, "700Y#");
  play(next);
  EXPECT_EQ(row0, 1);
  EXPECT_EQ(row1, 1);
  EXPECT_EQ(row2, 1);
  EXPECT_EQ(row3, 0);
}

}  // namespace
}  // namespace kal::testing
