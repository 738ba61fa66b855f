// The labyrinth entrance: its texts, the choices by key and click (Expert
// Mode only below floor 20), the message time dialog, and the row of
// monster pictures with the random numbers it draws.
#include "labyrinth/entrance_screen.hpp"

#include <fstream>

#include "../ui/message_time_clicks.hpp"
#include "rules/monster_kinds.hpp"
#include "test_exploration_support.hpp"

namespace kal::testing {
namespace {

// With 4 adventures counted, a new expedition is shown as the 5th and a resumed one as the 4th.
struct EntranceTest : ExplorationFixture {
  EntranceTest() { g.adventure_totals[adv::adventure_count] = 4; }

  // One-pixel pictures of every kind, each in its own colour.
  void write_pictures() {
    // Writes one file for each kind, 1 to 50, all with the same picture.
    for (int n = 1; n <= 50; ++n) {
      std::string b = "BM";
      auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
      };
      auto put16 = [&](std::uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
      };
      // A 24-bit bitmap of 1 × 1 pixel. File size 58 = 14-byte file header + 40-byte info header +
      // a 4-byte pixel row. The pixels start at 54.
      put32(58);
      put32(0);
      put32(54);
      put32(40);
      put32(1);
      put32(1);
      put16(1);
      put16(24);
      // Compression, image size, both resolutions and both colour counts are all 0.
      for (int i = 0; i < 6; ++i) put32(0);
      b += static_cast<char>(200);  // blue, green, red
      b += static_cast<char>(100);
      b += static_cast<char>(50);
      // A padding byte brings the one-pixel row to four bytes.
      b += '\0';
      std::ofstream(dir.path() / monster_picture_file(n), std::ios::binary) << b;
    }
  }
  // Bytes 200, 100, 50 are blue, green and red, which makes RGB 0x3264C8.
  bool picture_at(int x) const { return rt.graphics().pixels().at(x + 48, 48) == Rgb{0x3264C8}; }
};

// The labyrinth number is shown one higher (3 gives "第 4 の"). A resumed expedition shows the count
// as it is, and a new one shows it plus one.
TEST_F(EntranceTest, TextsOfNewAndResumedExpeditions) {
  struct Case {
    float labyrinth, resume;
    int col2;
    const char* row2;
    const char* row8;
  };
  const Case cases[] = {
      {0, 0, 31, "パーティーは", " 5 回目の冒険です"},
      {3, 1, 25, "パーティーは、第 4 の", " 4 回目の冒険です"},
  };
  // No picture row, so the run draws no random numbers for pictures.
  g.game_state[gs::pictures_off] = 1;
  for (const Case& c : cases) {
    g.global_record(gr::labyrinth_number) = c.labyrinth;
    g.resume_flag = c.resume;
    key('0');
    EXPECT_EQ(run(Place::LabyrinthEntrance), Place::ExpeditionStart);
    const std::string row2(c.row2), row8(c.row8);
    // The width is counted in Shift JIS bytes, as the screen lays the text out.
    EXPECT_EQ(text(c.col2, 2, static_cast<int>(sjis_from_utf8(row2).size())), row2);
    EXPECT_EQ(text(29, 8, static_cast<int>(sjis_from_utf8(row8).size())), row8);
    EXPECT_EQ(text(25, 5, 5), "｢カル");
  }
}

// With deepest floor 20, '9', 'E', 'e' and the click at (500, 220) are ignored, and only the
// Normal button ends the screen. At 21 each of those keys, or the click at (584, 246), picks
// Expert Mode, and 'p' picks Normal.
TEST_F(EntranceTest, ExpertModeOnlyBelowFloorTwenty) {
  g.game_state[gs::pictures_off] = 1;
  g.party_table[pt::deepest_floor] = 20;
  keys("9Ee");
  click(500, 220);
  click(396, 250);  // the Normal play button's corner
  EXPECT_EQ(run(Place::LabyrinthEntrance), Place::ExpeditionStart);
  EXPECT_EQ(g.game_state[gs::expert_mode], 0);
  EXPECT_TRUE(backend.done());

  g.party_table[pt::deepest_floor] = 21;
  for (char k : std::string("9Ee")) {
    g.game_state[gs::expert_mode] = 0;
    key(k);
    EXPECT_EQ(run(Place::LabyrinthEntrance), Place::ExpeditionStart);
    EXPECT_EQ(g.game_state[gs::expert_mode], 1) << k;
  }
  g.game_state[gs::expert_mode] = 0;
  click(584, 246);
  run(Place::LabyrinthEntrance);
  EXPECT_EQ(g.game_state[gs::expert_mode], 1);
  key('p');
  run(Place::LabyrinthEntrance);
  EXPECT_EQ(g.game_state[gs::expert_mode], 0);
}

TEST_F(EntranceTest, MessageTimeDialogThenTheScreenAgain) {
  g.game_state[gs::pictures_off] = 1;
  g.game_state[gs::message_wait] = 2000;
  // The click opens the dialog and '0' sets the wait to 0. The run then returns to the entrance to
  // draw it again. Later, 'c' opens the dialog and '9' sets 10000.
  click(66, 212);  // the button's corner
  key('0');        // no pause
  EXPECT_EQ(run(Place::LabyrinthEntrance), Place::LabyrinthEntrance);
  EXPECT_EQ(g.game_state[gs::message_wait], 0);
  key('c');
  key('9');
  run(Place::LabyrinthEntrance);
  EXPECT_EQ(g.game_state[gs::message_wait], 10000);
}

TEST_F(EntranceTest, MessageTimeDialogClicksAndItsPlaceOnTheScreen) {
  g.game_state[gs::pictures_off] = 1;
  for (const MessageTimeClick& c : message_time_clicks) {
    g.game_state[gs::message_wait] = 2000;
    // '1' opens the dialog here. The click, 'x' and the final '1' follow.
    key('1');
    bool looked = false;
    backend.on_idle = [&] {
      // Three inputs left means only the opening key has been read, so the dialog is up. A wait of
      // 2000 is shown as 20.
      if (backend.left() != 3) return;  // the dialog waits for the click
      looked = true;
      EXPECT_EQ(text(12, 8, 38), "メッセージ表示時間はいくらにしますか ?");
      EXPECT_EQ(text(56, 8, 11), "(現在  20 )");
      EXPECT_EQ(colour_at(16, 222), 15);
      EXPECT_EQ(colour_at(622, 426), 15);
      EXPECT_EQ(colour_at(412, 125), 0) << "the Expert Mode rules' line wiped";
    };
    click(c.x, c.y);
    key('x');  // ignored by the dialog
    key('1');  // 100
    EXPECT_EQ(run(Place::LabyrinthEntrance), Place::LabyrinthEntrance);
    // A click on a choice sets its wait and leaves 'x' and '1' unread. A click that misses every
    // choice is ignored, and the final '1' sets 100.
    EXPECT_EQ(g.game_state[gs::message_wait], c.wait < 0 ? 100 : c.wait) << c.x << "," << c.y;
    EXPECT_EQ(backend.done(), c.wait < 0) << c.x << "," << c.y;
    EXPECT_TRUE(looked);
    // Clears leftover inputs and the hook before the next click.
    backend.clear();
    backend.on_idle = {};
  }
}

// Without picture files a single draw is made, pictures are switched off, and nothing is left
// loading.
TEST_F(EntranceTest, WithoutPictureFilesOneDrawSwitchesThemOff) {
  const std::size_t before = g.rng.draws();
  backend.idle_between = 50;
  key('0');
  EXPECT_EQ(run(Place::LabyrinthEntrance), Place::ExpeditionStart);
  EXPECT_EQ(g.rng.draws() - before, 1u);
  EXPECT_EQ(g.game_state[gs::pictures_off], 1);
  EXPECT_EQ(g.picture_loading, 0);
}

TEST_F(EntranceTest, PicturesFillTheRowThenChangeOnceASecond) {
  write_pictures();
  const std::size_t before = g.rng.draws();
  backend.idle_between = 60;
  long polls = 0;
  backend.on_idle = [&] {
    // At poll 30 the clock moves 100 ticks, so the seconds digit changes once and one more picture
    // is drawn.
    if (++polls == 30) clock.advance_ticks(100);  // the seconds digit changes once
  };
  key('0');
  EXPECT_EQ(run(Place::LabyrinthEntrance), Place::ExpeditionStart);
  EXPECT_EQ(g.rng.draws() - before, 6u);  // four, the first place again, one more
  EXPECT_EQ(g.game_state[gs::pictures_off], 0);
  // After the run every place in the row shows the picture colour.
  for (int x : entrance_picture_x) EXPECT_TRUE(picture_at(x)) << x;
}

TEST_F(EntranceTest, PicturesOffDrawsNothing) {
  write_pictures();
  g.game_state[gs::pictures_off] = 1;
  const std::size_t before = g.rng.draws();
  key('0');
  run(Place::LabyrinthEntrance);
  // With pictures off no number is drawn and no picture appears, even though the files exist.
  EXPECT_EQ(g.rng.draws(), before);
  EXPECT_FALSE(picture_at(0));
}

}  // namespace
}  // namespace kal::testing
