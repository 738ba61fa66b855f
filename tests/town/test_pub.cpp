// The pub: its click rectangles and keys, the entries it draws, when it
// leaves, the tune it sends, and the character views it opens.
#include <string>
#include <vector>

#include "town/pub.hpp"
#include "town_test_support.hpp"

namespace kal::testing {
namespace {

// Music is on so the pub's tune commands reach the log.
struct PubTest : ::testing::Test, TownFixture {
  PubTest() { g.game_state[gs::music_off] = 0; }
};

const std::string pub_open = "OPEN C:\\RPGBGM\\1-PUB.MID ALIAS MIDI1";

// Entries stand in two rows of three, y 382 to 405 and 407 to 431, at x 26 to 198, 226 to 414 and
// 442 to 614, edges included, with 0 at the lower right. Keys 6 to 9 give -1, while x, # and Enter
// give 0. On the status page member n covers y 72(n-1)+1 to 72(n-1)+52, so y 53 to 72 is a gap and
// 413 lies past member 6.
TEST(PubInput, ClickRectanglesAreInclusiveAndKeysTakeTheirDigit) {
  struct Case {
    int x, y, entry;
  } cases[] = {
      {26, 382, 1},  {198, 405, 1}, {25, 390, -1}, {199, 390, -1}, {226, 382, 2}, {414, 405, 2},
      {442, 382, 3}, {614, 405, 3}, {615, 390, -1}, {100, 381, -1}, {100, 406, -1}, {500, 406, -1},
      {26, 407, 4},  {198, 431, 4}, {226, 431, 5}, {414, 420, 5}, {442, 431, 0},  {614, 407, 0},
      {420, 420, -1}, {620, 431, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(pub_entry_click(c.x, c.y), c.entry) << c.x << "," << c.y;

  struct Key {
    int key, entry;
  } keys[] = {{'0', 0}, {'1', 1}, {'5', 5}, {'6', -1}, {'9', -1}, {'x', 0}, {'#', 0}, {key::enter, 0}};
  for (const Key& k : keys) EXPECT_EQ(pub_entry_key(k.key), k.entry) << k.key;

  struct Sheet {
    int y, size, member;
  } sheet[] = {{0, 2, 0}, {1, 2, 1}, {52, 2, 1}, {53, 2, 0}, {72, 2, 0}, {73, 2, 2}, {124, 2, 2}, {145, 2, 0}, {412, 6, 6}, {413, 6, 0}};
  for (const Sheet& s : sheet) EXPECT_EQ(sheet_page_member(s.y, s.size), s.member) << s.y;
}

// The three characters made with 1001 leave the waiting list empty, and entry 1 is drawn red with
// no button. Key 1 is refused back to the prompt; 5 opens the spell list, which leaves at once and
// starts the pub over, hence the second tune opening.
TEST_F(PubTest, OnlyPoisonedInTownListsNobodyAndTheSpellListLeadsBackToTown) {
  for (int s = 0; s < 3; ++s) character(s, "P" + std::to_string(s), good, 1001);
  bool drawn = false;
  look_before_next([&] {
    drawn = true;
    EXPECT_EQ(text(0, 1, 20).find_first_not_of(' '), std::string::npos) << "nobody waiting";
    EXPECT_TRUE(any_pixel(16, 385, 190, 401, 5)) << "entry 1 red";
    EXPECT_FALSE(any_pixel(16, 385, 190, 401, 13));
    EXPECT_NE(px(100, 395), kPalette[1]) << "no button";
    EXPECT_TRUE(any_pixel(432, 385, 600, 401, 13)) << "entry 3 a button";
    EXPECT_EQ(px(500, 395), kPalette[1]);
    EXPECT_TRUE(any_pixel(216, 410, 420, 426, 13));
    EXPECT_EQ(text(54, 18, 15), u8(SJ("どうしますか ？")));
  });
  key('1');  // refused at once: back to the prompt
  key('2');
  key('3');
  key('5');  // the spell list, left at once, then the whole pub again, which finds nobody
  key('0');
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(music_log(), (std::vector<std::string>{pub_open, "PLAY MIDI1", pub_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// 6 to 9 are ignored and then 0, x or Enter leaves; with music off nothing opens, yet CLOSE MIDI1
// is still sent.
TEST_F(PubTest, NonDigitKeysLeaveLikeZeroAndSixToNineDoNothing) {
  for (const int k : {int{'0'}, int{'x'}, key::enter}) {
    TownFixture f;
    f.g.game_state[gs::music_off] = 1;
    f.keys("6789");
    f.key(k);
    EXPECT_EQ(pub_screen(f.g), Place::Town) << k;
    EXPECT_TRUE(f.all_taken());
    EXPECT_EQ(f.music_log(), (std::vector<std::string>{"CLOSE MIDI1"})) << "closed with music off too";
  }
}

// y 142, 36 below member 1's row, is member 2, which is slot 9 as it joined second. Returning from
// the character menu does not reopen the tune.
TEST_F(PubTest, MemberClickOpensTheCharacterMenuWithoutTheTuneAgain) {
  character(4, "A", good);
  character(9, "B", neutral);
  join(4);
  join(9);
  click(400, 100);          // between the party rows: nothing
  click(300, 300);          // nowhere
  click(400, 36 * 2 + 70);  // member 2
  key('0');                 // the character menu: back
  click(500, 431);          // leave
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.game_state[gs::current_character], 9);
  EXPECT_EQ(music_log(), (std::vector<std::string>{pub_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// The first status page is left by a click at y 413 outside its button. On the second visit, y 60
// falls in the gap between member 1 (to 52) and member 2 (from 73), 7 names nobody, and 2 opens
// slot 9's menu, whose 0 returns to the page.
TEST_F(PubTest, StatusPageChoosesAMemberAndGoesBackBelowRow412) {
  character(4, "A", good);
  character(9, "B", neutral);
  join(4);
  join(9);
  bool drawn = false;
  key('3');
  look_before_next([&] {
    drawn = text(20, 23, 14) == u8(SJ("誰を見ますか ?")) && text(49, 23, 16) == u8(SJ("0           戻る")) &&
            px(500, 420) == kPalette[1];
  });
  click(5, 413);  // below 412, outside the button: back to the pub
  key('3');
  click(300, 60);  // between the boxes of members 1 and 2
  key('7');        // no such member
  key('2');        // member 2: the character menu
  key('0');        // back from the menu: the page again
  key('0');        // back to the pub
  key('0');        // leave
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.game_state[gs::mouse_y], 2000);
  EXPECT_EQ(g.game_state[gs::current_character], 9);
  EXPECT_EQ(music_log(), (std::vector<std::string>{pub_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// With one member, entry 3 skips the page and opens slot 6's menu at once.
TEST_F(PubTest, PartyOfOneEntryThreeOpensTheOnlyMemberAtOnce) {
  character(6, "A", good);
  join(6);
  key('3');
  key('0');  // the character menu: back
  key('0');
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.game_state[gs::mouse_y], 1000);
  EXPECT_EQ(g.game_state[gs::current_character], 6);
}

// 60,36 falls on the second waiting row, slot 1; the sheet waits for any input, and the pub is
// then drawn anew with its tune.
TEST_F(PubTest, WaitingCharacterSheetWaitsWithItsPromptAtColumn30) {
  character(0, "A", good);
  character(1, "B", good);
  bool prompt = false;
  click(60, 36);  // the second waiting character's row
  look_before_next([&] { prompt = text(30, 22, 17) == "Click Left Button" && colour(30, 22) == 4; });
  key(' ');
  key('0');
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(prompt);
  EXPECT_EQ(g.game_state[gs::current_character], 1);
  EXPECT_EQ(music_log(), (std::vector<std::string>{pub_open, "PLAY MIDI1", pub_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// With one member, entry 2 removes it at once; with no party and nobody waiting, the pub then
// leaves for town with no further key.
TEST_F(PubTest, RemovingTheOnlyMemberWhenNobodyWaitedLeavesForTown) {
  character(2, "A", good);
  join(2);
  key('2');
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_TRUE(party().empty());
  EXPECT_EQ(music_log(), (std::vector<std::string>{pub_open, "PLAY MIDI1", pub_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// Format 1 turns the tune into the WAV under alias WAVE1, and leaving the settings reopens it in
// that format.
TEST_F(PubTest, SettingsClearTheLowerScreenAndReopenTheTuneInTheFormatNowSet) {
  character(2, "A", good);
  join(2);
  g.game_state[gs::music_format] = 1;
  key('4');
  key('0');  // leaves the settings
  key('0');  // leaves the pub
  EXPECT_EQ(pub_screen(g), Place::Town);
  EXPECT_EQ(music_log(), (std::vector<std::string>{"OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1", "PLAY WAVE1",
                                                   "OPEN C:\\RPGBGM\\1-PUB.WAV ALIAS WAVE1", "PLAY WAVE1",
                                                   "CLOSE WAVE1"}));
}

}  // namespace
}  // namespace kal::testing
