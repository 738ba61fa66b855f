// The search for characters left behind on the party's cell, and the trap
// page of the camp.
#include "camp_test_support.hpp"
#include "party/camp_search.hpp"

namespace kal::testing {
namespace {

// Slot s left on `floor` at `position`, registered under `name`.
void leave_behind(Game& g, int s, const char* name, float floor, float position, float status = 1) {
  g.character_names[s] = name;
  g.field(s, fld::status_code) = status;
  g.field(s, fld::character_left_floor) = floor;
  g.field(s, fld::character_left_position) = position;
}

// The party of two (ALMA, CAROL) on floor 3 at (4,5); the roster around it.
struct SearchGame : CampGame {
  SearchGame() {
    g.party_table[pt::party_size] = 2;
    g.party_table[pt::party_members(2)] = 3;
    g.party_table[pt::party_members(3)] = 0;
    g.field(1, fld::character_left_floor) = camp_floor;  // BORIS, outside the party, here
    g.field(1, fld::character_left_position) = pack_position({3, 4, 5});
    leave_behind(g, 4, "EVE", camp_floor, pack_position({0, 4, 5}), 20000);
    leave_behind(g, 5, "FAY", camp_floor, pack_position({2, 4, 6}));  // another cell
    leave_behind(g, 6, "GUS", 4, pack_position({1, 4, 5}));           // another floor
    leave_behind(g, 7, "HAL", camp_floor, pack_position({1, 5, 5}));  // another cell
    leave_behind(g, 8, "IDA", camp_floor, pack_position({1, 4, 5}));
    g.field(0, fld::character_left_floor) = camp_floor;  // ALMA herself is not found
    g.field(0, fld::character_left_position) = camp_position;
  }
};
struct CampSearch : ::testing::Test, SearchGame {};

TEST_F(CampSearch, CandidatesMatchFloorAndCellWhateverTheFacingAndStatus) {
  EXPECT_EQ(left_characters_here(g), (std::vector<int>{1, 4, 8}));
  g.entry_floor = 4;
  EXPECT_EQ(left_characters_here(g), (std::vector<int>{6}));
}

TEST_F(CampSearch, ThreeFoundOneByOneRenumberedUntilNoneIsLeft) {
  keys("1");  // the first screen
  std::vector<std::string> rows;
  bool first_screen = false;
  const auto look_first = [&] {
    first_screen = gtext_shown(180, 40, " 3 人見つかりました", 13, 2) && gtext_shown(240, 120, "どうしますか ?", 15) &&
                   gtext_shown(166, 184, "1  パーティーに加える", 13) && gtext_shown(370, 184, "0  その場に放置する", 13) &&
                   pixel(180, 176) == 15 && pixel(384, 176) == 15;
  };
  backend.before_event = [&] {
    if (rows.empty()) look_first();
    rows.push_back(text(19, 5, 12) + "|" + text(19, 6, 12) + "|" + text(19, 7, 12));
  };
  keys("2");  // EVE
  keys("3");  // ignored: two rows left
  keys("x");  // ignored
  click(172, 90);  // row 1: BORIS
  click(171, 95);  // ignored
  keys("1");       // IDA
  search_left_characters(g);
  EXPECT_TRUE(first_screen);
  EXPECT_EQ(party(), (std::vector<int>{0, 2, 4, 1, 8}));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[1], " 1   BORIS  | 2   EVE    | 3   IDA    ");
  EXPECT_EQ(rows[3], " 1   BORIS  | 2   IDA    |            ");
  EXPECT_EQ(rows[6], " 1   IDA    |            |            ");
  EXPECT_EQ(pixel(172, 90), 15);  // row 1's button: exactly text row 5
  EXPECT_EQ(pixel(308, 107), 15);
  EXPECT_EQ(text(29, 2, 18), "だれを加えますか ?");
  EXPECT_EQ(text(53, 2, 11), "0  加えない");
  EXPECT_EQ(text_colour(29, 2), 7);
}

TEST_F(CampSearch, AFullPartyEndsTheSearchAndTheRestStayFindable) {
  CampGame five({0, 1, 2, 3, 9});
  for (int s : {3, 9}) five.g.character_names[s] = "X";
  leave_behind(five.g, 4, "EVE", camp_floor, camp_position);
  leave_behind(five.g, 8, "IDA", camp_floor, camp_position);
  five.keys("11");
  search_left_characters(five.g);
  EXPECT_TRUE(five.backend.done());
  EXPECT_EQ(five.party(), (std::vector<int>{0, 1, 2, 3, 9, 4}));
  EXPECT_EQ(five.g.field(4, fld::character_left_floor), camp_floor);  // nothing else changes
  EXPECT_EQ(left_characters_here(five.g), (std::vector<int>{8}));

  search_left_characters(five.g);  // six: straight back, nothing drawn or waited for
}

TEST_F(CampSearch, ZeroOnEitherScreenLeavesEveryoneWhereTheyAre) {
  click(360, 190);  // between the buttons
  keys("a");
  click(400, 190);  // "0  その場に放置する"
  search_left_characters(g);
  EXPECT_EQ(party(), (std::vector<int>{0, 2}));

  SearchGame again;
  again.click(200, 190);
  again.click(450, 40);  // "0  加えない"
  search_left_characters(again.g);
  EXPECT_EQ(again.party(), (std::vector<int>{0, 2}));
}

TEST_F(CampSearch, NobodyFoundPausesOnItsMessage) {
  g.entry_floor = 9;
  g.game_state[gs::message_wait] = 10000;
  keys("x");
  std::string message;
  backend.before_event = [&] { message = text(27, 20, 20); };
  search_left_characters(g);
  EXPECT_EQ(message, "だれも見つかりません");
}

TEST_F(CampSearch, FromTheCampTheJoinedMemberIsListed) {
  keys("f1");
  keys("3");  // IDA
  keys("0");  // the list: leave
  keys("0");  // the camp: resume
  std::string last_row;
  backend.before_event = [&] { last_row = text(1, 4, 4); };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(last_row, "IDA ");
}

TEST_F(CampFixture, TheTrapPageComesBackToTheCamp) {
  keys("t");
  keys("x");
  keys("0");
  bool trap_page = false;
  int step = 0;
  backend.before_event = [&] {
    if (step++ != 1) return;
    const std::string first_trap = utf8_from_sjis(g.trap_names[0]);
    bool listed = false;
    for (int r = 0; r < kTextRows; ++r) listed = listed || row(r).find(first_trap) != std::string::npos;
    trap_page = listed && !camp_shown();
  };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_TRUE(trap_page);
}

}  // namespace
}  // namespace kal::testing
