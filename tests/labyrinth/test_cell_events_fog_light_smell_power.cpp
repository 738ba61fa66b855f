// Poison fog, mysterious light, strange smell and strange power.
#include "cell_event_test_support.hpp"

namespace kal::testing {
namespace {

// What the event shows while it waits.
struct Shown {
  std::string line;
  int line_colour = -1;
  std::string prompt;
  int corner = -1;  // the pixel at (200,135): the box's yellow, or white
  int middle = -1;  // the pixel at (300,200)
};

// Fills `s` from the screen while the event waits; `corner` is read at
// (200,135) for the message box, elsewhere for a white screen.
void watch(CellEventFixture& f, Shown& s, int col, int row, int len, int prompt_row, int corner_x = 200,
           int corner_y = 135) {
  // The lambda captures f and s by reference, so both must outlive the event run; in each test
  // they are locals of the test body. It fires at the fifth empty poll, during the event's first
  // wait.
  f.look_at(5, [&f, &s, col, row, len, prompt_row, corner_x, corner_y] {
    s.line = f.text(col, row, len);
    s.line_colour = f.colour(col, row);
    s.prompt = f.text(32, prompt_row, 17);
    s.corner = f.pixel_colour(corner_x, corner_y);
    s.middle = f.pixel_colour(300, 200);
  });
}

TEST(PoisonFog, EachMemberDrawsFirstThenLuckAndStatusDecide) {
  struct Case {
    float luck, status, draw, after;
  };
  // Poisoning adds 1000 to the status (1 becomes 1001, 10 becomes 1010), while statuses of 1001
  // and 10000 or above stay as they are. Luck 35 is poisoned on a draw of 0.5 but luck 36 is
  // spared. Only the six-member party checks the screen.
  const std::vector<std::vector<Case>> parties = {
      {{70, 1, 0.999f, 1},          // luck 70 or more: never poisoned
       {0, 1, 0.0f, 1001},          // luck 0: always
       {10, 10, 0.5f, 1010},        // asleep stays asleep
       {10, 100, 0.5f, 1100},       // paralysed too
       {10, 1001, 0.5f, 1001},
       {10, 10000, 0.5f, 10000}},   // stoned: drawn for, unchanged
      {{0, 20000, 0.5f, 20000}, {0, 25000, 0.5f, 25000}, {0, 30000, 0.5f, 30000}, {36, 1, 0.5f, 1}, {35, 1, 0.5f, 1001}},  // spared only below the luck
  };
  for (const auto& party : parties) {
    CellEventFixture f;
    std::vector<float> draws;
    for (int i = 0; i < static_cast<int>(party.size()); ++i) {
      f.member(i, party[i].status);
      // The test sets current attribute 6 as the member's luck.
      f.g.member_record(i, mr::current_attribute(6)) = party[i].luck;
      draws.push_back(party[i].draw);
    }
    f.cell(content::poison_fog);
    f.g.rng.script(draws);
    Shown s;
    watch(f, s, 34, 9, 10, 12);
    f.keys(1);
    EXPECT_EQ(poison_fog_event(f.g).next, CellNext::ExplorationInput);
    // script_done shows that exactly one scripted draw was used for each member, even for those
    // whose luck or status already decides the outcome.
    EXPECT_TRUE(f.g.rng.script_done()) << "one draw per member";
    for (int i = 0; i < static_cast<int>(party.size()); ++i) EXPECT_EQ(f.status(i), party[i].after) << i;
    if (party.size() == 6) {
      EXPECT_EQ(s.line, "毒の霧だ !");
      EXPECT_EQ(s.line_colour, 3);
      EXPECT_EQ(s.prompt, "Click Left Button");
      EXPECT_EQ(s.corner, 13);
      EXPECT_EQ(s.middle, 0);
      EXPECT_TRUE(f.row_blank(9, 19, 68)) << "the box is wiped and the view redrawn";
    }
  }
}

TEST(MysteriousLight, DarknessByFloor) {
  struct Case {
    double floor;
    double draw;
    double steps;
  } cases[] = {
      {1, 0.99, 20},       {499, 0.99, 20},     {500, 0.0, 21},       {999, 0.99, 21},
      {1000, 0.0, 22},     {1000, 0.99, 23},    {10000, 0.0, 40},     {10000, 0.999, 50},
      {30000, 0.0, 80},    {30000, 0.9999, 110},
  };
  // light_blind_steps(floor, draw); for example, floor 1000 gives 22 with draw 0 and 23 with draw
  // 0.99, and floor 30000 gives 80 to 110.
  for (const Case& c : cases) EXPECT_EQ(light_blind_steps(c.floor, c.draw), c.steps) << c.floor << " " << c.draw;
}

TEST(MysteriousLight, ReplacesTheDarknessLeftWithOneDrawOnAWhiteScreen) {
  CellEventFixture f;
  f.member(0, 1);
  f.g.entry_floor = 1;
  f.g.party_table[pt::current_floor] = 1;
  // The 300 steps already left are replaced by the new value, 20, not added to.
  f.g.game_state[gs::blind_steps] = 300;
  f.cell(content::light);
  f.g.rng.script({0.5f});  // drawn although its factor is 1
  Shown w;
  watch(f, w, 32, 9, 18, 14, 10, 10);
  std::string second;
  // Keeps the callback set by watch and also reads row 11 at the same fifth poll, so both message
  // lines come from one wait.
  const auto first_look = f.backend.on_pump;
  f.backend.on_pump = [&](long n) {
    first_look(n);
    if (n == 5) second = f.text(32, 11, 20);
  };
  f.keys(1);
  EXPECT_EQ(mysterious_light_event(f.g).next, CellNext::ExplorationInput);
  EXPECT_TRUE(f.g.rng.script_done());
  EXPECT_EQ(f.g.game_state[gs::blind_steps], 20);
  EXPECT_EQ(w.line, "謎の光に包まれた !");
  EXPECT_EQ(second, "眩しくて眼が見えない");
  EXPECT_EQ(w.line_colour, 1);
  EXPECT_EQ(w.prompt, "Click Left Button");
  // Both pixels are 15, the white screen; the corner is read at (10, 10) because watch was given
  // that point.
  EXPECT_EQ(w.corner, 15);
  EXPECT_EQ(w.middle, 15);
}

TEST(StrangeSmell, AnyMemberGoesMadAndAFightOfKindOneFollows) {
  CellEventFixture f;
  f.member(0, 1);
  f.member(1, 1);
  f.member(2, status::dead);  // the dead can be drawn
  f.cell(content::smell);
  // encounter_kind starts at 3 so the test shows the event overwrites it with 1.
  f.g.encounter_kind = 3;
  // With three members, including the dead one, the draw 0.7 picks member 3.
  f.g.rng.script({0.7f});
  Shown w;
  watch(f, w, 32, 10, 18, 14, 10, 10);
  f.keys(1);
  EXPECT_EQ(strange_smell_event(f.g).next, CellNext::StartFight);
  EXPECT_EQ(f.g.game_state[gs::mad_member], 3);
  EXPECT_EQ(f.g.encounter_kind, 1);
  EXPECT_EQ(w.line, "奇妙な香りがする !");
  EXPECT_EQ(w.line_colour, 5);
  EXPECT_EQ(w.prompt, "Click Left Button");
  EXPECT_EQ(w.corner, 15);
  // Rows 10 and 14 blank and the pixel at (10, 10) back to 0 show the white screen is cleared
  // before the fight begins.
  EXPECT_TRUE(f.row_blank(10) && f.row_blank(14)) << "the screen is cleared before the fight";
  EXPECT_EQ(f.pixel_colour(10, 10), 0);
}

TEST(StrangePower, StonesHalfTheCountedMembersPassAfterPass) {
  struct Case {
    const char* what;
    std::vector<float> statuses;
    std::vector<float> draws;
    std::vector<float> after;
  } cases[] = {
      {"one member counts: nothing", {1, 20000, 25000}, {}, {1, 20000, 25000}},
      {"two count: one taking", {1, 1}, {0.6f, 0.5f}, {1, 10001}},
      {"three count: INT(4 / 2) = 2 takings", {1, 1, 1}, {0.1f, 0.1f}, {10001, 10001, 1}},
      {"the stoned count and use up a taking", {10000, 1}, {0.1f}, {10000, 1}},
      {"the dead are passed over", {20000, 1, 1}, {0.1f, 0.9f, 0.2f}, {20000, 1, 10001}},
      {"six count: three takings, from position 1 again",
       {1, 1, 1001, 1, 101, 1},
       {0.1f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.1f, 0.9f, 0.1f},
       {10001, 1, 11001, 1, 101, 1}},
  };
  // Each case builds its party from the statuses, feeds exactly its listed draws and compares
  // every status afterwards.
  for (const Case& c : cases) {
    CellEventFixture f;
    for (int i = 0; i < static_cast<int>(c.statuses.size()); ++i) f.member(i, c.statuses[i]);
    f.cell(content::power);
    f.g.rng.script(c.draws);
    Shown s;
    watch(f, s, 30, 9, 20, 12);
    f.keys(1);
    EXPECT_EQ(strange_power_event(f.g).next, CellNext::ExplorationInput) << c.what;
    EXPECT_TRUE(f.g.rng.script_done()) << c.what;
    for (int i = 0; i < static_cast<int>(c.after.size()); ++i) EXPECT_EQ(f.status(i), c.after[i]) << c.what << " " << i;
    EXPECT_EQ(s.line, "不思議な力を感じた !") << c.what;
    EXPECT_EQ(s.line_colour, 6);
    EXPECT_EQ(s.corner, 13);
  }
}

TEST(StrangePower, EndsWithAGeneratorThatNeverDrawsHalfOrLess) {
  CellEventFixture f;
  f.member(0, 1);
  f.member(1, 1);
  f.cell(content::power);
  // Two draws of 0.75 per pass for the largest pass count. All of them must be used and no one
  // stoned, so the event stops after strange_power_max_passes passes.
  f.g.rng.script(std::vector<float>(2 * strange_power_max_passes, 0.75f));
  f.keys(1);
  EXPECT_EQ(strange_power_event(f.g).next, CellNext::ExplorationInput);
  EXPECT_TRUE(f.g.rng.script_done());
  EXPECT_EQ(f.status(0), 1);
  EXPECT_EQ(f.status(1), 1);
}

}  // namespace
}  // namespace kal::testing
