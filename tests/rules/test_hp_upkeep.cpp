// HP upkeep per step: item regeneration and drain, poison and its one draw,
// the cap, death below 0 HP, and the HP cells of the panel.
#include <gtest/gtest.h>

#include <string>

#include "party_test_support.hpp"
#include "rules/combat_values.hpp"
#include "rules/hp_upkeep.hpp"
#include "ui/hp_upkeep_cells.hpp"

namespace kal {
namespace {

using testing::add_member;
using testing::give_item;
using testing::leather;
using testing::ring_drain_3;
using testing::ring_regen_3;

constexpr float ring_regen_2 = 159;
constexpr float poisoned = 1001;

// The screen runtime h.rt outlives each Game, so tests can read the cells and colour that CCHEC
// and CCHEC5 draw.
struct HpUpkeepTest : ::testing::Test {
  testing::GameOnHeadless h;

  // A game with fresh tables on the same screen.
  Game& fresh() {
    // Reassigning the unique_ptr destroys the previous game but does not clear the screen. A test
    // needing a blank screen per iteration calls cls itself, as the screen-mode test does.
    h.game = std::make_unique<Game>(h.rt);
    testing::fill_rules(*h.game);
    return *h.game;
  }
  // Roster slot s joins with health 10 and luck 10 (2 x 10 + 10 = 30 resists
  // when RND x 110 is below 30), carrying identified items.
  void join(int s, float status, double hp, double max, const std::vector<float>& items = {}) {
    Game& g = *h.game;
    add_member(g, s, status);
    testing::set_attributes(g, s, {0, 10, 0, 0, 0, 0, 10, 0});
    g.character_wide(s, wide::char_hp) = hp;
    g.character_wide(s, wide::char_max_hp) = max;
    int n = 1;
    for (float item : items) give_item(g, s, n++, item, testing::identified);
  }
  std::string text(int col, int row, int n) const { return testing::screen_bytes(h.rt, col, row, n); }
};

TEST_F(HpUpkeepTest, OneStepForOneMember) {
  struct Case {
    const char* what;
    float status;
    double hp, max;
    std::vector<float> items;
    std::vector<float> draws;
    double hp_after;
    float status_after;
    float trend;
    const char* mark;
  };
  // By the rule in join, a draw of 0.5 gives 55, not below 30, so the poison strikes (20 → 18). A
  // draw of 0.1 gives 11 and is resisted (20 → 19). Cases with no draws scripted must finish
  // without a poison roll.
  const Case cases[] = {
      {"poison, roll failed", poisoned, 20, 25, {}, {0.5f}, 18, poisoned, 0, "-"},
      {"poison, roll resisted", poisoned, 20, 25, {}, {0.1f}, 19, poisoned, 0, "-"},
      {"poison at least 1", poisoned, 5, 5, {leather}, {0.5f}, 4, poisoned, 0, "-"},
      {"poison and paralysis", 1101, 20, 25, {}, {0.5f}, 18, 1101, 0, "-"},
      {"low HP, healing items spare him", poisoned, 10, 50, {ring_regen_3}, {}, 13, poisoned, 3, "+"},
      {"poison strikes, low: no regeneration", poisoned, 12, 50, {ring_regen_3}, {0.5f}, 7, poisoned, 3, "-"},
      {"poison resisted, low: no regeneration", poisoned, 12, 50, {ring_regen_3}, {0.1f}, 9, poisoned, 3, "-"},
      {"poison strikes, not low: regeneration", poisoned, 30, 50, {ring_regen_3}, {0.5f}, 28, poisoned, 3, "-"},
      {"+2 and -3: spared by pos, net drain applied", poisoned, 10, 50, {ring_regen_2, ring_drain_3}, {}, 9,
       poisoned, -1, "-"},
      {"regeneration capped", 1, 49, 50, {ring_regen_3}, {}, 50, 1, 3, "+"},
      {"HP above the maximum cut", 1, 60, 50, {}, {}, 50, 1, 0, ""},
      {"drained to exactly 0 lives", 1, 3, 50, {ring_drain_3}, {}, 0, 1, -3, "-"},
      {"poisoned below 0 dies", poisoned, 0, 25, {}, {0.5f}, 0, 20000, 0, "-"},
      {"the dead get HP 0 and nothing else", 20000, 5, 25, {ring_regen_3}, {}, 0, 20000, 0, ""},
      {"lost", 30000, 5, 25, {}, {}, 0, 30000, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game& gm = fresh();
    join(2, c.status, c.hp, c.max, c.items);
    // Row 0's trend is preset to 99 so that a step which never writes it fails the trend check.
    // The member joined from roster slot 2 is the party's first row.
    gm.member_record(0, mr::hp_trend) = 99;
    gm.rng.script(c.draws);
    CCHEC(gm);
    // Confirms each scripted draw was taken, so a case scripting one draw proves the poison roll
    // happened.
    EXPECT_TRUE(gm.rng.script_done());
    EXPECT_EQ(gm.character_wide(2, wide::char_hp), c.hp_after);
    EXPECT_EQ(gm.character_fields(2, fld::status_code), c.status_after);
    EXPECT_EQ(gm.member_record(0, mr::hp_trend), c.trend);
    // An empty expected mark means the cell must be blank.
    EXPECT_EQ(text(54, 18, 1), *c.mark ? c.mark : " ");
  }
}

// Only slots 0 and 3 draw, taking 0.5 and 0.1 in that order. Reversing the order would leave them
// at 19 and 18.
TEST_F(HpUpkeepTest, OneDrawPerPoisonedMemberInMarchingOrder) {
  Game& g = fresh();
  join(0, poisoned, 20, 25);
  join(1, 1, 20, 25);                    // not poisoned: no draw
  join(2, poisoned, 10, 50, {ring_regen_3});  // spared: no draw
  join(3, poisoned, 20, 25);
  g.rng.script({0.5f, 0.1f});
  CCHEC(g);
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 18);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 20);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 13);
  EXPECT_EQ(g.character_wide(3, wide::char_hp), 19);
}

