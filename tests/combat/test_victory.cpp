// The victory's rewards: the experience share and its message, the caps,
// the catalogue marks, the fight with nobody able to act, the member gone
// mad (followed by roster slot) and the mirror fight.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "rules/party_order.hpp"
#include "state/encodings.hpp"

namespace kal::testing {
namespace {

struct VictoryTest : FightFixture {
  VictoryTest() {
    // The chest gives gold only when the first draw is above 0.3.
    f.reward_class = 1;
    g.party_table[pt::current_floor] = 1;
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) {
      Shot s;
      s.row9 = text(28, 9, 22);
      s.row11 = text(26, 11, 54);
      for (int c = 26; c < 66; ++c) s.colours11.push_back(rt.text().cell(c, 11).colour);
      s.bytes_from_35 = screen_bytes(rt, 35, 11, 31);
      shots.push_back(s);
    };
  }
  // Roster slots 0.. with the given statuses, in that marching order.
  void members(const std::vector<float>& statuses) {
    party({});
    int s = 0;
    for (float st : statuses) join(s++, 5, 0, st);
    for (int c = 0; c < 8; ++c)
      g.saved_party_order[c] = c < party_size(g) ? g.party_table[pt::party_members(c + 1)] : 0;
  }
  void pool(double v) { g.adventure_totals[adv::fight_experience_pool] = v; }
  double& experience(int s) { return g.character_wide(s, wide::char_experience); }
  double& gold(int s) { return g.character_wide(s, wide::char_gold); }
  // Starting group slot `slot` held monster `v` and was identified (or not).
  void group(int slot, float v, bool identified) {
    f.starting_group_source[slot] = v;
    f.starting_group_identified[slot] = identified ? 1 : 0;
  }
  float& flags(int i) { return g.monster_kill_flags[i]; }

