// The teleport (range, answers, extra points, cell picker, landing, in
// combat, refusals) and the wall step.
#include <string>
#include <vector>

#include "floor/floor_read.hpp"
#include "magic/travel_spells.hpp"
#include "travel_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

// The prompt's rows as they stand while the floor is asked.
struct Prompt {
  // Rows of text captured from the floor prompt, plus the colour of the first cell of the input
  // and question rows; both colours start at -1 until something is captured.
  std::string input, note, here, ask;
  int input_colour = -1, ask_colour = -1;
};

// Installs an idle hook that snapshots the prompt rows the first time the backend waits for input,
// then casts the teleport. A captured colour of 0 or more blocks later idle calls, so the snapshot
// is not overwritten once the accepted floor blanks the rows.
Prompt watch_prompt(TravelFixture& m) {
  Prompt p;
  m.backend.on_idle = [&m, &p] {
    if (p.input_colour >= 0) return;
    p.input = m.text(27, 19, 30);
    p.input_colour = m.rt.text().cell(27, 19).colour;
    p.note = m.text(19, 21, 34);
    p.here = m.text(23, 23, 30);
    p.ask = m.text(21, 17, 24);
    p.ask_colour = m.rt.text().cell(21, 17).colour;
  };
  // Passes the spell_multiplier the test already stored, so the cast keeps the case's power
  // instead of the default 1.
  m.teleport(false, m.g.game_state[gs::spell_multiplier]);
  // The hook holds references to the local `p`, so it is cleared before `p` is returned.
  m.backend.on_idle = nullptr;
  return p;
}

// Screen reads are padded to a fixed width with spaces, so only trailing blanks are stripped
// before comparing.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Each row gives a caster's maximum and current level-7 points, whether an item casts and its
// power, and the start and deepest floors, with the expected range and note. For example, 50
// maximum and 3 points from floor 5000 allow four thousand floors each way, 1000..9000, and the
// top is then held below the deepest floor 9000, giving 1000 - 8999.
TEST(Teleport, TheRangeOfFloorsAndTheNote) {
  struct Case {
    const char* what;
    float most, left, item, power, start, deepest;
    const char* input;
    const char* note;
  };
  // The note about paying per thousand floors, expected in three cases.
  const char* pays = "１０００階につき１ＭＰを消費します";
  // The plain note that one move is limited to 1000 floors; cases with neither note expect an
  // empty row.
  const char* within = "一回の移動距離は１０００階以内です";
  const Case cases[] = {
      {"maximum 9: within 1000 floors, below the deepest", 9, 5, 0, 1, 5, 30, "Input  0 - 29", ""},
      {"maximum 9 deep down", 9, 5, 0, 1, 3000, 9000, "Input  2000 - 4000", within},
      {"maximum 50, 3 points left: allowance 4", 50, 3, 0, 1, 5000, 9000, "Input  1000 - 8999", pays},
      {"maximum 50, 1 point left: allowance 2, the plain note", 50, 1, 0, 1, 5000, 9000, "Input  3000 - 7000",
       within},
      {"40 points, maximum 99: allowance 10", 99, 40, 0, 1, 15000, 30000, "Input  5000 - 25000", pays},
      {"40 points, maximum 150: allowance 30, capped at floor 30000", 150, 40, 0, 1, 15000, 30000,
       "Input  0 - 29999", pays},
      {"points below 0: the allowance counts as 1", 50, -5, 0, 1, 5000, 9000, "Input  4000 - 6000", within},
      {"an item of power 3: allowance 3 whatever the points, no note", 50, 40, 1, 3, 5000, 9000,
       "Input  2000 - 8000", ""},
      {"an item with a caster of maximum 9: within 1000", 9, 40, 1, 3, 5000, 9000, "Input  4000 - 6000", ""},
  };
  // A fresh fixture per case, so no points, floor or queued input carries over.
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    m.level7(c.most, c.left);
    g.game_state[gs::item_cast] = c.item;
    g.game_state[gs::spell_multiplier] = c.power;
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = c.deepest;
    // Out of range below and above (asked again without a word), then the
    // own floor and the own cell (10, 10): nothing moves.
    const std::string low = trimmed(std::string(c.input).substr(6));
    // Bounds parsed from the expected text: "Input  0 - 29" leaves " 0 - 29" after the first six
    // bytes, so lowest is 0 and highest is 29.
    const double lowest = std::stod(low.substr(0, low.find('-')));
    const double highest = std::stod(low.substr(low.find('-') + 1));
    // A number just outside each bound is queued only where such a number exists: none below 0,
    // none above 99999.
    if (lowest > 0) m.answer(std::to_string(static_cast<long>(lowest) - 1));
    if (highest < 99999) m.answer(std::to_string(static_cast<long>(highest) + 1));
    // After the rejected answers, the own floor is answered, which leads to the cell picker.
    m.answer(std::to_string(static_cast<long>(c.start)));
    // 'A' and 'a' both pick button 10, so the cell chosen is y 10, x 10, the party's own cell.
    m.keys("Aa");
    m.script({});
    const Prompt p = watch_prompt(m);
    EXPECT_EQ(trimmed(p.input), c.input) << c.what;
    EXPECT_EQ(p.input_colour, 6) << c.what;
    EXPECT_EQ(p.ask, "地下何階に移動しますか ?") << c.what;
    EXPECT_EQ(p.ask_colour, 7) << c.what;
    EXPECT_EQ(trimmed(p.note), c.note) << c.what;
    EXPECT_EQ(trimmed(p.here), "現在は地下 " + std::to_string(static_cast<long>(c.start)) + " 階にいます") << c.what;
    // The backend reaching its end shows that every queued answer was read, so each out-of-range
    // number was asked again.
    EXPECT_TRUE(m.backend.done()) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_request], teleport_spell) << c.what;
    EXPECT_EQ(g.party_table[pt::current_floor], c.start) << c.what;
    EXPECT_EQ(g.party_table[pt::party_position], pack_position({0, 10, 10})) << c.what;
    // Neither the floor nor the cell changed, so no points were charged.
    EXPECT_EQ(m.points7(), c.left) << c.what;
    // The note and the floor line are blanked once a floor is accepted.
    EXPECT_EQ(m.text(9, 21, 60), std::string(60, ' ')) << c.what;
    EXPECT_EQ(m.text(9, 23, 60), std::string(60, ' ')) << c.what;
  }
}

