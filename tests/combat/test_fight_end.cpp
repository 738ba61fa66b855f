// The ends of a fight: the victory (screen, sleepers, kills, order, the
// death of a member gone mad), the aftermath's settlement of drained levels
// and its room clearing, and which ends settle nothing.
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "rules/party_order.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct FightEndTest : FightFixture {
  FightEndTest() {
    for (int slot = 0; slot < 4; ++slot) {
      g.enemy_group_source[slot] = -1;
      g.enemy_group_count[slot] = 0;
    }
    remember_order();
    // A victory's chest gives gold only (with the first draw above 0.3).
    f.reward_class = 1;
  }
  void remember_order() {
    for (int c = 0; c < 8; ++c)
      g.saved_party_order[c] = c < party_size(g) ? g.party_table[pt::party_members(c + 1)] : 0;
  }
  float& mark(int x, int y) { return g.floor_map(x, y, layer::room); }
  double& level(int s) { return g.character_wide(s, wide::char_level); }
  double& experience(int s) { return g.character_wide(s, wide::char_experience); }
  // Captures text row 10 from column 24 at every message pause.
  void watch_messages() {
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) { messages.push_back(text(24, 10, 50)); };
  }
  std::vector<std::string> messages;
  Fight f;
};

TEST_F(FightEndTest, VictoryTidiesThePartyAndGoesOnToTheAftermath) {
  party({5, 5, 5});
  remember_order();
  status(0) = 11;
  status(1) = 1011;
  status(2) = 111;
  g.character_wide(0, wide::char_kills) = 5e12;
  g.character_wide(1, wide::char_kills) = 999999999999.0;
  for (int row = 0; row < 6; ++row) g.member_record(row, mr::silence) = 1;
  g.game_state[gs::spell_request] = 105;
  mark(10, 10) = 1;
  rt.fill_box(0, 0, 639, 431, 15, 15);
  for (int row = 0; row <= 15; ++row) rt.print_at(0, row, std::string(80, 'x'));
  script({0.5f, 0.5f});
  combat_victory(g, f);
  EXPECT_EQ(draws(), 2);  // the gold-only chest's test, the gold's doubling test
  EXPECT_EQ(status(0), 1);
  EXPECT_EQ(status(1), 1001);
  EXPECT_EQ(status(2), 111);
  EXPECT_EQ(g.character_wide(0, wide::char_kills), 999999999999.0);
  EXPECT_EQ(g.character_wide(1, wide::char_kills), 999999999999.0);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(g.member_record(row, mr::silence), 0) << row;
  EXPECT_EQ(g.game_state[gs::spell_request], 0);
  EXPECT_EQ(mark(10, 10), 2);  // the aftermath cleared the room
  for (int row = 0; row <= 14; ++row) EXPECT_EQ(text(0, row, 80), std::string(80, ' ')) << row;
  EXPECT_EQ(text(79, 15, 1), "x");  // the chest's gold blanks row 15 up to column 69
  for (auto [x, y] : {std::pair{50, 14}, {600, 93}, {0, 100}, {102, 310}, {537, 100}, {639, 310}})
    EXPECT_EQ(colour_at(x, y), 0) << x << "," << y;
  EXPECT_EQ(colour_at(49, 14), 15);
  EXPECT_EQ(colour_at(103, 200), 15);
}

TEST_F(FightEndTest, VictoryRestoresTheOrderOfTheFightsStart) {
  party({5, 5, 5});
  remember_order();
  swap_positions(g, 1, 3);  // [CARL, BORIS, ALICE] during the fight
  script({0.5f, 0.5f});
  combat_victory(g, f);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(party_member_slot(g, p), p - 1) << p;
}

TEST_F(FightEndTest, VictoryOverAMemberGoneMadKillsHimWhereverHeStands) {
  // Party [ALICE, BORIS, CARL], CARL (roster slot 2) gone mad at position 3,
  // ALICE killed: the order is [BORIS, CARL, ALICE], so position 3 now holds
  // ALICE. CARL dies; nothing is settled and no room cleared.
  party({5, 5, 5});
  remember_order();
  g.game_state[gs::mad_member] = 3;
  f.mad_member_slot = 2;
  status(0) = 20000;
  g.character_wide(0, wide::char_hp) = 0;
  record(1, mr::drained_levels) = 1;  // ALICE's row before the sort
  g.game_state[gs::spell_request] = 105;
  mark(10, 10) = 1;
  combat_victory(g, f);
  EXPECT_EQ(status(2), 20000);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 0);
  EXPECT_EQ(status(1), 1);
  EXPECT_EQ(party_member_slot(g, 1), 1);
  EXPECT_EQ(level(0), 5);
  EXPECT_EQ(g.game_state[gs::spell_request], 105);
  EXPECT_EQ(mark(10, 10), 1);
}

