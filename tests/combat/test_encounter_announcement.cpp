// The announcement of a fight on the screen, in the music commands and in
// the pauses, with solid-colour pictures and an encounter tune in the game
// directory.
#include <filesystem>
#include <fstream>

#include "../support/solid_bitmap.hpp"
#include "fight_test_support.hpp"
#include "game/error_handler.hpp"
#include "rules/monster_kinds.hpp"
#include "state/game_error.hpp"

namespace kal::testing {
namespace {

constexpr int own_colour = 9;    // green
constexpr int kind_colour = 11;  // cyan

struct AnnouncementTest : FightFixture {
  AnnouncementTest() {
    g.music_path_prefix() = "C:\\RPGBGM\\1";
    g.game_state[gs::music_format] = 0;
    g.game_state[gs::music_off] = 0;
    g.game_state[gs::pictures_off] = 0;
    g.party_table[pt::current_floor] = 5;
    backend.on_pause = [&](int ticks) {
      pauses.push_back(ticks);
      if (on_pause) on_pause(static_cast<int>(pauses.size()));
    };
  }
  void tune() {
    std::filesystem::create_directories(dir.path() / "RPGBGM");
    std::ofstream(dir.path() / "RPGBGM" / "1-ENCOUN.MID") << "MThd";
  }
  // A 4 x 4 picture of one palette colour, as picture number n.
  void picture(int n, int colour) {
    std::ofstream(dir.path() / monster_picture_file(n), std::ios::binary) << solid_bitmap(colour);
  }
  std::vector<std::string> commands() { return rt.music().record(); }
  // Group 0 of monster number n on floor 5 (strength 12), whose number is
  // INT(RND x 9) + 4; the later draws 0.2 and 0.7 in turn (never a
  // surprise, and the mirror fight's member draws differ).
  void fight_of(int n) {
    std::vector<float> d(5000);
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = i % 2 == 0 ? 0.2f : 0.7f;
    d[0] = static_cast<float>(n - 4) / 9 + 0.01f;
    script(d);
  }

  std::vector<int> pauses;
  std::function<void(int)> on_pause;
};

TEST_F(AnnouncementTest, PausesAndTuneCommands) {
  struct Case {
    const char* what;
    bool tune;
    float music_off;
    float mirror;
    float mad;
    std::vector<int> pauses;
    bool opened;
  };
  const Case cases[] = {
      {"tune, music and pictures on", true, 0, 0, 0, {70, 70, 60, 40}, true},
      {"the mirror fight", true, 0, 1, 0, {70, 70, 60, 40}, true},
      {"music off", true, 2, 0, 0, {60, 40}, false},
      {"tune missing", false, 0, 0, 0, {60}, false},
      {"a member gone mad", true, 0, 0, 2, {150, 70, 60, 40}, true},
  };
  picture(8, own_colour);
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.path() / "RPGBGM");
    if (c.tune) tune();
    g.game_state[gs::music_off] = c.music_off;
    g.game_state[gs::mirror_fight] = c.mirror;
    g.game_state[gs::mad_member] = c.mad;
    pauses.clear();
    const std::size_t before = commands().size();
    const float steps = g.game_state[gs::nullification_steps];
    fight_of(7);
    // The first round's commands: guard for each member asked (not the one
    // gone mad), then accepted.
    keys(c.mad > 0 ? "GY" : "GGY");
    FIGHT(g);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(pauses, c.pauses) << c.what;
    const std::vector<std::string> all = commands();
    const std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
    std::vector<std::string> expected;
    if (c.opened)
      expected = {"OPEN SEQUENCER!C:\\RPGBGM\\1-ENCOUN.MID ALIAS MIDI1", "PLAY MIDI1"};
    expected.push_back("CLOSE MIDI1");  // the end of the set-up
    if (c.music_off == 0) {               // the first round's fight tune
      expected.push_back("OPEN SEQUENCER!C:\\RPGBGM\\1-FIGHT.MID ALIAS MIDI1");
      expected.push_back("PLAY MIDI1");
    }
    expected.push_back("CLOSE MIDI1");  // the closing steps
    EXPECT_EQ(sent, expected) << c.what;
    EXPECT_EQ(g.game_state[gs::nullification_steps], steps + 30) << c.what;
  }
}