// Only the first five bytes count: "123456" reads 12345, "7.9" reads 7 and "1E3" reads 1000, each
// the start floor, so nothing moves. An empty or non-numeric answer reads 0, the town. From floor
// 5 that is in range, but from floor 3000 the range 2000 - 4000 excludes it, so the floor is asked
// again.
TEST(Teleport, AnswersReadTheirFirstFiveBytesAsAWholeNumber) {
  struct Case {
    std::string typed;
    float start, deepest;
    bool home;  // 0 accepted: the town
    bool asked_again;
  };
  const Case cases[] = {
      {"123456", 12345, 20000, false, false}, {"7.9", 7, 30, false, false}, {"1E3", 1000, 2000, false, false},
      {"", 5, 30, true, false},               {"abc", 5, 30, true, false},  {"", 3000, 9000, false, true},
      {"abc", 3000, 9000, false, true},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = c.deepest;
    m.answer(c.typed);
    // After a re-ask, the own floor is answered so the run ends on the picker.
    if (c.asked_again) m.answer(std::to_string(static_cast<long>(c.start)));
    // "AA" picks the own cell (10, 10) for every case that does not go home.
    if (!c.home) m.keys("AA");
    // Only the trip to town consumes draws, ten of them; a stay on the own floor draws nothing.
    m.script(std::vector<float>(c.home ? 10 : 0, 0.5f));
    m.teleport();
    EXPECT_TRUE(m.backend.done()) << c.typed;
    // 2500 is the result for a landing in town; otherwise the request keeps the teleport's number.
    EXPECT_EQ(g.game_state[gs::spell_request], c.home ? 2500 : teleport_spell) << c.typed;
    EXPECT_EQ(g.party_table[pt::current_floor], c.home ? 0 : c.start) << c.typed;
    EXPECT_EQ(m.draws(), c.home ? 10 : 0) << c.typed;
  }
}

