// The chest's entry (the fight tune closed, the mad member's fight, the
// gold-only chest, the trap roll and its draws, the tune), the chest screen
// and its menu (buttons, labels, entry 3 in red, keys and clicks), and the
// chest picture, large and small, or none when the file is missing.
#include <functional>
#include <string>
#include <vector>

#include "chest_test_support.hpp"

namespace kal::testing {
namespace {

using ChestScreenTest = ChestFixture;

TEST_F(ChestScreenTest, EntryDrawsAndPaths) {
  struct Case {
    const char* what;
    float reward_class;
    float mad;
    std::vector<float> draws;
    int trap;  // -1: no chest screen
    long used;
    bool gold;  // the gold message and 13 gold each
  };
  const Case cases[] = {
      {"a fight against a member gone mad: no draw, nothing shown", 2, 3, {}, -1, 0, false},
      {"reward class 1, RND 0.5: gold only, no trap roll", 1, 0, {0.5f, 0.5f}, -1, 2, true},
      {"reward class 1, RND 0.29: a chest", 1, 0, {0.29f, 0.0f}, 0, 2, false},
      {"class 2 draws the class test too; 0.30 gives 5, drawn again; 0.95 gives 15", 2, 0, {0.5f, 0.3f, 0.95f}, 15, 3,
       false},
      {"9 and 12 drawn again; 7 stays", 3, 0, {0.99f, 0.5f, 0.7f, 0.4f}, 7, 4, false},
  };
  for (const Case& c : cases) {
    fresh();
    for (int s = 0; s < 3; ++s) g.character_wide(s, wide::char_gold) = 0;
    f.reward_class = c.reward_class;
    g.game_state[gs::mad_member] = c.mad;
    f.chest_trap = -1;
    if (c.trap >= 0) key('0');  // leave the chest
    const std::size_t before = commands().size();
    script(c.draws);
    treasure_chest(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(draws(), c.used) << c.what;
    if (c.trap >= 0) {
      EXPECT_EQ(f.chest_trap, c.trap) << c.what;
    }
    std::vector<std::string> shown = messages(29, 3);
    EXPECT_EQ(shown.size(), c.trap >= 0 || c.gold ? 1u : 0u) << c.what;
    if (c.trap >= 0) {
      EXPECT_EQ(shown.at(0), "宝箱が見つかりました") << c.what;
      EXPECT_EQ(pauses.at(0).view.colour(29, 3), 6) << c.what;
    }
    if (c.gold) {
      EXPECT_EQ(line_from(pauses.at(0).view, 28, 9), "パーティーのメンバーは") << c.what;
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g.character_wide(s, wide::char_gold), c.gold ? 13 : 0) << c.what;
    // The fight tune closed at the entry and the alias again on leaving;
    // music is off: no chest tune.
    const std::vector<std::string> all = commands();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              (std::vector<std::string>{"CLOSE MIDI1", "CLOSE MIDI1"}))
        << c.what;
  }
}

TEST_F(ChestScreenTest, TheChestTune) {
  g.music_path_prefix() = "M";
  struct Case {
    float format, music_off;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {0, 0, {"CLOSE MIDI1", "OPEN SEQUENCER!M-BOX.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}},
      {1, 0, {"CLOSE WAVE1", "OPEN M-BOX.WAV ALIAS WAVE1", "PLAY WAVE1", "CLOSE WAVE1"}},
      {0, 1, {"CLOSE MIDI1", "CLOSE MIDI1"}},
      {1, 2, {"CLOSE WAVE1", "CLOSE WAVE1"}},
  };
  for (const Case& c : cases) {
    g.game_state[gs::music_format] = c.format;
    g.game_state[gs::music_off] = c.music_off;
    key('0');
    const std::size_t before = commands().size();
    script({0.5f, 0.95f});
    treasure_chest(g, f);
    const std::vector<std::string> all = commands();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.sent)
        << c.format << " " << c.music_off;
  }
}

TEST_F(ChestScreenTest, TheAnnouncementClearsTheAreaAndTheIdentificationFlags) {
  rt.colour(3);
  for (int row = 0; row <= 23; ++row) rt.print_at(0, row, std::string(80, 'x'));
  rt.fill_box(0, 0, 639, 431, 15, 15);
  for (int p = 1; p <= 6; ++p) g.game_state[gs::identify_tried(p)] = 1;
  key('0');
  script({0.5f, 0.95f});
  treasure_chest(g, f);
  const ScreenView& v = pauses.at(0).view;
  EXPECT_EQ(v.at(0, 3, 80), "xxxx" + std::string(25, ' ') + "宝箱が見つかりました" + std::string(30, ' ') + "x");
  for (int row : {0, 16}) EXPECT_EQ(v.at(0, row, 80), "xxxx" + std::string(75, ' ') + "x") << row;
  EXPECT_EQ(v.at(0, 17, 4), "xxxx");
  for (auto [x, y] : {std::pair{50, 14}, {600, 93}}) EXPECT_EQ(v.pixel(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{49, 14}, {601, 93}, {50, 13}, {600, 94}}) EXPECT_EQ(v.pixel(x, y), 15) << x << "," << y;
  // The cells of the three members only.
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(g.game_state[gs::identify_tried(p)], p <= 3 ? 0 : 1) << p;
}

TEST_F(ChestScreenTest, TheMenu) {
  const char* labels[7] = {"0  その場に放置する", "1  強引に開ける",     "2  罠を解除する",     "3  罠の判別を試みる",
                           "4  判別の呪文を唱える", "5  解除の呪文を唱える", "6  アイテムを使う"};
  const int at[7][2] = {{29, 6}, {53, 6}, {29, 9}, {53, 9}, {29, 12}, {53, 12}, {29, 15}};
  const int boxes[7][2] = {{248, 97}, {440, 97}, {248, 151}, {440, 151}, {248, 205}, {440, 205}, {248, 259}};
  rt.fill_box(0, 0, 639, 431, 15, 15);
  key('0');
  chest_menu(g, f);
  {
    const ScreenView& v = view(0);
    EXPECT_EQ(v.at(37, 3, 20), "宝箱をどうしますか ?");
    EXPECT_EQ(v.colour(37, 3), 7);
    for (int e = 0; e < 7; ++e) {
      const std::string label = labels[e];
      EXPECT_EQ(v.at(at[e][0], at[e][1], static_cast<int>(sjis_from_utf8(label).size())), label) << e;
      EXPECT_EQ(v.colour(at[e][0], at[e][1]), 6) << e;
      const int x = boxes[e][0], y = boxes[e][1];
      EXPECT_EQ(v.pixel(x, y), 15) << e;
      EXPECT_EQ(v.pixel(x + 160, y + 40), 15) << e;
      EXPECT_EQ(v.pixel(x + 1, y + 1), 1) << e;
      EXPECT_EQ(v.pixel(x + 159, y + 39), 1) << e;
    }
    // Between the buttons and over the cleared area: black.
    EXPECT_EQ(v.pixel(420, 117), 0);
    EXPECT_EQ(v.pixel(191, 40), 0);
    EXPECT_EQ(v.pixel(639, 316), 0);
    EXPECT_EQ(v.pixel(190, 40), 15);
  }
  // Every member has tried: entry 3 in red without a box, still taken, and
  // the identification goes back to the menu at once.
  fresh();
  for (int p = 1; p <= 3; ++p) g.game_state[gs::identify_tried(p)] = 1;
  key('3');
  script({});
  EXPECT_EQ(chest_menu(g, f), 3);
  EXPECT_EQ(f.chest_choice, 3);
  // The menu leaves yellow in force, after the red entry too.
  rt.print_at(0, 23, "x");
  EXPECT_EQ(text_colour(0, 23), 6);
  const ScreenView& v = view(0);
  EXPECT_EQ(v.pixel(440, 151), 0);
  EXPECT_EQ(v.pixel(441, 152), 0);
  EXPECT_EQ(v.colour(53, 9), 2);
  EXPECT_EQ(v.colour(53, 6), 6);
  EXPECT_EQ(v.colour(29, 12), 6);
  EXPECT_EQ(v.pixel(248, 205), 15);
  EXPECT_EQ(identify_by_skill(g, f), ChestNext::menu);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(draws(), 0);
  // One member left to try: the box is back.
  g.game_state[gs::identify_tried(2)] = 0;
  fresh();
  key('0');
  chest_menu(g, f);
  EXPECT_EQ(view(0).pixel(440, 151), 15);
  EXPECT_EQ(view(0).colour(53, 9), 6);
}

TEST_F(ChestScreenTest, MenuKeysAndClicks) {
  struct Case {
    const char* what;
    std::function<void(ChestScreenTest&)> input;
    int choice;
  };
  auto keys_of = [](std::string ks) { return [ks](ChestScreenTest& t) { t.keys(ks); }; };
  auto at = [](int x, int y) { return [x, y](ChestScreenTest& t) { t.click(x, y); }; };
  const Case cases[] = {
      {"key 0 leaves", keys_of("0"), 0},
      {"keys 7, 8, 9, letters and signs do nothing; 1 forces", keys_of("789aZ+ 1"), 1},
      {"key 2", keys_of("2"), 2},
      {"key 3", keys_of("3"), 3},
      {"key 4", keys_of("4"), 4},
      {"key 5", keys_of("5"), 5},
      {"key 6", keys_of("6"), 6},
      {"leave: the button's corner", at(248, 97), 0},
      {"leave: the far corner", at(408, 137), 0},
      {"the strip between the columns does nothing; force", [](ChestScreenTest& t) {
         t.click(409, 120);
         t.click(439, 120);
         t.click(440, 97);
       }, 1},
      {"force: the far corner", at(600, 137), 1},
      {"between the rows nothing; disarm", [](ChestScreenTest& t) {
         t.click(300, 138);
         t.click(300, 150);
         t.click(300, 151);
       }, 2},
      {"disarm: the bottom line", at(300, 191), 2},
      {"identify by skill", at(520, 170), 3},
      {"the identification spell", at(300, 205), 4},
      {"the disarm spell", at(600, 245), 5},
      {"an item: the top line", at(300, 259), 6},
      {"below, outside and beside the last row nothing; an item by its bottom line", [](ChestScreenTest& t) {
         t.click(300, 300);
         t.click(500, 280);
         t.click(247, 120);
         t.click(601, 120);
         t.click(300, 96);
         t.click(300, 299);
       }, 6},
  };
  for (const Case& c : cases) {
    f.chest_choice = 0;
    c.input(*this);
    const int choice = chest_menu(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(choice, c.choice) << c.what;
    EXPECT_EQ(f.chest_choice, c.choice) << c.what;
  }
  // An entry taken takes the menu down: rows 2..15 from column 4 and the
  // buttons' area.
  EXPECT_EQ(text(4, 2, 75), std::string(75, ' '));
  EXPECT_EQ(text(4, 15, 75), std::string(75, ' '));
  EXPECT_EQ(text(37, 3, 20), std::string(20, ' '));
  EXPECT_FALSE(any_colour(195, 97, 600, 316, 15));
}

TEST_F(ChestScreenTest, TheChestPictures) {
  constexpr int picture = 12;
  chest_picture(picture);
  g.game_state[gs::pictures_off] = 0;
  luck(1) = 200;
  // Disarm with member 1 twice, naming a wrong trap: by key, then by a click
  // between the boxes; luck keeps the trap from going off both times.
  keys("21");
  key('2');
  keys("21");
  click(360, 120);
  key('0');
  script({0.5f, 0.0f, 0.5f, 0.5f});
  treasure_chest(g, f);
  EXPECT_EQ(draws(), 4);
  ASSERT_EQ(pauses.size(), 3u);
  {
    // The large picture at the announcement.
    const ScreenView& v = pauses[0].view;
    for (auto [x, y] : {std::pair{195, 80}, {444, 259}, {195, 259}, {444, 80}}) EXPECT_EQ(v.pixel(x, y), picture);
    for (auto [x, y] : {std::pair{194, 80}, {195, 79}, {445, 259}, {444, 260}}) EXPECT_NE(v.pixel(x, y), picture);
  }
  {
    // The small one with the menu; the large one erased.
    const ScreenView& v = view(0);
    for (auto [x, y] : {std::pair{40, 100}, {189, 207}}) EXPECT_EQ(v.pixel(x, y), picture);
    for (auto [x, y] : {std::pair{39, 100}, {40, 99}, {190, 207}, {189, 208}, {300, 200}})
      EXPECT_NE(v.pixel(x, y), picture);
  }
  // Gone after a key of the trap list; kept after a click between its boxes.
  EXPECT_FALSE(pauses[1].view.pixel(100, 150) == picture);
  EXPECT_EQ(line_from(pauses[1].view, 26, 9), "罠は解除できなかった");
  EXPECT_EQ(pauses[2].view.pixel(100, 150), picture);
  EXPECT_EQ(pauses[2].view.pixel(40, 100), picture);
}

TEST_F(ChestScreenTest, NoPictureWhenTheFileIsMissingOrThePicturesAreOff) {
  for (float off : {0.0f, 1.0f}) {
    g.game_state[gs::pictures_off] = off;
    if (off == 1) chest_picture(12);
    fresh();
    key('0');
    script({0.5f, 0.95f});
    treasure_chest(g, f);
    ASSERT_EQ(pauses.size(), 1u) << off;
    EXPECT_FALSE(any_colour(0, 0, 639, 431, 12)) << off;
    EXPECT_EQ(pauses[0].view.pixel(300, 200), 0) << off;
    EXPECT_EQ(view(0).pixel(100, 150), 0) << off;
    EXPECT_EQ(view(0).pixel(248, 97), 15) << off;  // the menu came all the same
  }
}

// A whole chest: floor 12, L 7, reward class 2, three able in a party of
// four; forced by member 1. Draws: the class test, the trap (16: none), the
// first item's chance, its bonus rolls (+10, +500), its rarity roll, W = 7
// with the roll of its rare-item rule, the second item's chance (0.9: none),
// the gold. Waits for the loot of the opened chest to be handed out.
TEST_F(ChestScreenTest, AScriptedChest) {
  party({5, 5, 5, 5});
  status(2) = 101;
  give_item(g, 0, 1, 5, identified);
  keys("11");
  script({0.5f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f});
  treasure_chest(g, f);
  EXPECT_EQ(draws(), 10);
  EXPECT_TRUE(backend.done());
  ASSERT_EQ(pauses.size(), 4u);  // the chest found, no trap, the item, the gold
  EXPECT_EQ(line_from(pauses[1].view, 28, 6), "宝箱に罠は無かった");
  EXPECT_EQ(line_from(pauses[2].view, 28, 9), "M0は");
  EXPECT_EQ(line_from(pauses[2].view, 26, 11), "LANCE ? を手にいれた");
  EXPECT_EQ(line_from(pauses[3].view, 26, 11), "それぞれ  13  の金を手にいれた");
  EXPECT_EQ(g.field(0, fld::item_slot(2)), 7);
  EXPECT_EQ(g.field(0, fld::item_flags(2)), 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g.character_wide(s, wide::char_gold), 13) << s;
}

}  // namespace
}  // namespace kal::testing
