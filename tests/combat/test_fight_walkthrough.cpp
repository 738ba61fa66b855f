// Whole fights from the labyrinth's hand-over: a room's fixed fight settled
// by negotiation or fought, and the fight against a member gone mad.
#include "fight_test_support.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct FightWalkthroughTest : FightFixture {
  FightWalkthroughTest() {
    // A room of two cells joined by an open edge; the party on (10,10).
    g.floor_map(10, 10, layer::room) = 101;
    g.floor_map(11, 10, layer::room) = 101;
    g.encounter_kind = 3;
    // Floor 1, monster 0 (ORC, 320 appearing: two monsters of one agility
    // die and one HP die each): 18 draws before the gate; the 20th, the
    // unaware test, fails, every other draw is small.
    std::vector<float> d(40, 0.05f);
    d[19] = 0.9f;
    script(d);
    backend.on_idle = [&] {
      if (question.empty()) question = text(24, 8, 40);
    };
  }
  std::string question;
};

TEST_F(FightWalkthroughTest, NegotiationSettlesTheRoom) {
  key('2');
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(question, "ORC は交渉を求めています" + std::string(16, ' '));
  // Member draws and the success draw follow the answer.
  EXPECT_EQ(draws(), 24);
  EXPECT_EQ(g.floor_map(10, 10, layer::room), 102);
  EXPECT_EQ(g.floor_map(11, 10, layer::room), 102);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 30);
}

TEST_F(FightWalkthroughTest, FightingTheRoomEndsAsAWonFight) {
  int rounds = 0;
  set_fight_outcome([&](Game& in) {
    ++rounds;
    won_fight_outcome(in);
  });
  key('1');
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(question, "ORC は交渉を求めています" + std::string(16, ' '));
  EXPECT_EQ(g.floor_map(11, 10, layer::room), 102);
}

using MadMemberWalkthroughTest = FightFixture;

TEST_F(MadMemberWalkthroughTest, TheMemberGoneMadIsTheOpposition) {
  g.game_state[gs::mad_member] = 2;
  g.encounter_kind = 1;
  g.game_state[gs::screen_mode] = 2;
  bool announced = false;
  backend.on_pause = [&](int ticks) {
    if (ticks == 150) announced = any_colour(160, 162, 400, 200, 5);
  };
  std::string line, count, panel;
  set_fight_outcome([&](Game& in) {
    line = text(14, 1, 5);
    count = text(54, 1, 3);
    panel = text(45, 18, 11) + "|" + text(45, 19, 11);
    won_fight_outcome(in);
  });
  EXPECT_EQ(run(Place::StartFight), Place::ExplorationScreen);
  EXPECT_TRUE(announced);
  EXPECT_EQ(line, "BORIS");
  EXPECT_EQ(count, " 1 ");
  EXPECT_EQ(panel, "       ?  /|       ?  /");
  EXPECT_EQ(g.game_state[gs::mad_member], 0);
  EXPECT_EQ(status(1), 1);  // unharmed until the rounds exist
}

}  // namespace
}  // namespace kal::testing
