// The town menu: which entries it draws as usable, which choices it takes,
// where clicks land, what the town screen shows, the cells each choice sets
// and the tunes it sends.
#include <string>
#include <vector>

#include "rules/combat_values.hpp"
#include "town/town_hub.hpp"
#include "town/town_music.hpp"
#include "town_test_support.hpp"

namespace kal::testing {
namespace {

// Joins gtest's fixture with TownFixture, so TEST_F bodies call character, join, key, px and text
// directly on one game. The table-driven test below builds its own TownFixture for each case
// instead.
struct TownHubTest : ::testing::Test, TownFixture {};

// The choices 1..10 the menu takes, as a string ("#" for 10).
std::string accepted(const GameTables& t) {
  // Asks town_choice_accepted about each choice from 1 to 10 in order, so the string comes out
  // sorted with each choice at most once. For example, accepting 1, 6, 9 and 10 gives "169#".
  std::string s;
  for (int c = 1; c <= 10; ++c)
    if (town_choice_accepted(t, c)) s += c == 10 ? '#' : static_cast<char>('0' + c);
  return s;
}

TEST_F(TownHubTest, EntryRulesDrawnAndAccepted) {
  // Each case gives roster statuses for slots 0 upwards, the slots that join, the party's current
  // floor and slot 1's left-floor field, then the four menu flags and the accepted string it
  // expects.
  struct Case {
    const char* what;
    std::vector<float> roster;  // status of slots 0, 1, ...
    std::vector<int> party;
    float current_floor;
    float slot1_left_floor;
    TownMenuLook look;
    const char* takes;
  } cases[] = {
      {"no party", {1}, {}, 0, 0, {true, false, false, false}, "169#"},
      {"party in town", {1, 1}, {0}, 0, 0, {true, true, true, false}, "12345679#"},
      {"slot 0 free", {0, 1}, {1}, 0, 0, {false, false, true, false}, "69#"},
      {"party saved inside", {1, 1}, {0}, 5, 0, {false, false, false, true}, "689#"},
      {"only poisoned in town", {1001, 1001}, {}, 0, 0, {true, false, false, false}, "169#"},
      {"nobody free but a party", {20000}, {0}, 0, 0, {false, false, true, false}, "2345679#"},
      {"floor set, no party", {1}, {}, 3, 0, {false, false, false, true}, "69#"},
      {"the only able one is inside", {20000, 1}, {}, 0, 1, {false, false, false, false}, "69#"},
  };
  // A fresh fixture per case keeps the roster, party and floor of one case out of the next; the
  // test's own fixture goes untouched.
  for (const Case& c : cases) {
    TownFixture f;
    // Every listed slot gets the name X and good alignment, so the cases differ only in status.
    for (std::size_t s = 0; s < c.roster.size(); ++s) f.character(static_cast<int>(s), "X", good, c.roster[s]);
    // Written for slot 1 in every case, but only "the only able one is inside" sets it nonzero,
    // with slot 1 outside the party.
    f.g.field(1, fld::character_left_floor) = c.slot1_left_floor;
    for (int s : c.party) f.join(s);
    // Written after the joins. In both cases that set a nonzero floor, resume is drawn usable and
    // the other three entries are not.
    f.g.party_table[pt::current_floor] = c.current_floor;
    const TownMenuLook look = town_menu_look(f.g);
    EXPECT_EQ(look.pub, c.look.pub) << c.what;
    EXPECT_EQ(look.facilities, c.look.facilities) << c.what;
    EXPECT_EQ(look.labyrinth, c.look.labyrinth) << c.what;
    EXPECT_EQ(look.resume, c.look.resume) << c.what;
    // The accepted set can be wider than what is drawn usable: in "nobody free but a party" only
    // the labyrinth is drawn usable, yet 2 to 5 and 7 are taken.
    EXPECT_EQ(accepted(f.g), c.takes) << c.what;
  }
}

// The probes sit on both sides of each zone edge: row 1 takes y 100 to 134, y 135 between rows
// gives nothing, row 2 starts at 136, and x 315/316 splits the left column from the right.
TEST(TownMenuInput, ClickZonesAreExclusiveAndKeysAreDigitsOrHash) {
  struct Case {
    int x, y, choice;
  } cases[] = {
      {100, 100, 1},  {100, 134, 1},  {100, 136, 2},  {100, 278, 5},  {315, 150, 2}, {316, 150, 7},
      {620, 100, 6},  {400, 242, 9},  {400, 244, 0},  {100, 99, 0},   {100, 135, 0}, {100, 171, 0},
      {100, 207, 0},  {100, 243, 0},  {100, 279, 0},  {39, 150, 0},   {40, 150, 2},  {621, 150, 0},
      {330, 260, 0},  {624, 260, 10}, {349, 249, 10}, {348, 260, 0},  {626, 260, 0}, {400, 248, 0},
      {400, 272, 0},
  };
  // 0 means no choice. Choice 10 takes (349,249) and (624,260) but not (348,260) or (626,260).
  for (const Case& c : cases) EXPECT_EQ(town_menu_click_choice(c.x, c.y), c.choice) << c.x << "," << c.y;

  EXPECT_EQ(town_menu_key_choice('#'), 10);
  EXPECT_EQ(town_menu_key_choice('1'), 1);
  EXPECT_EQ(town_menu_key_choice('9'), 9);
  // Only '1' to '9' and '#' map to choices; '0', letters, other symbols and Enter all give 0.
  for (int k : {int{'0'}, int{'a'}, int{'$'}, key::enter}) EXPECT_EQ(town_menu_key_choice(k), 0) << k;
}

TEST_F(TownHubTest, ScreenWithAPartyShowsPanelLevelsAndHeading) {
  character(0, "ALICE", good);
  character(3, "BOB", neutral);
  join(0);
  join(3);
  g.character_wide(3, wide::char_level) = 123;
  // All six member rows get 2, so the final check shows the hub clears every row and not only the
  // two joined members.
  for (int r = 0; r < 6; ++r) g.member_record(r, mr::drained_levels) = 2;
  // One queued key, so the hub draws its screen once, takes the pub and returns; the checks below
  // read what it left on screen.
  key('1');
  EXPECT_EQ(town_hub(g), Place::Pub);

  EXPECT_EQ(px(6, 321), kPalette[13]);
  EXPECT_EQ(px(634, 431), kPalette[13]);
  EXPECT_EQ(px(300, 400), kPalette[0]);
  EXPECT_EQ(text(3, 17, 4), u8(SJ("名前")));
  EXPECT_EQ(text(71, 17, 5), "LEVEL");
  EXPECT_EQ(colour(3, 17), 3);
  EXPECT_EQ(text(3, 18, 5), "ALICE");
  // Slot 3's level 123 is printed right-aligned in nine columns on row 19, the second member's row
  // after ALICE on row 18.
  EXPECT_EQ(text(67, 19, 9), "      123");
  EXPECT_EQ(colour(75, 19), 6);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(g.member_record(r, mr::drained_levels), 0);
  // Everything usable but the resume entry: buttons and text colour 6.
  EXPECT_EQ(text(2, 6, 16), "1      FACILITY1");
  EXPECT_EQ(colour(2, 8), 6);
  // This pixel lies in entry 2's click zone; palette 1 there marks a drawn button.
  EXPECT_EQ(px(40, 150), kPalette[1]);
  // The resume entry's text is in refused colour 2, because the party's floor is 0.
  EXPECT_EQ(colour(40, 10), 2);
  EXPECT_EQ(px(400, 180), kPalette[10]);
}

TEST_F(TownHubTest, RefusedEntriesAreTextColourTwoWithoutButtonsAndIgnored) {
  character(0, "ALICE", good);
  g.game_state[gs::music_off] = 0;  // no tune file: music_off 2, switched to WAVE
  // Keys and clicks of refused or empty places, then "#".
  keys("2578");
  click(100, 150);  // entry 2
  click(400, 150);  // entry 7
  // y 135 falls between rows and maps to no choice.
  click(100, 135);  // between rows
  key('0');
  key('#');
  // Only '#' is accepted; it ends play without saving and sets quit_unsaved to 1.
  EXPECT_EQ(town_hub(g), Place::PlayEnd);
  // The backend has used every queued event, so the refused keys and clicks were consumed rather
  // than left pending.
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.game_state[gs::quit_unsaved], 1);
  EXPECT_EQ(music_log(), (std::vector<std::string>{"CLOSE WAVE1"})) << "closed once, after the accepted choice";

