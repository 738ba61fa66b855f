// Forcing and disarming the chest: the member chosen (and refused), the trap
// going off, the class factors and the two draws of a disarm, the luck roll
// of a wrong name, the trap list's keys and clicks, and typed names.
#include <functional>
#include <string>
#include <vector>

#include "chest_test_support.hpp"

namespace kal::testing {
namespace {

// Every chest test here starts from `fresh()` and queues its keys before calling `force_chest` or
// `disarm_chest`, so each case's input must be fully queued before the call returns and
// `backend.done()` holds.
struct ChestActionTest : ChestFixture {
  // Disarming with member 1 from the list: the right name is counted by its
  // two draws, a wrong one by the luck draw that saves the member.
  void right_or_wrong_setup() {
    // Dexterity 0 makes a right name fail whatever its two draws. Luck 200 beats any luck draw,
    // since even 0.99 x 110 is under 200. So every case ends back at the menu, and only the count
    // of draws (two or one) shows which way the name was judged.
    dexterity(1) = 0;
    luck(1) = 200;
  }
};

TEST_F(ChestActionTest, ForcingTheChest) {
  struct Case {
    const char* what;
    int size;
    int trap;
    std::function<void(ChestActionTest&)> input;
    ChestNext next;
    std::vector<std::string> said;  // at column 28, row 6
    int member;                     // chest_member afterwards
  };
  // Turns a key string into an input step, so each case can carry its own typing.
  auto keys_of = [](std::string ks) { return [ks](ChestActionTest& t) { t.keys(ks); }; };
  const Case cases[] = {
      {"no trap: the chest opens", 3, no_chest_trap, keys_of("1"), ChestNext::opened, {"宝箱に罠は無かった"}, 0},
      {"a trap always goes off on the member", 3, 2, keys_of("3"), ChestNext::opened,
       {"TRAP2 の罠が作動してしまった !"}, 3},
      {"a paralysed member is refused, 0 goes back", 3, 2, keys_of("20"), ChestNext::menu, {}, 0},
      {"a party of one is not asked", 1, 7, keys_of(""), ChestNext::opened, {"TRAP7 の罠が作動してしまった !"}, 1},
  };
  for (const Case& c : cases) {
    // A party of one is built by a second call, because `party` clears the members first.
    party({5, 5, 5});
    if (c.size == 1) party({5});
    // The member at index 1 is paralysed in every three-member case, so the case typing "20" meets
    // a refusal before going back with 0.
    if (c.size == 3) status(1) = 101;
    fresh();
    f.chest_trap = c.trap;
    // Reset so the check below sees what `force_chest` wrote. With no trap it stays 0 even though
    // a member was chosen.
    f.chest_member = 0;
    c.input(*this);
    rt.colour(6);  // as the menu leaves it
    // No draws are scripted, and the check after the call confirms that forcing the chest never
    // draws.
    script({});
    EXPECT_EQ(force_chest(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(draws(), 0) << c.what;
    EXPECT_EQ(messages(28, 6), c.said) << c.what;
    EXPECT_EQ(f.chest_member, c.member) << c.what;
    // A trap going off pauses one second before its message pause.
    const bool off = c.trap != no_chest_trap && c.next == ChestNext::opened;
    // Otherwise one tick per message shown, so a refusal with no message pauses zero ticks.
    EXPECT_EQ(backend.paused_ticks, off ? 101 : static_cast<int>(c.said.size())) << c.what;
    // The counter adds up across cases and must be cleared each time.
    backend.paused_ticks = 0;
    if (c.size == 3 && !c.said.empty()) {
      // The question white, the message in it; the chooser taken down.
      EXPECT_EQ(view(0).at(30, 3, 22), "誰が宝箱を開けますか ?") << c.what;
      EXPECT_EQ(view(0).colour(30, 3), 7) << c.what;
      EXPECT_EQ(pauses.back().view.colour(28, 6), 7) << c.what;
      EXPECT_EQ(pauses.back().view.at(30, 3, 22), std::string(22, ' ')) << c.what;
      // The chooser's area is black again by the time the message pauses.
      EXPECT_EQ(pauses.back().view.pixel(254, 132), 0) << c.what;
    }
    // With no question printed in white, the message keeps the yellow set above.
    if (c.size == 1) {
      EXPECT_EQ(pauses.back().view.colour(28, 6), 6) << c.what;
    }
  }
}

TEST_F(ChestActionTest, TheDisarmRoll) {
  // Classes 3 and 6 have the trap skill (factors 10 and 9), the others 2.
  struct Case {
    const char* what;
    int klass;
    float dexterity, luck;
    int trap;
    const char* list_key;  // the trap named
    std::vector<float> draws;
    ChestNext next;
    std::vector<std::string> said;  // at column 26, row 9
    int factor;
  };
  // Worked example for the first case: 18 x 2 = 36 beats 0.16 x 215 = 34.4. The second draw then
  // gives 4, which is above 3. In the third case a first draw of 0.0 passes, but 3 from the second
  // is not above 3.
  const Case cases[] = {
      {"dexterity 18, factor 2: 36 > 0.16 x 215, and 4 > 3", 0, 18, 0, 4, "5", {0.16f, 0.04f}, ChestNext::opened,
       {"罠の解除に成功した"}, 2},
      {"36 < 0.17 x 215: fails, nothing goes off", 7, 18, 0, 4, "5", {0.17f, 0.99f}, ChestNext::menu,
       {"罠は解除できなかった"}, 2},
      {"the second draw: 3 is not above 3", 0, 18, 0, 4, "5", {0.0f, 0.03f}, ChestNext::menu,
       {"罠は解除できなかった"}, 2},
      {"class 3: factor 10, 220 beats any roll", 3, 22, 0, 14, "C", {0.999f, 0.5f}, ChestNext::opened,
       {"罠の解除に成功した"}, 10},
      {"class 6: factor 9, 18 x 9 = 162 > 0.75 x 215", 6, 18, 0, 10, "9", {0.75f, 0.5f}, ChestNext::opened,
       {"罠の解除に成功した"}, 9},
      {"class 6: 162 < 0.76 x 215", 6, 18, 0, 10, "9", {0.76f, 0.5f}, ChestNext::menu, {"罠は解除できなかった"}, 9},
      {"a wrong name saved by luck: 11 > 0.09 x 110", 0, 99, 11, 4, "1", {0.09f}, ChestNext::menu,
       {"罠は解除できなかった"}, 2},
      {"a wrong name not saved: the real trap is told and goes off", 0, 99, 11, 2, "1", {0.1f}, ChestNext::opened,
       {"罠は TRAP2 だった", "TRAP2 の罠が作動してしまった !"}, 2},
      {"no trap: opens whatever was named, no draw", 0, 0, 0, no_chest_trap, "1", {}, ChestNext::opened,
       {"宝箱に罠は無かった"}, 0},
  };
  for (const Case& c : cases) {
    // Roster slot 0 is the member picked by key '1' below.
    set_class(0, c.klass);
    dexterity(1) = c.dexterity;
    luck(1) = c.luck;
    f.chest_trap = c.trap;
    // Cleared so each case proves that `disarm_chest` sets the factor. It is 0 when there is no
    // trap, because nothing is rolled.
    f.trap_skill_factor = 0;
    fresh();
    key('1');
    keys(c.list_key);
    // The draw count is checked against the script's length, so a case's draws are all used and no
    // more are taken.
    script(c.draws);
    EXPECT_EQ(disarm_chest(g, f), c.next) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(messages(26, 9), c.said) << c.what;
    EXPECT_EQ(f.chest_member, 1) << c.what;
    EXPECT_EQ(f.trap_skill_factor, c.factor) << c.what;
    // After the list's back button the messages are yellow.
    EXPECT_EQ(pauses.at(0).view.colour(26, 9), 6) << c.what;
  }
}

TEST_F(ChestActionTest, TheTrapListKeysAndClicks) {
  struct Case {
    const char* what;
    std::function<void(ChestActionTest&)> input;
    int trap;          // the chest's trap
    bool right;        // named rightly (two draws) or wrongly (the luck draw)
  };
  auto keys_of = [](std::string ks) { return [ks](ChestActionTest& t) { t.keys(ks); }; };
  auto at = [](int x, int y) { return [x, y](ChestActionTest& t) { t.click(x, y); }; };
  std::vector<Case> cases;
  // The trap named by each of the twelve keys, in key order. Traps 5, 9 and 12 have no key.
  const int listed[12] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14};
  const std::string upper = "123456789ABC", lower = "123456789abc";
  for (int n = 0; n < 12; ++n) {
    // Upper and lower case letters name the same trap, and both are judged right.
    cases.push_back({"key", keys_of(upper.substr(static_cast<std::size_t>(n), 1)), listed[n], true});
    cases.push_back({"key", keys_of(lower.substr(static_cast<std::size_t>(n), 1)), listed[n], true});
  }
  const Case more[] = {
      {"other keys do nothing", keys_of("D0"), -1, false},
      {"box 0, top corner", at(227, 114), 0, true},
      {"box 0, far corner", at(347, 142), 0, true},
      {"box 7's corner", at(381, 114), 7, true},
      {"box 14's far corner", at(501, 292), 14, true},
      {"the line between two rows names trap 2", at(300, 143), 3, false},
      {"... and trap 3 when the chest's trap is 2", at(300, 143), 2, false},
      {"between the columns: trap 2", at(360, 120), 0, false},
      {"outside the list nothing; box 6 (trap 6)", [](ChestActionTest& t) {
         t.click(502, 292);
         t.click(226, 120);
         t.click(300, 113);
         t.click(300, 293);
         t.click(300, 270);
       }, 6, true},
      {"the back button", at(454, 40), -1, false},
      {"the back button's far corner", at(535, 84), -1, false},
  };
  cases.insert(cases.end(), std::begin(more), std::end(more));
  right_or_wrong_setup();
  for (const Case& c : cases) {
    fresh();
    // A negative trap marks the cases that leave by the back button. The chest gets trap 0 for
    // them.
    f.chest_trap = c.trap < 0 ? 0 : c.trap;
    key('1');
    c.input(*this);
    // Two draws cover either path, and the count taken tells a right name (2), a wrong one (1) or
    // going back (0).
    script({0.5f, 0.5f});
    const ChestNext next = disarm_chest(g, f);
    EXPECT_TRUE(backend.done()) << c.what << " " << c.trap;
    EXPECT_EQ(next, ChestNext::menu) << c.what << " " << c.trap;
    EXPECT_EQ(draws(), c.trap < 0 ? 0 : c.right ? 2 : 1) << c.what << " " << c.trap;
    EXPECT_EQ(messages(26, 9).size(), c.trap < 0 ? 0u : 1u) << c.what;
  }
}

TEST_F(ChestActionTest, TheTrapListScreen) {
  g.trap_names[14] = "LAST";
  key('1');
  key('0');
  script({});
  disarm_chest(g, f);
  // View 0 is the member chooser's wait, and view 1 is the list's.
  const ScreenView& v = view(1);  // the list's wait
  // The box corners are drawn in palette colour 15, with colour 1 just inside them.
  EXPECT_EQ(v.pixel(227, 114), 15);
  EXPECT_EQ(v.pixel(228, 115), 1);
  EXPECT_EQ(v.pixel(347, 142), 15);
  EXPECT_EQ(v.pixel(381, 114), 15);
  EXPECT_EQ(v.pixel(360, 114), 0);
  EXPECT_EQ(v.pixel(501, 292), 15);
  // The list is read from the drawn frame, not the text layer. Box 0 shows key 1 with TRAP0, and
  // the last box shows key C with the renamed trap 14.
  EXPECT_TRUE(glyphs.shows(v.frame, 207, 120, " 1  TRAP0", 13));
  EXPECT_TRUE(glyphs.shows(v.frame, 361, 270, " C  LAST", 13));
  EXPECT_EQ(v.at(30, 2, 5), "M0 は");
  EXPECT_EQ(v.at(30, 3, 22), "どの罠を解除しますか ?");
  EXPECT_EQ(v.at(55, 3, 9), "0    戻る");
  EXPECT_EQ(v.colour(55, 3), 6);
  EXPECT_EQ(v.pixel(454, 40), 15);
  EXPECT_EQ(v.pixel(455, 41), 1);
  EXPECT_EQ(v.pixel(535, 84), 15);
  // The disarming chooser's question.
  EXPECT_EQ(view(0).at(30, 3, 22), "誰が罠を解除しますか ?");
}

// Here key '3' picks the dead member, who is refused. Key '2' is then taken, and '0' leaves the
// trap list.
TEST_F(ChestActionTest, ARefusedMemberIsAskedAgain) {
  // Disarming asks its question again; the dead member is refused.
  status(2) = 20000;
  keys("3");
  key('2');
  key('0');
  script({});
  EXPECT_EQ(disarm_chest(g, f), ChestNext::menu);
  EXPECT_EQ(f.chest_member, 2);
  // Three waits took input: the refused choice, the second choice and the list's back key.
  EXPECT_EQ(views.size(), 3u);
}

TEST_F(ChestActionTest, TypedTrapNames) {
  // Digits option 1 replaces the trap list with a typed line. Names are matched exactly, and 0
  // gets no special treatment.
  g.option_digits() = 1;
  g.trap_names[6] = "SPIKE";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int trap;
    bool right;
  };
  const Case cases[] = {
      {"the name typed", {"SPIKE"}, 6, true},
      {"an empty line asks again", {"", "TRAP13"}, 13, true},
      {"no case folding: a wrong name", {"spike"}, 6, false},
      {"0 is no way back: a wrong name", {"0"}, 6, false},
      {"no name: trap 2, wrong for trap 2 as 3", {"NOTHING"}, 2, false},
      {"no name: trap 2 when it is not the chest's", {"NOTHING"}, 3, false},
  };
  right_or_wrong_setup();
  for (const Case& c : cases) {
    fresh();
    f.chest_trap = c.trap;
    key('1');
    // Each typed line is closed with Enter. An empty line only makes the prompt come back.
    for (const std::string& l : c.lines) {
      keys(l);
      key(key::enter);
    }
    script({0.5f, 0.5f});
    EXPECT_EQ(disarm_chest(g, f), ChestNext::menu) << c.what;
    EXPECT_TRUE(backend.done()) << c.what;
    EXPECT_EQ(draws(), c.right ? 2 : 1) << c.what;
  }
  // The prompt and the member's name.
  f.chest_trap = 6;
  fresh();
  // Position 2 is roster slot 1, so `join` named that member "M1", and that name shows in the
  // prompt.
  key('2');
  keys("SPIKE");
  key(key::enter);
  script({0.5f, 0.5f});
  disarm_chest(g, f);
  const ScreenView& v = view(1);
  EXPECT_EQ(v.at(33, 9, 5), "M1 は");
  EXPECT_EQ(v.at(31, 11, 24), "何の罠を解除しますか ?  ");
}

}  // namespace
}  // namespace kal::testing
