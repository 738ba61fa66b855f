// The floor-map viewer: the map's pixels and their order, the location
// texts, the choice of floor, the floor prompt, another floor read from its
// file and built apart, the charges, the detail offer, damaged marks, the
// bonus labyrinth and the map spells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/explored_file.hpp"
#include "floor/explored_archive.hpp"
#include "labyrinth/exploration_input.hpp"
#include "floor/floor_generate.hpp"
#include "magic/map_viewer.hpp"
#include "magic/spell_routines.hpp"
#include "state/encodings.hpp"
#include "../files/test_explored_support.hpp"
#include "map_viewer_support.hpp"

namespace kal::testing {
namespace {

struct MapViewerTest : MapViewerFixture {};

// All walls code 1 but the west edge of (1, 0) open, a door south of (0, 0)
// and a one-way passage north between (0, 0) and (0, 1); stairs down at
// (1, 0); (0, 0), (1, 0) and (0, 1) explored; the party at (0, 0) facing
// north opens the map by its key.
TEST_F(MapViewerTest, CellsDrawInOrderAndLaterCellsOverwrite) {
  walled_floor();
  g.floor_map(1, 0, layer::west) = 0;
  g.floor_map(0, 0, layer::south) = 2;
  g.floor_map(0, 1, layer::south) = 10;
  g.floor_map(1, 0, layer::content) = 8;
  explore(1, 0, 0);
  explore(1, 1, 0);
  explore(1, 0, 1);
  stand(0, 0, 0);
  g.game_state[gs::memory_charges] = 3;
  key('M');
  key(' ');
  EXPECT_EQ(run(Place::ExplorationInput), Place::StepTop);
  ASSERT_FALSE(waits.empty());
  const MapShot& m = waits.back();
  const struct {
    int x, y, colour;
  } pixels[] = {
      {27, 369, 15},  // the dot of (0, 1)
      {27, 387, 11},  // the party mark over the dot of (0, 0)
      {19, 386, 15},  {34, 386, 0},
      {34, 395, 15},  // the south line drawn after the open east side
      {35, 395, 0},   // (1, 0)'s open west side over the end of that line
      {23, 394, 15},  {27, 394, 0},  // the door mark is an outline
      {27, 378, 0},   {27, 377, 15},  // code 10: open looking north, a wall looking south
      {43, 387, 15},  // the dot of (1, 0)
      {59, 387, 0},   // (2, 0) is not explored
  };
  for (const auto& p : pixels) EXPECT_EQ(m.colour_at(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(m.at(5, 21, 1), "D");
  EXPECT_EQ(m.text_colour(5, 21), 7);
  // Labels: y down the sides, x above and below.
  EXPECT_EQ(m.at(0, 2, 2), "19");
  EXPECT_EQ(m.at(43, 2, 2), "19");
  EXPECT_EQ(m.at(0, 21, 2), " 0");
  EXPECT_EQ(m.at(40, 1, 2), "19");
  EXPECT_EQ(m.at(2, 22, 2), " 0");
  EXPECT_EQ(g.game_state[gs::memory_charges], 2);
}

// The floor wraps: the east side of column 19 reads the west edge of column
// 0, the north side of row 19 the south edge of row 0.
TEST_F(MapViewerTest, SidesOfTheLastColumnAndRowReadTheFirst) {
  walled_floor();
  g.floor_map(0, 19, layer::west) = 8;   // east of (19, 19): open looking east
  g.floor_map(19, 0, layer::south) = 6;  // north of (19, 19): a door looking north
  explore(1, 19, 19);
  stand(0, 5, 5);
  key(' ');
  open(1, 1);
  const MapShot& m = waits.front();
  const int X = 16 * 19, Y = 18 * 2;
  EXPECT_EQ(m.colour_at(X + 34, Y + 8), 0);
  EXPECT_EQ(m.colour_at(X + 19, Y + 8), 15);
  EXPECT_EQ(m.colour_at(X + 23, Y + 1), 15);  // the north door's outline
  EXPECT_EQ(m.colour_at(X + 27, Y + 1), 0);
}

// The location text from its three anchors.
TEST_F(MapViewerTest, LocationTextStandsAtItsAnchor) {
  struct Case {
    const char* name;
    int col, row;  // the floor line
    bool memory;
  };
  const Case cases[] = {{"map", 54, 3, true}, {"fault", 54, 8, true}, {"spell", 34, 16, false}};
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::current_floor] = 12;
    f.g.party_table[pt::deepest_floor] = 12;
    f.stand(2, 7, 13);
    f.key(' ');
    if (std::string(c.name) == "spell") {
      SpellCast cast;
      cast.cast_spell = 33;
      map_viewer_entry(f.g, cast);
    } else {
      if (std::string(c.name) == "fault") f.g.explored_archive(1, 4, 0) = 2;
      f.open(1, 9);
    }
    const MapShot& m = f.waits.front();
    const int C = c.col, R = c.row;
    EXPECT_EQ(m.at(C, R, 10), "地下 12 階") << c.name;
    EXPECT_EQ(m.text_colour(C, R), 6) << c.name;
    EXPECT_EQ(m.at(C, R + 2, 8), "北に 13 ") << c.name;
    EXPECT_EQ(m.at(C, R + 3, 7), "東に 7 ") << c.name;
    EXPECT_EQ(m.at(C + 8, R + 4, 12), "の所にいます") << c.name;
    EXPECT_EQ(m.at(C, R + 6, 16), "南を向いています") << c.name;
    if (c.memory) {
      EXPECT_EQ(m.at(C - 4, R + 9, 27), "MEMORY 呪文の効果 残り 8 回") << c.name;
    }
    EXPECT_EQ(f.g.game_state[gs::memory_charges], c.memory ? 8 : 0) << c.name;
  }
}

// The choice of floor: clicks within 215..405 x 320..358 split at x 310,
// the keys 0 and 1; everything else waits.
TEST_F(MapViewerTest, ChoiceOfThisFloorOrAnother) {
  struct Case {
    std::vector<std::vector<int>> events;  // {x, y} clicks or {key}
    bool other;
  };
  const Case cases[] = {
      {{{310, 340}}, false}, {{{311, 340}}, true},           {{{214, 340}, {'0'}}, false},
      {{{300, 359}, {'1'}}, true}, {{{'2'}, {'y'}, {'0'}}, false}, {{{215, 320}}, false},
      {{{405, 358}}, true},
  };
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::deepest_floor] = 5;
    for (const auto& e : c.events) {
      if (e.size() == 2)
        f.click(e[0], e[1]);
      else
        f.key(e[0]);
    }
    if (c.other) {
      f.line("0");  // the floor prompt, cancelled
    } else {
      f.key(' ');
    }
    f.open(2, 5);
    const MapShot& m = f.waits.front();
    EXPECT_EQ(m.at(23, 15, 26), "      どちらを見ますか ?  ");
    EXPECT_EQ(m.colour_at(215, 320), 15);
    EXPECT_EQ(m.colour_at(216, 321), 1);
    EXPECT_EQ(m.colour_at(327, 358), 15);
    EXPECT_EQ(f.g.game_state[gs::memory_charges], c.other ? 5 : 4) << c.events.front()[0];
    EXPECT_TRUE(f.backend.done());
  }
}