  EXPECT_TRUE(text(0, 17, 80).find_first_not_of(' ') == std::string::npos) << "no heading without a party";
  // Each probe pairs an entry's text cell and colour with a pixel inside its zone. Colour-6
  // entries must show a palette-1 button and colour-2 entries must not.
  struct Probe {
    int col, row, colour;
    int x, y;  // a pixel inside the entry's button
    bool button;
  } probes[] = {
      {2, 6, 6, 100, 110, true},    {2, 8, 2, 100, 150, false},   {2, 14, 2, 100, 260, false},
      {40, 6, 6, 400, 110, true},   {40, 8, 2, 400, 150, false},  {40, 10, 2, 400, 180, false},
      {40, 12, 6, 400, 220, true},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(colour(p.col, p.row), p.colour) << p.row << "/" << p.col;
    EXPECT_EQ(px(p.x, p.y) == kPalette[1], p.button) << p.x << "," << p.y;
  }
  EXPECT_TRUE(any_pixel(320, 251, 340, 268, 1)) << "the # label in graphics colour 1";
  EXPECT_TRUE(any_pixel(232, 68, 300, 84, 15));
}

TEST_F(TownHubTest, ChoicesSetTheirCellsAndGoToTheirPlace) {
  character(0, "ALICE", good);
  join(0);
  // Cells 7 to 13 hold their own indexes, so a kept cell stays recognisable (previous_position 8,
  // party_position 10) and a cleared one reads 0.
  for (int i = 7; i <= 13; ++i) g.party_table[i] = static_cast<float>(i);
  g.party_table[pt::current_floor] = 0;

  // 7: a new expedition.
  key('7');
  // A new expedition: entry floor 1, resume_flag 0, previous floor 0, current floor 1, and the
  // three effects zeroed while both positions are kept.
  EXPECT_EQ(town_hub(g), Place::LabyrinthEntrance);
  EXPECT_EQ(g.resume_flag, 0);
  EXPECT_EQ(g.entry_floor, 1);
  EXPECT_EQ(g.party_table[pt::previous_floor], 0);
  EXPECT_EQ(g.party_table[pt::current_floor], 1);
  EXPECT_EQ(g.party_table[pt::previous_position], 8) << "kept";
  EXPECT_EQ(g.party_table[pt::party_position], 10) << "kept";
  for (int i : {pt::light_effect, pt::protection_effect, pt::identify_effect}) EXPECT_EQ(g.party_table[i], 0);

  // 8: resuming an expedition saved on floor 12; the floor stays.
  g.party_table[pt::current_floor] = 12;
  // Resuming takes the entry floor from current_floor (12) and sets resume_flag to 1.
  key('8');
  EXPECT_EQ(town_hub(g), Place::LabyrinthEntrance);
  EXPECT_EQ(g.entry_floor, 12);
  EXPECT_EQ(g.resume_flag, 1);
  EXPECT_EQ(g.party_table[pt::current_floor], 12);

  // 2..5: the labyrinth cells cleared, each facility's place.
  const Place facilities[] = {Place::Shop, Place::Hotel, Place::Temple, Place::Castle};
  // Cells are refilled and the floor zeroed before each facility key, because the previous choice
  // cleared them; each of 2 to 5 must zero cells 7 to 13 again.
  for (int c = 2; c <= 5; ++c) {
    for (int i = 7; i <= 13; ++i) g.party_table[i] = static_cast<float>(i);
    g.party_table[pt::current_floor] = 0;
    key(static_cast<int>('0' + c));
    EXPECT_EQ(town_hub(g), facilities[c - 2]) << c;
    for (int i = 7; i <= 13; ++i) EXPECT_EQ(g.party_table[i], 0) << c << ":" << i;
  }
  // The guild comes last; all_taken then shows that all seven queued keys were used, one per hub
  // run.
  key('6');
  EXPECT_EQ(town_hub(g), Place::Guild);
  EXPECT_TRUE(all_taken());
}

TEST_F(TownHubTest, TownTuneTriesTheOtherFormatAndKeepsIt) {
  // Each case names the files created in the game directory, the starting music_format and
  // music_off, the commands expected, and both cells afterwards.
  struct Case {
    const char* what;
    std::vector<const char*> files;
    float format, music_off;
    std::vector<std::string> commands;
    float format_after, music_off_after;
  } cases[] = {
      {"MIDI there", {"RPGBGM/1-CITY.MID"}, 0, 0,
       {"OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1", "PLAY MIDI1"}, 0, 0},
      {"only WAVE", {"RPGBGM/1-CITY.WAV"}, 0, 0, {"OPEN C:\\RPGBGM\\1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1"}, 1, 0},
      {"only MIDI, WAVE set", {"RPGBGM/1-CITY.MID"}, 1, 0,
       {"OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1", "PLAY MIDI1"}, 0, 0},
      {"neither", {}, 0, 0, {}, 1, 2},
      {"music off", {"RPGBGM/1-CITY.MID"}, 0, 1, {}, 0, 1},
      {"missing before", {"RPGBGM/1-CITY.MID"}, 1, 2, {}, 1, 2},
  };
  // From the cases: format 0 tries .MID and format 1 tries .WAV. Finding only the other file plays
  // it and switches the format cell. Finding neither sets format 1 and music_off 2. A nonzero
  // music_off sends nothing and changes neither cell.
  for (const Case& c : cases) {
    TownFixture f;
    for (const char* file : c.files) f.touch_file(file);
    f.g.game_state[gs::music_format] = c.format;
    f.g.game_state[gs::music_off] = c.music_off;
    play_town_tune(f.g);
    EXPECT_EQ(f.music_log(), c.commands) << c.what;
    EXPECT_EQ(f.g.game_state[gs::music_format], c.format_after) << c.what;
    EXPECT_EQ(f.g.game_state[gs::music_off], c.music_off_after) << c.what;
  }
}

// With music on, the guild opens and plays its MIDI tune on entry and closes it on leaving.
TEST_F(TownHubTest, GuildTuneAroundTheGuildAndClosedAlsoWithMusicOff) {
  g.game_state[gs::music_off] = 0;
  key('0');  // leaves the guild
  EXPECT_EQ(guild_visit(g), Place::Town);
  EXPECT_EQ(music_log(), (std::vector<std::string>{"OPEN SEQUENCER!C:\\RPGBGM\\1-GUILD.MID ALIAS MIDI1",
                                                   "PLAY MIDI1", "CLOSE MIDI1"}));

  // This fixture keeps its default music_off of 1; with format 1 the guild still sends one close
  // to the WAVE alias.
  TownFixture off;
  off.g.game_state[gs::music_format] = 1;
  off.key('0');
  EXPECT_EQ(guild_visit(off.g), Place::Town);
  EXPECT_EQ(off.music_log(), (std::vector<std::string>{"CLOSE WAVE1"}));
}

}  // namespace
}  // namespace kal::testing
