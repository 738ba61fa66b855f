// Whole runs from the start-up: into the pub, the party put together under
// the alignment rule, saved and quit; the next start shows the same party.
#include <cstdlib>
#include <fstream>

#include "../app/app_test_support.hpp"
#include "app/start_up.hpp"
#include "app/place_loop.hpp"
#include "town/town_hub.hpp"
#include "town/town_music.hpp"
#include "town_case_saves.hpp"

namespace kal::testing {
namespace {

// Runs the program from its start with the town of this subsystem.
void play(Session& s) {
  Place p = start_up(s.g);
  while (p != Place::Exit) {
    if (p == Place::Town) p = town_hub(s.g);
    else if (p == Place::TownMusic) p = start_town_music(s.g);
    else p = run_place(s.g, p);
  }
}

TEST(TownSession, PartyPutTogetherInThePubIsThereAtTheNextStart) {
  GameDir dir;
  dir.write("KAL95-U.DAT", save_bytes_of(town_roster_state(town_case_saves()[0].roster)));
  {
    Session s(dir);
    long n = 0;
    for (char k : std::string("1"        // the pub
                              "11"       // add ALICE (good)
                              "1" "2"    // add: CAIN (evil) is refused
                              "1"        // BORIS (neutral)
                              "12"       // add DORA (good): CAIN is entry 1 now
                              "22"       // remove position 2, BORIS
                              "0"        // back to town
                              "9"))      // save and quit
      s.key(k, ++n);
    s.press(300, 420, n + 10);  // the closing notice
    play(s);
    EXPECT_TRUE(s.backend.done());
    EXPECT_EQ(s.g.party_table[pt::party_size], 2);
  }
  Session next(dir);
  std::string rows;
  next.on_poll = [&](long) {
    if (rows.empty()) rows = next.text(3, 18, 5) + "/" + next.text(3, 19, 4) + "/" + next.text(3, 20, 5);
  };
  next.key('#', 1);
  play(next);
  EXPECT_EQ(rows, "ALICE/DORA/     ");
  EXPECT_EQ(next.g.party_table[pt::party_members(1)], 1);
  EXPECT_EQ(next.g.party_table[pt::party_members(2)], 4);
  EXPECT_EQ(next.g.party_table[pt::party_members(3)], 0);
}

}  // namespace
}  // namespace kal::testing
