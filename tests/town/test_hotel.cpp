// The hotel: the stay's weeks, gold and HP (counted at once and week by
// week), the room buttons, the member choice and the room choice with their
// ways out, the shortage message and the tune commands.
#include <string>
#include <vector>

#include "rules/hotel_stay.hpp"
#include "town/hotel.hpp"
#include "town_test_support.hpp"

namespace kal::testing {
namespace {

// Each row is one stay worked out by hotel_stay. Room 2 from 10 of 40 HP with 120 gold runs 12
// weeks at 10 gold and 1 HP a week, ending on 22 HP and 0 gold, short of gold. Room 4 at 250 gold
// pays one week and clamps an over-full 50 HP down to 40. Room 5 is refused at full HP. The lobby,
// room 1, works with 0 gold but ends short of gold at -1.
TEST(HotelStay, WeeksGoldHpAndTheEnd) {
  struct Case {
    int room;
    double hp, max_hp, gold;
    double weeks, hp_after, gold_after;
    HotelStayEnd end;
  } cases[] = {
      {3, 35, 40, 100, 1, 40, 50, HotelStayEnd::full},
      {2, 10, 40, 120, 12, 22, 0, HotelStayEnd::short_of_gold},
      {2, 1, 300000000, 3000000000000, 299999999, 300000000, 2997000000010, HotelStayEnd::full},
      {4, 50, 40, 100, 0, 50, 100, HotelStayEnd::short_of_gold},
      {4, 50, 40, 250, 1, 40, 0, HotelStayEnd::full},
      {5, 40, 40, 5000, 0, 40, 5000, HotelStayEnd::refused},
      {1, 40, 40, 0, 1, 40, 0, HotelStayEnd::lobby},
      {1, 3, 40, -1, 0, 3, -1, HotelStayEnd::short_of_gold},
      {2, 39, 40, 9, 0, 39, 9, HotelStayEnd::short_of_gold},
      {5, 1, 1500, 1000, 1, 1001, 0, HotelStayEnd::short_of_gold},
      {5, 1, 1001, 1000, 1, 1001, 0, HotelStayEnd::full},
      {3, 0.5, 40, 1000, 4, 40, 800, HotelStayEnd::full},
  };
  for (const Case& c : cases) {
    const HotelStay s = hotel_stay(c.room, c.hp, c.max_hp, c.gold);
    const std::string what = "room " + std::to_string(c.room) + " hp " + std::to_string(c.hp);
    EXPECT_EQ(s.weeks, c.weeks) << what;
    EXPECT_EQ(s.hp, c.hp_after) << what;
    EXPECT_EQ(s.gold, c.gold_after) << what;
    EXPECT_EQ(s.end, c.end) << what;
  }
}

// Compares the counted-at-once result with a plain week-by-week loop for rooms 2 to 5, over
// negative, zero and near-1e15 HP; exact EXPECT_EQ on doubles needs the same rounding as adding
// the gain week by week.
TEST(HotelStay, CountingAtOnceGivesTheWeekByWeekDoubles) {
  for (int room = 2; room <= 5; ++room) {
    const HotelRoom r = hotel_room(room);
    for (double hp : {-30.0, 0.0, 1.0, 7.0, 999.0, 1e15 - 3}) {
      for (double missing : {1.0, 9.0, 10.0, 11.0, 1000.0, 12345.0}) {
        for (double gold : {0.0, 9.0, 10.0, 49.0, 250.0, 999.0, 1000.0, 123456.0}) {
          // The loop starts as short_of_gold so that a stay ending for lack of gold keeps that
          // end; missing is at least 1, so no case starts at full HP and the refused end never
          // arises.
          HotelStay week{0, hp, gold, HotelStayEnd::short_of_gold};
          const double max_hp = hp + missing;
          while (week.gold >= r.fee) {
            week.gold -= r.fee;
            week.hp += r.gain;
            week.weeks += 1;
            // The fee is paid before HP is checked, so a week that overshoots max_hp still costs
            // the whole fee and only then clamps.
            if (week.hp >= max_hp) {
              week.hp = max_hp;
              week.end = HotelStayEnd::full;
              break;
            }
          }
          const HotelStay s = hotel_stay(room, hp, max_hp, gold);
          EXPECT_EQ(s.weeks, week.weeks);
          EXPECT_EQ(s.hp, week.hp);
          EXPECT_EQ(s.gold, week.gold);
          EXPECT_EQ(s.end, week.end);
        }
      }
    }
  }
}

// Outlines count their edge pixels: room 1 spans x 118 to 466 and y 139 to 167, room 2 y 175 to
// 203, and the way out, 0, y 319 to 347; the gaps such as y 204 and 312 give -1.
TEST(HotelRoomClick, OutlinesWithTheirEdgesAndNothingBetween) {
  struct Case {
    int x, y, room;
  } cases[] = {
      {118, 139, 1}, {466, 167, 1}, {300, 138, -1}, {300, 168, -1}, {117, 150, -1}, {467, 150, -1},
      {300, 175, 2}, {300, 203, 2}, {300, 204, -1}, {300, 211, 3},  {300, 247, 4},  {300, 311, 5},
      {300, 312, -1}, {300, 319, 0}, {300, 347, 0}, {300, 348, -1}, {300, 100, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(hotel_room_click(c.x, c.y), c.room) << c.x << "," << c.y;
}

// ANNA, BERT and CORA in slots 0 to 2 join as members 1 to 3, each at 40 of 40 HP; music is on so
// the tune commands reach the log.
struct HotelTest : ::testing::Test, TownFixture {
  HotelTest() {
    g.game_state[gs::music_off] = 0;
    const char* names[] = {"ANNA", "BERT", "CORA"};
    for (int s = 0; s < 3; ++s) {
      character(s, names[s], good);
      join(s);
      g.character_wide(s, wide::char_hp) = 40;
      g.character_wide(s, wide::char_max_hp) = 40;
    }
  }
  // Leaves only member 1, ANNA in slot 0; with one member the first key goes straight to the room
  // choice.
  void party_of_one() {
    g.party_table[pt::party_size] = 1;
    for (int p = 2; p <= 6; ++p) g.party_table[pt::party_members(p)] = 0;
  }
  // Sets current and most spell points together so a test can see the hotel bring the current to
  // the most.
  void points(int s, int school, int level, float now, float most) {
    g.field(s, fld::spell_points(school, level)) = now;
    g.field(s, fld::max_spell_points(school, level)) = most;
  }
};

const std::string hotel_open = "OPEN SEQUENCER!C:\\RPGBGM\\1-HOTEL.MID ALIAS MIDI1";

// BERT, member 2, takes room 2 by a click at y 180: 120 gold buys 12 weeks, HP goes from 10 to 22
// and the shortage shows. Spell points end at their most, even the 9 above a most of 2, and the
// status is untouched. The second tune opening follows the stay, and two 0 keys then back out to
// town.
TEST_F(HotelTest, ARoomTooDearShowsTheShortageAndTheRoomChoiceAgain) {
  g.character_wide(1, wide::char_hp) = 10;
  g.character_wide(1, wide::char_gold) = 120;
  g.field(1, fld::status_code) = 20000;
  points(1, 0, 1, 0, 4);
  points(1, 1, 8, 9, 2);
  look_before_next([&] {
    EXPECT_EQ(px(5, 5), Rgb{0x808000});
    EXPECT_EQ(px(30, 30), Rgb{0});
    EXPECT_EQ(text(34, 2, 9), "FACILITY3");
    EXPECT_EQ(text(31, 5, 16), u8(SJ("誰が入りますか ?")));
    EXPECT_EQ(colour(31, 5), 7);
  });
  key('2');
  look_before_next([&] {
    EXPECT_EQ(text(27, 2, 25), "BERT はどこで休みますか ?");
    EXPECT_EQ(colour(27, 2), 7);
    EXPECT_EQ(text(33, 5, 16), "ＨＰ    10 / 40 ");
    EXPECT_EQ(text(54, 21, 14), "所持金    120 ");
    EXPECT_EQ(text(63, 6, 6), "宿泊料");
    EXPECT_EQ(text(13, 10, 54), "2   大部屋       (１週に    1 ＨＰ回復)             10");
    EXPECT_EQ(colour(13, 10), 6);
    EXPECT_EQ(px(118, 139), kPalette[15]);
    EXPECT_EQ(px(119, 140), kPalette[1]);
  });
  click(300, 180);
  look_before_next([&] {
    EXPECT_EQ(text(34, 0, 9), "FACILITY3");
    EXPECT_EQ(colour(34, 0), 3) << "the shortage's colour";
    EXPECT_EQ(text(33, 5, 16), "ＨＰ    22 / 40 ");
    EXPECT_EQ(text(54, 21, 12), "所持金    0 ");
  });
  key('0');
  key('0');
  EXPECT_EQ(hotel_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.character_wide(1, wide::char_gold), 0);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 22);
  EXPECT_EQ(g.field(1, fld::spell_points(0, 1)), 4);
  EXPECT_EQ(g.field(1, fld::spell_points(1, 8)), 2);
  EXPECT_EQ(g.field(1, fld::status_code), 20000) << "the hotel leaves the status alone";
  EXPECT_EQ(g.game_state[gs::current_character], 1);
  EXPECT_EQ(music_log(), (std::vector<std::string>{hotel_open, "PLAY MIDI1", hotel_open, "PLAY MIDI1",
                                                   "CLOSE MIDI1"}));
}

// ANNA alone at full HP: room 3 is refused, while 9, A and the gap at y 138 choose nothing. Room 1
// then leaves for town with her 7 gold kept and spell points raised from 1 to 5, and the tune
// opens only once.
TEST_F(HotelTest, APartyOfOneAtFullHpIsRefusedTheRoomsButRestsInTheLobby) {
  party_of_one();
  g.character_wide(0, wide::char_gold) = 7;
  points(0, 0, 3, 1, 5);
  key('3');  // refused: HP full
  key('9');  // not a room
  key('A');
  click(300, 138);  // between nothing
  key('1');
  EXPECT_EQ(hotel_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.character_wide(0, wide::char_gold), 7);
  EXPECT_EQ(g.field(0, fld::spell_points(0, 3)), 5);
  EXPECT_EQ(music_log(), (std::vector<std::string>{hotel_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

// A stay that fills HP shows no shortage text and reopens the tune; the click on the 0 button's
// corner pixel then leaves.
TEST_F(HotelTest, AFilledStayStartsOverAtTheEntryWithoutAMessage) {
  party_of_one();
  g.character_wide(0, wide::char_hp) = 35;
  g.character_wide(0, wide::char_gold) = 100;
  key('3');
  look_before_next([&] {
    EXPECT_EQ(text(33, 5, 16), "ＨＰ    40 / 40 ");
    EXPECT_EQ(text(54, 21, 13), "所持金    50 ");
    EXPECT_EQ(text(18, 21, 30).find("足りません"), std::string::npos);
  });
  click(466, 347);  // "0" on its button's corner
  EXPECT_EQ(hotel_screen(g), Place::Town);
  EXPECT_EQ(music_log(), (std::vector<std::string>{hotel_open, "PLAY MIDI1", hotel_open, "PLAY MIDI1",
                                                   "CLOSE MIDI1"}));
}

}  // namespace
}  // namespace kal::testing
