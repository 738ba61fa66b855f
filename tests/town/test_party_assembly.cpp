// Adding and removing members in the pub: the alignment rule, the party
// cells, the keys and click rows of both lists, and the flows on screen.
#include <string>
#include <vector>

#include "town/party_assembly.hpp"
#include "town_test_support.hpp"

namespace kal::testing {
namespace {

struct AssemblyTest : ::testing::Test, TownFixture {};

// Refusal needs a good candidate beside an evil member or an evil candidate beside a good member;
// a neutral candidate joins even a good-and-evil party, and a candidate of alignment 0 joins
// beside a good member.
TEST_F(AssemblyTest, GoodAndEvilNeverShareAParty) {
  struct Case {
    std::vector<int> party;  // alignments of the members
    int candidate;
    bool refused;
  } cases[] = {
      {{}, good, false},           {{}, evil, false},           {{good, neutral}, evil, true},
      {{neutral, evil}, good, true}, {{good, good}, good, false}, {{good, evil}, neutral, false},
      {{neutral}, evil, false},    {{neutral, neutral, good}, 0, false}, {{neutral, 0, evil}, good, true},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps the parties apart; the candidate sits in slot 10, clear of
    // the member slots 0 to 2.
    TownFixture f;
    for (std::size_t i = 0; i < c.party.size(); ++i) {
      f.character(static_cast<int>(i), "M", c.party[i]);
      f.join(static_cast<int>(i));
    }
    f.character(10, "C", c.candidate);
    EXPECT_EQ(alignment_refuses(f.g, 10), c.refused) << "candidate " << c.candidate << " party of " << c.party.size();
  }
}

// Slots 4, 7 and 2 join as positions 1 to 3. leave_party takes a position, not a slot, so position
// 2 drops slot 7, slot 2 moves up and position 3 is cleared; only the leaver's left floor and
// position are zeroed.
TEST_F(AssemblyTest, LeavingClosesTheGapAndPutsTheCharacterInTown) {
  for (int s : {4, 7, 2}) {
    character(s, "M", neutral, 1, 3);
    g.field(s, fld::character_left_position) = 10203;
    join(s);
  }
  leave_party(g, 2);
  EXPECT_EQ(party(), (std::vector<int>{4, 2}));
  EXPECT_EQ(g.party_table[pt::party_members(3)], 0);
  EXPECT_EQ(g.field(7, fld::character_left_floor), 0);
  EXPECT_EQ(g.field(7, fld::character_left_position), 0);
  EXPECT_EQ(g.field(4, fld::character_left_floor), 3) << "the others keep theirs";

  // Taking the last position moves nothing up; join_party then appends at the first free position.
  leave_party(g, 2);  // the last one: nothing moves up
  EXPECT_EQ(party(), (std::vector<int>{4}));
  EXPECT_EQ(g.party_table[pt::party_members(2)], 0);
  join_party(g, 9);
  EXPECT_EQ(party(), (std::vector<int>{4, 9})) << "a new member joins behind";
}

// Digits choose their number in both lists; A to K in either case choose 10 to 20 only when
// adding; the other keys give -1.
TEST(AssemblyInput, KeysAndClickRows) {
  struct KeyCase {
    int key, add, remove;
  } keys[] = {
      {'0', 0, 0},   {'1', 1, 1},   {'9', 9, 9},   {'A', 10, -1}, {'a', 10, -1}, {'K', 20, -1},
      {'k', 20, -1}, {'L', -1, -1}, {'l', -1, -1}, {'#', -1, -1}, {key::enter, -1, -1},
  };
  for (const KeyCase& k : keys) {
    EXPECT_EQ(add_list_key(k.key), k.add) << k.key;
    EXPECT_EQ(remove_list_key(k.key), k.remove) << k.key;
  }
  EXPECT_EQ(add_entry_label(9), '9');
  EXPECT_EQ(add_entry_label(10), 'A');
  EXPECT_EQ(add_entry_label(20), 'K');

  // Add-list row n covers y 18n to 18n+17 between x 12 and 116 inclusive. 0 means no entry, which
  // includes rows past the count, so y 72 is row 4 of 3.
  struct ClickCase {
    int x, y, count, entry;
  } adds[] = {
      {12, 18, 3, 1}, {116, 35, 3, 1}, {11, 20, 3, 0},  {117, 20, 3, 0}, {50, 36, 3, 2},
      {50, 17, 3, 0}, {50, 71, 3, 3},  {50, 72, 3, 0},  {50, 360, 20, 20}, {50, 377, 20, 20},
  };
  for (const ClickCase& c : adds) EXPECT_EQ(add_list_click(c.x, c.y, c.count), c.entry) << c.x << "," << c.y;
  // Member rows are 22 pixels high and repeat every 36 from y 106, so row 2 starts at 142 and row
  // 6 at 286, between x 372 and 477. The 14-pixel gaps and rows past the count give 0.
  ClickCase members[] = {
      {372, 106, 2, 1}, {477, 127, 2, 1}, {371, 110, 2, 0}, {478, 110, 2, 0},
      {400, 128, 2, 0}, {400, 142, 2, 2}, {400, 178, 2, 0}, {400, 286, 6, 6},
  };
  for (const ClickCase& c : members) EXPECT_EQ(member_row_click(c.x, c.y, c.count), c.entry) << c.x << "," << c.y;

  // Button edges: the add button spans x 451 to 509 and the remove button x 467 to 525, both
  // through y 420.
  EXPECT_TRUE(in_add_back_button(451, 390));
  EXPECT_TRUE(in_add_back_button(509, 420));
  EXPECT_FALSE(in_add_back_button(450, 400));
  EXPECT_FALSE(in_add_back_button(510, 400));
  EXPECT_TRUE(in_remove_back_button(467, 390));
  EXPECT_TRUE(in_remove_back_button(525, 420));
  EXPECT_FALSE(in_remove_back_button(466, 400));
  EXPECT_FALSE(in_remove_back_button(480, 421));
}

// EVILMAN stays listed in colour 2 with no button, and neither his key nor a click on his row adds
// him. 5 is past the two waiting, and 2 adds NEUTRAL behind GOODMAN, after which the list loses
// its row numbers.
TEST_F(AssemblyTest, EvilCandidateBesideAGoodPartyCanBeChosenButNeverJoins) {
  character(0, "GOODMAN", good);
  join(0);
  character(1, "EVILMAN", evil);
  character(2, "NEUTRAL", neutral);
  bool drawn = false;
  look_before_next([&] {
    drawn = true;
    EXPECT_EQ(text(0, 1, 9), "1 EVILMAN");
    EXPECT_EQ(colour(2, 1), 2);
    EXPECT_EQ(colour(0, 1), 2);
    EXPECT_NE(px(60, 20), kPalette[1]) << "no button";
    EXPECT_EQ(text(0, 2, 9), "2 NEUTRAL");
    EXPECT_EQ(colour(2, 2), 6);
    EXPECT_EQ(px(60, 40), kPalette[1]);
    EXPECT_EQ(text(19, 22, 28), u8(SJ("誰をパーティーに加えますか ?")));
    EXPECT_EQ(colour(19, 22), 7);
    EXPECT_EQ(text(55, 22, 7), u8(SJ("0  戻る")));
    EXPECT_EQ(colour(55, 22), 6);
  });
  key('1');         // the evil one by key
  click(116, 30);   // and by a click on his row
  key('5');         // beyond the list
  key('2');         // the neutral one
  int count = -1;
  EXPECT_EQ(add_to_party(g, count), PubStep::Screen);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(party(), (std::vector<int>{0, 2}));
  EXPECT_EQ(count, 2) << "the count before the new member joined";
  EXPECT_EQ(text(0, 1, 9), "  EVILMAN") << "the plain list is back";
}

// With 20 waiting, K or k picks row 20, which is slot 19; the labels put A on row 10 and K on row
// 20.
TEST_F(AssemblyTest, TwentyWaitingTheLettersChooseTheLastRows) {
  for (const int k : {int{'K'}, int{'k'}}) {
    TownFixture f;
    for (int s = 0; s < 20; ++s) f.character(s, "C" + std::to_string(s), neutral);
    bool labelled = false;
    f.look_before_next([&] { labelled = f.text(0, 20, 1) == "K" && f.text(0, 10, 1) == "A"; });
    f.key(k);
    int count = 0;
    EXPECT_EQ(add_to_party(f.g, count), PubStep::Screen);
    EXPECT_TRUE(labelled);
    EXPECT_EQ(f.party(), (std::vector<int>{19})) << k;
  }
}

// The three refusals return Prompt with no input queued, and a full party leaves count as it was.
// After one member leaves, M5 and W wait, giving a count of 2. Z and # choose nothing, and 0 or
// the back button at 480,405 return Menu with nobody added and the prompt row blanked.
TEST_F(AssemblyTest, RefusalsAtOnceAndBackingOut) {
  int count = 7;
  EXPECT_EQ(remove_from_party(g), PubStep::Prompt) << "empty party";
  EXPECT_EQ(add_to_party(g, count), PubStep::Prompt) << "nobody waiting";
  EXPECT_EQ(count, 0);
  for (int s = 0; s < 6; ++s) {
    character(s, "M", neutral);
    join(s);
  }
  character(6, "W", neutral);
  count = 7;
  EXPECT_EQ(add_to_party(g, count), PubStep::Prompt) << "party full";
  EXPECT_EQ(count, 7) << "nothing counted";

  leave_party(g, 6);
  // A key that names no row, then backing out by key or button: nothing joins.
  keys("Z0");
  EXPECT_EQ(add_to_party(g, count), PubStep::Menu);
  keys("#");
  click(480, 405);
  EXPECT_EQ(add_to_party(g, count), PubStep::Menu);
  EXPECT_EQ(party().size(), 5u);
  key('0');
  EXPECT_EQ(add_to_party(g, count), PubStep::Menu);
  click(480, 405);  // the back button
  EXPECT_EQ(add_to_party(g, count), PubStep::Menu);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(party().size(), 5u);
  EXPECT_TRUE(text(19, 22, 55).find_first_not_of(' ') == std::string::npos);
}

// On the remove list, letters, 4 past a party of three and x 478 just outside the rows do nothing;
// 2 removes slot 5. 500,400 lies in the remove back button. A party of one is removed at once,
// with no input.
TEST_F(AssemblyTest, RemovingPositionTwoOfThree) {
  for (int s : {3, 5, 8}) {
    character(s, "M" + std::to_string(s), neutral);
    join(s);
  }
  bool drawn = false;
  look_before_next([&] {
    drawn = text(15, 22, 32) == u8(SJ("誰をパーティーからはずしますか ?")) &&
            text(57, 22, 7) == u8(SJ("0  戻る")) && text(47, 8, 2) == "M5" && px(400, 145) == kPalette[1];
  });
  key('a');         // letters choose nothing here
  key('4');         // beyond the party
  click(478, 145);  // beside the buttons
  key('2');
  EXPECT_EQ(remove_from_party(g), PubStep::Screen);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(party(), (std::vector<int>{3, 8}));

  click(500, 400);  // back
  EXPECT_EQ(remove_from_party(g), PubStep::Menu);
  EXPECT_EQ(party(), (std::vector<int>{3, 8}));

  leave_party(g, 2);
  EXPECT_EQ(remove_from_party(g), PubStep::Screen) << "a party of one leaves at once";
  EXPECT_TRUE(party().empty());
}

}  // namespace
}  // namespace kal::testing
