// The combat member chooser: its buttons and greying, and which keys and
// clicks choose a member, go back or are ignored.
#include <functional>

#include "command_phase_test_support.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct ChooserTest : CommandPhaseFixture {
  ChooserTest() {
    // Three level-5 members, M0..M2, stand at positions 1..3. The tests therefore treat 4 and
    // above as past the party.
    party({5, 5, 5});
  }
};

// choice is the position chosen, with 0 for going back. by_key is 1 when a key made the choice and
// 0 when a click did. Row p covers y 132 + 30(p-1) through 28 pixels below that, with x from 254
// to 391. The back button covers x 423..483 and y 132..168.
TEST_F(ChooserTest, KeysAndClicks) {
  struct Case {
    const char* what;
    std::function<void(ChooserTest&)> input;
    int choice;
    int by_key;
  };
  auto keys_of = [](std::string ks) { return [ks](ChooserTest& t) { t.keys(ks); }; };
  auto at = [](int x, int y) { return [x, y](ChooserTest& t) { t.click(x, y); }; };
  const Case cases[] = {
      {"key 2", keys_of("2"), 2, 1},
      {"key 0 goes back", keys_of("0"), 0, 1},
      {"digits above the party, 7 to 9, letters, blanks are ignored", [](ChooserTest& t) {
         t.keys("456789a ");
         t.key(key::up);
         t.key(key::enter);
         t.key('3');
       }, 3, 1},
      {"the first row's top", at(254, 132), 1, 0},
      {"the first row's last line", at(391, 160), 1, 0},
      {"the line between rows 1 and 2 is ignored", [](ChooserTest& t) {
         // y 161 lies between row 1 (132..160) and row 2 (162..190), so only the second click
         // chooses.
         t.click(300, 161);
         t.click(300, 162);
       }, 2, 0},
      {"the line between rows 2 and 3 is ignored", [](ChooserTest& t) {
         t.click(300, 191);
         t.key('1');
       }, 1, 1},
      {"the last row's bottom", at(300, 220), 3, 0},
      {"below the last row", [](ChooserTest& t) {
         // Each click lands one pixel outside a row or the back button, so only the final '0'
         // counts.
         t.click(300, 221);
         t.click(300, 131);
         t.click(253, 140);
         t.click(392, 140);
         t.click(422, 150);  // between the column and the back button
         t.click(484, 150);
         t.click(450, 169);
         t.key('0');
       }, 0, 1},
      {"the back button", at(423, 132), 0, 0},
      {"the back button's far corner", at(483, 168), 0, 0},
  };
  for (const Case& c : cases) {
    // Reset to -1 so that a case in which nothing was chosen cannot pass on a leftover value.
    f.menu_choice = -1;
    c.input(*this);
    choose_member(g, f);
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(f.menu_choice, c.choice) << c.what;
    EXPECT_EQ(f.choice_by_key, c.by_key) << c.what;
  }
}

TEST_F(ChooserTest, ButtonsLabelsAndGreying) {
  // Position 3 is made dead with HP 0 and status 20000. Without greying he still gets his button.
  g.character_wide(2, wide::char_hp) = 0;
  status(2) = 20000;
  key('1');
  choose_member(g, f);
  {
    // Without greying every member has his button, the dead one too.
    const ScreenView& v = view(0);
    EXPECT_EQ(v.pixel(423, 132), 15);
    EXPECT_EQ(v.pixel(483, 168), 15);
    EXPECT_EQ(v.pixel(424, 133), 1);
    EXPECT_TRUE(glyphs.shows(v.frame, 412, 142, SJ("0  戻る"), 13));
    for (int p = 1; p <= 3; ++p) {
      // y0 is row p's top edge. The outline is 15 at its corners and the face is 1 one pixel
      // inside.
      const int y0 = 132 + 30 * (p - 1);
      EXPECT_EQ(v.pixel(254, y0), 15) << p;
      EXPECT_EQ(v.pixel(391, y0 + 28), 15) << p;
      EXPECT_EQ(v.pixel(255, y0 + 1), 1) << p;
      EXPECT_TRUE(glyphs.shows(v.frame, 232, y0 + 6, " " + std::to_string(p) + "  M" + std::to_string(p - 1), 13)) << p;
    }
  }
  // Greying: position 2 flagged, position 3 dead; still chosen by key.
  rt.cls();
  views.clear();
  f.chooser_greying = 1;
  // Position 2 is greyed through identify_tried and position 3 because he is dead. Both lose their
  // button, and their labels turn colour 5 instead of 13.
  g.game_state[gs::identify_tried(2)] = 1;
  key('2');
  choose_member(g, f);
  EXPECT_EQ(f.menu_choice, 2);
  const ScreenView& v = view(0);
  EXPECT_EQ(v.pixel(254, 132), 15);
  for (int p = 2; p <= 3; ++p) {
    const int y0 = 132 + 30 * (p - 1);
    EXPECT_EQ(v.pixel(254, y0), 0) << p;
    EXPECT_EQ(v.pixel(300, y0 + 10), 0) << p;
    EXPECT_TRUE(glyphs.shows(v.frame, 232, y0 + 6, " " + std::to_string(p) + "  M" + std::to_string(p - 1), 5)) << p;
  }
  // A greyed row is still chosen by a click.
  rt.cls();
  // y 200 falls in row 3 (192..220), so a greyed row is still chosen by a click.
  click(300, 200);
  choose_member(g, f);
  EXPECT_EQ(f.menu_choice, 3);
}

TEST_F(ChooserTest, TheInputAloneDrawsNothing) {
  rt.cls();
  // y 170 is in row 2 (162..190). The check that follows shows choose_member_input leaves the
  // screen unpainted.
  click(300, 170);
  choose_member_input(g, f);
  EXPECT_EQ(f.menu_choice, 2);
  EXPECT_FALSE(any_colour(200, 100, 500, 250, 15));
}

TEST_F(ChooserTest, APartyOfOne) {
  party({5});
  // With a party of one, the key '2' and a click in row 2's place are both ignored. The click at y
  // 150 then chooses row 1 by click.
  keys("2");
  click(300, 170);  // the second row's place
  click(300, 150);
  choose_member(g, f);
  EXPECT_EQ(f.menu_choice, 1);
  EXPECT_EQ(f.choice_by_key, 0);
}

}  // namespace
}  // namespace kal::testing