// The floor prompt asks again for a floor it cannot show; "0" alone
// cancels without a charge, a clear screen or spell_exit.
TEST_F(MapViewerTest, FloorPromptAsksAgainAndZeroCancels) {
  g.party_table[pt::deepest_floor] = 5;
  key('1');
  for (const char* typed : {"", "00", "abc", "0.5", "6", "-1"}) line(typed);
  line("0");
  g.game_state[gs::spell_multiplier] = 3;
  open(2, 5);
  EXPECT_TRUE(backend.done());
  const MapShot& m = waits[1];
  EXPECT_EQ(m.at(31, 18, 24), "Input 1 - 5   (0 で中止)");
  EXPECT_EQ(m.text_colour(31, 18), 6);
  EXPECT_EQ(m.at(31, 20, 23), "現在　地下 1 階にいます");
  EXPECT_EQ(m.at(29, 15, 20), "どの階を見ますか ?  ");
  EXPECT_EQ(m.colour_at(216, 321), 0);  // the choice's buttons are gone
  EXPECT_EQ(g.game_state[gs::memory_charges], 5);
  EXPECT_EQ(g.game_state[gs::map_view_request], 0);
  EXPECT_EQ(g.game_state[gs::viewing_other_floor], 0);
  EXPECT_EQ(g.game_state[gs::spell_multiplier], 3);  // no spell_exit
  EXPECT_EQ(text(31, 18, 9), "Input 1 -");          // nor a clear screen
}

