#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labyrinth/view_slots.hpp"
#include "labyrinth/wire_frame_view.hpp"
#include "view_test_support.hpp"

namespace kal {
namespace {

using testing::ViewFixture;

constexpr int black = 0, gray = 1, yellow = 13, white = 15;

struct Point {
  int x, y;
};

void expect_colour(const ViewFixture& f, const std::vector<Point>& points, int c, const std::string& what) {
  for (const Point& p : points) EXPECT_EQ(f.colour_at(p.x, p.y), c) << what << " at (" << p.x << "," << p.y << ")";
}

TEST(WireFrameView, WallDoorAndHiddenPassageAhead) {
  struct Case {
    float code;
    std::vector<Point> white_points, black_points;
  };
  const std::vector<Point> wall_box = {{176, 71}, {464, 359}, {320, 71}, {176, 215}, {464, 100}};
  const Case cases[] = {
      // A wall: its box only; the depth-1 side walls behind it stay hidden.
      {wall::plain, {}, {{224, 200}, {320, 143}, {200, 95}, {320, 215}}},
      {wall::door, {{224, 119}, {416, 359}, {224, 300}, {320, 119}, {416, 200}}, {{320, 143}, {200, 95}}},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    f.corridor();
    f.g.party_table[pt::light_effect] = 999;
    f.front(0, 0) = c.code;
    MAP3D(f.g);
    expect_colour(f, wall_box, white, "wall box");
    expect_colour(f, c.white_points, white, "code " + std::to_string(c.code));
    expect_colour(f, c.black_points, black, "code " + std::to_string(c.code));
  }

  // A hidden passage looks exactly like a wall.
  ViewFixture wall, hidden;
  wall.front(0, 0) = wall::plain;
  hidden.front(0, 0) = wall::hidden;
  MAP3D(wall.g);
  MAP3D(hidden.g);
  EXPECT_TRUE(wall.rt.graphics().pixels() == hidden.rt.graphics().pixels());
}

// A corridor with a wall three cells ahead: the light decides how far the
// view reaches. Each depth shows by a point on its left diagonal.
TEST(WireFrameView, LightDecidesTheDepthOfView) {
  struct Case {
    float light;
    int deepest;
  };
  const Case cases[] = {{0, 1}, {3000, 1}, {1, 2}, {2, 2}, {2002, 2}, {3, 3}, {999, 3}, {5999, 3}};
  const Point diagonal[] = {{150, 45}, {200, 95}, {266, 161}, {293, 188}};
  for (const Case& c : cases) {
    ViewFixture f;
    f.corridor();
    f.front(3, 0) = wall::plain;
    f.g.party_table[pt::light_effect] = c.light;
    MAP3D(f.g);
    const std::string at = "light " + std::to_string(c.light);
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(f.colour_at(diagonal[d].x, diagonal[d].y), d <= c.deepest ? white : black) << at << " depth " << d;
    if (c.deepest == 1) { EXPECT_EQ(f.inside_colour(248, 143, 392, 287), black) << at; }
    if (c.deepest == 2) { EXPECT_EQ(f.inside_colour(284, 179, 356, 251), black) << at; }
    if (c.deepest == 3) expect_colour(f, {{302, 197}, {338, 233}, {320, 197}, {302, 215}}, white, at);
  }
}

TEST(WireFrameView, DarkCellAheadIsFilledGray) {
  ViewFixture f;
  f.corridor();
  f.g.party_table[pt::light_effect] = 999;
  f.content(1, 0) = content::darkness;
  f.front(2, 0) = wall::plain;  // beyond the darkness: never drawn
  MAP3D(f.g);
  EXPECT_EQ(f.inside_colour(176, 71, 464, 359), gray);
  EXPECT_EQ(f.colour_at(176, 215), white);  // the corridor's own side walls
  EXPECT_EQ(f.colour_at(464, 215), white);

  // The wall ahead of the left cell at depth 1 still shows through its side
  // path: only its outer part, the inner part lies in the darkness.
  ViewFixture open;
  open.content(1, 0) = content::darkness;
  open.front(1, -1) = wall::plain;
  MAP3D(open.g);
  expect_colour(open, {{104, 143}, {150, 143}, {104, 215}, {150, 287}}, white, "outer part");
  expect_colour(open, {{200, 143}, {248, 215}}, gray, "inner part");
}

// A dark cell beside the view, behind an open side wall: the region behind
// the wall turns gray and the fill stays inside its outline.
TEST(WireFrameView, DarkSideCellsFillOnlyTheirRegion) {
  struct Case {
    int slot, ahead, aside;
    Point fill, inside;
    std::vector<Point> outside;
  };
  const Case cases[] = {
      {3, 0, -1, {170, 115}, {100, 300}, {{32, 215}, {176, 215}, {150, 30}, {100, 21}}},
      {4, 0, 1, {540, 115}, {540, 300}, {{608, 215}, {464, 215}, {490, 30}, {560, 21}}},
      {8, 1, -1, {200, 165}, {200, 300}, {{176, 215}, {248, 215}, {200, 90}}},
      {9, 1, 1, {400, 165}, {440, 300}, {{392, 215}, {464, 215}, {440, 90}}},
      {13, 2, -1, {260, 215}, {260, 260}, {{248, 215}, {284, 215}, {260, 150}}},
      {14, 2, 1, {360, 215}, {380, 260}, {{356, 215}, {392, 215}, {380, 150}}},
      {18, 3, -1, {300, 215}, {290, 220}, {{284, 215}, {302, 215}}},
      {19, 3, 1, {340, 215}, {350, 220}, {{338, 215}, {356, 215}}},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    f.g.party_table[pt::light_effect] = 999;
    f.content(c.ahead, c.aside) = content::darkness;
    MAP3D(f.g);
    const std::string at = "slot " + std::to_string(c.slot);
    expect_colour(f, {c.fill, c.inside}, gray, at);
    expect_colour(f, c.outside, black, at);
  }

  // The left cell dark: the wall ahead of it is not drawn, nor the wall
  // beyond through that side path.
  ViewFixture f;
  f.content(0, -1) = content::darkness;
  f.front(0, -1) = wall::plain;
  f.front(1, -1) = wall::plain;
  f.front(0, 0) = wall::plain;  // closes the centre path to the depth-1 wall as well
  MAP3D(f.g);
  expect_colour(f, {{20, 71}, {20, 359}}, black, "hidden by darkness");
  expect_colour(f, {{150, 143}, {104, 200}}, gray, "hidden by darkness");
}

// The wall ahead of the left cell at depth 1 through one gap or both: the
// outer part through the side path, the inner part through the centre path.
TEST(WireFrameView, WallsAheadOfSideCellsShowThePartTheirPathReaches) {
  struct Case {
    const char* what;
    bool wall_ahead, wall_left;
    float code;
    bool outer, inner;
  };
  const Case cases[] = {
      {"both paths", false, false, wall::plain, true, true},
      {"side path", true, false, wall::plain, true, false},
      {"centre path", false, true, wall::plain, false, true},
      {"no path", true, true, wall::plain, false, false},
      {"door, side path", true, false, wall::door, true, false},
      {"door, centre path", false, true, wall::door, false, true},
  };
  for (const Case& c : cases) {
    ViewFixture f;
    if (c.wall_ahead) f.front(0, 0) = wall::plain;
    if (c.wall_left) f.left(0, 0) = wall::plain;
    f.front(1, -1) = c.code;
    MAP3D(f.g);
    const bool door = c.code == wall::door;
    EXPECT_EQ(f.colour_at(150, 143), c.outer ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(104, 215), c.outer ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(200, 287), c.inner ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(248, 215), c.inner ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(128, 200), door && c.outer ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(224, 200), door && c.inner ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(160, 167), door && c.outer ? white : black) << c.what;
    EXPECT_EQ(f.colour_at(200, 167), door && c.inner ? white : black) << c.what;
  }
}

TEST(WireFrameView, EffectsOfCastersWhoCannotActEnd) {
  struct Case {
    const char* what;
    float caster_status;
    float light, protection, identify;
    float light_after, protection_after, identify_after;
    bool ac_cleared;
  };
  // Members: roster slot 2 (the caster under test) and slot 0 (able).
  const Case cases[] = {
      {"able caster", 1, 2005, 2100, 2007, 2005, 2100, 2007, false},
      {"poisoned but able", 1001, 2999, 0, 0, 2999, 0, 0, false},
      {"asleep", 11, 2999, 2100, 2007, 0, 0, 0, true},
      {"stoned: light only", 10000, 2999, 0, 5007, 0, 0, 5007, false},
      {"dead, caster outside the party", 20000, 7999, 7100, 7001, 7999, 7100, 7001, false},
      {"paralysed, only the protection", 101, 0, 2050, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    testing::ViewFixture f;
    GameTables& t = f.g;
    testing::add_member(t, 2, c.caster_status);
    testing::add_member(t, 0, 1);
    t.character_fields(2, fld::ac_modifier) = 50;
    t.character_fields(0, fld::ac_modifier) = 50;
    t.party_table[pt::light_effect] = c.light;
    t.party_table[pt::protection_effect] = c.protection;
    t.party_table[pt::identify_effect] = c.identify;
    end_effects_of_unable_casters(t);
    EXPECT_EQ(t.party_table[pt::light_effect], c.light_after) << c.what;
    EXPECT_EQ(t.party_table[pt::protection_effect], c.protection_after) << c.what;
    EXPECT_EQ(t.party_table[pt::identify_effect], c.identify_after) << c.what;
    const float ac = c.ac_cleared ? 0.0f : 50.0f;
    EXPECT_EQ(t.character_fields(2, fld::ac_modifier), ac) << c.what;
    EXPECT_EQ(t.character_fields(0, fld::ac_modifier), ac) << c.what;
  }

  // A 0 in an effect cell names roster slot 0: when that member cannot act,
  // the empty protection "ends" again and every ac_modifier goes to 0.
  testing::ViewFixture f;
  testing::add_member(f.g, 0, 20000);
  testing::add_member(f.g, 3, 1);
  f.g.character_fields(3, fld::ac_modifier) = 40;
  end_effects_of_unable_casters(f.g);
  EXPECT_EQ(f.g.character_fields(3, fld::ac_modifier), 0);

  // An empty party ends nothing.
  testing::ViewFixture empty;
  empty.g.party_table[pt::light_effect] = 999;
  end_effects_of_unable_casters(empty.g);
  EXPECT_EQ(empty.g.party_table[pt::light_effect], 999);
}

TEST(WireFrameView, EndedLightNoLongerCountsInTheSameDrawing) {
  ViewFixture f;
  f.corridor();
  testing::add_member(f.g, 4, 11);  // asleep
  f.g.party_table[pt::light_effect] = caster_effect(4, 999);
  MAP3D(f.g);
  EXPECT_EQ(f.g.party_table[pt::light_effect], 0);
  EXPECT_EQ(f.colour_at(266, 161), black);  // depth 2 gone
  EXPECT_EQ(f.text(28, 0, 4), "    ");
}

TEST(WireFrameView, LabelsMessageRowAndPanelBand) {
  struct Case {
    bool on;
    float screen_mode;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    ViewFixture f;
    f.front(0, 0) = wall::plain;
    f.rt.locate(0, 0);
    f.rt.print(std::string(79, 'X'));
    f.rt.locate(29, 12);
    f.rt.print("message");
    f.g.game_state[gs::screen_mode] = c.screen_mode;
    const float v = c.on ? 1 : 0;
    f.g.party_table[pt::light_effect] = v;
    f.g.party_table[pt::protection_effect] = v;
    f.g.party_table[pt::identify_effect] = v;
    f.g.game_state[gs::expert_mode] = v;
    MAP3D(f.g);
    const std::string off4(4, ' ');
    EXPECT_EQ(f.text(28, 0, 4), c.on ? "照明" : off4);
    EXPECT_EQ(f.text(38, 0, 4), c.on ? "防御" : off4);
    EXPECT_EQ(f.text(48, 0, 4), c.on ? "識別" : off4);
    EXPECT_EQ(f.text(65, 0, 12), c.on ? "Expert ModeX" : std::string(12, ' '));
    EXPECT_EQ(f.text(32, 0, 6) + f.text(42, 0, 6) + f.text(77, 0, 1), std::string(13, 'X'));
    if (c.on) { EXPECT_EQ(f.rt.text().cell(65, 0).colour, 6); }
    EXPECT_EQ(f.text(29, 12, 20), std::string(20, ' '));
    EXPECT_EQ(f.colour_at(5, 17), white);  // the view frame
    if (c.screen_mode == 1) {
      expect_colour(f, {{0, 320}, {639, 431}, {320, 320}}, yellow, "band outline");
      expect_colour(f, {{320, 359}, {1, 321}, {638, 430}}, black, "band inside");
      EXPECT_EQ(f.colour_at(320, 71), white);
    } else {
      EXPECT_EQ(f.colour_at(320, 359), white);
      EXPECT_EQ(f.colour_at(0, 320), black);
    }
  }
}

}  // namespace
}  // namespace kal
