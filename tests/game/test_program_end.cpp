// The road to the program's end: the closing notice and when it shows.
#include "game/program_end.hpp"

#include "../app/app_test_support.hpp"

namespace kal::testing {
namespace {

TEST(ClosingNotice, ShowsAfterASaveInTheFirstLabyrinthBelowFloor100) {
  struct Case {
    float deepest, quit_unsaved, labyrinth;
    bool due;
  } cases[] = {
      {99, 0, 0, true}, {0, 0, 0, true}, {100, 0, 0, false}, {5, 1, 0, false}, {5, 0, 1, false}, {5, 0, -1, true},
  };
  // Deepest floors 99 and 0 are due but 100 is not, a nonzero quit_unsaved blocks the notice, and
  // labyrinth -1 is due like 0 while 1 is not.
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    t->party_table[pt::deepest_floor] = c.deepest;
    t->game_state[gs::quit_unsaved] = c.quit_unsaved;
    t->global_record(gr::labyrinth_number) = c.labyrinth;
    EXPECT_EQ(closing_notice_due(*t), c.due) << c.deepest << " " << c.quit_unsaved << " " << c.labyrinth;
  }
}

TEST(ClosingNotice, TheButtonIsPixels270To370AcrossAnd393Down) {
  struct Case {
    double x, y;
    bool closes;
  } cases[] = {{270, 393, true}, {370, 431, true}, {320, 400, true}, {270, 392, false},
               {269, 400, false}, {371, 400, false}, {320, 100, false}};
  // The edges 270 and 370 across and 393 down are inside, and 431 down still closes, so none of
  // these cases reaches a lower edge.
  for (const Case& c : cases) EXPECT_EQ(on_close_button(c.x, c.y), c.closes) << c.x << "," << c.y;
}

TEST(ClosingNotice, KeysAndMissedClicksLeaveItOnlyTheButtonCloses) {
  GameDir dir;
  Session s(dir);
  std::string address;
  // The notice's text row is captured at every poll, so the last capture is what stayed on screen
  // until the closing click.
  s.on_poll = [&](long) { address = s.text(20, 17, 42); };
  s.press(270, 392, 10);
  s.key('A', 20);
  s.key(key::enter, 30);
  s.press(371, 420, 40);
  s.press(270, 393, 50);
  EXPECT_EQ(closing_notice(s.g), Place::Exit);
  EXPECT_TRUE(s.backend.done()) << "the notice stayed until the last click";
  EXPECT_EQ(address, std::string(project_address) + " ");
  EXPECT_TRUE(s.text_blank()) << "the program end clears the screen";
}

TEST(ClosingNotice, EndsTheRoadAfterTheLogLines) {
  GameDir dir;
  Session s(dir);
  // At deepest floor 100 the notice is not due, so log_play_end only appends its lines and returns
  // Exit without waiting for a click.
  s.g.party_table[pt::deepest_floor] = 100;
  EXPECT_EQ(log_play_end(s.g), Place::Exit);  // no notice: no click needed
  EXPECT_EQ(dir.read("RECORD.DAT"),
            sjis_from_utf8("地下 100 階\r\n終了　26/12/01　10:00:00\r\n") + '\x1A');
}

}  // namespace
}  // namespace kal::testing