// The party's own floor typed at the prompt shows it from memory, with
// one charge in all; "2.7" views floor 2, "123456" reads as 12345.
TEST_F(MapViewerTest, TypedFloorsReadAsWholeNumbers) {
  struct Case {
    const char* typed;
    int floor;
  } cases[] = {{"1", 1}, {"2.7", 2}, {"123456", 12345}, {"1E1", 10}};
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::deepest_floor] = 20000;
    f.g.party_table[pt::current_floor] = c.floor;
    f.key('1');
    f.line(c.typed);
    f.key(' ');
    f.open(2, 3);
    EXPECT_EQ(f.g.game_state[gs::memory_charges], 2) << c.typed;
    EXPECT_EQ(f.waits.back().at(54, 3, 4 + static_cast<int>(std::to_string(c.floor).size()) + 4),
              "地下 " + std::to_string(c.floor) + " 階")
        << c.typed;
  }
}

// The names of the explored-cell files the viewer reads.
TEST(MapViewerFiles, NamesOfTheGroupFiles) {
  EXPECT_EQ(explored_file_name_for(1, 0), "1W95M.DAT");
  EXPECT_EQ(explored_file_name_for(10, 0), "1W95M.DAT");
  EXPECT_EQ(explored_file_name_for(151, 0), "10W95M.DAT");
  EXPECT_EQ(explored_file_name_for(160, 0), "10W95M.DAT");
  EXPECT_EQ(explored_file_name_for(30000, 0), "BB8W95M.DAT");
  EXPECT_EQ(explored_file_name_for(21, 2), "395M3.DAT");
  EXPECT_EQ(explored_file_name_for(30, 2), "395M3.DAT");
}

// What the viewer must leave of the party's floor.
struct PartyFloor {
  std::unique_ptr<GameTables> t;
  explicit PartyFloor(const Game& g) : t(std::make_unique<GameTables>(g)) {}
  void expect_same(const Game& g) const {
    EXPECT_TRUE(t->floor_map == g.floor_map);
    EXPECT_TRUE(t->floor_room_map == g.floor_room_map);
    EXPECT_TRUE(t->explored_archive == g.explored_archive);
    for (int cell : {gs::mystery_shop_kind, gs::mystery_shop_x, gs::mystery_shop_y, gs::nullification_steps,
                     gs::arrival_mode})
      EXPECT_EQ(t->game_state[cell], g.game_state[cell]) << cell;
    EXPECT_EQ(t->zone_state[0], g.zone_state[0]);
    EXPECT_EQ(t->zone_state[1], g.zone_state[1]);
    for (int cell : {pt::current_floor, pt::deepest_floor, pt::party_position})
      EXPECT_EQ(t->party_table[cell], g.party_table[cell]) << cell;
  }
};

