/*
 * Tests the party-member chooser. chooser_click maps a click and a layout value T to a member
 * number, the seven button, the back button or chooser::ignored, and GDD splits the party's gold.
 * HYOJI2 runs the whole chooser against keys and presses scripted on the fake backend and leaves
 * its answer in game_state. The Chooser fixture seeds the roster, member_choice, camp_exit_request
 * and chooser_mark before each run. Each HYOJI2 test then checks the choice, the camp request and
 * that click events end switched off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/member_chooser.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::add_member;
using testing::UiFixture;

// With T=120 the member rows are 40 pixels high on a 48-pixel pitch: 115..155, 163..203 and
// 211..251, so y 156 falls between rows. The first column covers x 126..320 and the second
// 321..514. The seven button is x 538..610, y 115..175, and back is y 180..240. T=300 moves
// everything 180 pixels down, so member 1 starts at y 295 and back covers y 360.
TEST(MemberChooser, ClickAreas) {
  struct Case {
    double x, y, t;
    int size, choice;
  } cases[] = {
      {574, 115, 120, 6, chooser::seven},  {538, 175, 120, 6, chooser::seven},
      {537, 130, 120, 6, chooser::ignored}, {611, 130, 120, 6, chooser::ignored},
      {574, 176, 120, 6, chooser::ignored}, {574, 180, 120, 6, chooser::back},
      {610, 240, 120, 6, chooser::back},    {574, 241, 120, 6, chooser::ignored},
      {200, 115, 120, 6, 1},                {200, 114, 120, 6, chooser::ignored},
      {200, 155, 120, 6, 1},                {200, 156, 120, 6, chooser::ignored},  // between two rows
      {200, 163, 120, 6, 2},                {200, 251, 120, 6, 3},
      {200, 252, 120, 6, chooser::ignored}, {126, 130, 120, 6, 1},
      {125, 130, 120, 6, chooser::ignored}, {320, 130, 120, 6, 1},  // the gap is split at 320
      {321, 130, 120, 6, 4},                {514, 250, 120, 6, 6},
      {515, 130, 120, 6, chooser::ignored}, {400, 130, 120, 3, chooser::ignored},  // no fourth member
      {200, 295, 300, 6, 1},                {574, 360, 300, 6, chooser::back},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chooser_click(c.x, c.y, c.t, c.size), c.choice) << c.x << "," << c.y << " T=" << c.t;
}

// The gold is pooled and split evenly, and the remainder goes one each to the front members. Total
// 10 over 3 gives 3 each with 1 left, hence 4,3,3. Total 5 over 6 gives 0 each, so the first five
// get 1. 1e15+1 is still exact in a double.
TEST(GoldSharing, EvenSharesAndTheRemainderToTheFront) {
  struct Case {
    std::vector<double> before, after;
  } cases[] = {
      {{10, 0, 0}, {4, 3, 3}},
      {{7, 0}, {4, 3}},
      {{0, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0}},
      {{5}, {5}},
      {{1e15 + 1, 0}, {5e14 + 1, 5e14}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    const int n = static_cast<int>(c.before.size());
    for (int p = 1; p <= n; ++p) {
      // Party position p sits in roster slot 10-p, so the shares must follow party order and not
      // slot numbers.
      const int slot = 10 - p;  // marching order differs from the roster order
      add_member(*t, slot);
      t->character_wide(slot, wide::char_gold) = c.before[p - 1];
    }
    GDD(*t);
    for (int p = 1; p <= n; ++p) EXPECT_EQ(t->character_wide(10 - p, wide::char_gold), c.after[p - 1]) << p;
  }
}

struct Chooser : UiFixture {
  explicit Chooser(int n, float t = 120, float camp = 0, float mark = 0) {
    for (int s = 0; s < n; ++s) {
      add_member(g, s);
      g.character_names[s] = "M" + std::to_string(s + 1);
    }
    g.game_state[gs::member_choice] = t;
    g.game_state[gs::camp_exit_request] = camp;
    g.game_state[gs::chooser_mark] = mark;
  }
  float choice() const { return g.game_state[gs::member_choice]; }
  float camp() const { return g.game_state[gs::camp_exit_request]; }
};

TEST(MemberChooser, DrawsButtonsAndTheMarkedMemberAsALabelOnly) {
  Chooser f(3, 120, 0, 2);
  std::vector<Rgb> probes;
  bool marked_label = false;
  // On the first idle poll the chooser is drawn and waiting, so the probes see its picture before
  // input is read.
  f.backend.on_pump = [&](long idle) {
    if (idle != 1) return;
    for (auto [x, y] : {std::pair{126, 115}, {310, 155}, {300, 150}, {126, 163}, {538, 115}, {538, 180}, {330, 115}})
      probes.push_back(f.px(x, y));
    for (int x = 106; x < 310; ++x)
      for (int y = 163; y < 203; ++y) marked_label = marked_label || f.px(x, y) == kPalette[5];
  };
  f.backend.key('2', 2);
  HYOJI2(f.g);
  const std::vector<Rgb> expected = {kPalette[15], kPalette[15], kPalette[1], kPalette[0],
                                     kPalette[15], kPalette[15], kPalette[0]};
  EXPECT_EQ(probes, expected);
  EXPECT_TRUE(marked_label);
  EXPECT_EQ(f.choice(), 2);  // the marked member can be picked
  EXPECT_EQ(f.camp(), 0);
  EXPECT_EQ(f.rt.text().colour(), 6);
  EXPECT_FALSE(f.rt.click_events_on());
}

TEST(MemberChooser, IgnoredInputThenAClickOnAMember) {
  // Every input before poll 10 is ignored: the second column is empty with 3 members, there is no
  // fourth member for '4', and '8' and 'a' are not choices. At T=300 row 3 spans y 391..431, so y
  // 400 picks member 3 and clears the camp request.
  Chooser f(3, 300, 1);
  f.backend.press(400, 310, 2);  // the empty second column
  f.backend.key('4', 4);
  f.backend.key('8', 6);
  f.backend.key('a', 8);
  f.backend.press(200, 400, 10);  // member 3
  HYOJI2(f.g);
  EXPECT_EQ(f.choice(), 3);
  EXPECT_EQ(f.camp(), 0);
  EXPECT_EQ(f.g.game_state[gs::mouse_clicked], 1);
  EXPECT_FALSE(f.rt.click_events_on());
}

// In the camp, 7 gives choice 0 and camp request 2, while 0 (the back button at y 200) gives
// choice 0 and leaves the request as it was.
TEST(MemberChooser, SevenAndZero) {
  struct Case {
    float camp;
    bool click;  // the button instead of the key
    int input;   // 7 or 0
    float choice, camp_after;
  } cases[] = {
      {1, false, 7, 0, 2}, {1, true, 7, 0, 2}, {1, false, 0, 0, 1}, {1, true, 0, 0, 1}, {0, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Chooser f(2, 120, c.camp);
    if (c.click)
      f.backend.press(574, c.input == 7 ? 150 : 200, 2);
    else
      f.backend.key('0' + c.input, 2);
    HYOJI2(f.g);
    EXPECT_EQ(f.choice(), c.choice) << c.camp << c.click << c.input;
    EXPECT_EQ(f.camp(), c.camp_after) << c.camp << c.click << c.input;
    EXPECT_FALSE(f.rt.click_events_on());
  }
}

// Outside the camp, 7 runs the gold split and keeps waiting, so the '1' at poll 5 is what ends the
// chooser.
TEST(MemberChooser, SevenOutsideTheCampSharesTheGoldAndWaitsOn) {
  for (bool click : {false, true}) {
    Chooser f(3);
    f.g.character_wide(0, wide::char_gold) = 10;
    if (click)
      f.backend.press(574, 150, 2);
    else
      f.backend.key('7', 2);
    f.backend.key('1', 5);
    HYOJI2(f.g);
    EXPECT_EQ(f.choice(), 1);
    EXPECT_EQ(f.g.character_wide(0, wide::char_gold), 4);
    EXPECT_EQ(f.g.character_wide(1, wide::char_gold), 3);
    EXPECT_EQ(f.g.character_wide(2, wide::char_gold), 3);
  }
}

}  // namespace
}  // namespace kal