// Points drop by one for each started thousand floors beyond the first: 1000 costs 0, 1001 and
// 2000 cost 1, 2001 costs 2 and 3999 costs 3, checked against the 30 points set here.
TEST(Teleport, LongDistancesCostAPointForEveryStartedThousandFloors) {
  // To the town from floor d: the distance is d.
  struct Case {
    float start, extra;
  };
  for (const Case& c : {Case{1000, 0}, Case{1001, 1}, Case{2000, 1}, Case{2001, 2}, Case{3999, 3}}) {
    TravelFixture m;
    Game& g = m.g;
    m.level7(150, 30);
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = 5000;
    m.answer("0");
    m.script(std::vector<float>(10, 0.5f));
    m.teleport();
    EXPECT_EQ(m.points7(), 30 - c.extra) << c.start;
    EXPECT_EQ(g.game_state[gs::spell_request], 2500) << c.start;
    // floor_left keeps the floor the party came from.
    EXPECT_EQ(g.game_state[gs::floor_left], c.start) << c.start;
    EXPECT_EQ(g.party_table[pt::current_floor], 0) << c.start;
  }
  // The example of the range: 3 points left on floor 5000, to floor 8999.
  TravelFixture m;
  // The 3 points pay exactly for the 3999 floors from 5000 to 8999, leaving 0.
  m.level7(50, 3);
  m.g.party_table[pt::current_floor] = 5000;
  m.g.party_table[pt::deepest_floor] = 9000;
  m.answer("8999");
  // "00" picks cell y 0, x 0 on the new floor.
  m.keys("00");
  m.teleport();
  EXPECT_EQ(m.points7(), 0);
  EXPECT_EQ(m.g.party_table[pt::current_floor], 8999);
}

// Town to town by an item with power 3: the ten town draws are made, but no .DAT file appears in
// the fixture's directory.
TEST(Teleport, AnItemsTeleportInTownAnsweredWithZeroWritesNoFile) {
  TravelFixture m;
  Game& g = m.g;
  g.party_table[pt::current_floor] = 0;
  g.party_table[pt::deepest_floor] = 30;
  g.game_state[gs::explored_save_off] = 0;
  g.game_state[gs::item_cast] = 1;
  m.answer("0");
  m.script(std::vector<float>(10, 0.5f));
  m.teleport(false, 3);
  EXPECT_EQ(g.game_state[gs::spell_request], 2500);
  EXPECT_EQ(m.draws(), 10);
  EXPECT_FALSE(m.explored_file_written());
}

// The picker has two rows of ten buttons, 63 pixels apart. Button 0 spans x 19..63 and y 336..382,
// and buttons 10..19 lie under it, down to y 428. Button 9 starts at x 586 and ends at 630, and
// each probe sits one pixel inside or outside an edge.
TEST(Teleport, ThePickersButtonsClicksAndKeys) {
  struct Click {
    int x, y, button;
  };
  const Click clicks[] = {{19, 336, 0},  {63, 382, 0},   {63, 383, 10},  {64, 350, -1},  {81, 350, -1},
                          {82, 350, 1},  {630, 428, 19}, {631, 400, -1}, {19, 335, -1},  {18, 350, -1},
                          {630, 429, -1}, {586, 336, 9}, {585, 336, -1}};
  for (const Click& c : clicks) EXPECT_EQ(picker_button_at(c.x, c.y), c.button) << c.x << "," << c.y;
  // Digits pick buttons 0-9, and the letters A-J in either case pick 10-19; any other key maps to
  // -1.
  const std::pair<int, int> keys[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'J', 19}, {'a', 10},
                                      {'j', 19}, {'K', -1}, {'k', -1}, {' ', -1}, {'-', -1}};
  for (auto [k, b] : keys) EXPECT_EQ(picker_button_for_key(k), b) << static_cast<char>(k);

  // On the screen: ignored inputs wait again; the north answer is y.
  TravelFixture m;
  Game& g = m.g;
  g.party_table[pt::current_floor] = 7;
  g.party_table[pt::deepest_floor] = 30;
  m.answer("7");
  m.click(64, 350);
  m.key('k');
  m.click(630, 428);  // y 19
  m.click(631, 400);
  m.key('B');  // x 11
  m.script({});
  bool north_seen = false;
  // The north question must show on row 17 at some idle point before it is replaced.
  m.backend.on_idle = [&] {
    if (m.text(19, 17, 32) == "北にいくつの地点へ移動しますか ?") north_seen = true;
  };
  m.teleport();
  EXPECT_TRUE(north_seen);
  EXPECT_TRUE(m.backend.done());
  EXPECT_EQ(g.party_table[pt::party_position], pack_position({0, 11, 19}));
  // After the picks, the east question is left on row 17 from column 25 in colour 7, and the
  // columns before it are blank.
  EXPECT_EQ(m.text(25, 17, 32), "東にいくつの地点へ移動しますか ?");
  EXPECT_EQ(m.text(17, 17, 8), std::string(8, ' '));
  EXPECT_EQ(m.rt.text().cell(25, 17).colour, 7);
  // The buttons stay drawn on a move within the floor.
  EXPECT_EQ(m.colour_at(19, 336), 15);
  EXPECT_EQ(m.colour_at(20, 337), 1);
  EXPECT_EQ(m.colour_at(630, 428), 15);
  EXPECT_EQ(m.colour_at(63, 380), 15);
  EXPECT_EQ(m.colour_at(62, 379), 1);
}

