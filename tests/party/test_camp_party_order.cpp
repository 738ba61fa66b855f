// The camp's change of the marching order: its zones, the order applied with
// each member's record, cancel and undo, and the clean-up afterwards.
#include "camp_test_support.hpp"
#include "party/camp_party_order.hpp"

namespace kal::testing {
namespace {

// '0' cancels at any place; a digit from 1 to the party size picks that member; '9' undoes only
// from place 2 on; every other key, digits above the size included, is ignored.
TEST(CampPartyOrderInput, KeysAndZones) {
  using namespace order_input;
  struct KeyCase {
    int key, asked, size, result;
  };
  const KeyCase keys[] = {
      {'0', 1, 3, cancel}, {'0', 3, 3, cancel},   {'1', 1, 3, 1},       {'3', 2, 3, 3},
      {'4', 1, 3, ignored}, {'9', 1, 3, ignored}, {'9', 2, 3, undo},    {'a', 2, 3, ignored},
      {key::enter, 1, 3, ignored}, {'6', 1, 6, 6}, {'7', 1, 6, ignored},
  };
  for (const KeyCase& c : keys) EXPECT_EQ(order_key(c.key, c.asked, c.size), c.result) << c.key << " " << c.asked;

  struct ClickCase {
    int x, y, asked, size, result;
  };
  // Member rows are 36 pixels apart (y 139, 175, 211), the first spanning x 60 to 500 and y up to
  // 166. Cancel covers x 412 to 484, y 62 to 100; undo at x 532 to 604 answers only from place 2.
  const ClickCase clicks[] = {
      {60, 139, 1, 3, 1},        {500, 166, 1, 3, 1},       {60, 167, 1, 3, ignored}, {60, 175, 1, 3, 2},
      {59, 150, 1, 3, ignored},  {501, 150, 1, 3, ignored}, {60, 211, 1, 3, 3},       {60, 239, 1, 3, ignored},
      {412, 62, 1, 3, cancel},   {484, 100, 2, 3, cancel},  {411, 80, 1, 3, ignored}, {532, 62, 1, 3, ignored},
      {532, 62, 2, 3, undo},     {604, 100, 3, 3, undo},    {605, 80, 2, 3, ignored},
  };
  for (const ClickCase& c : clicks)
    EXPECT_EQ(order_click(c.x, c.y, c.asked, c.size), c.result) << c.x << "," << c.y << " asked " << c.asked;
}

// Drained levels 1, 2, 3 tag each member record, so the tests can see whether the records move
// with their members.
struct CampPartyOrder : CampFixture {
  CampPartyOrder() {
    g.field(1, fld::status_code) = 1;  // BORIS alive
    for (int r = 0; r < 3; ++r) g.member_record(r, mr::drained_levels) = static_cast<float>(r + 1);
  }
  std::vector<float> drained() const {
    return {g.member_record(0, mr::drained_levels), g.member_record(1, mr::drained_levels),
            g.member_record(2, mr::drained_levels)};
  }
};

// Key, click and key pick CAROL, ALMA, BORIS, giving order 2, 0, 1 with drained levels 3, 1, 2
// following. The first wait shows no undo label or button yet.
TEST_F(CampPartyOrder, ThreeOneTwoGivesCAndTheRecordsTravel) {
  keys("3");
  click(300, 150);  // ALMA's button
  keys("2");
  bool looked = false;
  backend.before_event = [&] {
    if (looked) return;
    looked = true;
    EXPECT_EQ(text(19, 4, 23), " 1 番目は誰にしますか ?");
    EXPECT_EQ(text(5, 8, 12), " 1   ALMA   ");
    EXPECT_EQ(text(5, 12, 10), " 3   CAROL");
    EXPECT_EQ(text(40, 12, 16), "        12 / 12 ");
    EXPECT_EQ(text(50, 4, 8), "0   中止");
    EXPECT_EQ(text(65, 4, 10), std::string(10, ' '));
    EXPECT_EQ(text_colour(19, 4), 7);
    EXPECT_EQ(pixel(60, 139), 15);
    EXPECT_EQ(pixel(532, 62), 0);
  };
  party_order_change(g);
  EXPECT_TRUE(looked);
  EXPECT_EQ(party(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(drained(), (std::vector<float>{3, 1, 2}));
}

TEST_F(CampPartyOrder, ChoicesStayOnTheRightAndUndoTakesTheLastBack) {
  keys("3");
  std::vector<std::string> right_column, prompt, undo_label;
  std::vector<int> carol_button;
  // Each entry records the screen before one event: index 1 follows the first "3", index 3 follows
  // "9", index 4 follows "1".
  backend.before_event = [&] {
    right_column.push_back(text(63, 8, 9) + "|" + text(63, 10, 9));
    prompt.push_back(text(19, 4, 5));
    undo_label.push_back(text(65, 4, 8));
    carol_button.push_back(pixel(60, 211));
  };
  keys("3");  // already placed: ignored
  keys("9");  // undo: CAROL back
  keys("123");
  party_order_change(g);
  EXPECT_EQ(party(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(drained(), (std::vector<float>{1, 2, 3}));
  ASSERT_GE(right_column.size(), 5u);
  // Before "3", "3" again, "9", "1", "2".
  EXPECT_EQ(right_column[1], " 1  CAROL|         ");
  EXPECT_EQ(right_column[3], "         |         ");
  EXPECT_EQ(right_column[4], " 1  ALMA |         ");
  EXPECT_EQ(prompt[1], " 2 番");
  EXPECT_EQ(prompt[3], " 1 番");
  EXPECT_EQ(undo_label[1], "9   戻る");
  EXPECT_EQ(undo_label[3], "        ");
  EXPECT_EQ(carol_button[0], 15);
  EXPECT_EQ(carol_button[1], 0);
  EXPECT_EQ(carol_button[3], 15);
}

// Cancel by click after two choices, or by key after one, restores the original order.
TEST_F(CampPartyOrder, CancelAfterTwoChoicesChangesNothing) {
  keys("31");
  click(450, 80);
  party_order_change(g);
  EXPECT_EQ(party(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(drained(), (std::vector<float>{1, 2, 3}));

  CampGame again;
  again.keys("20");
  party_order_change(again.g);
  EXPECT_EQ(again.party(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CampPartyOrder, TheCleanUpStillPutsTheDeadBehind) {
  // Choosing dead BORIS first still leaves him behind ALMA, while ALMA and CAROL keep the chosen
  // order 2, 0.
  CampGame two({0, 1});  // ALMA and dead BORIS
  two.keys("21");
  party_order_change(two.g);
  EXPECT_EQ(two.party(), (std::vector<int>{0, 1}));

  CampGame pair({0, 2});
  pair.keys("21");
  party_order_change(pair.g);
  EXPECT_EQ(pair.party(), (std::vector<int>{2, 0}));
}

// With no keys scripted, a party of one returns before drawing anything, so the text printed
// beforehand survives.
TEST_F(CampPartyOrder, APartyOfOneComesBackAtOnce) {
  CampGame one({0});
  one.rt.print_at(0, 0, "KEEP");
  party_order_change(one.g);
  EXPECT_EQ(one.text(0, 0, 4), "KEEP");
}

TEST_F(CampPartyOrder, FromTheCampTheNewOrderIsListedAndNumbered) {
  keys("2312");
  keys("l");  // the character menu: its member chooser
  keys("00");
  std::vector<std::string> looks;
  backend.before_event = [&] { looks.push_back(text(0, 0, 6) + text(0, 2, 6) + text(0, 4, 6)); };
  EXPECT_EQ(camp_menu(g), std::nullopt);
  EXPECT_EQ(party(), (std::vector<int>{2, 0, 1}));
  // Seven waits, one per key: the fifth shows the top listing the new order, the sixth the
  // character menu's chooser numbering it.
  ASSERT_EQ(looks.size(), 7u);
  EXPECT_EQ(looks[4], " CAROL ALMA  BORIS");
  EXPECT_EQ(looks[5], "1CAROL2ALMA 3BORIS");
}

}  // namespace
}  // namespace kal::testing