TEST_F(AnnouncementTest, FrameMessageAndPictures) {
  tune();
  picture(5, own_colour);  // floor 1, monster number 4
  std::vector<std::function<void()>> looks = {
      [&] {  // after the tune: the frame and the message
        EXPECT_EQ(colour_at(118, 118), 7);
        EXPECT_EQ(colour_at(119, 200), 7);
        EXPECT_EQ(colour_at(120, 120), 7);
        EXPECT_EQ(colour_at(121, 121), 0);
        EXPECT_TRUE(any_colour(160, 162, 400, 200, 5));
      },
      [&] {  // the small picture, the frame erased
        EXPECT_EQ(colour_at(272, 128), own_colour);
        EXPECT_EQ(colour_at(367, 223), own_colour);
        EXPECT_EQ(colour_at(368, 224), 0);
        EXPECT_EQ(colour_at(271, 127), 0);
        EXPECT_EQ(colour_at(118, 118), 0);
      },
      [&] {  // the large picture
        EXPECT_EQ(colour_at(224, 80), own_colour);
        EXPECT_EQ(colour_at(415, 271), own_colour);
        EXPECT_EQ(colour_at(416, 272), 0);
        EXPECT_EQ(colour_at(223, 79), 0);
      },
  };
  Fight f;
  g.party_table[pt::current_floor] = 1;
  g.game_state[gs::fight_kind] = 1;
  on_pause = [&](int k) {
    if (k <= static_cast<int>(looks.size())) looks[static_cast<std::size_t>(k - 1)]();
  };
  script({0.999f});
  fight_entry(g, f);
  encounter_start(g, f);
  start_encounter_music(g, f);
  compute_encounter_strength(g, f);
  ASSERT_EQ(f.monster_number, 4);
  show_encounter_picture(g, f);
  EXPECT_EQ(pauses, (std::vector<int>{70, 70, 60, 40}));
  EXPECT_FALSE(any_colour(118, 80, 522, 274, own_colour));
  EXPECT_FALSE(any_colour(118, 80, 522, 274, 7));
}

TEST_F(AnnouncementTest, KindPictureWhenTheOwnIsMissing) {
  tune();
  picture(5, kind_colour);  // N = 54: own 55 missing, kind 5
  Fight f;
  f.monster_number = 54;
  f.kind_picture = 5;
  f.encounter_tune_found = 1;
  int seen = 0;
  on_pause = [&](int k) {
    if (k == 1) seen += colour_at(272, 128) == kind_colour;
    if (k == 2) seen += colour_at(224, 80) == kind_colour;
  };
  show_encounter_picture(g, f);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(pauses, (std::vector<int>{70, 60, 40}));
}

TEST_F(AnnouncementTest, BothPicturesMissingLeaveTheFrame) {
  tune();
  Fight f;
  f.monster_number = 54;
  f.kind_picture = 5;
  f.encounter_tune_found = 1;
  encounter_start(g, f);
  int framed = 0;
  on_pause = [&](int) { framed += colour_at(118, 118) == 7 && any_colour(160, 162, 400, 200, 5); };
  show_encounter_picture(g, f);
  EXPECT_EQ(framed, 3);
  EXPECT_EQ(pauses, (std::vector<int>{70, 60, 40}));
  EXPECT_EQ(f.picture_state, 0);
}