// Case cells are typed y then x, and Position holds facing, x, y, so "3B" gives y 3, x 11 and
// keeps facing 1.
TEST(Teleport, LandingOnTheOwnFloor) {
  struct Case {
    const char* what;
    const char* cell;  // y then x
    Position after;
    float result;
  };
  const Case cases[] = {
      {"own cell: nothing changes", "AA", {1, 10, 10}, teleport_spell},
      {"another cell: 1000", "3B", {1, 11, 3}, 1000},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = 1500;
    g.party_table[pt::deepest_floor] = 2000;
    g.party_table[pt::party_position] = pack_position({1, 10, 10});
    g.party_table[pt::previous_floor] = 1499;
    g.party_table[pt::previous_position] = 10203;
    g.party_table[pt::identify_effect] = 1005;
    m.answer("1500");
    m.keys(c.cell);
    m.script({});
    // The marker on row 16 shows which rows are blanked when the spell exits.
    m.rt.print_at(19, 16, "MARK");
    m.teleport();
    const bool moved = c.result == 1000;
    EXPECT_EQ(g.game_state[gs::spell_request], c.result) << c.what;
    EXPECT_EQ(g.party_table[pt::party_position], pack_position(c.after)) << c.what;
    // Only a real move (result 1000) stores the new cell and floor as the previous ones; the own
    // cell keeps 1499 and 10203.
    EXPECT_EQ(g.party_table[pt::previous_position], moved ? pack_position(c.after) : 10203) << c.what;
    EXPECT_EQ(g.party_table[pt::previous_floor], moved ? 1500 : 1499) << c.what;
    // identify_effect survives a move within floor 1500.
    EXPECT_EQ(g.party_table[pt::identify_effect], 1005) << c.what;
    // The result code counts as combat for spell_exit: rows 8..14 are
    // blanked from column 9, row 16 is left.
    EXPECT_EQ(m.text(19, 16, 4), moved ? "MARK" : "    ") << c.what;
    EXPECT_EQ(m.text(9, 14, 70), std::string(70, ' ')) << c.what;
  }
}

// Landing on floor 1000 from 1200 ends identify_effect, while floor 999 keeps it. An item's cast
// from town (multiplier 3) lands on floor 5 and writes no file.
TEST(Teleport, LandingOnAnotherFloorBuildsIt) {
  struct Case {
    const char* what;
    float start, item, answer, identify_after;
  };
  const Case cases[] = {
      {"to floor 1000: identify_effect ends", 1200, 0, 1000, 0},
      {"to floor 999: identify_effect kept", 1200, 0, 999, 1005},
      {"an item's cast in town: the group's file is read, nothing written", 0, 1, 5, 1005},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    m.level7(50, 9);
    g.game_state[gs::item_cast] = c.item;
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = 2000;
    g.party_table[pt::party_position] = pack_position({3, 10, 10});
    g.party_table[pt::identify_effect] = 1005;
    g.game_state[gs::explored_save_off] = 0;
    m.answer(std::to_string(static_cast<long>(c.answer)));
    // "4c" gives y 4 and x 12, since 'c' is button 12; facing 3 is kept, so the result is {3, 12,
    // 4}.
    m.keys("4c");
    m.teleport(false, 3);
    EXPECT_EQ(g.game_state[gs::spell_request], 1000) << c.what;
    EXPECT_EQ(g.party_table[pt::current_floor], c.answer) << c.what;
    EXPECT_EQ(g.party_table[pt::party_position], pack_position({3, 12, 4})) << c.what;
    EXPECT_EQ(g.party_table[pt::previous_position], pack_position({3, 12, 4})) << c.what;
    EXPECT_EQ(g.party_table[pt::previous_floor], c.answer) << c.what;
    EXPECT_EQ(g.game_state[gs::floor_left], c.start) << c.what;
    EXPECT_EQ(g.game_state[gs::moving_message_row], 0) << c.what;
    EXPECT_EQ(g.party_table[pt::identify_effect], c.identify_after) << c.what;
    // The buttons are gone.
    EXPECT_EQ(m.colour_at(19, 336), 0) << c.what;
    EXPECT_EQ(m.colour_at(20, 337), 0) << c.what;
    if (c.start == 0) {
      EXPECT_FALSE(m.explored_file_written()) << c.what;
    }
  }
}