struct OtherFloorTest : MapViewerFixture {
  // Group 1's file written by MWRIT with floor 3's cells (4, 5) and (6, 7)
  // explored; then the party on floor 12 of a floor with play-time changes.
  OtherFloorTest() {
    g.game_state[gs::explored_save_off] = 0;
    explore(3, 4, 5);
    explore(3, 6, 7);
    g.game_state[gs::floor_left] = 3;
    MWRIT(g);
    g.game_state[gs::floor_left] = 0;
    g.explored_archive = *distinct_archive(11);
    const Floor floor12 = generate_floor(g.fixed_random_table, 12);
    store_floor(floor12, g);
    g.floor_map(3, 3, layer::content) = 0;  // a cleared fight cell
    g.floor_room_map(2, 2) = 2;
    g.party_table[pt::current_floor] = 12;
    g.party_table[pt::deepest_floor] = 40;
    stand(1, 8, 9);
    g.game_state[gs::mystery_shop_kind] = 3;
    g.game_state[gs::mystery_shop_x] = 4;
    g.game_state[gs::mystery_shop_y] = 5;
    g.zone_state[0] = 1;
    g.zone_state[1] = 7;
    g.game_state[gs::nullification_steps] = 2;
  }
  std::vector<std::string> group_1_lines() const {
    std::ifstream in(dir.path() / "1W95M.DAT", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> out;
    for (std::size_t at = 0; at + 1 < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) break;
      out.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  void write(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    dir.write(name, bytes + '\x1A');
  }
};

TEST_F(OtherFloorTest, AnotherFloorIsReadFromItsFileAndBuiltApart) {
  g.party_table[pt::deepest_floor] = 150;
  const PartyFloor before(g);
  const auto draws = g.rng.draws();
  key('1');
  line("3");
  key('Y');
  key(' ');
  open(2, 5);
  before.expect_same(g);
  EXPECT_EQ(g.rng.draws(), draws);
  const Floor floor3 = generate_floor(g.fixed_random_table, 3);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      for (int l = 0; l < 4; ++l) ASSERT_EQ(g.other_floor_map(x, y, l), floor3.at(x, y, l)) << x << y << l;
  EXPECT_EQ(g.game_state[gs::memory_charges], 0);  // 5 - 1 - 3 - 1
  EXPECT_EQ(g.game_state[gs::viewing_other_floor], 0);
  const MapShot& map = first_wait_showing(56, 17, "詳細を見ますか ?");
  EXPECT_EQ(map.colour_at(16 * 4 + 27, 18 * 16 + 9), 15);
  EXPECT_EQ(map.colour_at(16 * 6 + 27, 18 * 14 + 9), 15);
  EXPECT_EQ(map.colour_at(16 * 8 + 27, 18 * 12 + 9), 0);  // no party mark
  EXPECT_EQ(map.at(54, 3, 9), "地下 3 階");
  EXPECT_EQ(map.at(54, 5, 10), std::string(10, ' '));  // no position
  EXPECT_EQ(map.at(50, 12, 27), "MEMORY 呪文の効果 残り 3 回");
  EXPECT_EQ(waits.back().at(50, 12, 27), "MEMORY 呪文の効果 残り 0 回");
}

// An empty file, a short one and a missing one give the same message; a
// bad value its own; each asks again with no charge, no file left open and
// the party's floor untouched; a sound file read next is shown.
TEST_F(OtherFloorTest, FilesThatCannotBeReadAskAgain) {
  const std::vector<std::string> sound = group_1_lines();
  ASSERT_EQ(sound.size(), 840u);
  std::vector<std::string> bad = sound;
  bad[0] = "99999";
  write("2W95M.DAT", {});
  write("3W95M.DAT", std::vector<std::string>(sound.begin(), sound.end() - 1));
  write("4W95M.DAT", bad);
  g.party_table[pt::deepest_floor] = 60;
  const PartyFloor before(g);
  key('1');
  for (const char* typed : {"15", "25", "55", "35", "35"}) line(typed);
  key(' ');
  backend.on_pause = [&](int ticks) {
    pauses.push_back(shot());
    EXPECT_EQ(ticks, 100);
    EXPECT_FALSE(rt.files().is_open());
    EXPECT_EQ(g.game_state[gs::memory_charges], 5);
    EXPECT_EQ(g.game_state[gs::viewing_other_floor], 1);
    if (pauses.size() == 4) write("4W95M.DAT", sound);
  };
  open(2, 5);
  ASSERT_EQ(pauses.size(), 4u);
  const std::string missing = "DATA FILE がありません     ", bad_data = "DATA が異常です            ";
  EXPECT_EQ(sjis_from_utf8(missing).size(), 27u);
  EXPECT_EQ(sjis_from_utf8(bad_data).size(), 27u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pauses[i].at(29, 15, 27), i < 3 ? missing : bad_data) << i;
    EXPECT_EQ(pauses[i].text_colour(29, 15), 3) << i;
  }
  EXPECT_EQ(waits.back().at(54, 3, 10), "地下 35 階");
  EXPECT_EQ(g.game_state[gs::memory_charges], 3);
  before.expect_same(g);
}

// The charges of every road, with n before.
TEST_F(MapViewerTest, ChargesOfEveryRoad) {
  struct Case {
    const char* road;
    int request;
    float before;
    std::vector<std::string> answers;  // keys, or lines when longer than one character
    float after;
  };
  const Case cases[] = {
      {"map key", 1, 6, {"N"}, 5},
      {"map key, detail", 1, 6, {"Y", " "}, 2},
      {"map key, detail refused", 1, 6, {"N"}, 5},
      {"map key, 4 left: offered", 1, 4, {"y", " "}, 0},
      {"map key, 3 left: no offer", 1, 3, {" "}, 2},
      {"this floor", 2, 6, {"0", "N"}, 5},
      {"another floor", 2, 6, {"1", "3\r", "N"}, 4},
      {"another floor, detail", 2, 6, {"1", "3\r", "5", " "}, 1},
      {"exactly 2, another floor", 2, 2, {"1", "3\r", " "}, 0},
      {"cancelled", 2, 6, {"1", "0\r"}, 6},
      {"failed read", 2, 6, {"1", "13\r", "0\r"}, 6},
      {"1 left: no choice", 2, 1, {" "}, 0},
  };
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::deepest_floor] = 150;
    f.g.game_state[gs::explored_save_off] = 0;
    f.g.game_state[gs::floor_left] = 3;
    MWRIT(f.g);  // group 1's file
    for (const std::string& a : c.answers) {
      if (a.size() == 1) {
        f.key(a[0]);
      } else {
        f.line(a.substr(0, a.find('\r')));
      }
    }
    f.open(c.request, c.before);
    EXPECT_EQ(f.g.game_state[gs::memory_charges], c.after) << c.road;
    EXPECT_EQ(f.g.game_state[gs::map_view_request], 0) << c.road;
    EXPECT_TRUE(f.backend.done()) << c.road;
  }
  EXPECT_EQ(exploration_command('M', false), ExplorationCommand::none);
}

