// The whole program with the shipped files: start-up, the town's two ways
// out, the play log, the save it writes and the next start that loads it.
#include <algorithm>

#include "game/program_end.hpp"
#include "app_test_support.hpp"
#include "files/save_layout.hpp"
#include "town/town_hub.hpp"

namespace kal::testing {
namespace {

const std::vector<int> start_up_banners = {23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3};

TEST(StartUp, ShippedFilesReachTheTownAndSaveAndQuitWritesSaveAndLog) {
  GameDir dir;
  const std::string shipped_save = dir.read("KAL95-U.DAT");
  auto first = std::make_unique<Session>(dir);
  bool text_blank_during_start_up = true;
  first->on_banner = [&](int step) {
    if (step != 1 && !first->text_blank()) text_blank_during_start_up = false;
  };
  first->key('9');
  first->press(300, 420, 10);  // the close button of the notice
  first->run();

  std::vector<int> expected = start_up_banners;
  expected.push_back(1);
  EXPECT_EQ(first->banners, expected);
  EXPECT_TRUE(text_blank_during_start_up);
  EXPECT_TRUE(first->backend.done());

  const std::string saved = dir.read("KAL95-U.DAT");
  EXPECT_NE(saved, shipped_save);  // a new key at least
  const std::vector<std::string> lines = save::split_save_lines(saved);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(save::lines_with_tail));
  EXPECT_EQ(saved, file_of(lines)) << "CR LF after every line, one 0x1A at the end";

  EXPECT_EQ(dir.read("RECORD.DAT"), sj("開始　26/12/01　10:00:00\r\n地下 0 階\r\n終了　26/12/01　10:00:00\r\n\x1A"));

  // The next start loads that save: the same roster, party, stock and
  // catalogue as the first run left them.
  const Game& before = first->g;
  Session second(dir);
  second.key('#');
  second.run();
  EXPECT_EQ(second.banners, expected);
  const Game& after = second.g;
  for (int c = 0; c < roster_slots; ++c) {
    EXPECT_EQ(after.character_names[c], before.character_names[c]);
    for (int f = 0; f < roster_fields; ++f) EXPECT_EQ(after.field(c, f), before.field(c, f)) << c << "," << f;
    for (int w = 0; w < wide_columns; ++w) EXPECT_EQ(after.character_wide(c, w), before.character_wide(c, w));
  }
  EXPECT_EQ(after.party_table, before.party_table);
  EXPECT_EQ(after.item_stock_digits, before.item_stock_digits);
  EXPECT_EQ(after.monster_kill_flags, before.monster_kill_flags);
  EXPECT_EQ(after.adventure_totals, before.adventure_totals);
  EXPECT_EQ(dir.read("KAL95-U.DAT"), saved) << "quitting without saving leaves the save alone";
}

TEST(StartUp, QuitWithoutSavingWritesOnlyTheEndLineAndNoNotice) {
  GameDir dir;
  const std::string shipped_save = dir.read("KAL95-U.DAT");
  Session s(dir);
  s.key('#');
  s.run();  // no click needed: the notice never shows after "#"
  EXPECT_EQ(dir.read("RECORD.DAT"), sj("開始　26/12/01　10:00:00\r\n終了　26/12/01　10:00:00\r\n\x1A"));
  EXPECT_EQ(dir.read("KAL95-U.DAT"), shipped_save);
  // No town tune in the directory: the town tried WAVE after MIDI and keeps it.
  EXPECT_EQ(s.rt.music().record(), std::vector<std::string>{"CLOSE WAVE1"});  // the town tune closed once
}

TEST(StartUp, TheTownIgnoresEverythingButItsTwoWaysOut) {
  GameDir dir;
  Session s(dir);
  s.key('1');
  s.key('x', 5);
  s.press(330, 260, 10);  // between the columns
  s.press(310, 220, 20);  // entry 9's row in the left column: entry 4
  s.press(624, 260, 30);  // inside the "#" box beyond the column limit
  s.run();
  EXPECT_TRUE(s.backend.done());
  EXPECT_EQ(s.g.game_state[gs::quit_unsaved], 1);
}

TEST(TownMenu, ClickZones) {
  struct Case {
    double x, y;
    int choice;
  } cases[] = {
      {400, 220, 9}, {316, 220, 9}, {315, 220, 4}, {400, 207, 0}, {400, 243, 0},
      {349, 249, 10}, {625, 271, 10}, {348, 260, 0}, {624, 260, 10}, {630, 220, 0}, {39, 120, 0},
      {100, 99, 0},  {100, 100, 1},  {100, 279, 0}, {400, 260, 10}, {400, 275, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(town_menu_click_choice(c.x, c.y), c.choice) << c.x << "," << c.y;
}

}  // namespace
}  // namespace kal::testing