TEST_F(FightEndTest, DrainedLevelsAreSettled) {
  // ALICE of class 0 drained during the fight; her level is already lowered.
  struct Case {
    const char* what;
    double level;
    float drained;
    double experience;  // after
    float drained_after;
    float status_after;
    int party_size_after;
  };
  const Case cases[] = {
      {"level 5 drained 2: the least experience of level 3", 3, 2, 1590, 0, 1, 2},
      {"now level 1: experience 0, the drain kept", 1, 4, 0, 4, 1, 2},
      {"now level 0: lost and out of the party", 0, 5, 0, -1, 30000, 1},
      {"nothing drained", 3, 0, 777, 0, 1, 2},
  };
  for (const Case& c : cases) {
    party({5, 5});
    remember_order();
    level(0) = c.level;
    experience(0) = 777;
    record(1, mr::drained_levels) = c.drained;
    messages.clear();
    watch_messages();
    combat_aftermath(g, f);
    EXPECT_EQ(experience(0), c.experience) << c.what;
    EXPECT_EQ(level(0), c.level) << c.what;
    EXPECT_EQ(status(0), c.status_after) << c.what;
    EXPECT_EQ(party_size(g), c.party_size_after) << c.what;
    if (c.drained_after >= 0) {
      EXPECT_EQ(record(1, mr::drained_levels), c.drained_after) << c.what;
    }
    if (c.drained == 0) {
      EXPECT_TRUE(messages.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(messages.size(), 1u) << c.what;
    const std::string line = "M0 は  " + std::to_string(static_cast<int>(c.drained)) + "  レベル分の経験値を失った";
    EXPECT_EQ(messages[0].substr(0, line.size()), line) << c.what;
    // BORIS, without a drain, still blanks the message rows.
    EXPECT_EQ(text(24, 10, 50), std::string(50, ' ')) << c.what;
  }
}

TEST_F(FightEndTest, EveryMemberBlanksTheMessageRowsBeforeTheNext) {
  // BORIS's message comes after ALICE's row 12 was written by a look at the
  // screen; the blanking of BORIS's turn clears it before his message.
  party({5, 5});
  remember_order();
  level(0) = 3;
  level(1) = 3;
  record(1, mr::drained_levels) = 2;
  record(2, mr::drained_levels) = 1;
  std::vector<std::string> row12;
  g.game_state[gs::message_wait] = 20;
  backend.on_pause = [&](int) {
    row12.push_back(text(24, 12, 45));
    rt.print_at(24, 12, "written during the pause");
  };
  combat_aftermath(g, f);
  ASSERT_EQ(row12.size(), 2u);
  EXPECT_EQ(row12[0], std::string(45, ' '));
  EXPECT_EQ(row12[1], std::string(45, ' '));
}

TEST_F(FightEndTest, AWonMirrorFightSettlesButClearsNoRoom) {
  g.game_state[gs::mirror_fight] = 1;
  level(0) = 3;
  record(1, mr::drained_levels) = 2;
  mark(10, 10) = 1;
  combat_aftermath(g, f);
  EXPECT_EQ(experience(0), 1590);
  EXPECT_EQ(mark(10, 10), 1);
}

// Whole rounds on the stand-ins of the other parts: nobody acts, so the
// round end decides at once.
struct FightEndRoundsTest : FightEndTest {
  FightEndRoundsTest() {
    g.enemy_group_source[0] = 7;
    g.enemy_group_count[0] = 1;
    g.enemy_group_names(0, 0) = "SLIME";
    g.enemy_group_names(0, 1) = "SLIME";
    g.enemy_monster_state(0, 0, ems::monster_max_hp) = 10;
    g.enemy_monster_state(0, 0, ems::monster_hp) = 10;
    g.party_table[pt::previous_floor] = 1;
    g.party_table[pt::previous_position] = pack_position({0, 10, 9});
    level(0) = 3;
    experience(0) = 777;
    record(1, mr::drained_levels) = 2;
    mark(10, 10) = 1;
    mark(10, 9) = 1;
    g.floor_map(10, 10, layer::south) = 3;  // a wall between the two cells
  }
};

TEST_F(FightEndRoundsTest, ADefeatSettlesNothing) {
  status(0) = 101;
  status(1) = 20000;
  g.character_wide(1, wide::char_hp) = 0;
  f.surprise_state = 1;  // the monster does nothing
  key('Y');              // nobody is asked: the confirmation at once
  // Initiative: two members and the monster; the wake rolls.
  script({0.5f, 0.5f, 0.5f, 0.99f, 0.99f});
  play_rounds(g, f);
  EXPECT_EQ(draws(), 5);
  EXPECT_EQ(level(0), 3);
  EXPECT_EQ(experience(0), 777);
  EXPECT_EQ(record(1, mr::drained_levels), 2);
  EXPECT_EQ(mark(10, 10), 1);
  EXPECT_EQ(mark(10, 9), 1);
}

TEST_F(FightEndRoundsTest, AFlightSettlesAndClearsTheRoomItLandsIn) {
  f.surprise_state = 1;
  keys("RY");  // flee (the second member follows), accepted
  // Initiative: two members and the monster; the flight's two draws.
  script({0.5f, 0.5f, 0.5f, 0.1f, 0.1f});
  play_rounds(g, f);
  EXPECT_EQ(draws(), 5);
  EXPECT_EQ(where().y, 9);
  EXPECT_EQ(experience(0), 1590);
  EXPECT_EQ(record(1, mr::drained_levels), 0);
  EXPECT_EQ(mark(10, 9), 2);
  EXPECT_EQ(mark(10, 10), 1);
}

}  // namespace
}  // namespace kal::testing
