/*
 * Tests the menu's operations: giving gold, giving items, discarding, the carried-item list,
 * equipping with curses, and identifying against scripted rolls. Scripted tests queue input on
 * MenuFixture's backend, call open_from_pub with a member number, then compare gold or the
 * eight-slot items and fields vectors of a party slot. Pure zone functions (receiver_click,
 * item_row_click and their key forms) are checked separately. Identification draws from g.rng,
 * which script fills with the next values so outcomes are fixed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "character_menu_support.hpp"
#include "rules/item_names.hpp"

namespace kal {
namespace {

using testing::black;
using testing::grey;
using testing::MenuFixture;

struct OperationsTest : ::testing::Test, MenuFixture {
  OperationsTest() { party_of_three(); }
  // Reads the member's gold as a double from the wide table, so fractions and values near 3e12
  // survive.
  double gold(int slot) const { return g.character_wide(slot, wide::char_gold); }
  // Leaves a party of two: the caster (slot 0) and CAROL (slot 2).
  void party_of_two() {
    g.party_table[pt::party_size] = 2;
    g.party_table[pt::party_members(2)] = 3;
  }
};

// --- giving gold -------------------------------------------------------------

TEST_F(OperationsTest, GoldByAmountRefusesNegativeAndOverflowingAndKeepsFractions) {
  int prompts = 0;
  // Counts every event at which the amount prompt is on screen, so each rejected line shows up as
  // a new prompt.
  backend.before_event = [&] {
    if (text(21, 16, 20) == "いくら渡しますか ?  ") ++prompts;
  };
  backend.key('g');
  // With three members, a receiver must be chosen before the dialog, and '3' picks CAROL.
  backend.key('3');  // the chooser: CAROL
  backend.key('2');
  backend.line("-5");
  backend.line("1e999");
  backend.line("-1e999");
  backend.line("1,000");
  backend.line("0.5");
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  // Only "0.5" was taken: the giver goes 1000 to 999.5 and CAROL 20 to 20.5. The negative, the two
  // infinities and "1,000" were all rejected.
  EXPECT_EQ(gold(0), 999.5);
  EXPECT_EQ(gold(2), 20.5);
  EXPECT_GE(prompts, 5);
}

TEST_F(OperationsTest, GoldCapIsInclusive) {
  struct Case {
    double giver, receiver;
    bool all_refused;                // choice 1 first, refused
    std::vector<std::string> lines;  // then choice 2 with these lines; none: choice 1 taken
    double giver_after, receiver_after;
  } cases[] = {
      {1000, 3e12 - 1000, false, {}, 0, 3e12},   // all of it, up to the cap exactly
      {1000, 3e12, true, {"1", "0"}, 1000, 3e12},  // "1" refused, "0" moves nothing
      {1000, 3e12 - 1, true, {"2", "1"}, 999, 3e12},  // one more than fits is refused
      {1000, 0, false, {"１０"}, 1000, 0},          // full-width digits read 0
  };
  // A fresh fixture per case, since each run consumes its script. With a party of two there is
  // only one receiver, so no chooser key is queued.
  for (const Case& c : cases) {
    MenuFixture f;
    f.party_of_three();
    f.g.party_table[pt::party_size] = 2;
    f.g.party_table[pt::party_members(2)] = 3;
    f.g.character_wide(0, wide::char_gold) = c.giver;
    f.g.character_wide(2, wide::char_gold) = c.receiver;
    f.backend.key('2');
    if (c.all_refused) f.backend.key('1');
    if (c.lines.empty()) {
      f.backend.key('1');
    } else {
      f.backend.key('2');
      for (const auto& l : c.lines) f.backend.line(l);
    }
    f.backend.key('0');
    f.open_from_pub(1);
    EXPECT_TRUE(f.backend.done()) << c.receiver;
    EXPECT_EQ(f.g.character_wide(0, wide::char_gold), c.giver_after) << c.receiver;
    EXPECT_EQ(f.g.character_wide(2, wide::char_gold), c.receiver_after) << c.receiver;
  }
}

TEST_F(OperationsTest, GoldDialogClicksAndAMenuWithoutGold) {
  // A party of two skips the receiver chooser, so 'g' goes straight into the gold dialog.
  party_of_two();
  backend.key('g');
  backend.click(100, 350);  // ignored
  backend.click(200, 430);  // ignored
  backend.key('0');         // ignored: no back in this dialog
  // Choice 1 gives all 1000 gold, so CAROL reaches 1020 and the giver 0. The menu then greys entry
  // 2.
  backend.click(200, 373);  // choice 1
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(colour(26, 21), 2);  // the menu came back with entry 2 red, without its button
  EXPECT_EQ(px(220, 378), black);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(gold(2), 1020);

  MenuFixture f;
  f.party_of_three();
  f.g.party_table[pt::party_size] = 2;
  f.g.party_table[pt::party_members(2)] = 3;
  f.backend.key('2');
  // A click at y 380 falls in choice 2's zone, and "7" leaves the giver 1000 - 7 = 993.
  f.backend.click(200, 380);  // choice 2
  f.backend.line("7");
  f.backend.key('0');
  f.open_from_pub(1);
  EXPECT_EQ(f.g.character_wide(0, wide::char_gold), 993);
}

// --- giving an item ------------------------------------------------------------

TEST(GiveItemInput, ReceiverAndItemZones) {
  struct Case {
    double x, y;
    int size, result;
  } receivers[] = {
      {538, 295, 6, 0},  {610, 355, 6, 0},  {537, 300, 6, -1}, {125, 300, 6, -1}, {515, 300, 6, -1},
      {126, 295, 6, 1},  {320, 300, 6, 1},  {321, 300, 6, 4},  {200, 294, 6, -1}, {200, 336, 6, -1},
      {200, 340, 6, -1}, {200, 343, 6, 2},  {200, 431, 6, 3},  {400, 431, 6, 6},  {400, 300, 3, -1},
  };
  // receiver_click returns 0 for the back box (x 538 on, y 295 to 355) and -1 for misses.
  // Otherwise it returns a member number: column 1 from x 126 to 320 holds members 1 to 3, and
  // column 2 from 321 holds 4 to 6. The y gap from 336 to 342 lies between the first two places,
  // and a place past size is a miss, as (400,300) with size 3 shows.
  for (const Case& c : receivers) EXPECT_EQ(receiver_click(c.x, c.y, c.size), c.result) << c.x << "," << c.y;
  EXPECT_EQ(receiver_key('0', 3), 0);
  EXPECT_EQ(receiver_key('x', 3), -1);  // ignored, not back
  EXPECT_EQ(receiver_key('3', 3), 3);
  EXPECT_EQ(receiver_key('4', 3), -1);
  struct Row {
    double x, y;
    int count, result;
  } rows[] = {
      {540, 240, 8, 0},  {604, 283, 8, 0},  {300, 239, 8, item_ignored}, {300, 240, 8, 1}, {300, 263, 8, 1},
      {300, 264, 8, 2},  {151, 250, 8, item_ignored}, {501, 250, 8, item_ignored}, {300, 431, 8, 8},
      {300, 300, 2, item_ignored},  // below the last row
  };
  // Rows are 24 pixels from y 240, so row 2 starts at 264 and row 8 ends at 431. x must lie in 152
  // to 500, and the back box spans 540 to 604 and 240 to 283. A row past count, such as y 300 with
  // 2 items, is ignored.
  for (const Row& r : rows) EXPECT_EQ(item_row_click(r.x, r.y, r.count), r.result) << r.x << "," << r.y;
  // Unlike receiver_key, any non-digit here means back.
  EXPECT_EQ(item_row_key('x', 3), 0);  // back
  EXPECT_EQ(item_row_key('3', 3), 3);
  EXPECT_EQ(item_row_key('4', 3), item_ignored);
}

TEST_F(OperationsTest, GiveTheSecondItemToMemberThree) {
  int n = 0;
  bool refused_seen = false;
  backend.before_event = [&] {
    ++n;
    if (text(19, 12, 32) == "装備しているアイテムは渡せません") refused_seen = true;
  };
  backend.key('T');
  // (200,310) is member 1's place, the giver himself, so the receiver list is shown again.
  backend.click(200, 310);  // the giver's own place: the list again
  backend.key('x');         // ignored on the receiver list
  backend.key('3');
  backend.key('4');         // slot 4 is equipped: refused
  backend.key('2');
  backend.key('x');         // back to the menu
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_FALSE(refused_seen);  // the refusal is gone before the next input (the prompt is printed again)
  EXPECT_EQ(items(2), (std::vector<float>{2, 3, 50, 50, 0, 0, 0, 0}));
  EXPECT_EQ(fields(2), (std::vector<float>{111, 112, 13, 10113, 14, 15, 16, 17}));
  EXPECT_EQ(items(0), (std::vector<float>{21, 7249, 1699, 18, 0, 0, 0, 0}));
  EXPECT_EQ(fields(0), (std::vector<float>{112, 9, 1107, 111, 14, 10, 10, 10}));
}

// Slots 4 to 8 filled leave CAROL carrying eight items, so entry 3 is refused.
TEST_F(OperationsTest, AFullReceiverInAPartyOfTwo) {
  party_of_two();
  for (int k = 4; k <= 8; ++k) g.character_fields(2, fld::item_slot(k)) = 5;
  // Entry 3 is red and refused: "T" is ignored.
  backend.key('T');
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(items(0)[0], 21);
}

// --- discarding ----------------------------------------------------------------

TEST_F(OperationsTest, DiscardWithTheQuestionAndWithout) {
  bool asked = false;
  backend.before_event = [&] {
    if (text(23, 15, 26) == "本当に捨ててもいいですか ?") asked = true;
  };
  backend.key('D');
  backend.key('2');
  // x 298 at y 340 lies between the YES and NO zones.
  backend.click(298, 340);  // between YES and NO: ignored
  backend.key('0');          // NO
  backend.key('2');
  backend.key('5');          // YES
  backend.key('0');          // back
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  EXPECT_TRUE(asked);
  // Removing slot 2 moves later items up: {2,3,50} becomes {2,50}.
  EXPECT_EQ(items(2), (std::vector<float>{2, 50, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(fields(2), (std::vector<float>{111, 12, 13, 13, 14, 15, 16, 17}));

  MenuFixture f;
  f.party_of_three();
  // discard_confirm_off 1 skips the question, but a worn item is still refused.
  f.g.game_state[gs::discard_confirm_off] = 1;
  f.g.character_fields(2, fld::item_flags(1)) = 1111;  // the DAGGER worn
  f.backend.key('D');
  f.backend.key('1');  // equipped: refused even without the question
  f.backend.key('3');  // the LEATHER goes at once
  f.backend.key('b');
  f.backend.key('0');
  f.open_from_pub(3);
  EXPECT_TRUE(f.backend.done());
  EXPECT_EQ(f.items(2), (std::vector<float>{2, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(f.fields(2), (std::vector<float>{1111, 112, 13, 13, 14, 15, 16, 17}));
}

TEST_F(OperationsTest, ABrokenItemGoesWithoutAQuestion) {
  // Item 0 in slot 1 is discarded without the question. The list then shifts to {3,50}, and the
  // first '0' only leaves the list.
  g.character_fields(2, fld::item_slot(1)) = 0;
  g.character_fields(2, fld::item_flags(1)) = 111;
  backend.key('D');
  backend.key('1');
  backend.key('0');
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(items(2), (std::vector<float>{3, 50, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(fields(2), (std::vector<float>{111, 12, 13, 13, 14, 15, 16, 17}));
}

TEST_F(OperationsTest, CarriedListLayout) {
  for (int k = 1; k <= 8; ++k) {
    g.character_fields(1, fld::item_slot(k)) = 2;
    g.character_fields(1, fld::item_flags(k)) = 101;
  }
  g.game_state[gs::current_character] = 1;
  int equipped = -1;
  // Flags 101 in all eight slots count eight carried items and none equipped.
  EXPECT_EQ(list_carried_items(g, equipped), 8);
  EXPECT_EQ(equipped, 0);
  // The list box left edge at x 152 and the eighth box's bottom at y 431 match item_row_click's
  // zones.
  EXPECT_EQ(px(152, 431), 0xFFFFFFu);  // the eighth box ends on the last pixel row
  EXPECT_EQ(px(153, 430), grey);
  EXPECT_EQ(px(152, 240), 0xFFFFFFu);
  EXPECT_EQ(px(540, 240), 0xFFFFFFu);
}

// --- equipping -----------------------------------------------------------------

TEST_F(OperationsTest, EquipAClassOneMemberAndACursedArmour) {
  // message_wait 0 drops the notice pause, so no key is queued for it in this first pass.
  g.game_state[gs::message_wait] = 0;
  int n = 0;
  backend.before_event = [&] {
    ++n;
    // Only the MACE is a weapon candidate, so row 1 has a grey button and row 2's place stays
    // black.
    if (n == 2) {  // the weapon question: only the MACE
      EXPECT_EQ(px(480, 240), grey);
      EXPECT_EQ(px(480, 264), black);
      EXPECT_NE(text(18, 11, 40).find("はどれを使用しますか ?"), std::string::npos);
      EXPECT_EQ(text(58, 11, 18), "0   何も使用しない");
    }
    if (n == 3) {  // the body armour question
      EXPECT_EQ(px(500, 200), grey);  // the "nothing" button stays drawn
    }
  };
  backend.key('E');
  backend.key('1');  // MACE
  backend.key('1');  // LEATHER: cursed
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  // Equipping adds 1000 to the field: the MACE goes from 112 to 1112 and the LEATHER from 13 to
  // 1013, which then stays worn as cursed.
  EXPECT_EQ(fields(2), (std::vector<float>{111, 1112, 1013, 13, 14, 15, 16, 17}));

  // The next pass: the body armour is locked and named as the list names it.
  g.game_state[gs::message_wait] = 10000;
  std::string notice;
  int colour_of_notice = 0;
  backend.before_event = [&] {
    if (text(19, 21, 10) == "アイテム (" && notice.empty()) {
      notice = text(19, 21, 40);
      colour_of_notice = colour(19, 21);
    }
  };
  backend.key('E');
  backend.key('0');  // weapons: nothing
  backend.key(' ');  // the notice's wait
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(notice.substr(0, notice.find('!') + 1), "アイテム (LEATHER ?) は呪われている !");
  EXPECT_EQ(colour_of_notice, 3);
  EXPECT_EQ(fields(2), (std::vector<float>{111, 112, 1013, 13, 14, 15, 16, 17}));
}

TEST_F(OperationsTest, PuttingOnACursedItemNamesItByItsNumber) {
  g.game_state[gs::message_wait] = 10000;
  // When a cursed item is put on, its notice uses item_name of item number 50, unlike the locked
  // notice above, which shows the list's unidentified "LEATHER ?".
  const std::string identified_name = utf8_from_sjis(item_name(g, 50));
  std::string notice;
  backend.before_event = [&] {
    if (text(19, 21, 10) == "アイテム (" && notice.empty()) notice = text(19, 21, 60);
  };
  backend.key('E');
  backend.key('0');
  backend.key('1');
  backend.key(' ');
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(notice.substr(0, notice.find('!') + 1), "アイテム (" + identified_name + ") は呪われている !");
  EXPECT_EQ(fields(2)[2], 1013);  // worn, still unidentified
}

// Choosing no weapon unwears the MACE before it (1111 to 111). The cursed weapon (11112) and the
// DAGGER after it (1113) keep their worn digits.
TEST_F(OperationsTest, AWornCursedItemLeavesLaterItemsOfItsKindWorn) {
  // Slot 1 a worn MACE, slot 2 a worn cursed weapon, slot 3 a worn DAGGER.
  g.character_fields(2, fld::item_slot(1)) = 3;
  g.character_fields(2, fld::item_flags(1)) = 1111;
  g.character_fields(2, fld::item_slot(2)) = 3;
  g.character_fields(2, fld::item_flags(2)) = 11112;
  g.character_fields(2, fld::item_slot(3)) = 3;
  g.character_fields(2, fld::item_flags(3)) = 1113;
  g.game_state[gs::message_wait] = 0;
  backend.key('E');
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(fields(2)[0], 111);
  EXPECT_EQ(fields(2)[1], 11112);
  EXPECT_EQ(fields(2)[2], 1113);
}

TEST_F(OperationsTest, EightWeaponsFillEightRowsEndingAtRow421) {
  for (int k = 1; k <= 8; ++k) {
    g.character_fields(2, fld::item_slot(k)) = 3;  // MACEs
    g.character_fields(2, fld::item_flags(k)) = 110;
  }
  int n = 0;
  backend.before_event = [&] {
    // Weapon rows end at y 421, ten pixels above the carried list's 431. The box edge there is
    // white, with grey inside and black below.
    if (++n != 2) return;  // the weapon question
    EXPECT_EQ(px(170, 421), 0xFFFFFFu);
    EXPECT_EQ(px(300, 420), grey);
    EXPECT_EQ(px(300, 422), black);
  };
  backend.key('E');
  backend.key('8');
  backend.key('0');
  open_from_pub(3);
  EXPECT_TRUE(backend.done());
  // Only the eighth MACE gains the worn 1000.
  EXPECT_EQ(fields(2), (std::vector<float>{110, 110, 110, 110, 110, 110, 110, 1110}));
}

// --- identifying ---------------------------------------------------------------

// Member 1 (class 7, able) with knowledge k at level `level`.
void set_knowledge(MenuFixture& m, int k, double level) {
  // Replaces the last two decimal digits of attribute 2 with k; for example 1234 with k 18 gives
  // 1234 - 34 + 18 = 1218. k must be below 100 for this to hold.
  float& f = m.g.character_fields(0, fld::attribute(2));
  f = f - static_cast<float>(MOD(f, 100)) + static_cast<float>(k);
  m.g.character_wide(0, wide::char_level) = level;
}

struct IdentifyTest : OperationsTest {
  void knowledge(int k, double level) { set_knowledge(*this, k, level); }
};

TEST_F(IdentifyTest, ARollJustBelowTheThresholdFailsAsASingle) {
  knowledge(18, 250);
  g.game_state[gs::message_wait] = 10000;
  // The scripted value is 7633633 / 8388608, a float just below 0.91.
  g.rng.script({static_cast<float>(7633633.0 / 8388608.0)});
  std::string message;
  backend.before_event = [&] {
    // Captures only the centred result line on row 12 that starts with a space and mentions
    // identification, not the selection prompt.
    if (message.empty() && text(23, 12, 28).find("鑑別") != std::string::npos && text(23, 12, 28)[0] == ' ')
      message = text(23, 12, 28);
  };
  backend.key('I');
  backend.key('1');  // slot 3, the only unidentified item
  backend.key(' ');  // the message pause
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  EXPECT_EQ(message, "    鑑別の試みは失敗した    ");
  // The failure leaves the field at bare knowledge 18, with no digit above it.
  EXPECT_EQ(fields(0)[2], 18);  // knowledge 18 shares the field, no flag digit
}

TEST_F(IdentifyTest, ThresholdsThroughTheScreen) {
  struct Case {
    int k;
    double level;
    float r;
    float flags_after;  // the digits above knowledge in slot 3's field (item 7249, a cursed ROBE)
  } cases[] = {
      {10, 1, 49.99f, 100},   {10, 9, 50.0f, 0},      {10, 9, 74.9f, 0},     {10, 9, 75.0f, 11000},
      {15, 30, 62.9f, 100},   {15, 39, 63.0f, 0},     {15, 39, 82.0f, 11000}, {18, 250, 90.9f, 100},
      {18, 250, 95.0f, 0},    {18, 250, 95.5f, 11000},
  };
  // The expected field is flags_after + k because knowledge sits in the low two digits. In each
  // group a higher roll moves on to the next pattern: for k 10 at level 9, 74.9 leaves 0 and 75.0
  // adds 11000.
  for (const Case& c : cases) {
    MenuFixture f;
    f.party_of_three();
    set_knowledge(f, c.k, c.level);
    f.g.game_state[gs::message_wait] = 0;
    f.g.rng.script({c.r / 100.0f});
    f.backend.key('I');
    f.backend.key('1');
    f.backend.key('0');
    f.open_from_pub(1);
    EXPECT_EQ(f.fields(0)[2], c.flags_after + c.k) << c.k << " " << c.level << " " << c.r;
  }
}

TEST_F(IdentifyTest, TheCurseBindsTheHelmetAndTakesOffTheOther) {
  for (int n = 1; n <= 8; ++n) {
    g.character_fields(0, fld::item_slot(n)) = 0;
    // Keeps only the low two digits of every field, leaving empty slots with no worn or other
    // digits.
    g.character_fields(0, fld::item_flags(n)) = static_cast<float>(MOD(g.character_fields(0, fld::item_flags(n)), 100));
  }
  g.character_fields(0, fld::item_slot(1)) = 13;
  g.character_fields(0, fld::item_flags(1)) = 1112;
  g.character_fields(0, fld::item_slot(2)) = 53;
  g.character_fields(0, fld::item_flags(2)) = 9;
  g.game_state[gs::message_wait] = 0;
  g.rng.script({0.97f});
  backend.key('I');
  backend.key('1');
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  // With roll 0.97, identifying the cursed item in slot 2 sets it to 11009. The worn slot 1 item
  // drops from 1112 to 112.
  EXPECT_EQ(fields(0)[0], 112);
  EXPECT_EQ(fields(0)[1], 11009);
}

TEST_F(IdentifyTest, ListNumbersCountCandidatesOnly) {
  for (int n = 1; n <= 5; ++n) {
    g.character_fields(0, fld::item_slot(n)) = 2;
    // Only slots 2 and 5 (flags 10) are candidates, so list number 2 means slot 5.
    g.character_fields(0, fld::item_flags(n)) = n == 2 || n == 5 ? 10 : 110;
  }
  knowledge(10, 1);
  g.rng.script({0.0f});
  backend.key('I');
  backend.key('2');
  backend.key('0');
  open_from_pub(1);
  EXPECT_TRUE(backend.done());
  // Slot 2 stays 10 while slot 5 gains 100, the same result as the 49.99 roll at knowledge 10,
  // level 1.
  EXPECT_EQ(fields(0)[1], 10);
  EXPECT_EQ(fields(0)[4], 110);
}

}  // namespace
}  // namespace kal