TEST_F(AnnouncementTest, GroupPicturesAndFrames) {
  // Slot 0 recognised last time: its own picture; slot 1 not: its kind
  // picture; slot 2 recognised, own picture missing: the kind picture;
  // slot 3 neither file: nothing.
  picture(1235, own_colour);   // 4D3KAL.BMP, N = 1234
  picture(35, kind_colour);    // 23KAL.BMP
  picture(12, kind_colour);    // kind of 61
  picture(29, kind_colour);    // kind of 78 (own 79 missing)
  EXPECT_EQ(monster_picture_file(1235), "4D3KAL.BMP");
  EXPECT_EQ(monster_picture_file(29999 + 1), "7530KAL.BMP");
  EXPECT_EQ(monster_picture_file(29999 % 50 + 1), "32KAL.BMP");
  EXPECT_EQ(monster_picture_file(11), "BKAL.BMP");
  const float sources[4] = {1234, 61, 78, 99};
  const float unidentified[4] = {0, 1, 0, 0};
  Fight f;
  for (int slot = 0; slot < 4; ++slot) {
    g.enemy_group_source[slot] = sources[slot];
    g.enemy_group_unidentified[slot] = unidentified[slot];
    draw_group_picture(g, f, slot);
    EXPECT_EQ(f.picture_state, 0);
  }
  EXPECT_EQ(colour_at(5, 104), own_colour);
  EXPECT_EQ(colour_at(100, 199), own_colour);
  EXPECT_EQ(colour_at(101, 199), 0);
  EXPECT_EQ(colour_at(537, 104), kind_colour);
  EXPECT_EQ(colour_at(632, 199), kind_colour);
  EXPECT_EQ(colour_at(5, 210), kind_colour);
  EXPECT_FALSE(any_colour(537, 210, 632, 305, kind_colour));
  EXPECT_FALSE(any_colour(537, 210, 632, 305, own_colour));

  // The frames of the set-up.
  prepare_groups(g, f);
  EXPECT_EQ(colour_at(50, 14), 15);
  EXPECT_EQ(colour_at(600, 93), 15);
  EXPECT_EQ(colour_at(0, 320), 15);
  EXPECT_EQ(colour_at(639, 431), 15);
  EXPECT_TRUE(any_colour(1, 376, 638, 376, 14));
  EXPECT_TRUE(any_colour(1, 376, 638, 376, 0));  // dashed
}

}  // namespace
}  // namespace kal::testing

namespace kal::testing {
namespace {

TEST_F(AnnouncementTest, ErrorHandlerFallsBackAndStopsOnlyOnTheUnexpected) {
  struct Case {
    int state;
    int code;
    PictureFallback next;
    int state_after;
  };
  const Case cases[] = {
      {77, 63, PictureFallback::kind_picture, 78},        {78, 63, PictureFallback::after_small_picture, 0},
      {2, 5, PictureFallback::kind_picture, 1},           {1, 5, PictureFallback::end_of_group_picture, 1},
      {0, 63, PictureFallback::end_of_group_picture, 0},  {0, 72, PictureFallback::end_of_group_picture, 0},
      {0, 60, PictureFallback::end_of_group_picture, 0},
  };
  for (const Case& c : cases) {
    Fight f;
    f.picture_state = c.state;
    EXPECT_EQ(fight_error_handler(g, f, GameError(c.code)), c.next) << c.state << " " << c.code;
    EXPECT_EQ(f.picture_state, c.state_after) << c.state << " " << c.code;
  }
  // Anything else with picture_state 0 ends the run after 500 ticks, the
  // code and the location at column 34 of row 12.
  Fight f;
  rt.print_at(0, 0, "x");
  try {
    fight_error_handler(g, f, GameError(5));
    ADD_FAILURE() << "no stop";
  } catch (const UnhandledError& e) {
    EXPECT_EQ(e.code, 5);
    EXPECT_EQ(e.location, where::fight_pictures);
  }
  EXPECT_EQ(text(34, 12, 7), " 5  70 ");
  EXPECT_EQ(text(0, 0, 1), " ");
  EXPECT_EQ(pauses, (std::vector<int>{500}));
  EXPECT_TRUE(rt.fatal_shown());
}

}  // namespace
}  // namespace kal::testing
