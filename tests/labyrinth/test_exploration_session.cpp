// Whole runs from the start-up into the labyrinth on the save of the
// labyrinth's and the settings' end-to-end cases (a party of two in town):
// the explored cells of an expedition found again by the next start of
// the program.
#include <cstdlib>
#include <fstream>

#include "../app/app_test_support.hpp"
#include "labyrinth_case_saves.hpp"
#include "app/start_up.hpp"
#include "app/place_loop.hpp"
#include "state/encodings.hpp"

namespace kal::testing {
namespace {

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
    EXPECT_TRUE(s.backend.done());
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