// The detail offer: its buttons, the clicks and keys it takes, and the
// marks in their colours; the trap map of the party's floor marks every
// cell, explored or not.
TEST_F(MapViewerTest, DetailOfferAndMarks) {
  struct Case {
    std::vector<std::vector<int>> events;
    bool yes;
  };
  const Case cases[] = {
      {{{504, 388}}, true},          {{{505, 388}}, false},      {{{380, 360}}, true},
      {{{630, 416}}, false},         {{{379, 388}, {'+'}}, true}, {{{631, 388}, {'-'}}, false},
      {{{450, 359}, {'n'}}, false},  {{{450, 417}, {'5'}}, true}, {{{'x'}, {'0'}}, false},
  };
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::deepest_floor] = 100;
    for (const auto& e : c.events) {
      if (e.size() == 2) {
        f.click(e[0], e[1]);
      } else {
        f.key(e[0]);
      }
    }
    if (c.yes) f.key(' ');
    f.open(1, 10);
    EXPECT_EQ(f.g.game_state[gs::memory_charges], c.yes ? 6 : 9) << c.events.front()[0];
    EXPECT_TRUE(f.backend.done());
    const MapShot& offer = f.waits.front();
    EXPECT_EQ(offer.at(56, 17, 16), "詳細を見ますか ?");
    EXPECT_EQ(offer.text_colour(56, 17), 7);
    EXPECT_EQ(offer.at(55, 19, 18), "(３回分消費します)");
    EXPECT_EQ(offer.text_colour(55, 19), 6);
    EXPECT_EQ(offer.colour_at(380, 360), 15);
    EXPECT_EQ(offer.colour_at(381, 361), 1);
    EXPECT_EQ(offer.colour_at(630, 416), 15);
    EXPECT_EQ(offer.colour_at(505, 388), 0);
  }

  const struct {
    int code;
    const char* mark;
    int colour;
  } marks[] = {{4, "?", 5},  {6, "?", 6},  {14, "?", 7}, {41, "?", 3}, {42, "?", 2}, {44, "?", 4},
               {1, "#", 3},  {3, "!", 6},  {5, "!", 4},  {9, "!", 5},  {17, "!", 1}, {10, "!", 2},
               {20, "!", 2}, {21, "!", 2}, {40, "!", 3}, {43, "!", 7}, {0, " ", 0},  {7, " ", 0},
               {8, " ", 0},  {50, " ", 0}, {2, " ", 0}};
  walled_floor();
  g.party_table[pt::deepest_floor] = 100;
  g.party_table[pt::current_floor] = 7;
  g.game_state[gs::trap_map_floor] = 7;
  stand(0, 19, 19);
  for (int i = 0; i < 21; ++i) g.floor_map(i % 20, i / 20, layer::content) = static_cast<float>(marks[i].code);
  explore(7, 0, 0);
  key('Y');
  key(' ');
  open(1, 4);
  const MapShot& m = waits.back();
  for (int i = 0; i < 21; ++i) {
    const int x = i % 20, y = i / 20;
    EXPECT_EQ(m.at(2 * x + 3, 21 - y, 1), marks[i].mark) << marks[i].code;
    if (marks[i].colour != 0) {
      EXPECT_EQ(m.text_colour(2 * x + 3, 21 - y), marks[i].colour) << marks[i].code;
    }
  }
  EXPECT_EQ(m.at(50, 12, 27), "MEMORY 呪文の効果 残り 0 回");
  EXPECT_EQ(m.at(56, 17, 22), std::string(22, ' '));
  EXPECT_EQ(m.colour_at(381, 361), 0);
  EXPECT_EQ(g.game_state[gs::memory_charges], 0);
}

