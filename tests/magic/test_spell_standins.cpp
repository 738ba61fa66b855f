// The cast line of a monster's spell until the spell effects are built: its
// multiplier by level (or by a copy's points, which it spends) for the
// spells that take one, and the refusals.
#include <string>
#include <vector>

#include "../combat/fight_test_support.hpp"
#include "magic/spell_standins.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

// TestBody is overridden with an empty body so that the fixture can be constructed directly inside
// the case loop.
struct MonsterCast : FightFixture {
  void TestBody() override {}
};

TEST(MonsterCastLine, MultiplierAndRefusals) {
  struct Case {
    const char* what;
    float spell, level, seals, zone, mirror_points;  // mirror_points < 0: not a mirror fight
    const char* line;                                // at (19, 8)
    const char* refusal;                             // at (24, 11)
    float points_left;
  };
  // The multiplier follows the level: 20 casts once with no "X", 99 gives 4, 100 gives 6, and
  // 19580 is held at 999. A copy with 50 maximum points spends 10 of its 37, leaving 27, even when
  // the zone loses the spell.
  const Case cases[] = {
      {"level 99: 4 times", 38, 99, 0, 0, -1, "BONES は FIRE X 4 を唱えた", "", 0},
      {"level 100: 6 times", 38, 100, 0, 0, -1, "BONES は FIRE X 6 を唱えた", "", 0},
      {"level 20: once", 38, 20, 0, 0, -1, "BONES は FIRE を唱えた", "", 0},
      {"level 19580: at most 999", 38, 19580, 0, 0, -1, "BONES は FIRE X 999 を唱えた", "", 0},
      {"a holy spell of type 6", 19, 100, 0, 0, -1, "BONES は BLESS X 6 を唱えた", "", 0},
      {"a holy spell of type 3 takes none", 13, 100, 0, 0, -1, "BONES は WARD を唱えた", "", 0},
      {"sealed", 38, 100, 1001, 0, -1, "BONES は FIRE X 6 を唱えた", "しかし呪文は封じられている", 0},
      {"lost in the zone", 38, 100, 1, 1, -1, "BONES は FIRE X 6 を唱えた", "しかし呪文は失われている", 0},
      {"a copy of 50 maximum points casts 10 of its 37", 38, 100, 0, 0, 37, "BONES は FIRE X 10 を唱えた", "", 27},
      {"and pays in the zone too", 38, 100, 0, 1, 37, "BONES は FIRE X 10 を唱えた", "しかし呪文は失われている",
       27},
  };
  for (const Case& c : cases) {
    MonsterCast m;
    Game& g = m.g;
    fill_spell_table(g);
    g.spell_names[38] = SJ("FIRE");
    g.spell_names[19] = SJ("BLESS");
    g.spell_names[13] = SJ("WARD");
    g.enemy_group_names(1, 1) = "BONES";
    g.enemy_group_unidentified[1] = 1;
    g.enemy_group_record(1, egr::monster_level) = c.level;
    g.enemy_monster_state(1, 2, ems::monster_seals) = c.seals;
    g.zone_state[zone::nullification] = c.zone;
    // Only the mirror cases set up a copy: its maximum spell points in field 0 and its current
    // points in group 1's mp.
    if (c.mirror_points >= 0) {
      g.game_state[gs::mirror_fight] = 1;
      g.game_state[gs::mirror_member(1)] = 0;
      g.field(0, fld::max_spell_points(1, 3)) = 50;
      g.enemy_group_mp(1, 1, 2) = c.mirror_points;
    }
    // A request of spell + 200 is a monster's cast. It must still hold that value after SPL
    // returns.
    g.game_state[gs::spell_request] = c.spell + 200;
    g.game_state[gs::spell_target] = 2102;  // monster 2 of group 1, at position 2
    SPL(g);
    // Two blanks are appended so the check also covers the cells after the line. Both widths are
    // counted in Shift-JIS bytes, as the screen cells are; an empty refusal checks zero cells.
    const std::string line = std::string(c.line) + "  ", refusal(c.refusal);
    EXPECT_EQ(m.text(19, 8, static_cast<int>(sjis_from_utf8(line).size())), line) << c.what;
    EXPECT_EQ(m.text(24, 11, static_cast<int>(sjis_from_utf8(refusal).size())), refusal) << c.what;
    if (c.mirror_points >= 0) {
      EXPECT_EQ(g.enemy_group_mp(1, 1, 2), c.points_left) << c.what;
    }
    EXPECT_EQ(g.game_state[gs::spell_request], c.spell + 200) << c.what;
  }
}

}  // namespace
}  // namespace kal::testing
