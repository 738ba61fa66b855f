// The temple: who is listed, the fees and the revival roll; the menu with its
// frame, buttons and tune; a cure paid by a member who has the gold;
// uncursing with a party of one; the whereabouts rows.
#include <string>
#include <vector>

#include "rules/item_price.hpp"
#include "rules/temple_rules.hpp"
#include "shop_test_support.hpp"
#include "town/temple/temple.hpp"

namespace kal::testing {
namespace {

// Each case gives a status, a level and the exact fee. At level 30, status 11 costs nothing, and
// 25000 costs twice what 20000 does (15000 against 7500). At level 60000 the same pair gives 3e7
// against 1.5e7, so the ratio holds.
TEST(TempleFee, ByStatusAndLevel) {
  struct Case {
    double status, level, fee;
  } cases[] = {
      {1001, 30, 1},         {1101, 30, 3001},       {11000, 30, 6001},       {10000, 30, 6000},
      {11, 30, 0},           {100, 30, 3000},        {20000, 30, 7500},       {25000, 30, 15000},
      {10000, 60000, 1e7},   {20000, 60000, 1.5e7},  {25000, 60000, 3e7},     {1101, 1e6, 1e7},
      {25000, 1e7, 5e9},     {15000, 10, 2000},      {21000, 10, 2001},
  };
  for (const Case& c : cases) EXPECT_EQ(temple_fee(c.status, c.level), c.fee) << c.status << " " << c.level;
}

// At health 10 the dead need r below 70, while a soul is lost only when r is above 70. At health
// 7, an r of 64 fails the dead but revives the soul. At health 25 even a draw of 0.99999 revives.
TEST(TempleOutcome, CuresWithoutADrawAndRevivalsAgainstHealth) {
  struct Case {
    const char* what;
    double status, health;
    std::vector<float> draws;
    float after;
  } cases[] = {
      {"stoned: cured, no draw", 11000, 3, {}, 1},
      {"asleep", 11, 3, {}, 1},
      {"dead, health 10: r 69 < 70", 20000, 10, {0.69f}, 1},
      {"dead, health 10: r 70 is not below 70", 20000, 10, {0.7f}, 25000},
      {"soul, health 10: r 70 is not above 70", 25000, 10, {0.7f}, 1},
      {"soul, health 10: r 71 is lost", 25000, 10, {0.71f}, 30000},
      {"health 25: always revived", 20000, 25, {0.99999f}, 1},
      {"health 7, k 5368709: r rounds to 64, the dead fail", 20000, 7, {5368709.0f / 8388608.0f}, 25000},
      {"health 7, k 5368709: the soul is revived", 25000, 7, {5368709.0f / 8388608.0f}, 1},
      {"21000 is revived like a soul", 21000, 7, {0.99f}, 30000},
  };
  // Each case uses a fresh generator fed only that case's draws.
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    EXPECT_EQ(temple_outcome(rng, c.status, c.health), c.after) << c.what;
    // The count of draws must match, so a cure takes no draw and a revival takes exactly one.
    EXPECT_EQ(rng.draws(), c.draws.size()) << c.what;
  }
}

// The buttons span x 260–372 and stand 54 pixels apart: y 188–226 for 1, 242–280 for 2, 296–334
// for 3 and 350–388 for 0, edges included. Gaps such as y 227 answer -1.
TEST(TempleMenuClick, ButtonsWithTheirEdges) {
  struct Case {
    int x, y, choice;
  } cases[] = {
      {260, 188, 1}, {372, 226, 1}, {259, 200, -1}, {373, 200, -1}, {300, 227, -1}, {300, 242, 2},
      {300, 280, 2}, {300, 296, 3}, {300, 334, 3},  {300, 350, 0},  {300, 388, 0},  {300, 389, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(temple_menu_click(c.x, c.y), c.choice) << c.x << "," << c.y;
}

// Fills status names 1 to 8 and class 0's name, which the listing and whereabouts rows print.
struct TempleTest : ::testing::Test, ShopFixture {
  TempleTest() {
    const char* words[] = {"", "正常", "睡眠", "麻痺", "毒", "石化", "死亡", "霊魂", "消失"};
    for (int i = 1; i <= 8; ++i) g.status_names[i] = sjis_from_utf8(words[i]);
    g.class_names[0] = "FIGHTER";
  }
  // Cuts the party the same way as the shop tests: size 1, with member slots 2 to 6 cleared.
  void party_of_one() {
    g.party_table[pt::party_size] = 1;
    for (int p = 2; p <= 6; ++p) g.party_table[pt::party_members(p)] = 0;
  }
};

// The tune command expected each time the temple menu is drawn.
const std::string temple_open = "OPEN SEQUENCER!C:\\RPGBGM\\1-GOD.MID ALIAS MIDI1";

TEST_F(TempleTest, TheMenuOnItsMaroonFrameAndTheTuneAtEveryDrawing) {
  g.game_state[gs::music_off] = 0;
  look_before_next([&] {
    // The frame is maroon, and button 1's outline corner at (260,188) matches its click edge.
    EXPECT_EQ(px(5, 5), Rgb{0x800000});
    EXPECT_EQ(px(30, 30), Rgb{0});
    EXPECT_EQ(px(260, 188), kPalette[15]);
    EXPECT_EQ(px(261, 189), kPalette[1]);
    EXPECT_EQ(text(34, 2, 9), "FACILITY4");
    EXPECT_EQ(text(29, 7, 20), "目的はどちらですか ?");
    EXPECT_EQ(colour(29, 7), 7);
    EXPECT_EQ(text(31, 11, 13), "1   蘇生･回復");
    EXPECT_EQ(colour(31, 20), 6);
  });
  key('1');  // nobody to help: straight back to the menu
  key('7');
  // x 250 lies left of the buttons' x 260 edge.
  click(250, 200);
  key('0');
  EXPECT_EQ(temple_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  // There are two OPEN and PLAY pairs: one for the menu drawn at entry, and one for the menu drawn
  // again after '1' came back.
  EXPECT_EQ(music_log(), (std::vector<std::string>{temple_open, "PLAY MIDI1", temple_open, "PLAY MIDI1",
                                                   "CLOSE MIDI1"}));
}

TEST_F(TempleTest, ACureIsPaidByAMemberWhoHasTheGold) {
  g.game_state[gs::message_wait] = 10000;  // the result waits for a key
  // DAN has status 1101 at level 30, so his fee is 3001, as in the fee table. His HP of 4 is
  // checked to survive the cure.
  character(3, "DAN", good, 1101);
  character(4, "EVE", good, 20000, 7);  // left in the labyrinth: not listed
  character(5, "FAY", good, 25000);
  character(6, "GUS", good, 11);
  g.character_wide(3, wide::char_level) = 30;
  g.character_wide(3, wide::char_hp) = 4;
  gold(0, 100);
  gold(1, 3001);
  key('1');
  look_before_next([&] {
    // Members are listed in roster order, one per row from row 5, with EVE skipped. GUS's status
    // 11 prints no word.
    EXPECT_EQ(text(9, 5, 8), " 1   DAN");
    EXPECT_EQ(text(45, 5, 10), "Level  30 ");
    EXPECT_EQ(text(59, 5, 6), "毒麻痺");
    EXPECT_EQ(text(9, 6, 8), " 2   FAY");
    EXPECT_EQ(text(59, 6, 4), "霊魂");
    EXPECT_EQ(text(9, 7, 8), " 3   GUS");
    EXPECT_EQ(text(59, 7, 4), "    ");
    EXPECT_EQ(text(20, 3, 18), "だれを助けますか ?");
    EXPECT_EQ(text(46, 3, 8), "0   戻る");
  });
  click(100, 100);  // row 1: y 90..107
  look_before_next([&] {
    EXPECT_EQ(text(23, 1, 3), "DAN");
    // The 3001 fee is shown, and the members who can pay are listed from row 8 with their gold.
    EXPECT_EQ(text(19, 2, 32), "回復のための祈祷料は  3001  です");
    EXPECT_EQ(text(8, 8, 9), " 1   ANNA");
    EXPECT_EQ(text(53, 8, 13), "          100");
    EXPECT_EQ(text(60, 6, 6), "所持金");
  });
  key('1');           // ANNA has too little: nothing happens
  click(150, 175);    // BERT's row (j = 2: y 175..202)
  look_before_next([&] {
    // The result appears in colour 5 and waits for the ' ' because of the message wait.
    EXPECT_EQ(text(23, 8, 14), "DAN は回復した");
    EXPECT_EQ(colour(23, 8), 5);
  });
  key(' ');
  // DAN is no longer listed, so FAY moves up to row 1.
  look_before_next([&] { EXPECT_EQ(text(9, 5, 8), " 1   FAY") << "the list drawn again"; });
  key('0');
  key('0');
  EXPECT_EQ(temple_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.field(3, fld::status_code), 1);
  EXPECT_EQ(g.character_wide(3, wide::char_hp), 4) << "a cure keeps the HP";
  EXPECT_EQ(gold(0), 100);
  // BERT paid exactly his 3001, and ANNA keeps her 100.
  EXPECT_EQ(gold(1), 0);
}

TEST_F(TempleTest, UncursingWithAPartyOfOneGoesStraightToTheList) {
  party_of_one();
  gold(0, 120);
  item(0, 1, 2, 0);                // unidentified: the real price counts
  item(0, 2, 0, 100);              // a broken item
  item(0, 3, 1, 100);              // fee 15
  // The expected fee is taken from the same price rules: half of item 2's base price.
  const float fee_of_2 = static_cast<float>(item_half_price(item_base_price(2)));
  key('2');
  // With one member the uncurse list opens at once for ANNA, with the fee column heading in colour
  // 7.
  look_before_next([&] {
    EXPECT_EQ(text(68, 3, 6), "祈祷料");
    EXPECT_EQ(colour(68, 3), 7);
    EXPECT_EQ(text(10, 1, 34), "ANNA  どのアイテムを解呪しますか ?");
  });
  key('2');  // the broken item, free
  // '9' is beyond the list and is ignored.
  key('9');
  // x 161 is one pixel left of the rows' x 162 edge, so this click misses row 1.
  click(161, 90);
  // '1' picks item 2, whose fee the gold must lose. The two '0' keys then leave the list and the
  // temple.
  key('1');
  key('0');
  key('0');
  EXPECT_EQ(temple_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  // Item 1 began in slot 3 and now sits in slot 1.
  EXPECT_EQ(item(0, 1), 1);
  EXPECT_EQ(item(0, 2), 0);
  EXPECT_EQ(flags(0, 2), attribute_value(flags(0, 2)));
  // Only item 2's fee is taken from the 120.
  EXPECT_EQ(gold(0), 120 - fee_of_2);
}

// Each roster slot gets its own row, with slot s on row s + 1, and an empty slot leaves a blank
// row.
TEST_F(TempleTest, WhereaboutsRowsFollowTheRosterSlots) {
  character(3, "DAN", good, 1101, 7);
  // DAN, left below ground, gets a location on row 4 in place of the town text shown for ANNA.
  g.field(3, fld::character_left_position) = 21304;
  character(4, "EVE", good, 1001);
  character(5, "FAY", good, 15000);
  character(7, "GUS", good, 30000);
  // A level of 99999999 still fits the nine-character level field.
  g.character_wide(5, wide::char_level) = 99999999;
  key('3');
  look_before_next([&] {
    EXPECT_EQ(text(1, 1, 4), "ANNA");
    EXPECT_EQ(text(18, 1, 7), "FIGHTER");
    EXPECT_EQ(text(28, 1, 9), "        1");
    EXPECT_EQ(text(41, 1, 4), "正常");
    EXPECT_EQ(text(51, 1, 8), "街にいる");
    EXPECT_EQ(text(41, 4, 4), "麻痺");
    EXPECT_EQ(text(51, 4, 23), "地下 7 階  北 4  東 13 ");
    EXPECT_EQ(text(41, 5, 2), "毒");
    EXPECT_EQ(text(41, 6, 4), "石化");
    EXPECT_EQ(text(28, 6, 9), " 99999999");
    EXPECT_EQ(text(0, 7, 80), std::string(80, ' ')) << "slot 6 is free";
    EXPECT_EQ(text(41, 8, 4), "消失");
    EXPECT_EQ(text(32, 23, 17), "Click Left Button");
    // The prompt at the foot of the screen is drawn in colour 4.
    EXPECT_EQ(colour(32, 23), 4);
  });
  // 'x' and then '0' bring the temple back to the town.
  key('x');
  key('0');
  EXPECT_EQ(temple_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
}

}  // namespace
}  // namespace kal::testing