// A refusal returns 51, or 151 in combat, shows the cannot-move line on row 16 and leaves the
// party at (10, 10). Expert Mode allows only a stairs-down cell (8) in combat, and a deepest floor
// of 1 refuses outside combat. Every allowed case here is a combat jump to (3, 4) with result
// 2000.
TEST(Teleport, RefusalsPayAndSayTheMoveIsImpossible) {
  struct Case {
    const char* what;
    float bonus, expert, content, deepest;
    bool in_combat, refused;
  };
  const Case cases[] = {
      {"the bonus labyrinth", 5, 0, 7, 30, false, true},
      {"the bonus labyrinth, in combat", 5, 0, 7, 30, true, true},
      {"Expert Mode off the stairs", 0, 1, 0, 30, false, true},
      {"Expert Mode off the stairs, in combat", 0, 1, 9, 30, true, true},
      {"Expert Mode on the stairs down, in combat", 0, 1, 8, 30, true, false},
      {"deepest floor 1", 0, 0, 0, 1, false, true},
      {"deepest floor 1, in combat: the party stays", 0, 0, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus;
    g.game_state[gs::expert_mode] = c.expert;
    m.cell(10, 10) = c.content;
    g.party_table[pt::deepest_floor] = c.deepest;
    // Allowed combat casts draw 0.55 (stay on the floor), then x 3 and y 4, then one more
    // fraction; refusals draw nothing.
    m.script(c.refused ? std::vector<float>{} : std::vector<float>{0.55f, at(3), at(4), 0.5f});
    m.teleport(c.in_combat);
    const float code = c.in_combat ? 151 : 51;
    EXPECT_EQ(g.game_state[gs::spell_request], c.refused ? code : 2000) << c.what;
    const Rows seen = m.seen();
    ASSERT_EQ(seen.size(), c.refused ? 2u : 1u) << c.what;
    if (c.refused) {
      EXPECT_NE(seen[1].find("16,24,5:移動できません"), std::string::npos) << c.what;
    }
    EXPECT_EQ(g.party_table[pt::party_position], pack_position({0, c.refused ? 10 : 3, c.refused ? 10 : 4}))
        << c.what;
  }
}

// Cell (7, 7) holds 101. A final draw r keeps it only when r × 5 is at most 1: 0.1 gives 0.5 and
// is kept, while 0.3 gives 1.5 and forces new x, y and r draws.
TEST(Teleport, InCombat) {
  struct Case {
    const char* what;
    float start, deepest;
    std::vector<float> draws;
    Position after;
  };
  const Case cases[] = {
      {"0.55 stays", 5, 30, {0.55f, at(3), at(4), 0.9f}, {0, 3, 4}},
      {"deepest floor 1 stays whatever the draw", 1, 1, {0.1f, at(3), at(4), 0.9f}, {0, 3, 4}},
      {"from floor 1 the party never rises", 1, 30, {0.5f, 0.35f, at(3), at(4), 0.9f}, {0, 3, 4}},
      {"a rock cell kept: r x 5 not above 1", 5, 30, {0.55f, at(7), at(7), 0.1f}, {0, 7, 7}},
      {"a rock cell drawn again", 5, 30, {0.55f, at(7), at(7), 0.3f, at(3), at(4), 0.99f}, {0, 3, 4}},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = c.deepest;
    g.party_table[pt::previous_floor] = 99;
    // The content the rock cases land on or redraw from.
    m.cell(7, 7) = 101;
    m.script(c.draws);
    m.teleport(true);
    // Each case's script is used up exactly, proving how many draws each path takes: seven for the
    // redraw.
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_request], 2000) << c.what;
    EXPECT_EQ(g.party_table[pt::current_floor], c.start) << c.what;
    // previous_floor, set to 99 beforehand, becomes the current floor even without a floor change.
    EXPECT_EQ(g.party_table[pt::previous_floor], c.start) << c.what;
    EXPECT_EQ(g.party_table[pt::party_position], pack_position(c.after)) << c.what;
    EXPECT_EQ(g.party_table[pt::previous_position], pack_position(c.after)) << c.what;
  }
}