// The two members are drawn on screen rows 18 and 19. Slot 5 heals 1234 + 2 = 1236 with a "+"
// mark, and slot 6 shows 0. The colour set to 2 must be 6 afterwards in every mode, even where
// nothing is drawn.
TEST_F(HpUpkeepTest, HpCellsAreDrawnOnlyInScreenModes0And1) {
  for (float mode : {0.0f, 1.0f, 2.0f, 5.0f}) {
    SCOPED_TRACE(mode);
    h.rt.cls();
    Game& g = fresh();
    join(5, 1, 1234, 2000, {ring_regen_2});
    join(6, 20000, 7, 30);
    g.game_state[gs::screen_mode] = mode;
    h.rt.colour(2);
    CCHEC(g);
    EXPECT_EQ(h.rt.text().colour(), 6);
    if (mode <= 1) {
      EXPECT_EQ(text(44, 18, 18), "      1236+/ 2000 ");
      EXPECT_EQ(text(44, 19, 16), "         0 / 30 ");
      EXPECT_EQ(h.rt.text().cell(50, 18).colour, 6);
    } else {
      EXPECT_EQ(text(44, 18, 18), std::string(18, ' '));
    }
  }
}

// CCHEC5 leaves living HP as it is, even 60 above a maximum of 50, yet still writes the trend: 3 −
// 3 + 2 = 2 for row 0. The member with status 25000 still drops to HP 0 with trend 0. item_code
// ends as ring_regen_2, the last item ICAL evaluated, because slot 2's member has only empty
// slots.
TEST_F(HpUpkeepTest, TheTownsTrendTouchesNoLivingHpAndDrawsNothing) {
  Game& g = fresh();
  join(0, poisoned, 60, 50, {ring_regen_3, ring_drain_3, ring_regen_2});
  join(1, 25000, 9, 50, {ring_regen_3});
  join(2, 1, 10, 50);  // empty slots only: no ICAL
  CCHEC5(g);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 60);
  EXPECT_EQ(g.member_record(0, mr::hp_trend), 2);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 0);
  EXPECT_EQ(g.member_record(1, mr::hp_trend), 0);
  EXPECT_EQ(g.member_record(2, mr::hp_trend), 0);
  EXPECT_EQ(g.game_state[gs::item_code], ring_regen_2);
  EXPECT_EQ(g.rng.draws(), 0u);
  // Row 18 stays blank, so this step draws no HP cells.
  EXPECT_EQ(text(0, 18, 80), std::string(80, ' '));

  // A code-0 item in slot 2's inventory now makes ICAL run for that member, so the last evaluated
  // item becomes 0.
  give_item(g, 2, 4, 0, testing::identified);  // a broken item goes through ICAL as item 0
  CCHEC5(g);
  EXPECT_EQ(g.game_state[gs::item_code], 0);
}

}  // namespace
}  // namespace kal
