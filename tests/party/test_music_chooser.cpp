// The music chooser (WAVC): the set menu with its detection, choices and
// commands, the drive and folder screens, and the prefixes they make.
#include "party/music_chooser.hpp"
#include <filesystem>

#include "settings_test_support.hpp"
#include "support/forwarding_file_system.hpp"

namespace kal::testing {
namespace {

// music_prefix_cut gives the length of the part kept when the set changes, and
// carried_set_character gives the character that part carries. For "C:\RPGBGM\1" the cut is 10 and
// "1" is carried. A prefix that ends in its separator is cut at its full length and carries "\".
TEST(MusicPrefix, CutAndSetCharacter) {
  // Each row gives a prefix with the cut and the carried text expected from it.
  struct Case {
    std::string prefix;
    std::size_t cut;
    std::string carried;
  } cases[] = {
      {"C:\\RPGBGM\\1", 10, "1"},
      {"C:\\RPGBGM\\", 10, "\\"},  // the set without a character: nothing to take away
      {"M", 0, "M"},                // what saves older than format 151 bring
      {"", 0, ""},                  // never negative
      {"C:\\\x83\x5C", 3, "\x83\x5C"},  // "ソ" ends in the byte of "\" but is no separator
  };
  // Streaming the prefix into each expectation names the row that failed.
  for (const Case& c : cases) {
    EXPECT_EQ(music_prefix_cut(c.prefix), c.cut) << c.prefix;
    EXPECT_EQ(carried_set_character(c.prefix), c.carried) << c.prefix;
  }
  // with_music_set keeps the first cut bytes and appends the character of the given set. For
  // example, "C:\RPGBGM\1" with set 10 keeps "C:\RPGBGM\" and appends "B". Set 35 has no
  // character, so "M" (cut 0) becomes empty.
  EXPECT_EQ(with_music_set("C:\\RPGBGM\\1", 1), "C:\\RPGBGM\\2");
  EXPECT_EQ(with_music_set("C:\\RPGBGM\\1", 10), "C:\\RPGBGM\\B");
  EXPECT_EQ(with_music_set("C:\\RPGBGM\\1", 35), "C:\\RPGBGM\\");
  EXPECT_EQ(with_music_set("C:\\RPGBGM\\", 2), "C:\\RPGBGM\\3");
  EXPECT_EQ(with_music_set("M", 35), "");
  EXPECT_EQ(with_music_set("", 2), "3");
  // Sets 0 to 8 map to the digits "1" to "9" and sets 9 to 34 to "A" to "Z". Set 35 maps to the
  // empty string, so 34 gives "Z".
  EXPECT_EQ(music_set_character(0), "1");
  EXPECT_EQ(music_set_character(8), "9");
  EXPECT_EQ(music_set_character(9), "A");
  EXPECT_EQ(music_set_character(34), "Z");
  EXPECT_EQ(music_set_character(35), "");
}

// The prefix is made of the drive letter, ":\", the typed folder, "\" and the old prefix's carried
// character. An empty folder therefore gives the doubled separator in "D:\\5".
TEST(MusicPrefix, TypedFolderAndTheLengthTheSearchTakes) {
  EXPECT_EQ(typed_folder_prefix("D", "BGM", "C:\\RPGBGM\\5"), "D:\\BGM\\5");
  EXPECT_EQ(typed_folder_prefix("D", "A\\B", "C:\\RPGBGM\\5"), "D:\\A\\B\\5");
  EXPECT_EQ(typed_folder_prefix("D", "", "C:\\RPGBGM\\5"), "D:\\\\5");
  // "-CITY.MID" makes 9 bytes more; the search takes 260.
  EXPECT_TRUE(music_lookup_fits(std::string(251, 'x')));
  // 252 bytes plus the 9 of the file name make 261, one more than the search takes; 251 plus 9 is
  // exactly 260 and is accepted.
  EXPECT_FALSE(music_lookup_fits(std::string(252, 'x')));
  // The longest name the line editor returns after the prompt: 32 bytes.
  EXPECT_TRUE(music_lookup_fits(typed_folder_prefix("D", std::string(32, 'x'), "C:\\RPGBGM\\5")));
}

// Each click function returns the index of the zone under the pixel, or its miss value, which is
// -1 for sets and drives and 0 for folders and the confirmation.
TEST(MusicClicks, SetDriveFolderAndConfirmationZones) {
  struct Case {
    int x, y, v;
  };
  // Set buttons stand 9 to a row, 64 pixels apart from x 37 and 50 pixels apart from y 195. Each
  // button is 56 pixels wide, so x 93 to 100 is a gap, but the click rows touch. For example, y
  // 242 still hits set 0, while y 243 hits set 9, the set below it.
  const Case sets[] = {{40, 242, 0},  {40, 243, 9},   {95, 220, -1},  {37, 195, 0},   {604, 390, 35},
                       {560, 360, 35}, {36, 200, -1}, {40, 194, -1},  {40, 391, -1},  {605, 300, -1},
                       {101, 292, 10}, {101, 293, 19}, {101, 342, 19}, {101, 343, 28}, {92, 195, 0}};
  for (const Case& c : sets) EXPECT_EQ(music_set_click(c.x, c.y), c.v) << c.x << "," << c.y;
  // There are 26 drives in rows of 9, 9 and 8. The same column steps apply as for sets, and the
  // ninth place of the third row (580,320) is no drive.
  const Case drives[] = {{37, 195, 0},  {604, 240, 8}, {40, 242, 0},  {40, 243, 9},  {40, 293, 18},
                         {540, 340, 25}, {93, 200, -1}, {580, 320, -1}, {40, 341, -1}, {40, 194, -1}};
  for (const Case& c : drives) EXPECT_EQ(music_drive_click(c.x, c.y), c.v) << c.x << "," << c.y;
  // The three folder choices span x 64 to 532 and split at y 243 and 293. Anything outside them
  // gives 0.
  const Case folders[] = {{64, 242, 1},  {300, 243, 2}, {300, 292, 2}, {532, 293, 3},
                          {63, 200, 0},  {533, 200, 0}, {300, 341, 0}, {300, 194, 0}};
  for (const Case& c : folders) EXPECT_EQ(music_folder_click(c.x, c.y), c.v) << c.x << "," << c.y;
  // YES covers x 215 to 293 and NO covers x 303 to 381, both over y 320 to 358. The columns 294 to
  // 302 between them answer nothing.
  const Case confirm[] = {{293, 330, 'Y'}, {294, 330, 0}, {302, 330, 0}, {303, 330, 'N'}, {215, 320, 'Y'},
                          {381, 358, 'N'}, {214, 330, 0}, {300, 319, 0}, {382, 330, 0},   {250, 359, 0}};
  for (const Case& c : confirm) EXPECT_EQ(music_confirm_click(c.x, c.y), c.v) << c.x << "," << c.y;
}

// Only sets "1" and "B" exist in MIDI under RPGBGM, so the set menu shows those two as present and
// every other set as absent.
struct MusicTest : SettingsTest {
  MusicTest() {
    touch_file("RPGBGM/1-CITY.MID");
    touch_file("RPGBGM/B-CITY.MID");
  }
  // Runs WAVC and checks every event was taken.
  void run() {
    WAVC(g);
    EXPECT_TRUE(all_taken());
  }
  // This is true only when every text cell holds a space and every pixel is palette colour 0. It
  // lets a test check that WAVC leaves both layers blank.
  bool screen_cleared() const {
    for (int r = 0; r < kTextRows; ++r)
      for (int c = 0; c < kTextColumns; ++c)
        if (rt.text().cell(c, r).byte != ' ') return false;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (px(x, y) != kPalette[0]) return false;
    return true;
  }
};

TEST_F(MusicTest, SetMenuShowsPresentAndAbsentSetsAndTheEntries) {
  // A music_off of 0 means music is on, so the current prefix is shown rather than the music-off
  // text.
  g.game_state[gs::music_off] = 0;
  look_before_next([&] {
    // Set "1" present, "2" absent, "B" present, the last set (no label) absent.
    EXPECT_EQ(palette_at(37, 195), 15);
    EXPECT_EQ(palette_at(38, 196), 1);
    EXPECT_EQ(palette_at(92, 240), 15);
    EXPECT_EQ(palette_at(101, 195), 4);
    EXPECT_EQ(palette_at(102, 196), 0);
    EXPECT_EQ(palette_at(101, 245), 15);
    EXPECT_EQ(palette_at(102, 246), 1);
    EXPECT_EQ(palette_at(549, 345), 4);
    // Labels are drawn in colour 13 for present sets and colour 4 for absent ones.
    EXPECT_TRUE(shows(50, 200, "1", 13, 4, 2));
    EXPECT_TRUE(shows(114, 200, "2", 4, 4, 2));
    EXPECT_TRUE(shows(114, 250, "B", 13, 4, 2));
    EXPECT_TRUE(shows(498, 350, "Z", 4, 4, 2));
    EXPECT_EQ(at(52, 6, "C:\\RPGBGM\\1-????.MID"), "C:\\RPGBGM\\1-????.MID");
    EXPECT_EQ(colour(52, 6), 5);
    EXPECT_EQ(at(16, 6, "どのファイルにしますか ?"), "どのファイルにしますか ?");
    EXPECT_EQ(colour(16, 6), 7);
    // WAVE available, MIDI (the format in use) not.
    EXPECT_EQ(palette_at(96, 11), 15);
    EXPECT_EQ(palette_at(97, 12), 1);
    EXPECT_EQ(at(10, 2, "$       ＷＡＶＥに変更"), "$       ＷＡＶＥに変更");
    EXPECT_EQ(colour(10, 2), 6);
    EXPECT_EQ(palette_at(344, 11), 5);
    EXPECT_EQ(palette_at(345, 12), 0);
    EXPECT_EQ(at(41, 2, "%       ＭＩＤＩに変更"), "%       ＭＩＤＩに変更");
    EXPECT_EQ(colour(41, 2), 2);
    EXPECT_EQ(palette_at(124, 151), 15);
    EXPECT_EQ(at(14, 9, "#     使用しない"), "#     使用しない");
    EXPECT_EQ(colour(14, 9), 6);
    EXPECT_EQ(palette_at(197, 401), 15);
    EXPECT_EQ(palette_at(400, 431), 15);
    EXPECT_TRUE(shows(182, 408, "&      ドライブの変更", 13));
    EXPECT_EQ(palette_at(364, 151), 15);
    EXPECT_EQ(at(44, 9, "0     戻る"), "0     戻る");
    EXPECT_EQ(colour(44, 9), 6);
  });
  // A lower-case letter picks set "B". Because that set is present, WAVC leaves at once.
  key('b');
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\B");
  EXPECT_EQ(g.game_state[gs::music_off], 0);
  EXPECT_TRUE(screen_cleared());
  // Choosing another set within the format in use closes no tune.
  EXPECT_EQ(music_log().size(), 0u);
}

// A file system that notes every existence test.
struct NotingFileSystem final : ForwardingFileSystem {
  std::vector<std::string> tested;
  bool exists(const std::filesystem::path& f) override {
    tested.push_back(f.filename().string());
    return inner.exists(f);
  }
};

// With no set anywhere: 36 tests in set order in MIDI, then 36 in WAVE.
TEST(MusicDetection, TestsEverySetInOrderThenTheOtherFormat) {
  // No music file exists anywhere, so detection has to try every name.
  save::testing::TempDir dir;
  ScriptedGame<ScriptedBackend, NotingFileSystem> s(dir.path());
  Game& g = s.g;
  fill_rules(g);
  // The test starts from "C:\RPGBGM\1" so that every tested name follows the RPGBGM folder.
  g.music_path_prefix() = "C:\\RPGBGM\\1";
  s.backend.key('0', 1);
  WAVC(g);
  std::vector<std::string> expected;
  // The last set has no character, so each format's last tested name is "-CITY.MID" or
  // "-CITY.WAV".
  for (const char* ext : {"MID", "WAV"})
    for (int s = 0; s < music_set_count; ++s) expected.push_back(music_set_character(s) + "-CITY." + ext);
  EXPECT_EQ(s.fs.tested, expected);
  // With no set found in either format, the format still changes, here from MIDI (0) to WAVE (1).
  EXPECT_EQ(g.game_state[gs::music_format], 1);
}

TEST_F(MusicTest, MusicOffShowsItAndBothFormatsAvailable) {
  // With music_off at 2, both format buttons are drawn as available, with fill 1. The "#" entry is
  // drawn as unavailable, with outline 5 and colour 2.
  g.game_state[gs::music_off] = 2;
  look_before_next([&] {
    EXPECT_EQ(at(52, 6, "現在は使用しない"), "現在は使用しない");
    EXPECT_EQ(colour(52, 6), 3);
    EXPECT_EQ(palette_at(97, 12), 1);
    EXPECT_EQ(palette_at(345, 12), 1);
    EXPECT_EQ(palette_at(124, 151), 5);
    EXPECT_EQ(colour(14, 9), 2);
  });
  key('%');  // the format in use: nothing
  key('1');  // set "1" is there: music on again
  run();
  EXPECT_EQ(g.game_state[gs::music_off], 0);
  // Choosing a set keeps MIDI as the format, and no tune is closed.
  EXPECT_EQ(g.game_state[gs::music_format], 0);
  EXPECT_EQ(music_log().size(), 0u);
}

TEST_F(MusicTest, AnAbsentSetChangesThePrefixWithoutARedraw) {
  // Set "2" is absent. The prefix changes, but the chooser stays open and leaves the old text on
  // screen.
  key('2');
  look_before_next([&] {
    EXPECT_EQ(prefix(), "C:\\RPGBGM\\2");
    EXPECT_EQ(at(52, 6, "C:\\RPGBGM\\1-????.MID"), "C:\\RPGBGM\\1-????.MID") << "not redrawn";
  });
  key('0');
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\2");
  EXPECT_EQ(g.game_state[gs::music_off], 0);
}

// Clicks are sent before keys, and WAVC runs once per case.
TEST_F(MusicTest, SetChoicesByKeyAndClick) {
  struct Case {
    std::vector<std::pair<int, int>> clicks;
    std::string keys;
    const char* prefix;
  } cases[] = {
      {{}, "B", "C:\\RPGBGM\\B"},
      {{}, "1", "C:\\RPGBGM\\1"},
      {{{40, 242}}, "", "C:\\RPGBGM\\1"},          // set "1", 2 pixels below its button
      {{{40, 243}, {101, 243}}, "", "C:\\RPGBGM\\B"},  // set "A" (absent), then "B"
      {{{95, 220}, {37, 195}}, "", "C:\\RPGBGM\\1"},   // the gap, then set "1"'s corner
  };
  for (const Case& c : cases) {
    // The prefix is reset so that each case starts from set "1" rather than the previous case's
    // choice.
    g.music_path_prefix() = "C:\\RPGBGM\\1";
    for (auto [x, y] : c.clicks) click(x, y);
    keys(c.keys);
    run();
    EXPECT_EQ(prefix(), c.prefix);
  }
}

// The set without a character: from a prefix of an old save ("M") Enter
// leaves nothing; the game directory's own sets are then found.
TEST_F(MusicTest, EnterFromAnOldSavesPrefixLeavesItEmpty) {
  // The game directory holds set "3" and the set without a character. RPGBGM holds the set without
  // a character, and set "1" is added by the fixture.
  touch_file("-CITY.MID");
  touch_file("3-CITY.MID");
  touch_file("RPGBGM/-CITY.MID");
  g.music_path_prefix() = "M";
  // Enter picks set 35, and with_music_set("M", 35) is empty. Because "-CITY.MID" exists in the
  // game directory, that set is present and WAVC leaves.
  key(key::enter);
  run();
  EXPECT_EQ(prefix(), "");
  look_before_next([&] {
    // Set 3 is index 2, at x = 64*2+37 = 165.
    EXPECT_EQ(palette_at(165, 195), 15) << "set 3 in the game directory";
    EXPECT_EQ(palette_at(37, 195), 4) << "set 1 is only in RPGBGM";
    EXPECT_EQ(palette_at(549, 345), 15) << "the set without a character";
  });
  // with_music_set("", 2) gives "3". "3-CITY.MID" exists, so the chooser leaves.
  key('3');
  run();
  EXPECT_EQ(prefix(), "3");

  g.music_path_prefix() = "C:\\RPGBGM\\1";
  // The click at (560,360) falls in column (560-37)/64 = 8 and row (360-195)/50 = 3, which is set
  // 9*3+8 = 35. "RPGBGM/-CITY.MID" exists, so WAVC leaves after it.
  click(560, 360);  // the last button: set 35
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\");
  key('3');  // "C:\RPGBGM\3": absent
  key('0');
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\3");
}

TEST_F(MusicTest, WithNoSetInTheFormatTheOtherOneIsTried) {
  std::filesystem::remove(dir.path() / "RPGBGM/1-CITY.MID");
  std::filesystem::remove(dir.path() / "RPGBGM/B-CITY.MID");
  // Only set 4 exists, and only in WAVE. Detection therefore switches to WAVE but keeps the
  // prefix's set "1".
  touch_file("RPGBGM/4-CITY.WAV");
  look_before_next([&] {
    // Set 4 is index 3, at x = 64*3+37 = 229.
    EXPECT_EQ(palette_at(229, 195), 15) << "set 4 in WAVE";
    EXPECT_EQ(palette_at(96, 11), 5) << "WAVE in use";
    EXPECT_EQ(palette_at(345, 12), 1);
    EXPECT_EQ(at(52, 6, "C:\\RPGBGM\\1-????.WAV"), "C:\\RPGBGM\\1-????.WAV");
  });
  key('0');
  run();
  EXPECT_EQ(g.game_state[gs::music_format], 1);

  // None in either: every set absent, the format switched even on "0".
  std::filesystem::remove(dir.path() / "RPGBGM/4-CITY.WAV");
  look_before_next([&] {
    for (int s = 0; s < music_set_count; ++s) {
      // This is the set grid: for example, s = 10 lies at (101,245).
      const int x = 64 * (s % 9) + 37, y = 50 * (s / 9) + 195;
      EXPECT_EQ(palette_at(x, y), 4) << s;
    }
  });
  key('0');
  run();
  // The format goes back from WAVE to MIDI. No tune is closed, because only a format key closes
  // tunes.
  EXPECT_EQ(g.game_state[gs::music_format], 0);
  EXPECT_EQ(music_log().size(), 0u);
}

TEST_F(MusicTest, FormatChangesCloseTheTunesAndMayRefuseTheReturn) {
  // Set "2" exists in WAVE, but the current set "1" does not.
  touch_file("RPGBGM/2-CITY.WAV");
  key('%');  // MIDI already: nothing
  key('$');  // to WAVE: "1-CITY.WAV" is missing
  look_before_next([&] {
    // Changing the format closes the tunes of both formats, MIDI first.
    EXPECT_EQ(music_log(), (std::vector<std::string>{"CLOSE MIDI1", "CLOSE WAVE1"}));
    EXPECT_EQ(g.game_state[gs::music_format], 1);
    EXPECT_EQ(palette_at(165 - 64, 195), 15) << "set 2 present in WAVE";
    // With the current set missing in WAVE, the "0" button is drawn with outline 5 and fill 0, and
    // its text in colour 2. Neither a key nor a click leaves by it.
    EXPECT_EQ(palette_at(364, 151), 5) << "the return refused";
    EXPECT_EQ(palette_at(365, 152), 0);
    EXPECT_EQ(colour(44, 9), 2);
  });
  key('$');  // WAVE already: nothing
  key('0');  // refused
  click(400, 170);  // refused
  // These keys are no entries and are ignored, so only "#" leaves, turning the music off.
  key('+');
  key(' ');
  key(key::up);
  key('#');
  run();
  EXPECT_EQ(g.game_state[gs::music_off], 2);
  EXPECT_EQ(g.game_state[gs::music_format], 1);
  // A format key that is already in use closes nothing, so the log still has just the two entries.
  EXPECT_EQ(music_log(), (std::vector<std::string>{"CLOSE MIDI1", "CLOSE WAVE1"}));
}

TEST_F(MusicTest, NoMusicAsTheFirstChoiceSendsNothing) {
  // This click is on the "#" entry: music off 2, with the prefix and the tunes left untouched.
  click(200, 170);
  run();
  EXPECT_EQ(g.game_state[gs::music_off], 2);
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\1");
  EXPECT_EQ(music_log().size(), 0u);
  // With the music already off, "#" again closes no tune.
  key('#');
  run();
  EXPECT_EQ(music_log().size(), 0u);
}

TEST_F(MusicTest, DriveScreenTakesEveryLetterAndNothingElse) {
  key('&');
  look_before_next([&] {
    EXPECT_EQ(at(24, 7, "どのドライブにしますか ?"), "どのドライブにしますか ?");
    EXPECT_EQ(colour(24, 7), 7);
    // These are the outer corners of the drive buttons, in three rows of 9, 9 and 8.
    for (auto [x, y] : {std::pair{37, 195}, {92, 240}, {549, 195}, {604, 240}, {37, 245}, {37, 295}, {485, 295}, {540, 340}})
      EXPECT_EQ(palette_at(x, y), 15) << x << "," << y;
    EXPECT_EQ(palette_at(486, 296), 1);
    EXPECT_EQ(palette_at(560, 320), 0) << "the empty ninth place";
    EXPECT_TRUE(shows(50, 200, "A", 13, 4, 2));
    EXPECT_TRUE(shows(498, 300, "Z", 13, 4, 2));
  });
  // The drive screen has no way back. "0", Enter, Escape, the gap and the empty place are all
  // ignored until a letter comes.
  key('0');
  key(key::enter);
  key(27);
  click(93, 200);
  click(580, 320);
  key('c');
  look_before_next([&] {
    EXPECT_EQ(at(14, 7, "サウンドデータがあるのは、どのフォルダですか ?"), "サウンドデータがあるのは、どのフォルダですか ?");
    for (auto [x, y] : {std::pair{64, 195}, {532, 240}, {64, 245}, {532, 340}}) EXPECT_EQ(palette_at(x, y), 15);
    EXPECT_EQ(palette_at(65, 196), 1);
    EXPECT_TRUE(shows(50, 208, "1", 13));
    EXPECT_TRUE(shows(50, 308, "3", 13));
    EXPECT_TRUE(shows(88, 200, "C:\\", 13, 4, 2));
    EXPECT_TRUE(shows(88, 250, "C:\\RPGBGM", 13, 4, 2));
    EXPECT_TRUE(shows(72, 300, "自分で指定する", 13, 4, 2));
  });
  // On the folder screen, "0", "4", "x", the clicks left of x 64 and the click below y 340 are all
  // ignored.
  key('0');
  key('4');
  key('x');
  click(63, 200);
  click(300, 341);
  // Choice 2 keeps the folder "C:\RPGBGM" and carries "1" back to the set menu.
  click(300, 292);  // the RPGBGM folder
  key('0');         // the set menu again; set "1" is there
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\1");
  // Changing the drive or folder closes only the tune of the format in use.
  EXPECT_EQ(music_log(), (std::vector<std::string>{"CLOSE MIDI1"}));

  // Folder choice 1 is the drive root, so the prefix becomes "C:\" plus the carried "1". With no
  // set there, "0" is refused, so "#" leaves.
  keys("&C1");  // upper case too; the root has no set 1
  key('#');
  run();
  EXPECT_EQ(prefix(), "C:\\1");
}

TEST_F(MusicTest, NewPrefixesFromDriveAndFolder) {
  struct Case {
    const char* old_prefix;
    // After "&d" the choice is 1 for the root, 2 for RPGBGM or 3 for a typed folder.
    const char* choice;  // after "&" and the drive "d"
    const char* typed;   // the line for choice 3, then YES
    const char* prefix;
  } cases[] = {
      {"C:\\RPGBGM\\5", "1", nullptr, "D:\\5"},
      {"C:\\RPGBGM\\5", "2", nullptr, "D:\\RPGBGM\\5"},
      {"C:\\RPGBGM\\5", "3", "BGM", "D:\\BGM\\5"},
      {"C:\\RPGBGM\\5", "3", "A\\B", "D:\\A\\B\\5"},
      {"C:\\RPGBGM\\5", "3", "", "D:\\\\5"},
      {"C:\\RPGBGM\\", "1", nullptr, "D:\\\\"},
      {"C:\\RPGBGM\\", "2", nullptr, "D:\\RPGBGM\\\\"},
      {"", "1", nullptr, "D:\\"},
  };
  for (const Case& c : cases) {
    g.music_path_prefix() = c.old_prefix;
    // With no set on D, each run switches the format. Resetting it makes every case start in MIDI.
    g.game_state[gs::music_format] = 0;
    keys(std::string("&d") + c.choice);
    if (c.typed) {
      line(c.typed);
      key('y');
    }
    // Nothing on drive D: every set absent, the return refused.
    key('0');
    key('#');
    run();
    EXPECT_EQ(prefix(), c.prefix) << c.old_prefix << " " << c.choice;
    // The return was refused, so each run ends with "#", turning the music off.
    EXPECT_EQ(g.game_state[gs::music_off], 2);
  }
}

// The set without a character carried to a folder doubles the separator;
// "C:\RPGBGM\\-CITY.MID" names the same tune as "C:\RPGBGM\-CITY.MID".
TEST_F(MusicTest, DoubledSeparatorNamesTheSameTunes) {
  // Only the set without a character exists in RPGBGM.
  touch_file("RPGBGM/-CITY.MID");
  g.music_path_prefix() = "C:\\RPGBGM\\";
  // "C:\RPGBGM\" carries "\", and folder choice 2 appends "\" and then that "\". The result is
  // "C:\RPGBGM\\".
  keys("&c2");
  look_before_next([&] {
    EXPECT_EQ(palette_at(364, 151), 15) << "the return open: the tune was found";
    EXPECT_EQ(palette_at(37, 195), 15) << "set 1";
    // The set without a character is found under the doubled separator. Set "1" is still present
    // from the fixture.
    EXPECT_EQ(palette_at(549, 345), 15) << "the set without a character";
    EXPECT_EQ(at(52, 6, "C:\\RPGBGM\\\\-????.MID"), "C:\\RPGBGM\\\\-????.MID");
  });
  key('0');
  run();
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\\\");
}

TEST_F(MusicTest, TypedFolderIsConfirmedOrAskedAgain) {
  // WAVE is the format in use, and set "1" exists in both RPGBGM and BGM.
  g.game_state[gs::music_format] = 1;
  touch_file("RPGBGM/1-CITY.WAV");
  touch_file("BGM/1-CITY.WAV");
  keys("&c3");
  look_before_next([&] {
    EXPECT_EQ(at(20, 8, "フォルダ名は何にしますか ?  "), "フォルダ名は何にしますか ?  ");
    EXPECT_EQ(colour(20, 8), 7);
  });
  line("X");
  look_before_next([&] {
    // After the name is entered, the prompt row is blanked. The candidate prefix is then shown
    // with its WAVE pattern and a YES/NO box.
    EXPECT_EQ(text(20, 8, 40), std::string(40, ' '));
    EXPECT_TRUE(shows(50, 150, "C:\\X\\1-????.WAV", 13, 2, 2));
    EXPECT_EQ(at(30, 15, "よろしいですか ?"), "よろしいですか ?");
    for (auto [x, y] : {std::pair{215, 320}, {293, 358}, {303, 320}, {381, 358}}) EXPECT_EQ(palette_at(x, y), 15);
    EXPECT_EQ(palette_at(216, 321), 1);
    EXPECT_TRUE(shows(230, 330, "ＹＥＳ", 13));
    EXPECT_TRUE(shows(326, 330, "ＮＯ", 13));
  });
  // The clicks in the gap columns and the Enter key answer nothing. Only "-" is taken here, and it
  // answers NO.
  click(294, 330);  // the gap
  click(302, 330);
  key(key::enter);
  key('-');         // NO: asked again, the prefix as it was
  look_before_next([&] {
    EXPECT_EQ(prefix(), "C:\\RPGBGM\\1");
    EXPECT_EQ(at(20, 8, "フォルダ名は何にしますか ?  "), "フォルダ名は何にしますか ?  ");
    // A NO leaves the prefix as it was and clears the YES/NO box before the folder is asked for
    // again.
    EXPECT_EQ(palette_at(215, 320), 0) << "the screen cleared";
  });
  // "Y" is refused by a click on NO's left edge, and then "BGM" is confirmed by a click on YES's
  // right edge.
  line("Y");
  click(303, 330);  // NO again
  line("BGM");
  click(293, 330);  // YES
  key('0');         // "C:\BGM\1-CITY.WAV" is there: the return is open
  run();
  EXPECT_EQ(prefix(), "C:\\BGM\\1");
  // Only the confirmed folder closes a tune. The two NO answers close none.
  EXPECT_EQ(music_log(), (std::vector<std::string>{"CLOSE WAVE1"}));
}

}  // namespace
}  // namespace kal::testing