// A trap map bought but not yet saved (a negative floor) marks nothing
// beyond the explored cells and the party's.
TEST_F(MapViewerTest, TrapMapOnlyForTheSavedFloor) {
  walled_floor();
  g.party_table[pt::deepest_floor] = 100;
  g.game_state[gs::trap_map_floor] = -1;
  g.floor_map(5, 5, layer::content) = 3;
  g.floor_map(6, 6, layer::content) = 9;  // the party's cell, not explored
  stand(0, 6, 6);
  key('Y');
  key(' ');
  open(1, 4);
  EXPECT_EQ(waits.back().at(13, 16, 1), " ");
  EXPECT_EQ(waits.back().at(15, 15, 1), "!");
}

// Damaged marks of the party's floor: erased (the header row kept), the
// grid stops at the damaged cell, no party mark, the text lower, no offer,
// the charge taken.
TEST_F(MapViewerTest, DamagedMarksAreErased) {
  walled_floor();
  g.party_table[pt::deepest_floor] = 150;
  explore(1, 0, 0);
  explore(1, 3, 4);
  g.explored_archive(0, 2, 1) = 20;  // (6, 2): digit 2
  g.explored_archive(0, 20, 1) = 1;
  g.explored_archive(0, 20, 2) = 5;
  stand(0, 0, 0);
  key(' ');
  open(1, 10);
  const MapShot& m = waits.front();
  EXPECT_EQ(m.colour_at(27, 387), 15);        // (0, 0) drawn before the damaged cell
  EXPECT_EQ(m.colour_at(16 * 3 + 27, 18 * 17 + 9), 0);  // (3, 4) after it
  EXPECT_EQ(m.at(54, 8, 9), "地下 1 階");
  EXPECT_EQ(m.at(50, 17, 27), "MEMORY 呪文の効果 残り 9 回");
  EXPECT_EQ(m.at(55, 19, 18), std::string(18, ' '));  // no offer
  for (int y = 0; y < 20; ++y)
    for (int n = 0; n < 4; ++n) EXPECT_EQ(g.explored_archive(0, y, n), 0);
  EXPECT_EQ(g.explored_archive(0, 20, 1), 1);
  EXPECT_EQ(g.explored_archive(0, 20, 2), 5);
  EXPECT_EQ(g.game_state[gs::memory_charges], 9);
}

