// The settings menu: its click zones and keys, the entries answered by YES
// or NO with their current-value texts, the screen mode, the hidden music
// entry, the message time dialog and the options as the save keeps them.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../town/town_case_saves.hpp"
#include "../ui/message_time_clicks.hpp"
#include "app/settings_restore.hpp"
#include "files/save_reader.hpp"
#include "game/save_game.hpp"
#include "party/settings_menu.hpp"
#include "settings_test_support.hpp"

namespace kal::testing {
namespace {

// The menu has two entry columns, x 30 to 257 and x 294 to 519. Its rows are 296 to 327, 329 to
// 360, 362 to 393 and 395 to 426, with one-pixel gaps such as y 328. The return button covers x
// 560 to 621.
TEST_F(SettingsTest, ClickZonesAreTheOutlinesAndKeysTakeTheirDigit) {
  struct Click {
    int x, y, entry;  // -1 nothing
  } clicks[] = {
      {560, 296, 0},  {621, 426, 0},  {559, 300, -1}, {622, 300, -1}, {30, 296, 1},   {257, 327, 1},
      {258, 300, -1}, {20, 310, -1},  {293, 300, -1}, {294, 296, 2},  {519, 327, 2},  {520, 300, -1},
      {100, 328, -1}, {100, 329, 3},  {400, 360, 4},  {100, 362, 5},  {400, 393, 6},  {100, 395, 7},
      {257, 426, 7},  {400, 410, 8},  {519, 426, 8},  {100, 295, -1}, {100, 427, -1},
  };
  for (const Click& c : clicks) EXPECT_EQ(settings_click(g, c.x, c.y), c.entry) << c.x << "," << c.y;
  struct Key {
    int key, entry;
  } keys[] = {{'0', 0}, {'1', 1}, {'7', 7}, {'8', 8}, {'9', -1}, {key::enter, 0}, {'a', 0}, {'#', 0}, {key::up, 0}};
  for (const Key& k : keys) EXPECT_EQ(settings_key(g, k.key), k.entry) << k.key;

  g.game_state[gs::music_off] = 1;  // only a save can bring it: entry 8 is gone
  EXPECT_EQ(settings_click(g, 400, 410), -1);
  EXPECT_EQ(settings_key(g, '8'), -1);
  g.game_state[gs::music_off] = 2;
  EXPECT_EQ(settings_click(g, 400, 410), 8);
  EXPECT_EQ(settings_key(g, '8'), 8);

  // The three mode buttons take the pixel row between them. Row 384 gives mode 1, and row 408 also
  // gives mode 1, because button 3 starts at 409.
  struct Mode {
    int x, y, mode;
  } modes[] = {{200, 361, 0}, {488, 383, 0}, {300, 384, 1}, {300, 408, 1}, {300, 409, 2}, {488, 431, 2},
               {199, 370, -1}, {489, 370, -1}, {300, 360, -1}};
  for (const Mode& m : modes) EXPECT_EQ(screen_mode_click(m.x, m.y), m.mode) << m.x << "," << m.y;
}

TEST_F(SettingsTest, DrawsTheMenuUnderTheCallersUpperScreen) {
  // The caller's screen is filled so the test can show what the menu clears: text rows 18 to 23,
  // and a box starting at x 70, y 270.
  rt.fill_box(0, 0, 639, 431, 12, 12);
  for (int r = 0; r <= 23; ++r) rt.print_at(0, r, "caller");
  bool looked = false;
  look_before_next([&] {
    looked = true;
    for (int r = 0; r <= 17; ++r) EXPECT_EQ(text(0, r, 6), "caller") << r;
    for (int r = 18; r <= 23; ++r) EXPECT_TRUE(row_blank(r)) << r;
    EXPECT_EQ(palette_at(69, 280), 12) << "left of the cleared box";
    EXPECT_EQ(palette_at(70, 270), 0);
    EXPECT_EQ(palette_at(100, 269), 12);
    EXPECT_TRUE(shows(232, 270, "どれを変更しますか ?", 15));
    for (int k = 1; k <= 8; ++k) {
      const PixelRect b = settings_entry_box(k);
      EXPECT_EQ(palette_at(b.x1, b.y1), 15) << k;
      EXPECT_EQ(palette_at(b.x2, b.y2), 15) << k;
      EXPECT_EQ(palette_at(b.x1 + 1, b.y1 + 1), 1) << k;
    }
    // The entry boxes end at the column and row limits that the click zones use.
    EXPECT_EQ(settings_entry_box(1).x2, 257);
    EXPECT_EQ(settings_entry_box(8).y2, 426);
    EXPECT_EQ(palette_at(560, 296), 15);
    EXPECT_EQ(palette_at(621, 426), 15);
    EXPECT_EQ(palette_at(561, 297), 1);
    EXPECT_TRUE(shows(546, 353, "0  戻る", 13));
    EXPECT_TRUE(shows(16, 303, "1  メッセージ表示時間　　　　　　2  アイテムを捨てるときの確認", 13));
    EXPECT_TRUE(shows(16, 336, "3  呪文や罠の選択　　　　　　　　4  商店での表示", 13));
    EXPECT_TRUE(shows(16, 369, "5　迷宮グラフィック表示　　　　　6  モンスターグラフィック表示", 13));
    EXPECT_TRUE(shows(16, 402, "7　ＭＡＰの記録保存", 13));
    EXPECT_TRUE(shows(280, 402, "8  ＢＧＭファイルの変更", 13));
  });
  // The return button's corner counts as inside it, so this one click leaves the menu.
  click(560, 296);  // the return button's corner
  settings_menu(g);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(all_taken());
}

TEST_F(SettingsTest, WithMusicOffOneTheMusicEntryIsMissing) {
  g.game_state[gs::music_off] = 1;
  look_before_next([&] {
    EXPECT_EQ(palette_at(294, 395), 0) << "no button";
    EXPECT_EQ(palette_at(300, 410), 0);
    EXPECT_FALSE(shows(280, 402, "8  ＢＧＭファイルの変更", 13));
    EXPECT_TRUE(shows(16, 402, "7　ＭＡＰの記録保存", 13));
  });
  // With entry 8 gone, its key and its click are ignored, and "9" is too.
  key('8');
  click(400, 410);
  key('9');
  key(key::enter);  // leaves like "0"
  settings_menu(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(music_log().size(), 0u);
}

// The entries answered by YES or NO, each by keys and by clicks.
struct YesNoEntry {
  // This is the menu entry number and its key digit.
  int entry;
  const char* question;
  // This is the value that YES stores. NO stores 1 minus it.
  float yes_value;
  // The cell is returned by reference, so the test can both seed it and read it back.
  float& (*cell)(Game&);
};
// The "off" cells store 0 for YES, and the other cells store 1.
const YesNoEntry yes_no_entries[] = {
    {2, "アイテムを捨てるときに確認をしますか ?", 0, [](Game& g) -> float& { return g.game_state[gs::discard_confirm_off]; }},
    {3, "呪文や罠の選択を文字入力しますか ?", 1, [](Game& g) -> float& { return g.option_digits(); }},
    {4, "商店での表示を簡略化しますか ?", 1, [](Game& g) -> float& { return g.simple_shop_display; }},
    {6, "戦闘時にモンスターグラフィックを表示しますか ?", 0, [](Game& g) -> float& { return g.game_state[gs::pictures_off]; }},
    {7, "踏破した部分のＭＡＰデ－タを保存しますか ?", 0, [](Game& g) -> float& { return g.game_state[gs::explored_save_off]; }},
};

TEST_F(SettingsTest, YesNoEntriesStoreTheirValuesByKeyAndByClick) {
  for (const YesNoEntry& e : yes_no_entries) {
    for (const bool yes : {true, false}) {
      for (const bool by_click : {false, true}) {
        // The cell is seeded with 7, a value neither answer stores, so the result can only come
        // from the menu.
        e.cell(g) = 7;
        if (by_click) {
          const PixelRect b = settings_entry_box(e.entry);
          // The click goes to the centre of the entry box. YES is at (300,380) and NO at
          // (340,380), and (600,420) lies inside the return button.
          click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
          yes ? click(300, 380) : click(340, 380);
          click(600, 420);
        } else {
          key('0' + e.entry);
          key(yes ? 'y' : 'n');
          key('0');
        }
        settings_menu(g);
        EXPECT_TRUE(all_taken());
        EXPECT_EQ(e.cell(g), yes ? e.yes_value : 1 - e.yes_value) << e.entry << yes << by_click;
      }
    }
  }
}

TEST_F(SettingsTest, CurrentValueTextsFollowTheTableNotTheValue) {
  struct Case {
    int entry;
    float value;
    bool shows_yes;
  } cases[] = {{2, 0, true}, {2, 1, false}, {2, 2, false}, {3, 1, true}, {3, 0, false}, {3, 2, false},
               {4, 1, true}, {4, 0, false}, {4, 11, false}, {6, 0, true}, {6, 1, false}, {7, 0, true},
               {7, 1, false}};
  // Each case looks up its entry in the table by number.
  for (const Case& c : cases) {
    const YesNoEntry& e = *std::find_if(std::begin(yes_no_entries), std::end(yes_no_entries),
                                        [&](const YesNoEntry& y) { return y.entry == c.entry; });
    e.cell(g) = c.value;
    rt.print_at(0, 20, "rows 19 to 23 are cleared");
    bool looked = false;
    key('0' + c.entry);
    look_before_next([&] {
      looked = true;
      EXPECT_TRUE(shows(184, 300, e.question, 15)) << c.entry;
      // YES is shown only when the cell equals yes_value exactly. Any other value, such as 2 or
      // 11, is shown as NO.
      EXPECT_TRUE(shows(264, 327, c.shows_yes ? "(現在はＹＥＳ)" : "(現在はＮＯ)", 13)) << c.entry << " " << c.value;
      EXPECT_EQ(palette_at(220, 360), 15) << "the YES/NO prompt";
      EXPECT_EQ(palette_at(100, 303), 0) << "the menu's labels are gone";
      EXPECT_TRUE(row_blank(20));
    });
    key('y');
    key('0');
    settings_menu(g);
    EXPECT_TRUE(looked);
  }
}

TEST_F(SettingsTest, ScreenModeByKeyOrClickWithNoWayBack) {
  struct Case {
    float before;
    const char* current;
  } cases[] = {{0, "(現在は重ね合わせ)"}, {1, "(現在はパーティ優先)"}, {2, "(現在は迷宮優先)"}, {3, "(現在は迷宮優先)"}};
  for (const Case& c : cases) {
    // Mode 3 has no text of its own and is shown like mode 2.
    g.game_state[gs::screen_mode] = c.before;
    key('5');
    look_before_next([&] {
      EXPECT_EQ(at(20, 18, "画面表示モードはどれにしますか ?"), "画面表示モードはどれにしますか ?");
      EXPECT_EQ(colour(20, 18), 7);
      EXPECT_EQ(at(56, 18, c.current), c.current);
      EXPECT_EQ(colour(56, 18), 6);
      for (const PixelRect& b : {PixelRect{200, 361, 488, 383}, PixelRect{200, 385, 488, 407}, PixelRect{200, 409, 488, 431}}) {
        EXPECT_EQ(palette_at(b.x1, b.y1), 15);
        EXPECT_EQ(palette_at(b.x2 - 1, b.y2 - 1), 1);
      }
      EXPECT_TRUE(shows(184, 363, "1   重ね合わせ表示", 13));
      EXPECT_TRUE(shows(184, 387, "2   パーティの状態を優先して表示", 13));
      EXPECT_TRUE(shows(184, 411, "3   迷宮のグラフィックを優先して表示", 13));
    });
    // The mode prompt has no return, so "0", "4", Enter and the click at x 199 are all ignored.
    key('0');          // no way back
    key('4');          // no mode 3
    key(key::enter);
    click(199, 400);   // beside the buttons
    click(300, 408);   // the pixel row between buttons 2 and 3: party first
    key('0');
    settings_menu(g);
    EXPECT_TRUE(all_taken());
    EXPECT_EQ(g.game_state[gs::screen_mode], 1);
  }
  for (const int k : {'1', '2', '3'}) {
    // Each key from "1" to "3" stores its digit minus 1.
    keys(std::string("5") + static_cast<char>(k) + "0");
    settings_menu(g);
    EXPECT_EQ(g.game_state[gs::screen_mode], k - '1');
  }
  key('5');
  // Row 383 is the first button's bottom outline, so the click gives mode 0.
  click(300, 383);
  key('0');
  settings_menu(g);
  EXPECT_EQ(g.game_state[gs::screen_mode], 0);
}

TEST_F(SettingsTest, MessageTimeDialogAndBackToTheMenu) {
  g.game_state[gs::message_wait] = 777;
  g.party_table[pt::saved_message_wait] = 777;
  key('1');
  look_before_next([&] {
    EXPECT_EQ(at(12, 8, "メッセージ表示時間はいくらにしますか ?"), "メッセージ表示時間はいくらにしますか ?");
    // A wait of 777 is shown as 7.
    EXPECT_EQ(at(56, 8, "(現在  7 )"), "(現在  7 )");
    EXPECT_EQ(palette_at(16, 222), 15);
  });
  // Digit "5" stores a wait of 2500 and brings back the menu.
  key('5');
  look_before_next([&] { EXPECT_TRUE(shows(232, 270, "どれを変更しますか ?", 15)); });
  key('0');
  settings_menu(g);
  EXPECT_EQ(g.game_state[gs::message_wait], 2500);
  // saved_message_wait keeps 777, because the menu changes only the current wait.
  EXPECT_EQ(g.party_table[pt::saved_message_wait], 777) << "only the next save copies it";
}

TEST_F(SettingsTest, MessageTimeClicksThroughTheMenu) {
  for (const MessageTimeClick& c : message_time_clicks) {
    g.game_state[gs::message_wait] = 2000;
    key('1');
    click(c.x, c.y);
    // When the click chose a wait, this "x" leaves the menu and the rest stays untaken. When the
    // click chose nothing (wait < 0), the dialog ignores "x", "1" picks 100 and the second "x"
    // leaves.
    key('x');  // taken by the menu (leaves it) after a choice, ignored by the dialog otherwise
    key('1');  // 100 in the dialog
    key('x');
    settings_menu(g);
    EXPECT_EQ(g.game_state[gs::message_wait], c.wait < 0 ? 100 : c.wait) << c.x << "," << c.y;
    EXPECT_EQ(all_taken(), c.wait < 0) << c.x << "," << c.y;
    // Leftover events are dropped, so the next case starts with an empty queue.
    drop_untaken();
  }
}

TEST_F(SettingsTest, MusicEntryLeavesThePartyListAboveTheMenu) {
  touch_file("RPGBGM/1-CITY.MID");
  // The pub's text is put on row 0 before the menu's first wait.
  look_before_next([&] { rt.print_at(0, 0, "the pub's screen"); });
  key('8');
  key('0');  // leaves the music chooser
  look_before_next([&] {
    // After the chooser returns, the menu draws the party list (ALICE) over the caller's row.
    EXPECT_NE(text(0, 0, 20).find("ALICE"), std::string::npos);
    EXPECT_EQ(text(0, 0, 6).find("the"), std::string::npos) << "the party list drawn over the caller's rows";
    EXPECT_TRUE(shows(232, 270, "どれを変更しますか ?", 15));
  });
  key('0');
  settings_menu(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(prefix(), "C:\\RPGBGM\\1");
}

// The options as the save keeps them: packed into option_digits for the
// file and back to the typed-names digit in memory; the explored-map option
// is never saved; a new message time reaches the file only by the next save.
TEST_F(SettingsTest, SavedOptionsComeBackAtTheNextStart) {
  // A one-character roster is loaded, so the save has a party to write.
  static_cast<GameTables&>(g) = town_roster_state({{"ALICE", 0, 1, 1}});
  fill_rules(g);
  g.party_table[pt::saved_message_wait] = 2000;
  keys("3y"    // typed names YES
       "4y"    // short shop list YES
       "2n"    // discard confirmation NO
       "53"    // labyrinth first
       "6n"    // no monster pictures
       "7n"    // no explored maps
       "15"    // message time 25
       "0");
  settings_menu(g);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.party_table[pt::saved_message_wait], 2000);

  // The random state is kept so the second save can be replayed byte for byte.
  const Rng before = g.rng;
  save_game(g);
  const std::filesystem::path file = dir.path() / "KAL95-U.DAT";
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string saved = bytes();
  // After saving, memory again holds only the typed-names digit, while the file keeps all the
  // options packed together.
  EXPECT_EQ(g.option_digits(), 1);

  GameTables t;
  ASSERT_TRUE(save::read_save_bytes(saved, t).ok());
  EXPECT_EQ(t.option_digits(), 12111);
  // The file holds 2500, the wait set in the menu, even though memory's saved copy stayed at 2000
  // until the save.
  EXPECT_EQ(t.party_table[pt::saved_message_wait], 2500);
  float simple = 0;
  Rng rng;
  // restore_settings unpacks the options into their cells and into simple.
  restore_settings(t, rng, simple);
  EXPECT_EQ(t.option_digits(), 1);
  EXPECT_EQ(simple, 1);
  EXPECT_EQ(t.game_state[gs::discard_confirm_off], 1);
  EXPECT_EQ(t.game_state[gs::screen_mode], 2);
  EXPECT_EQ(t.game_state[gs::pictures_off], 1);
  EXPECT_EQ(t.game_state[gs::message_wait], 2500);
  // The explored-map option comes back as 0 even though "7n" stored 1, because it is never saved.
  EXPECT_EQ(t.game_state[gs::explored_save_off], 0);

  // The same save with the explored maps kept is the same file.
  g.game_state[gs::explored_save_off] = 0;
  g.rng = before;
  // The second save has explored maps kept and the same random state.
  save_game(g);
  EXPECT_EQ(bytes(), saved);
}

}  // namespace
}  // namespace kal::testing
