// The holy healing spells: dice times the multiplier, full healing capped
// at 1000 per multiple, never more than is missing, one line and one pause
// per member healed, the members who cannot be healed passed over.
#include <string>
#include <vector>

#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(Healing, AmountsMessagesAndDraws) {
  struct Case {
    const char* what;
    int spell;
    float multiplier, sides;  // sides 0: the built spell's column 4
    bool in_combat;
    double hp, max_hp;
    float status;
    std::vector<float> draws;
    double hp_after;
    Rows rows;  // at the pause after the cast line's
  };
  const Case cases[] = {
      {"spell 14 x 3: 2 dice of 8", 14, 3, 0, true, 10, 200, 1, {0.5f, 0.5f}, 40,
       {"8,24,5:BORIS は HEAL X 3 を唱えた | 10,24,5:BORIS は HP が  30  だけ回復した | 19,52,6:40"}},
      {"outside combat at row 16, no panel figure", 14, 3, 0, false, 10, 200, 1, {0.5f, 0.5f}, 40,
       {"14,24,5:BORIS は HEAL X 3 を唱えた | 16,24,5:BORIS は HP が  30  だけ回復した"}},
      {"no more than is missing", 14, 3, 0, false, 190, 200, 1, {0.99f, 0.99f}, 200,
       {"14,24,5:BORIS は HEAL X 3 を唱えた | 16,24,5:BORIS は HP が  10  だけ回復した"}},
      {"at full HP: 0", 14, 1, 0, false, 200, 200, 1, {0.5f, 0.5f}, 200,
       {"14,24,5:BORIS は HEAL を唱えた | 16,24,5:BORIS は HP が  0  だけ回復した"}},
      {"full healing x 1 of 2500 missing: 1000", 14, 1, 99, false, 0, 2500, 1, {}, 1000,
       {"14,24,5:BORIS は HEAL を唱えた | 16,24,5:BORIS は HP が  1000  だけ回復した"}},
      {"x 2: 2000", 14, 2, 99, false, 0, 2500, 1, {}, 2000,
       {"14,24,5:BORIS は HEAL X 2 を唱えた | 16,24,5:BORIS は HP が  2000  だけ回復した"}},
      {"x 3: 2500", 14, 3, 99, false, 0, 2500, 1, {}, 2500,
       {"14,24,5:BORIS は HEAL X 3 を唱えた | 16,24,5:BORIS は HP が  2500  だけ回復した"}},
      {"paralysed and poisoned are healed", 14, 1, 0, false, 10, 200, 1101, {0, 0}, 12,
       {"14,24,5:BORIS は HEAL を唱えた | 16,24,5:BORIS は HP が  2  だけ回復した"}},
      {"10000 is healed", 14, 1, 0, false, 10, 200, 10000, {0, 0}, 12,
       {"14,24,5:BORIS は HEAL を唱えた | 16,24,5:BORIS は HP が  2  だけ回復した"}},
      {"10001 is passed over silently", 14, 1, 0, false, 10, 200, 10001, {}, 10, {}},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[14] = SJ("HEAL");
    if (c.sides > 0) g.spell_table(14, spl::value) = c.sides;
    g.character_wide(1, wide::char_hp) = c.hp;
    g.character_wide(1, wide::char_max_hp) = c.max_hp;
    g.field(1, fld::status_code) = c.status;
    m.script(c.draws);
    m.cast(c.spell, 1, 1, c.multiplier, c.in_combat);
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), c.hp_after) << c.what;
    const Rows seen = m.seen();
    EXPECT_EQ(Rows(seen.begin() + 1, seen.end()), c.rows) << c.what;
    EXPECT_EQ(g.character_wide(0, wide::char_hp), 10) << c.what;
  }
}

TEST(Healing, WholePartyRollsPerMemberInOrderOnOneLine) {
  // A spell of scope 3: each member rolls his own die in party order; the
  // line is blanked before each message, and the dead member is skipped.
  SpellFixture m;
  Game& g = m.g;
  g.spell_names[1] = SJ("CURE");
  g.spell_table(1, spl::target_scope) = 3;
  m.join(2, 5);
  g.character_names[2] = "CY";
  g.field(2, fld::status_code) = 20000;
  for (int s = 0; s < 3; ++s) g.character_wide(s, wide::char_max_hp) = 100;
  g.character_wide(2, wide::char_hp) = 0;
  m.script({0.0f, 0.99f});
  m.cast(1, 0, 0, 1);
  EXPECT_EQ(m.draws(), 2);
  EXPECT_EQ(g.character_wide(0, wide::char_hp), 11);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 18);
  EXPECT_EQ(g.character_wide(2, wide::char_hp), 0);
  EXPECT_EQ(m.seen(), (Rows{"8,24,5:ALICE は CURE を唱えた",
                            "8,24,5:ALICE は CURE を唱えた | 10,24,5:ALICE は HP が  1  だけ回復した | 18,52,6:11",
                            "8,24,5:ALICE は CURE を唱えた | 10,24,5:BORIS は HP が  8  だけ回復した | 18,52,6:11 | "
                            "19,52,6:18"}));
}

}  // namespace
}  // namespace kal::testing