// Inside the bonus labyrinth: explored_floor, darkness marks only, its own
// header and position, never the choice, the offer or a fault.
TEST_F(MapViewerTest, BonusLabyrinthShowsItsOwnFloor) {
  walled_floor();
  g.party_table[pt::deepest_floor] = 150;
  g.game_state[gs::bonus_labyrinth_floor] = 3;
  g.game_state[gs::bonus_labyrinth_position] = pack_position({3, 2, 1});
  stand(0, 9, 9);
  g.floor_map(0, 0, layer::content) = 6;
  g.floor_map(1, 0, layer::content) = 7;
  g.explored_floor(0, 0) = 11;
  g.explored_floor(1, 0) = 3;  // a damaged digit: not drawn, no fault
  g.explored_archive(0, 0, 0) = 5;
  key(' ');
  open(2, 10);
  const MapShot& m = waits.front();
  EXPECT_EQ(m.at(3, 21, 1), "?");
  EXPECT_EQ(m.at(5, 21, 1), " ");
  EXPECT_EQ(m.colour_at(16 * 2 + 27, 18 * 20 + 9), 11);  // the party's mark at (2, 1)
  EXPECT_EQ(m.colour_at(16 * 9 + 27, 18 * 12 + 9), 0);
  EXPECT_EQ(m.at(54, 3, 18), "ボーナスダンジョン");
  EXPECT_EQ(m.at(54, 5, 7), "北に 1 ");
  EXPECT_EQ(m.at(54, 9, 16), "西を向いています");
  EXPECT_EQ(g.explored_archive(0, 0, 0), 5);
  EXPECT_EQ(g.game_state[gs::memory_charges], 9);
}

// The map spells: spell 33 only the position over the caller's screen,
// spell 46 the map; no charge, no MEMORY line, no offer; inside the bonus
// labyrinth both show the map. The cast then ends at spell_exit.
TEST_F(MapViewerTest, MapSpells) {
  struct Case {
    int spell;
    bool bonus;
    bool map;
  } cases[] = {{33, false, false}, {46, false, true}, {33, true, true}};
  for (const Case& c : cases) {
    MapViewerFixture f;
    f.g.party_table[pt::deepest_floor] = 150;
    f.g.game_state[gs::memory_charges] = 10;
    f.g.game_state[gs::bonus_labyrinth_floor] = c.bonus ? 1 : 0;
    f.rt.print_at(0, 0, "CALLER");
    f.key(' ');
    SpellCast cast;
    cast.cast_spell = c.spell;
    map_viewer_entry(f.g, cast);
    const MapShot& m = f.waits.front();
    EXPECT_EQ(m.at(0, 0, 6), c.map ? "      " : "CALLER") << c.spell;
    EXPECT_EQ(m.at(0, 2, 2), c.map ? "19" : "  ") << c.spell;
    EXPECT_EQ(m.at(56, 17, 16), std::string(16, ' '));
    EXPECT_EQ(f.g.game_state[gs::memory_charges], 10);
    EXPECT_EQ(f.g.game_state[gs::map_view_level], c.bonus ? 0 : c.spell == 46 ? 1 : 0);
    EXPECT_EQ(f.text(0, 0, 6), "      ");  // the screen cleared at the end
  }
}

}  // namespace
}  // namespace kal::testing