  struct Shot {
    std::string row9, row11;
    std::vector<int> colours11;  // row 11 from column 26
    std::string bytes_from_35;     // row 11 from column 35, as stored
  };
  std::vector<Shot> shots;
  Fight f;
};

TEST_F(VictoryTest, ShareOfThePoolAmongTheAbleMembers) {
  // Statuses at the victory: 1 and 1001 share, sleepers 11 / 1011 are woken
  // and share, the asleep-and-paralysed 111, the paralysed, stoned and dead
  // get nothing. The chest's gold draw follows (floor 1: 24 gold in all).
  struct Case {
    const char* what;
    std::vector<float> statuses;
    double pool;
    double share;
    const char* digits;  // the share as printed, from column 35
    long draws;          // the gold-only chest's test, then the gold's
  };
  const Case cases[] = {
      {"pool 100, three able: 33 each, 1 lost", {1, 1001, 111, 11}, 100, 33, " 33 ", 2},
      {"sleepers woken share", {1011, 101, 10001, 20000}, 7, 7, " 7 ", 2},
      {"the remainder is lost", {1, 1, 1, 1, 1, 1}, 5, 0, " 0 ", 3},  // gold 4 each: drawn again
      {"fifteen digits printed whole", {1}, 999999999999999.0, 999999999999999.0, " 999999999999999 ", 2},
      {"from 10^15 the D form", {1}, 3e15, 3e15, " 3D+015 ", 2},
  };
  for (const Case& c : cases) {
    members(c.statuses);
    for (std::size_t s = 0; s < c.statuses.size(); ++s) experience(static_cast<int>(s)) = 1000;
    const double gained = std::min(1000 + c.share, 999999999999999.0);
    pool(c.pool);
    g.game_state[gs::spell_request] = 105;
    shots.clear();
    script({0.5f, 0.5f, 0.5f});
    combat_victory(g, f);
    ASSERT_EQ(shots.size(), 2u) << c.what;  // the share, then the gold
    EXPECT_EQ(shots[0].row9, "パーティーのメンバーは") << c.what;
    const std::string line = std::string("それぞれ ") + c.digits + " の経験値を得た";
    EXPECT_EQ(shots[0].row11.substr(0, line.size()), line) << c.what;
    // The number's own blank stands at column 35: the digits from 36.
    EXPECT_EQ(shots[0].bytes_from_35.substr(0, std::string(c.digits).size()), c.digits) << c.what;
    EXPECT_EQ(shots[0].colours11[0], 6) << c.what;
    EXPECT_EQ(shots[0].colours11[10], 6) << c.what;
    for (std::size_t s = 0; s < c.statuses.size(); ++s) {
      const float st = c.statuses[s];
      const bool able = st == 1 || st == 1001 || st == 11 || st == 1011;
      EXPECT_EQ(experience(static_cast<int>(s)), able ? gained : 1000) << c.what << " slot " << s;
    }
    EXPECT_EQ(g.game_state[gs::spell_request], 0) << c.what;
    EXPECT_EQ(draws(), c.draws) << c.what;
  }
}

TEST_F(VictoryTest, ExperienceAndKillsAreCapped) {
  // One able member (the share 100) and one dead: both end at the cap.
  members({1, 20000});
  pool(100);
  experience(0) = 999999999999990.0;
  experience(1) = 5e15;
  g.character_wide(0, wide::char_kills) = 1e13;
  script({0.5f, 0.5f});
  combat_victory(g, f);
  EXPECT_EQ(experience(0), 999999999999999.0);
  EXPECT_EQ(experience(1), 999999999999999.0);
  EXPECT_EQ(g.character_wide(0, wide::char_kills), 999999999999.0);
}

TEST_F(VictoryTest, CatalogueMarksOfTheIdentifiedGroupsPresentAtTheStart) {
  struct Mark {
    int element;
    float before, after;
  };
  struct Case {
    const char* what;
    float v;
    bool identified;
    float mirror;
    Mark mark;
  };
  const Case cases[] = {
      {"monster 14: bit 14 of element 0", 14, true, 0, {0, 1, 16385}},
      {"monster 15: bit 0 of element 1", 15, true, 0, {1, 16384, 16385}},
      {"monster 29999: bit 14 of element 1999", 29999, true, 0, {1999, 0, 16384}},
      {"a set bit stays", 29999, true, 0, {1999, 16384 + 3, 16384 + 3}},
      {"never identified: no mark", 14, false, 0, {0, 1, 1}},
      {"an empty starting slot", -1, true, 0, {0, 1, 1}},
      {"the mirror fight's party positions mark nothing", 3, true, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    members({1});
    for (int slot = 0; slot < 4; ++slot) group(slot, -1, false);
    group(2, c.v, c.identified);
    flags(c.mark.element) = c.mark.before;
    g.game_state[gs::mirror_fight] = c.mirror;
    const float element_2000 = flags(2000);
    script({0.5f, 0.5f});
    combat_victory(g, f);
    EXPECT_EQ(flags(c.mark.element), c.mark.after) << c.what;
    EXPECT_EQ(flags(2000), element_2000) << c.what;
    // The gold-only chest's test; the gold's draw but in a mirror fight.
    EXPECT_EQ(draws(), c.mirror == 1 ? 1 : 2) << c.what;
    flags(c.mark.element) = 0;
  }
}

TEST_F(VictoryTest, MirrorFightWithEveryCopyIdentifiedMarksNothing) {
  members({1, 1});
  for (int slot = 0; slot < 4; ++slot) group(slot, static_cast<float>(slot + 1), true);
  g.game_state[gs::mirror_fight] = 1;
  g.party_table[pt::current_floor] = 100;
  // The mirror fight's class 3 always gives a chest: the party leaves it.
  f.reward_class = 3;
  key('0');
  script({0.5f, 0.95f});
  combat_victory(g, f);
  EXPECT_EQ(flags(0), 0);
  EXPECT_EQ(draws(), 2);  // the class test and the trap
  EXPECT_EQ(f.chest_trap, 15);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(gold(1), 0);
}

TEST_F(VictoryTest, NobodyAbleToActGetsNoMessageNoPauseNoChest) {
  members({111, 20000, 10001});
  pool(100);
  group(0, 14, true);
  g.game_state[gs::spell_request] = 105;
  script({});
  combat_victory(g, f);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(backend.paused_ticks, 0);
  EXPECT_EQ(draws(), 0);
  EXPECT_EQ(text(28, 9, 22), std::string(22, ' '));
  EXPECT_EQ(f.able_member_count, 0);
  EXPECT_EQ(flags(0), 0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(experience(s), 0) << s;
    EXPECT_EQ(gold(s), 0) << s;
  }
  EXPECT_EQ(g.game_state[gs::spell_request], 0);
}

TEST_F(VictoryTest, TheMemberGoneMadDiesByRosterSlotAndNobodyGains) {
  // Party A, B, M with M (roster slot 2) gone mad at position 3; A is
  // paralysed, so the round end's sort made it B, M, A and position 3 names
  // A. M dies, A lives; no experience, no mark, no gold, no draw.
  members({101, 1, 1});
  g.game_state[gs::mad_member] = 3;
  f.mad_member_slot = 2;
  swap_positions(g, 1, 2);  // B, A, M
  swap_positions(g, 2, 3);  // B, M, A
  pool(100);
  group(0, 14, true);
  script({});
  combat_victory(g, f);
  EXPECT_EQ(status(2), 20000);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 0);
  EXPECT_EQ(status(0), 101);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 10);
  EXPECT_EQ(status(1), 1);
  EXPECT_EQ(draws(), 0);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(flags(0), 0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(experience(s), 0) << s;
    EXPECT_EQ(gold(s), 0) << s;
  }
}

TEST_F(VictoryTest, TheChestsGoldFollowsTheShare) {
  // Floor 12, first group of level 7, three able in a party of four: the
  // share of 100 is 33, the gold 13 for all four (the paralysed included).
  members({1, 1, 101, 1});
  g.party_table[pt::current_floor] = 12;
  f.enemy_group_start_level[0] = 7;
  pool(100);
  script({0.5f, 0.5f});
  combat_victory(g, f);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].row9, "パーティーのメンバーは");
  const std::string line = "それぞれ  13  の金を手にいれた";
  EXPECT_EQ(shots[1].row11.substr(0, line.size()), line);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(gold(s), 13) << s;
  EXPECT_EQ(experience(2), 0);
  EXPECT_EQ(draws(), 2);
}

}  // namespace
}  // namespace kal::testing
