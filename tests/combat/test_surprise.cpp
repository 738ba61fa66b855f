// Surprise, ambush and negotiation: the gate, the unaware test, the rings
// that ward off an ambush, the negotiation's chance, answers and alignment
// changes.
#include "fight_test_support.hpp"
#include "state/sjis.hpp"

namespace kal::testing {
namespace {

struct SurpriseTest : FightFixture {
  SurpriseTest() {
    // Group 0: one monster of type t without dice; no other group.
    for (int slot = 1; slot < 4; ++slot) g.enemy_group_source[slot] = -1;
    g.enemy_group_source[0] = 7;
    g.enemy_group_count[0] = 1;
    g.enemy_group_unidentified[0] = 1;
    g.enemy_group_names(0, 1) = "SLIME";
    g.enemy_group_record(0, egr::monster_level) = 4;
    alignments(200);
  }
  void monster_type(int t) { g.enemy_group_record(0, egr::monster_type_code) = static_cast<float>(1000 * t); }
  void alignments(float identity) {
    for (int s = 0; s < 2; ++s) g.field(s, fld::character_identity_code) = identity;
  }
  // The set-up's last stretch; true when the rounds begin.
  bool run_stretch(std::vector<float> d) {
    script(std::move(d));
    return surprise_and_negotiation(g, f);
  }
  Fight f;
};

TEST_F(SurpriseTest, GateUnawareAndAmbush) {
  struct Case {
    const char* what;
    float no_negotiation;
    std::vector<float> draws;
    int surprise;
    const char* message;  // at (24, 10)
  };
  const Case cases[] = {
      {"the gate shut", 0, {0.2f}, 0, ""},
      {"unaware", 0, {0.05f, 0.4f}, 1, "SLIME はまだ気づかない"},
      {"ambush, no negotiation with this group", 10000, {0.05f, 0.5f}, 2, "SLIME に不意討ちされた"},
      {"ambush, no offer", 0, {0.05f, 0.5f, 0.53f}, 2, "SLIME に不意討ちされた"},
  };
  for (const Case& c : cases) {
    rt.cls();
    g.enemy_group_record(0, egr::no_negotiation) = c.no_negotiation;
    EXPECT_TRUE(run_stretch(c.draws)) << c.what;
    EXPECT_EQ(f.surprise_state, c.surprise) << c.what;
    EXPECT_EQ(draws(), static_cast<long>(c.draws.size())) << c.what;
    const std::string message(c.message);
    EXPECT_EQ(text(24, 10, static_cast<int>(sjis_from_utf8(message).size())), message) << c.what;
    EXPECT_EQ(f.enemy_group_start_level[0], 4);
  }
}

TEST_F(SurpriseTest, LuckWidensTheUnawareTest) {
  // RND x 600 <= 260 + 3 x luck: luck 10 admits 290.
  f.party_best_luck = 10;
  EXPECT_TRUE(run_stretch({0.05f, 290.0f / 600}));
  EXPECT_EQ(f.surprise_state, 1);
}

TEST_F(SurpriseTest, RingsWardOffTheirMonsterType) {
  struct Case {
    const char* what;
    int type;
    float item;
    float flags;
    float member_status;
    int surprise;
  };
  const Case cases[] = {
      {"ring 2999 wards off type 0", 0, 2999, identified + equipped, 1, 0},
      {"carried alike", 0, 2999, identified, 1, 0},
      {"ring 2999 not type 4", 4, 2999, identified, 1, 2},
      {"ring 499 wards off type 4", 4, 499, identified, 1, 0},
      {"ring 499 not type 0", 0, 499, identified, 1, 2},
      {"no item for type 5", 5, 2999, identified, 1, 2},
      {"a member who cannot act", 0, 2999, identified, 20000, 2},
  };
  for (const Case& c : cases) {
    monster_type(c.type);
    g.enemy_group_record(0, egr::no_negotiation) = 10000;
    give_item(g, 1, 3, c.item, c.flags);
    status(1) = c.member_status;
    EXPECT_TRUE(run_stretch({0.05f, 0.5f})) << c.what;
    EXPECT_EQ(f.surprise_state, c.surprise) << c.what;
    give_item(g, 1, 3, 0, 0);
    status(1) = 1;
  }
}

TEST_F(SurpriseTest, NegotiationChanceFollowsTheAlignments) {
  // T = 26 + good - evil over all members; RND x 50 > T refuses the offer.
  struct Case {
    float identity;
    float draw;
    bool offered;
  };
  const Case cases[] = {{100, 27.9f / 50, true}, {100, 28.1f / 50, false}, {300, 23.9f / 50, true},
                        {300, 24.1f / 50, false}, {200, 25.9f / 50, true}};
  for (const Case& c : cases) {
    alignments(c.identity);
    if (c.offered) key('1');
    run_stretch({0.05f, 0.5f, c.draw, 0.9f, 0.9f});
    EXPECT_EQ(draws(), c.offered ? 5 : 3) << c.identity << " " << c.draw;
  }
}

TEST_F(SurpriseTest, NegotiationQuestion) {
  status(1) = 20000;  // a dead member counts in the sum and may turn
  g.field(1, fld::character_identity_code) = 2100;
  std::string question, answer_row;
  backend.on_idle = [&] {
    if (question.empty()) question = text(24, 8, 40);
    answer_row = text(31, 10, 14);
  };
  key('x');
  key('0');
  key('1');
  // Gate, unaware test, offer; then one draw per member on the answer.
  EXPECT_TRUE(run_stretch({0.05f, 0.5f, 0.1f, 0.9f, 0.1f}));
  EXPECT_EQ(question, "SLIME は交渉を求めています" + std::string(14, ' '));
  EXPECT_EQ(answer_row, "どうしますか ?");
  EXPECT_EQ(f.surprise_state, 0);  // the ambush is cancelled
  EXPECT_EQ(draws(), 5);
  EXPECT_EQ(g.field(1, fld::character_identity_code), 2300);  // good turned evil
  EXPECT_EQ(text(14, 8, 50), std::string(50, ' '));
  EXPECT_FALSE(any_colour(180, 220, 450, 276, 15));
  EXPECT_EQ(f.enemy_group_start_level[0], 4);
}

TEST_F(SurpriseTest, NegotiationAccepted) {
  g.field(0, fld::character_identity_code) = 1305;
  key('2');
  // Offer accepted: the evil member turns good, then the success draw.
  EXPECT_FALSE(run_stretch({0.05f, 0.5f, 0.1f, 0.1f, 0.9f, 0.95f}));
  EXPECT_EQ(draws(), 6);
  EXPECT_EQ(g.field(0, fld::character_identity_code), 1105);
  EXPECT_EQ(text(24, 10, 23), "交渉がうまくいった     ");
  EXPECT_EQ(f.enemy_group_start_level[0], 0);  // not written

  // Above 95 the negotiation fails silently and the fight starts.
  key('2');
  EXPECT_TRUE(run_stretch({0.05f, 0.5f, 0.1f, 0.9f, 0.9f, 0.96f}));
  EXPECT_EQ(f.surprise_state, 0);
}

TEST_F(SurpriseTest, NegotiationClicks) {
  struct Case {
    int x, y;
    bool negotiates;
  };
  // y 219 and 277 are ignored (then "1" answers); x 297..304 fights,
  // 305..333 negotiates.
  const Case cases[] = {{297, 250, false}, {304, 220, false}, {305, 276, true}, {333, 250, true},
                        {180, 250, false}, {450, 250, true},  {200, 219, false}, {200, 277, false},
                        {179, 250, false}, {451, 250, false}};
  for (const Case& c : cases) {
    click(c.x, c.y);
    const bool ignored = c.y < 220 || c.y > 276 || c.x < 180 || c.x > 450;
    if (ignored) key('1');
    const bool rounds = run_stretch({0.05f, 0.5f, 0.1f, 0.9f, 0.9f, 0.0f});
    EXPECT_EQ(rounds, !c.negotiates) << c.x << "," << c.y;
    EXPECT_EQ(draws(), c.negotiates ? 6 : 5) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace kal::testing
