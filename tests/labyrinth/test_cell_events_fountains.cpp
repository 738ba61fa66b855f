// Fountains: the member dialog and the water of each kind.
#include "cell_event_test_support.hpp"

namespace kal::testing {
namespace {

// Member 4 is dead with 0 HP. Only kind 1 takes a draw: with 0.5 it turns the identity code 2305
// into 2205. The hundreds (alignment) digit goes from 3 to 2, and the race and class digits stay.
TEST(FountainWater, EachKindChangesOneFieldOfTheMember) {
  CellEventFixture f;
  f.member(4, status::dead, 0);
  f.g.field(4, fld::character_identity_code) = 2305;  // race 2, alignment 3, class 5
  // One scripted value covers the whole test. script_done at the end shows that kind 1 took it and
  // kind 2 took none.
  f.g.rng.script({0.5f});
  fountain_effect(f.g, 1, 4);
  EXPECT_EQ(f.g.field(4, fld::character_identity_code), 2205);

  fountain_effect(f.g, 2, 4);  // the dead get full HP and stay dead
  EXPECT_EQ(f.g.character_wide(4, wide::char_hp), 100);
  EXPECT_EQ(f.status(4), status::dead);
  EXPECT_TRUE(f.g.rng.script_done()) << "kind 2 draws nothing";
}

// The floor chooses the first refilled level, and the second is four above it. It wraps within
// 1..8, so floor 10007 gives 8 and then 4. The same two levels are refilled in both schools.
TEST(FountainWater, KindThreeRefillsTwoLevelsFourApartByFloor) {
  struct Case {
    float floor;
    int level_a, level_b;
  } cases[] = {{10000, 1, 5}, {10003, 4, 8}, {10007, 8, 4}};
  for (const Case& c : cases) {
    CellEventFixture f;
    f.member(0, 1);
    f.g.party_table[pt::current_floor] = c.floor;
    for (int school = 0; school < 2; ++school) {
      for (int level = 1; level <= 8; ++level) {
        // Every current value starts at 1. A field still at 1 afterwards was not refilled.
        f.g.field(0, fld::spell_points(school, level)) = 1;
        // Each maximum is different (level plus 10 per school, so 1..8 and 11..18). A refilled
        // field therefore shows which maximum it was copied from.
        f.g.field(0, fld::max_spell_points(school, level)) = static_cast<float>(level + 10 * school);
      }
    }
    f.g.field(0, fld::max_spell_points(1, c.level_a)) = 0;  // a maximum of 0 leaves 0
    // An empty script: kind 3 refills without a draw.
    f.g.rng.script({});
    fountain_effect(f.g, 3, 0);
    for (int school = 0; school < 2; ++school) {
      for (int level = 1; level <= 8; ++level) {
        const bool refilled = level == c.level_a || level == c.level_b;
        EXPECT_EQ(f.g.field(0, fld::spell_points(school, level)),
                  refilled ? f.g.field(0, fld::max_spell_points(school, level)) : 1)
            << c.floor << " school " << school << " level " << level;
      }
    }
  }
}

// The die picks the new status from by_die; d = 4 gives 10000, the stoned status of the member
// named at the call below. HP stays 33 whatever the die shows.
TEST(FountainWater, KindFourReplacesTheStatusByTheDie) {
  const float by_die[] = {1, 101, 1001, 10000, 20000, 25000};
  for (int d = 1; d <= 6; ++d) {
    CellEventFixture f;
    f.member(0, 10000, 33);  // stoned before: d = 1 makes it normal
    // (d - 0.5) / 6 falls in the middle of the d-th sixth of [0, 1), so the die reads d. For
    // example, d = 3 gives 2.5 / 6, about 0.417.
    f.g.rng.script({(static_cast<float>(d) - 0.5f) / 6});
    fountain_effect(f.g, 4, 0);
    EXPECT_EQ(f.status(0), by_die[d - 1]) << d;
    EXPECT_EQ(f.g.character_wide(0, wide::char_hp), 33);
  }
}

// Holds what the hook saw on screen: the member numbers, the colour of the box edge, and the last
// name message. box stays -1 if the fifth pump never came.
struct DialogSeen {
  std::string numbers, name_message;
  int box = -1;
};

// Three members on a kind `kind` fountain; the dialog's look is recorded.
struct FountainFixture : CellEventFixture {
  DialogSeen seen;
  explicit FountainFixture(int kind) {
    member(0, 1);
    member(1, 1);
    member(2, 1);
    g.character_names[1] = "Nami";
    // The cell holds the water kind in its hundreds over the fountain code, e.g. kind 2 gives 200
    // + content::fountain.
    cell(static_cast<float>(kind * 100 + content::fountain));
    // At pump 5 the dialog is on screen: the three one-character cells at columns 18..20 of row 1
    // hold the member numbers. Row 10 is checked on every pump, and the last text holding the name
    // message is kept.
    backend.on_pump = [this](long n) {
      if (n == 5) {
        seen.numbers = text(0, 18, 1) + text(0, 19, 1) + text(0, 20, 1);
        seen.box = pixel_colour(200, 135);
      }
      const std::string row10 = text(26, 10, 21);
      if (row10.find("に何か") != std::string::npos) seen.name_message = row10;
    };
  }
};

// '4', '9', 'a' and Enter change nothing. '2' picks the second member (roster slot 1, Nami), and
// kind 2 water raises its HP from 1 to 100. 'z' is then used only to end the name message's pause.
TEST(Fountain, KeysOtherThanZeroAndThePositionsAreIgnored) {
  FountainFixture f(2);
  f.g.game_state[gs::message_wait] = 10000;  // the name message waits for a key
  f.g.character_wide(1, wide::char_hp) = 1;
  f.g.rng.script({});
  long t = 10;
  // Keys arrive at times 20, 30, … 70, one per ten ticks, in the listed order.
  for (const int k : std::vector<int>{'4', '9', 'a', key::enter, '2', 'z'}) f.backend.key(k, t += 10);
  EXPECT_EQ(fountain_event(f.g).next, CellNext::ExplorationScreenPanel);
  EXPECT_TRUE(f.all_input_used()) << "'z' ended the message pause";
  EXPECT_EQ(f.seen.numbers, "123");
  EXPECT_EQ(f.seen.box, 13);
  EXPECT_EQ(f.seen.name_message, "Nami に何かが起こった");
  EXPECT_EQ(f.g.game_state[gs::current_character], 1);
  EXPECT_EQ(f.g.character_wide(1, wide::char_hp), 100);
  EXPECT_TRUE(f.row_blank(18) && f.row_blank(10)) << "the screen is cleared";
}

// All three members start at 50 HP. The first case ends only when member 3's button is clicked,
// after every listed miss. In the second case (206, 230) does nothing, and (400, 190), one row
// below the ignored 189, hits the back button.
TEST(Fountain, ClicksOnGapsAndOutsideTheButtonsAreIgnored) {
  struct Case {
    std::vector<std::pair<int, int>> clicks;
    CellNext next;
    float chosen_hp;  // of member 3 (roster slot 2): 100 when it entered
  } cases[] = {
      // the gap after button 1, the back button's top rows, right of button 3, below
      {{{244, 230}, {400, 186}, {400, 189}, {320, 230}, {300, 252}, {300, 217}, {300, 230}},
       CellNext::ExplorationScreenPanel, 100},
      {{{206, 230}, {400, 190}}, CellNext::ReturnToExploration, 50},
      {{{438, 211}}, CellNext::ReturnToExploration, 50},
  };
  for (const Case& c : cases) {
    FountainFixture f(2);
    f.g.rng.script({});
    long t = 10;
    for (const auto& [x, y] : c.clicks) f.backend.press(x, y, t += 10);
    EXPECT_EQ(fountain_event(f.g).next, c.next);
    EXPECT_TRUE(f.all_input_used());
    // The other two members keep 50 in every case: a choice changes only the chosen member.
    EXPECT_EQ(f.g.character_wide(2, wide::char_hp), c.chosen_hp);
    EXPECT_EQ(f.g.character_wide(0, wide::char_hp), 50);
    EXPECT_EQ(f.g.character_wide(1, wide::char_hp), 50);
  }
}

// '0' leaves before any die is rolled, so the empty script is enough and kind 4 changes no status.
TEST(Fountain, ZeroGoesBackAndNobodyChanges) {
  FountainFixture f(4);
  f.g.rng.script({});  // no die
  f.backend.key('0', 10);
  EXPECT_EQ(fountain_event(f.g).next, CellNext::ReturnToExploration);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(f.status(s), 1);
}

}  // namespace
}  // namespace kal::testing
