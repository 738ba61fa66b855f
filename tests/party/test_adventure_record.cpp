// The adventure record screen: its click zones and keys, the totals counted on
// entry and kept through the catalogue and the play-time record, and the
// ranking record written whole, again after a disk error, and never half.
#include <cerrno>

#include "party_case_saves.hpp"
#include "game/button.hpp"
#include "state/encodings.hpp"
#include "party/adventure_record.hpp"
#include "record_test_support.hpp"

namespace kal::testing {
namespace {

using C = RecordChoice;

// Each zone's edges are probed from both sides. All zones span y 370 to 428. Ranking takes x 28 to
// 206, the monster list 226 to 381, the play time 396 to 520, and back 536 to 638. The gaps at x
// 207 to 225, 382 to 395 and 521 to 535 give none, as do y 369 and 429.
TEST(AdventureRecordInput, ClickRangesAndKeysInTheirOrder) {
  struct Click {
    int x, y;
    C choice;
  } clicks[] = {
      {28, 400, C::ranking},       {206, 428, C::ranking},    {27, 400, C::none},        {207, 400, C::none},
      {210, 400, C::none},         {225, 400, C::none},       {226, 400, C::monster_list}, {227, 370, C::monster_list},
      {377, 400, C::monster_list}, {381, 400, C::monster_list}, {382, 400, C::none},     {395, 400, C::none},
      {396, 400, C::play_time},    {520, 400, C::play_time},  {521, 400, C::none},       {535, 400, C::none},
      {536, 400, C::back},         {638, 400, C::back},       {639, 400, C::none},       {100, 369, C::none},
      {100, 429, C::none},         {600, 429, C::none},       {100, 370, C::ranking},
  };
  for (const Click& c : clicks) EXPECT_EQ(adventure_record_click(c.x, c.y), c.choice) << c.x << "," << c.y;
  // Each choice answers to its digit and to its letter in either case. Any other digit, Enter,
  // other letters and the arrows give none.
  struct Key {
    int key;
    C choice;
  } keys[] = {{'1', C::ranking}, {'R', C::ranking},     {'r', C::ranking},      {'0', C::back},
              {'E', C::back},    {'e', C::back},        {'2', C::monster_list}, {'M', C::monster_list},
              {'m', C::monster_list}, {'3', C::play_time}, {'T', C::play_time}, {'t', C::play_time},
              {'4', C::none},    {key::enter, C::none}, {'x', C::none},         {key::up, C::none}};
  for (const Key& k : keys) EXPECT_EQ(adventure_record_key(k.key), k.choice) << k.key;
}

// Worked totals: the kills are 5 + 7 = 12; the kinds are the 15 bits of 32767 plus the one bit of
// 1, making 16; the gold is 20 + 100 + 3 paid = 123. The deepest floor 25 comes from the fixture.
TEST_F(RecordTest, DrawsTheTotalsOfTheWholeRosterAndTheFourButtons) {
  character(5, "", good, status::free_slot);  // a free slot counts like any other
  g.character_wide(0, wide::char_kills) = 5;
  g.character_wide(5, wide::char_kills) = 7;
  g.character_wide(0, wide::char_gold) = 20;
  g.character_wide(5, wide::char_gold) = 100;
  g.adventure_totals[adv::total_gold_paid] = 3;
  g.monster_kill_flags[0] = 32767;
  g.monster_kill_flags[1] = 1;
  g.item_stock_digits[2] = 25555 - 20;  // item 12 in stock
  g.item_stock_digits[7] = 25555 - 10000;  // item 40 in stock, carried twice as well
  give_item(g, 0, 1, 40, 0);
  give_item(g, 5, 8, 40, 0);
  g.global_record(gr::labyrinth_number) = 1;

  // Set inside the look, so the expectations in it are known to have run at all.
  bool looked = false;
  look_before_next([&] {
    looked = true;
    EXPECT_EQ(at(20, 1, "現在探検中の迷宮"), "現在探検中の迷宮");
    // A labyrinth number of 1 is shown as the second.
    EXPECT_EQ(at(50, 1, " 2 番目"), " 2 番目");
    const std::pair<int, const char*> rows[] = {{4, "到達した最も深いフロア"}, {7, "倒したモンスターの総数"},
                                                {10, "倒したモンスターの種類"}, {13, "手に入れたアイテムの種類"},
                                                {16, "手に入れたゴールドの総額"}};
    for (const auto& [r, label] : rows) {
      EXPECT_EQ(at(20, r, label), label);
      EXPECT_EQ(colour(20, r), 6) << r;
    }
    EXPECT_EQ(text(50, 4, 5), " 25  ");
    EXPECT_EQ(text(50, 7, 5), " 12  ");
    EXPECT_EQ(text(50, 10, 5), " 16  ");
    EXPECT_EQ(text(50, 13, 5), " 7   ");  // items 1..5, 12 and 40 once
    EXPECT_EQ(text(50, 16, 6), " 123  ");
    EXPECT_EQ(colour(50, 16), 6);

    // The four button boxes in pixels. Their two corners are in the outline colour 15, just inside
    // is the face colour 1, and left of the bottom-left corner is background 0.
    const PixelRect boxes[] = {{28, 370, 206, 428}, {228, 370, 376, 428}, {398, 370, 516, 428}, {538, 370, 636, 428}};
    for (const PixelRect& b : boxes) {
      EXPECT_EQ(palette_at(b.x1, b.y1), 15) << b.x1;
      EXPECT_EQ(palette_at(b.x2, b.y2), 15) << b.x1;
      EXPECT_EQ(palette_at(b.x1 + 1, b.y1 + 1), 1) << b.x1;
      EXPECT_EQ(palette_at(b.x1 - 1, b.y2), 0) << b.x1;
    }
    EXPECT_TRUE(shows(14, 378, "1", 13));
    EXPECT_TRUE(shows(6, 402, "(R)", 13));
    EXPECT_TRUE(shows(38, 378, "冒険の記録をＳＡＶＥ", 13));
    EXPECT_TRUE(shows(38, 402, "（ランキング応募用）", 13));
    EXPECT_TRUE(shows(214, 378, "2", 13));
    EXPECT_TRUE(shows(206, 402, "(M)", 13));
    EXPECT_TRUE(shows(238, 378, "倒したモンスター", 13));
    EXPECT_TRUE(shows(238, 402, "一覧を見る", 13));
    EXPECT_TRUE(shows(384, 378, "3", 13));
    EXPECT_TRUE(shows(376, 402, "(T)", 13));
    EXPECT_TRUE(shows(408, 378, "プレイ時間の", 13));
    EXPECT_TRUE(shows(408, 402, "記録を見る", 13));
    EXPECT_TRUE(shows(524, 378, "0", 13));
    EXPECT_TRUE(shows(516, 402, "(E)", 13));
    EXPECT_TRUE(shows(555, 380, "戻る", 13, 2, 2));
  });
  click(210, 400);  // between the buttons: nothing
  // A stray click must leave the click events switched on for the next wait.
  look_before_next([&] { EXPECT_TRUE(g.rt.click_events_on()); });
  // An unknown key is ignored; the 'e' that follows leaves the screen.
  key('x');
  key('e');
  adventure_record_screen(g);
  EXPECT_TRUE(looked);
  // Every scripted click and key has been used by a wait.
  EXPECT_TRUE(all_taken());
  // No ranking choice was made, so no file was written.
  EXPECT_FALSE(has_ranking());
}

// The fixture leaves the labyrinth number as it was, which blanks row 1; the click at (600, 400)
// is back.
TEST_F(RecordTest, TheFirstLabyrinthLeavesRowOneEmpty) {
  look_before_next([&] { EXPECT_TRUE(row_blank(1)); });
  click(600, 400);
  adventure_record_screen(g);
  EXPECT_TRUE(all_taken());
}

TEST_F(RecordTest, TotalsCountedOnEntryStayThroughTheCatalogueAndThePlayTime) {
  g.character_wide(0, wide::char_kills) = 5;
  look_before_next([&] {
    EXPECT_EQ(text(50, 7, 4), " 5  ");
    g.character_wide(0, wide::char_kills) = 1000;  // not counted again while the screen is open
    // Row 20 is marked so that the next look can prove the screen was cleared and redrawn after
    // the catalogue.
    rt.print_at(0, 20, "stale");
  });
  key('m');  // the catalogue: nothing defeated, so any key leaves it
  key('x');  // and the screen is drawn again
  look_before_next([&] {
    EXPECT_TRUE(row_blank(20));
    EXPECT_EQ(text(50, 7, 4), " 5  ");
  });
  click(400, 400);  // the play-time record
  look_before_next([&] { EXPECT_TRUE(shows(40, 162, "プレイ時間", 15, 2, 2)); });
  key('q');  // any key leaves it
  look_before_next([&] {
    EXPECT_EQ(at(20, 7, "倒したモンスターの総数"), "倒したモンスターの総数");
    EXPECT_EQ(text(50, 7, 4), " 5  ");
  });
  key('0');
  adventure_record_screen(g);
  EXPECT_TRUE(all_taken());
  // Leaving without the ranking choice leaves the write flag at 0.
  EXPECT_EQ(g.game_state[gs::write_ranking], 0);

  // Entered again, the screen counts afresh.
  look_before_next([&] { EXPECT_EQ(text(50, 7, 6), " 1000 "); });
  key('0');
  adventure_record_screen(g);
}

TEST_F(RecordTest, TheRankingRecordIsWrittenWholeAndTheScreenStaysAsItWas) {
  g.character_wide(0, wide::char_kills) = 5;
  // Taken before any key, these totals are what the screen counts on entry and what the file must
  // hold.
  const RecordTotals totals = count_record_totals(g);
  // The old contents must be replaced whole.
  dir.write(std::string(ranking_file_name), "OLD\r\n\x1A");
  Frame before;
  std::string first;
  // The frame just before '1' is the yardstick for "nothing drawn".
  look_before_next([&] { before = rt.compose_frame(); });
  key('1');
  look_before_next([&] {
    first = ranking_file();
    EXPECT_TRUE(rt.compose_frame() == before) << "nothing drawn, no message";
    EXPECT_EQ(g.game_state[gs::write_ranking], 0);
    g.character_wide(0, wide::char_kills) = 9;  // the second write keeps the totals of the entry
  });
  // The ranking zone again: a second write, which must match the first despite the kills being
  // changed to 9.
  click(100, 400);
  look_before_next([&] { EXPECT_EQ(ranking_file(), first); });
  key('0');
  adventure_record_screen(g);
  EXPECT_TRUE(all_taken());

  // Restored, so that rebuilding the file from g and the entry totals gives the same party lines
  // as the first write.
  g.character_wide(0, wide::char_kills) = 5;
  EXPECT_EQ(first, ranking_now(totals));
  // Spot checks of the layout for a party of one: the check number is line
  // 28, the play-time lines follow it once, then the end byte.
  const std::vector<std::string> lines = split_lines(first);
  // The file holds 28 record lines and 10 play-time lines.
  ASSERT_EQ(lines.size(), 28u + 10u);
  EXPECT_EQ(lines[0], sjis_from_utf8("記録日"));
  EXPECT_EQ(lines[1], "26/01/01");
  EXPECT_EQ(lines[13], " 5 ");
  EXPECT_EQ(lines[21], " 4 ");
  EXPECT_EQ(lines[22], sjis_from_utf8("パーティの構成"));
  EXPECT_EQ(lines[23], "FIGHTER");
  EXPECT_EQ(lines[26], sjis_from_utf8("チェックナンバー"));
  EXPECT_EQ(lines[28], sjis_from_utf8("記録開始日"));
  // The open run from 23:59:30 to the clock's 12:00:00 counts 12:00:30, and the finished 1:30:15
  // brings the sum to 13:30:45.
  EXPECT_EQ(lines[33], sjis_from_utf8(" 13 時間   30 分   45 秒"));  // 1:30:15, then 23:59:30 to 12:00:00
  EXPECT_EQ(first.back(), '\x1A');
}

TEST(RankingRecordFaults, ADiskErrorAtAnyWriteShowsItsMessageAndWritesTheWholeFileAgain) {
  std::string clean;
  int writes = 0;
  {
    // A fault-free run gives the expected bytes and the number of writes that each fault case
    // walks through.
    RecordFixture f;
    f.key('1');
    f.key('0');
    adventure_record_screen(f.g);
    clean = f.ranking_file();
    writes = f.fs.writes();
  }
  // One write per line plus one for the end byte shows that each line is its own write.
  ASSERT_EQ(writes, 38 + 1);  // every line, then the end byte

  struct Case {
    std::string what;
    std::function<void(FaultyFileSystem&)> arm;
    const char* message;
  };
  // Each failing call maps its errno to its own message. The create and the rename fail with EROFS
  // and ENXIO, and each single write in turn fails with ENOSPC.
  std::vector<Case> cases{
      {"write-protected at the create", [](FaultyFileSystem& f) { f.fail_create(EROFS); }, "ＤＩＳＫが書き込み禁止です　"},
      {"no disk at the rename", [](FaultyFileSystem& f) { f.fail_rename(ENXIO); }, "ＤＩＳＫがセットされてません"},
  };
  for (int n = 1; n <= writes; ++n)
    cases.push_back({"disk full at write " + std::to_string(n),
                     [n](FaultyFileSystem& f) { f.fail_nth_write(n, ENOSPC); }, "ＤＩＳＫにスペースがないです"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordFixture f;
    // An existing file that must survive the failed attempt untouched.
    f.dir.write(std::string(ranking_file_name), "OLD\r\n\x1A");
    c.arm(f.fs);
    f.key('r');
    bool looked = false;
    f.look_before_next([&] {
      looked = true;
      // The message is shown 28 bytes wide at column 22 of row 23.
      EXPECT_EQ(f.text(22, 23, 28), c.message);
      // While the message is up, the old file is still exactly as it was: the failed attempt left
      // nothing half written in its place.
      EXPECT_EQ(f.ranking_file(), "OLD\r\n\x1A");
    });
    // Any key dismisses the message; 'E' then leaves the screen.
    f.key('k');
    f.key('E');
    adventure_record_screen(f.g);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(f.all_taken());
    // The fault fires once. The attempt made after the message writes the whole file, matching the
    // clean run byte for byte.
    EXPECT_EQ(f.fs.faults_fired(), 1);
    EXPECT_EQ(f.ranking_file(), clean);
  }
}

}  // namespace
}  // namespace kal::testing
