// The camp's top: what it draws, its tune, its keys and click rectangles,
// the greyed entries that keep their keys, and the sub-screens that come back
// to it.
#include <algorithm>
#include <optional>

#include "camp_test_support.hpp"

namespace kal::testing {
namespace {

// Counts the recorded tune commands that begin with "OPEN "; the tests read this as the number of
// times the camp's tune was started, one per pass of the top with music on.
int opens(const std::vector<std::string>& tunes) {
  return static_cast<int>(std::count_if(tunes.begin(), tunes.end(), [](const std::string& c) {
    return c.starts_with("OPEN ");
  }));
}

// Each entry 0 to 9 answers to its digit and to one letter in either case; "#" gives 10, A and M
// give help, and the cursor keys, Enter and other letters or signs give none.
TEST(CampKeys, LettersFirstThenDigitsOneToNine) {
  struct Case {
    int key;
    int choice;
  };
  const Case cases[] = {
      {'0', 0},  {'P', 0},  {'p', 0},  {'1', 1},  {'L', 1},  {'l', 1},  {'2', 2},  {'R', 2},  {'r', 2},
      {'3', 3},  {'D', 3},  {'d', 3},  {'4', 4},  {'F', 4},  {'f', 4},  {'5', 5},  {'J', 5},  {'j', 5},
      {'6', 6},  {'S', 6},  {'s', 6},  {'7', 7},  {'T', 7},  {'t', 7},  {'8', 8},  {'C', 8},  {'c', 8},
      {'9', 9},  {'V', 9},  {'v', 9},  {'#', 10}, {'A', camp::help}, {'a', camp::help}, {'M', camp::help},
      {'m', camp::help}, {key::enter, camp::none}, {key::up, camp::none}, {key::down, camp::none},
      {key::left, camp::none}, {key::right, camp::none}, {'B', camp::none}, {'x', camp::none},
      {'=', camp::none}, {' ', camp::none},
  };
  for (const Case& c : cases) EXPECT_EQ(camp_key_choice(c.key), c.choice) << "key " << c.key;
}

// Every edge is inclusive. Entry 0 spans x 8 to 187, but entry 3 below it starts at x 18. Entry 1
// ends at x 403 and entry 2 starts at 458. Choice 0 also owns a second rectangle, x 458 to 611,
// near the bottom.
TEST(CampClicks, StrictRectanglesThatDoNotAllFollowTheButtons) {
  struct Case {
    int x, y, choice;
  };
  const Case cases[] = {
      {8, 260, 0},     {187, 287, 0},    {188, 260, camp::none}, {7, 260, camp::none},  {8, 300, camp::none},
      {17, 300, camp::none}, {18, 300, 3}, {20, 403, 10},     {401, 428, 10},       {19, 410, camp::none},
      {300, 340, 6},   {242, 256, 1},    {403, 287, 1},      {404, 270, camp::none}, {457, 270, camp::none},
      {430, 300, camp::none}, {458, 256, 2}, {100, 288, camp::none}, {100, 291, camp::none}, {300, 310, 4},
      {500, 310, 5},   {500, 340, 7},    {100, 380, 8},      {300, 380, 9},        {458, 364, camp::help},
      {458, 410, 0},   {611, 431, 0},    {612, 410, camp::none}, {500, 432, camp::none}, {300, 240, camp::none},
  };
  for (const Case& c : cases) EXPECT_EQ(camp_click_choice(c.x, c.y), c.choice) << c.x << "," << c.y;
}

// Screen mode 5 and two drained levels per member are set beforehand; at the only wait both are 0,
// so the camp resets them before drawing. Leaving closes the tune and blanks both the text row and
// the button pixels.
TEST_F(CampFixture, TheTopDrawsThePartyAndTheEntriesWithItsTune) {
  g.game_state[gs::screen_mode] = 5;
  for (int r = 0; r < max_party_size; ++r) g.member_record(r, mr::drained_levels) = 2;
  keys("0");
  bool looked = false;
  backend.before_event = [&] {
    looked = true;
    EXPECT_EQ(g.game_state[gs::screen_mode], 0);
    for (int r = 0; r < max_party_size; ++r) EXPECT_EQ(g.member_record(r, mr::drained_levels), 0);
    EXPECT_EQ(text(1, 0, 5), "ALMA ");
    EXPECT_EQ(text(1, 2, 5), "BORIS");
    EXPECT_EQ(text(1, 4, 5), "CAROL");
    EXPECT_EQ(text(0, 0, 1), " ");
    EXPECT_EQ(pixel(18, 256), 15);   // entry 0's outline
    EXPECT_EQ(pixel(19, 257), 1);    // and its face
    EXPECT_EQ(pixel(458, 256), 15);  // entry 2 usable with three
    EXPECT_EQ(pixel(20, 403), 1);    // "#": an outline in colour 1 only
    EXPECT_EQ(pixel(21, 404), 0);
    EXPECT_EQ(tunes(), camp_tune_commands);
  };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_TRUE(looked);
  EXPECT_EQ(tunes().back(), "CLOSE MIDI1");
  EXPECT_EQ(row(0), std::string(80, ' '));
  EXPECT_EQ(pixel(18, 256), 0);
}

// With music off no OPEN is sent, yet the closing command still goes out when the camp is left.
TEST_F(CampFixture, MusicOffSendsNoTuneButTheCloseOnLeaving) {
  g.game_state[gs::music_off] = 1;
  keys("p");
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(tunes(), std::vector<std::string>{"CLOSE MIDI1"});
}

// A party of one greys entry 2, yet its digit, its rectangle and its letter each redraw the whole
// top and restart the tune, so the opens grow by one at every wait: 1, 2, 3, 4.
TEST_F(CampFixture, GreyedEntriesKeepTheirKeysAndRedrawTheWholeCamp) {
  CampGame one({0});
  one.keys("2");
  one.click(500, 270);
  one.keys("R0");
  std::vector<int> tune_opens;
  one.backend.before_event = [&] {
    tune_opens.push_back(opens(one.tunes()));
    EXPECT_EQ(one.pixel(458, 256), 0);  // entry 2 without its button
  };
  EXPECT_EQ(camp_menu(one.g), std::nullopt);
  EXPECT_EQ(tune_opens, (std::vector<int>{1, 2, 3, 4}));

  // With six members entry 4, the search, comes straight back and the top is drawn a second time
  // before the final "0".
  CampGame six({0, 1, 2, 3, 4, 5});
  for (int s = 3; s < 6; ++s) six.g.character_names[s] = "X";
  six.keys("f0");
  int six_opens = 0;
  six.backend.before_event = [&] { six_opens = opens(six.tunes()); };
  EXPECT_EQ(camp_menu(six.g), std::nullopt);
  EXPECT_EQ(six_opens, 2);
}

// A nonzero bonus floor greys entry 3; unlike greyed entry 2, its key and click are swallowed with
// no redraw, so the tune is opened only once across all three waits.
TEST_F(CampFixture, DisbandingInsideTheBonusLabyrinthIsRefusedWithoutAWord) {
  g.game_state[gs::bonus_labyrinth_floor] = 7;
  keys("3");
  click(100, 300);
  keys("0");
  std::vector<int> seen;
  backend.before_event = [&] {
    seen.push_back(opens(tunes()));
    EXPECT_TRUE(camp_shown());  // the entries were never erased
    EXPECT_EQ(pixel(18, 292), 0);  // entry 3 greyed
  };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
}

TEST_F(CampFixture, TheHelpPageNeitherErasesTheEntriesNorClosesTheTune) {
  keys("m");
  keys("x");  // the help page's key
  keys("0");
  bool on_help_page = false;
  int step = 0;
  backend.before_event = [&] {
    // At the second wait camp_shown() is false, which marks the help page; the tune is restarted
    // on return with no close in between.
    if (step == 1) on_help_page = !camp_shown();
    ++step;
  };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_TRUE(on_help_page);
  const std::vector<std::string> expected{camp_tune_commands[0], camp_tune_commands[1], camp_tune_commands[0],
                                          camp_tune_commands[1], "CLOSE MIDI1"};
  EXPECT_EQ(tunes(), expected);
}

TEST_F(CampFixture, SubScreensComeBackToTheTop) {
  // Spell reference left by "0", trap page by a key, settings by "0", the
  // adventure record left by "0", the search with nobody there: five more
  // passes of the top.
  keys("j0");
  keys("7x");
  keys("80");
  keys("90");
  keys("4");
  keys("0");
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(opens(tunes()), 6);
  EXPECT_EQ(party(), (std::vector<int>{0, 1, 2}));
}

// Entry 6's label and its prompt change with expert mode and the bonus floor; "N" answers the
// prompt and "0" leaves, giving three waits, the second showing the prompt.
TEST_F(CampFixture, EntrySixReadsByModeAndExpertModeQuitsWithoutSaving) {
  struct Case {
    float expert, bonus;
    const char* label;
    const char* prompt;
  };
  const Case cases[] = {
      {0, 0, "6 現在の状態をＳＡＶＥしゲームを終了する          (S)", "本当に中断してよろしいですか ?"},
      {0, 5, "6 ボーナスダンジョンから通常の迷宮に戻る          (S)", "本当に中断してよろしいですか ?"},
      {1, 0, "6 ＧＩＶＥ　ＵＰ（ＳＡＶＥしないで終了）          (S)", "ＳＡＶＥしないで終了しますか ?"},
  };
  for (const Case& c : cases) {
    CampGame camp;
    camp.g.game_state[gs::expert_mode] = c.expert;
    camp.g.game_state[gs::bonus_labyrinth_floor] = c.bonus;
    camp.keys("6N0");
    std::vector<std::string> prompts;
    bool label_shown = false;
    camp.backend.before_event = [&] {
      // The label is read only at the first wait, when the top is first drawn.
      if (prompts.empty()) label_shown = camp.gtext_shown(8, 336, c.label, 13);
      prompts.push_back(camp.text(24, 20, 30));
    };
    EXPECT_EQ(camp_menu(camp.g), std::nullopt);
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[1], c.prompt) << c.label;
    EXPECT_TRUE(label_shown) << c.label;
  }
}

TEST_F(CampFixture, TheCharacterMenuResumesByItsChooserOrComesBackWithTheFloorTaken) {
  g.entry_floor = 9;
  keys("l0");  // the chooser's "0": back to the top
  // After the chooser's "0" brings back the top (the second open), "1" then "7" end the camp
  // outright with no third pass.
  keys("1");   // the character menu again
  keys("7");   // "7 行動再開"
  EXPECT_EQ(camp_menu(g), std::nullopt);
  // Leaving this way replaces the 9 set above with camp_floor and leaves no exit request.
  EXPECT_EQ(g.entry_floor, camp_floor);
  EXPECT_EQ(g.game_state[gs::camp_exit_request], 0);
  EXPECT_EQ(opens(tunes()), 2);
  EXPECT_EQ(tunes().back(), "CLOSE MIDI1");
  EXPECT_EQ(row(0), std::string(80, ' '));
}

}  // namespace
}  // namespace kal::testing