// An up draw of 0.35 rises three floors (5 to 2, 1003 to 1000, 1002 to 999), and 0.95 from floor 4
// stops at floor 1. identify_effect ends only on the landing at 1000.
TEST(Teleport, InCombatUpToNineFloorsHigher) {
  struct Case {
    float start, up_draw, floor_after, identify_after;
  };
  for (const Case& c : {Case{5, 0.35f, 2, 1005}, Case{4, 0.95f, 1, 1005}, Case{1003, 0.35f, 1000, 0},
                        Case{1002, 0.35f, 999, 1005}}) {
    TravelFixture m;
    Game& g = m.g;
    g.party_table[pt::current_floor] = c.start;
    g.party_table[pt::deepest_floor] = 2000;
    g.party_table[pt::identify_effect] = 1005;
    std::vector<float> d{0.5f, c.up_draw};
    // Fractions that place the new floor's mystery shop on its first try, with the party at (10,
    // 10), so the count of draws stays fixed.
    const std::vector<float> shop = shop_draws(g, static_cast<int>(c.floor_after), 10, 10);
    ASSERT_EQ(shop.size(), 2u);
    d.insert(d.end(), shop.begin(), shop.end());
    // Three more zero draws finish the floor build; with the two leading draws and the shop's two,
    // that makes seven.
    d.insert(d.end(), {0.0f, 0.0f, 0.0f});
    m.script(d);
    m.teleport(true);
    EXPECT_EQ(m.draws(), 7) << c.start;
    EXPECT_EQ(g.party_table[pt::current_floor], c.floor_after) << c.start;
    EXPECT_EQ(g.game_state[gs::floor_left], c.start) << c.start;
    EXPECT_EQ(g.party_table[pt::previous_floor], c.floor_after) << c.start;
    EXPECT_EQ(g.party_table[pt::party_position], pack_position({0, 0, 0})) << c.start;
    EXPECT_EQ(g.party_table[pt::identify_effect], c.identify_after) << c.start;
    EXPECT_EQ(g.game_state[gs::spell_request], 2000) << c.start;
  }
}

// Facing 0 moves y up and wraps 19 to 0, facing 3 wraps x 0 to 19, and facing 2 wraps y 0 to 19.
// The wall set at (3, 4) does not stop the east step.
TEST(WallStep, OneCellAheadThroughAnything) {
  struct Case {
    const char* what;
    Position before, after;
    float bonus;
    bool in_combat;
  };
  const Case cases[] = {
      {"north over the edge", {0, 5, 19}, {0, 5, 0}, 0, false},
      {"west over the edge", {3, 0, 7}, {3, 19, 7}, 0, false},
      {"east through a wall", {1, 3, 4}, {1, 4, 4}, 0, false},
      {"south over the edge", {2, 6, 0}, {2, 6, 19}, 0, false},
      {"the bonus labyrinth: nothing", {0, 5, 5}, {0, 5, 5}, 3, false},
      {"in combat: nothing", {0, 5, 5}, {0, 5, 5}, 0, true},
  };
  for (const Case& c : cases) {
    TravelFixture m;
    Game& g = m.g;
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus;
    g.game_state[gs::expert_mode] = 1;
    // An edge value set on cell (3, 4), which the east case steps across.
    m.edge(3, 4, 1) = 1;
    g.party_table[pt::party_position] = pack_position(c.before);
    g.party_table[pt::previous_floor] = 4;
    g.party_table[pt::previous_position] = 10203;
    m.script({});
    m.cast(wall_step_spell, 1, 0, 1, c.in_combat);
    EXPECT_EQ(g.party_table[pt::party_position], pack_position(c.after)) << c.what;
    // The step never touches the previous floor or position.
    EXPECT_EQ(g.party_table[pt::previous_floor], 4) << c.what;
    EXPECT_EQ(g.party_table[pt::previous_position], 10203) << c.what;
    // The wall step returns 58, or 158 in combat, even when it does nothing.
    EXPECT_EQ(g.game_state[gs::spell_request], c.in_combat ? 158 : 58) << c.what;
  }
}

}  // namespace
}  // namespace kal::testing
