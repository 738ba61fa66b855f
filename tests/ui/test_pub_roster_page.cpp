// The pub roster page: who is waiting, the rows of both lists, the centred
// pub name, the boxes and the colours the page leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/png.hpp"
#include "ui/pub_roster_page.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

struct PubRosterTest : ::testing::Test, testing::UiFixture {
  PubRosterTest() {
    g.class_names[0] = "FIGHTER";
    g.class_names[3] = SJ("ABCDEFGあいう");  // 13 bytes: the eighth is a lead byte
    g.facility_texts[ft::first_facility] = "PUB";
  }
  // A character in town in roster slot s.
  void make(int s, const std::string& name, float status = 1, float identity = 100) {
    g.character_names[s] = name;
    g.character_fields(s, fld::status_code) = status;
    g.character_fields(s, fld::character_identity_code) = identity;
    g.character_wide(s, wide::char_hp) = 40 + s;
    g.character_wide(s, wide::char_level) = 3;
  }
  void put_in_party(int s) {
    const int p = static_cast<int>(g.party_table[pt::party_size]) + 1;
    g.party_table[pt::party_size] = static_cast<float>(p);
    g.party_table[pt::party_members(p)] = static_cast<float>(s + 1);
  }
};

TEST_F(PubRosterTest, WhoIsWaiting) {
  struct Case {
    float status, left_floor;
    bool waiting;
  } cases[] = {
      {1, 0, true},      {1, -1, true},     {0, 0, false},     {1001, 0, false}, {11, 0, false},
      {101, 0, false},   {10000, 0, false}, {20000, 0, false}, {25000, 0, false}, {30000, 0, false},
      {1, 1, false},
  };
  for (const Case& c : cases) {
    GameTables& t = g;
    t.character_fields(5, fld::status_code) = c.status;
    t.character_fields(5, fld::character_left_floor) = c.left_floor;
    EXPECT_EQ(waiting_characters(t), c.waiting ? std::vector<int>{5} : std::vector<int>{})
        << c.status << " " << c.left_floor;
  }
}

TEST_F(PubRosterTest, AnyPartyCellKeepsACharacterOff) {
  for (int s : {2, 4, 9, 11}) make(s, "X");
  put_in_party(4);
  g.party_table[pt::party_members(6)] = 10;  // slot 9 in a cell above party_size
  EXPECT_EQ(waiting_characters(g), (std::vector<int>{2, 11}));
}

TEST_F(PubRosterTest, DrawsBothListsAndTheHeader) {
  make(2, "BOB");
  make(6, "CARL", 1, 303);
  make(8, "DORA", 1, 200);
  g.character_wide(8, wide::char_hp) = 300000000;
  g.character_wide(8, wide::char_level) = 99999999;
  make(11, "EVE", 1, 203);
  put_in_party(11);
  put_in_party(2);
  rt.colour(1);
  HYOJI4(g);

  // Waiting list: rows 1.. in slot order, no key labels in columns 0 and 1.
  // A class name longer than 9 bytes is printed whole and collides with the
  // alignment at 24 and the hit points at 26.
  EXPECT_EQ(text(0, 1, 46), "  CARL         ABCDEFGあＥ        46        3 ");
  EXPECT_EQ(text(0, 2, 46), "  DORA         FIGHTER  Ｎ 300000000 99999999 ");
  EXPECT_TRUE(row_blank(3, 0, 44));
  // Party rows 6 and 8 in marching order, the class cut to 8 bytes at a character boundary.
  EXPECT_EQ(text(47, 6, 33), "EVE          ABCDEFG Ｎ        51");
  EXPECT_EQ(text(47, 8, 33), "BOB          FIGHTER Ｇ        42");
  EXPECT_EQ(text(47, 4, 32), "名前         クラス 性格    ＨＰ");
  EXPECT_EQ(text(3, 0, 20), "待機中のキャラクター");
  EXPECT_EQ(text(49, 2, 28), "パーティー参加のキャラクター");
  struct Colour {
    int col, row, colour;
  } colours[] = {{3, 0, 7}, {49, 2, 7}, {39, 0, 6}, {2, 1, 6}, {47, 6, 6}, {47, 4, 4}};
  for (const Colour& c : colours) EXPECT_EQ(colour(c.col, c.row), c.colour) << c.col << "," << c.row;
  EXPECT_EQ(rt.text().colour(), 4);
  for (int r = 18; r < kTextRows; ++r) EXPECT_TRUE(row_blank(r, 45)) << r;
}

TEST_F(PubRosterTest, EmptyPartyHasNoRowsNorHeader) {
  make(0, "A");
  HYOJI4(g);
  EXPECT_TRUE(row_blank(4, 45));
  EXPECT_EQ(text(49, 2, 28), "パーティー参加のキャラクター");
  EXPECT_EQ(rt.text().colour(), 6);
  Frame f;
  ASSERT_TRUE(decode_png(encode_png(rt.compose_frame()), f));
  struct Probe {
    int x, y, colour;
  } probes[] = {{0, 17, 9}, {361, 380, 9}, {0, 200, 9}, {362, 95, 11}, {639, 314, 11}, {500, 314, 11},
                {0, 16, 0}, {0, 381, 0}, {362, 94, 0}, {639, 315, 0}};
  for (const Probe& p : probes) EXPECT_EQ(f.at(p.x, p.y), kPalette[p.colour]) << p.x << "," << p.y;
}

TEST_F(PubRosterTest, TwentyWaitingFillRowsOneToTwenty) {
  for (int s = 0; s < roster_slots; ++s) make(s, "N" + std::to_string(s));
  HYOJI4(g);
  EXPECT_EQ(text(2, 20, 4), "N19 ");
  EXPECT_EQ(text(2, 1, 3), "N0 ");
}

TEST_F(PubRosterTest, PubNameCentredOnColumn40) {
  struct Case {
    std::string name;
    int col;
  } cases[] = {
      {"PUB", 39},
      {"ABCD", 38},
      {SJ("ギルガメッシュの酒場"), 30},  // 20 bytes
      {SJ("酒場･ＫＡＬ"), 35},          // "･" is one byte: 11 bytes
      {"", 40},
  };
  for (const Case& c : cases) {
    g.facility_texts[ft::first_facility] = c.name;
    HYOJI4(g);
    EXPECT_EQ(text(c.col, 0, static_cast<int>(c.name.size()) + 1), utf8_from_sjis(c.name) + " ");
    EXPECT_TRUE(row_blank(0, 23, c.col - 1)) << c.col;
  }
}

}  // namespace
}  // namespace kal
