// The frame of every cast: the cast line of a member and of a monster (its
// multiplier by level, or by a copy's points, which it spends), the
// refusals, the hand-over by effect type and what spell_exit clears.
#include <string>
#include <vector>

#include "game/message_pause.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

TEST(MonsterMultiplier, ByLevel) {
  const std::pair<double, int> cases[] = {{0, 1},      {29, 1},     {30, 2},      {99, 4},      {100, 6},
                                          {999, 66},   {1000, 70},  {1020, 71},   {2000, 120},  {19579, 998},
                                          {19580, 999}, {50000, 999}};
  for (auto [level, m] : cases) EXPECT_EQ(monster_level_multiplier(level), m) << level;
}

TEST(MonsterCastLine, MultiplierAndRefusals) {
  struct Case {
    const char* what;
    float spell, level, seals, zone, mirror_points, mirror_most;  // mirror_points < 0: not a mirror fight
    Rows rows;                                                    // at the pauses
    float points_left;
  };
  const char* fire_6 = "8,19,3:BONES は FIRE X 6 を唱えた";
  const Case cases[] = {
      {"level 99: 4 times", 38, 99, 0, 0, -1, 0, {"8,19,3:BONES は FIRE X 4 を唱えた"}, 0},
      {"level 100: 6 times", 38, 100, 0, 0, -1, 0, {fire_6}, 0},
      {"level 20: once", 38, 20, 0, 0, -1, 0, {"8,19,3:BONES は FIRE を唱えた"}, 0},
      {"level 19580: at most 999", 38, 19580, 0, 0, -1, 0, {"8,19,3:BONES は FIRE X 999 を唱えた"}, 0},
      {"a holy spell of type 6", 25, 100, 0, 0, -1, 0, {"8,19,3:BONES は BLAST X 6 を唱えた"}, 0},
      {"a holy spell of type 8 takes none", 9, 100, 0, 0, -1, 0, {"8,19,3:BONES は HOLD を唱えた"}, 0},
      {"sealed: after the pause, magenta", 38, 100, 1001, 0, -1, 0,
       {fire_6, std::string(fire_6) + " | 11,24,3:しかし呪文は封じられている"}, 0},
      {"lost in the zone: a pause before and after", 38, 100, 1, 1, -1, 0,
       {fire_6, std::string(fire_6) + " | 11,24,3:しかし呪文は失われている"}, 0},
      {"a copy of 100 maximum points casts all its 37", 38, 100, 0, 0, 37, 100,
       {"8,19,3:BONES は FIRE X 37 を唱えた"}, 0},
      {"a copy of 50 maximum points casts 10 of its 37", 38, 100, 0, 0, 37, 50,
       {"8,19,3:BONES は FIRE X 10 を唱えた"}, 27},
      {"a copy of 9 maximum points casts once of its 5", 38, 100, 0, 0, 5, 9, {"8,19,3:BONES は FIRE を唱えた"}, 4},
      {"and pays in the zone too", 38, 100, 0, 1, 37, 50,
       {"8,19,3:BONES は FIRE X 10 を唱えた",
        "8,19,3:BONES は FIRE X 10 を唱えた | 11,24,3:しかし呪文は失われている"},
       27},
      {"and for a sealed cast", 38, 100, 1, 0, 37, 50,
       {"8,19,3:BONES は FIRE X 10 を唱えた",
        "8,19,3:BONES は FIRE X 10 を唱えた | 11,24,3:しかし呪文は封じられている"},
       27},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[38] = SJ("FIRE");
    g.spell_names[25] = SJ("BLAST");
    g.spell_names[9] = SJ("HOLD");
    g.enemy_group_names(1, 1) = "BONES";
    g.enemy_group_unidentified[1] = 1;
    g.enemy_group_record(1, egr::monster_level) = c.level;
    g.enemy_monster_state(1, 2, ems::monster_seals) = c.seals;
    g.zone_state[zone::nullification] = c.zone;
    if (c.mirror_points >= 0) {
      g.game_state[gs::mirror_fight] = 1;
      g.game_state[gs::mirror_member(1)] = 0;
      g.field(0, fld::max_spell_points(1, 3)) = c.mirror_most;
      g.enemy_group_mp(1, 1, 2) = c.mirror_points;
    }
    m.record(1, mr::pending_cast) = 1003;
    m.record(2, mr::pending_cast) = 1002;
    // Nobody the spells could strike: the cast line and its refusals alone.
    m.status(0) = m.status(1) = 20000;
    g.game_state[gs::spell_request] = c.spell + 200;
    g.game_state[gs::spell_target] = 2102;  // monster 2 of group 1, at position 2
    m.script({});
    SPL(g);
    EXPECT_EQ(m.seen(), c.rows) << c.what;
    if (c.mirror_points >= 0) {
      EXPECT_EQ(g.enemy_group_mp(1, 1, 2), c.points_left) << c.what;
    }
    EXPECT_EQ(g.game_state[gs::spell_request], c.spell + 200) << c.what;
    // A monster's cast leaves every member's pending cast; the area is
    // blanked at the end.
    EXPECT_EQ(m.record(1, mr::pending_cast), 1003) << c.what;
    EXPECT_EQ(m.record(2, mr::pending_cast), 1002) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_multiplier], 0) << c.what;
    EXPECT_EQ(m.message_rows(), Rows{}) << c.what;
    EXPECT_EQ(m.draws(), 0) << c.what;
  }
}

TEST(MonsterCastLine, CopysSpellWithoutMultiplierCostsNothing) {
  SpellFixture m;
  Game& g = m.g;
  g.spell_names[9] = SJ("HOLD");
  g.enemy_group_names(1, 0) = "ALICE";
  g.game_state[gs::mirror_fight] = 1;
  g.game_state[gs::mirror_member(1)] = 0;
  g.field(0, fld::max_spell_points(0, MOD(g.spell_table(9, spl::level), 10))) = 100;
  float& left = g.enemy_group_mp(1, 0, MOD(g.spell_table(9, spl::level), 10) - 1);
  left = 37;
  m.status(0) = m.status(1) = 20000;  // nobody to hold: the cast line alone
  g.game_state[gs::spell_request] = 209;
  g.game_state[gs::spell_target] = 100;
  SPL(g);
  EXPECT_EQ(left, 37);
  EXPECT_EQ(m.seen(), Rows{"8,19,3:ALICE は HOLD を唱えた"});
}

TEST(MemberCastLine, PlaceMultiplierRefusalsAndExit) {
  struct Case {
    const char* what;
    int spell;
    float multiplier;
    bool in_combat;
    float zone, silence, wait;
    Rows rows;
  };
  const char* in_5 = "8,24,5:BORIS は FADE X 5 を唱えた";
  const Case cases[] = {
      {"times 5 in combat", 58, 5, true, 0, 0, 20, {in_5}},
      {"once: nothing before the verb", 58, 1, true, 0, 0, 20, {"8,24,5:BORIS は FADE を唱えた"}},
      {"0 is raised to 1", 58, 0, true, 0, 0, 20, {"8,24,5:BORIS は FADE を唱えた"}},
      {"outside combat at row 14", 58, 5, false, 0, 0, 20, {"14,24,5:BORIS は FADE X 5 を唱えた"}},
      {"lost: cyan", 58, 5, true, 1, 0, 20, {in_5, std::string(in_5) + " | 11,24,5:しかし呪文は失われている"}},
      {"lost outside combat too", 58, 1, false, 2, 0, 20,
       {"14,24,5:BORIS は FADE を唱えた", "11,24,5:しかし呪文は失われている | 14,24,5:BORIS は FADE を唱えた"}},
      {"silenced in combat: after the pause, cyan", 58, 5, true, 0, 1, 20,
       {in_5, std::string(in_5) + " | 11,24,5:しかし呪文は声にならない"}},
      {"silence is not read outside combat", 58, 1, false, 0, 1, 20, {"14,24,5:BORIS は FADE を唱えた"}},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.spell_names[58] = SJ("FADE");
    g.zone_state[zone::nullification] = c.zone;
    m.record(2, mr::silence) = c.silence;
    m.record(2, mr::pending_cast) = 1005;
    m.record(1, mr::pending_cast) = 1003;
    g.game_state[gs::message_wait] = c.wait;
    m.script({});
    m.cast(c.spell, 1, 0, c.multiplier, c.in_combat);
    EXPECT_EQ(m.seen(), c.rows) << c.what;
    EXPECT_EQ(m.record(2, mr::pending_cast), 0) << c.what;
    EXPECT_EQ(m.record(1, mr::pending_cast), 1003) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_multiplier], 0) << c.what;
    EXPECT_EQ(g.game_state[gs::spell_request], c.spell + (c.in_combat ? 100 : 0)) << c.what;
    // Outside combat the exit blanks only the cast and result rows.
    EXPECT_EQ(m.message_rows(), c.in_combat || c.zone == 0 ? Rows{} : Rows{"11,24,5:しかし呪文は失われている"})
        << c.what;
    EXPECT_EQ(m.draws(), 0) << c.what;
  }
}

TEST(MemberCastLine, LostAfterAPauseThatWaitedForAKeyIsYellow) {
  SpellFixture m;
  Game& g = m.g;
  g.spell_names[58] = SJ("FADE");
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::message_wait] = message_wait_for_input;
  m.key(' ');
  m.key(' ');
  bool yellow = false;
  m.backend.on_idle = [&] {
    for (const std::string& r : m.message_rows()) yellow = yellow || r == "11,24,6:しかし呪文は失われている";
  };
  m.cast(58, 1, 0, 1);
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(m.backend.done());
}

TEST(SpellDispatch, WhatEachKindOfCastReaches) {
  // Outside combat the holy spells of types 5 to 11 show their line and
  // end; the magic school and the chest's spell 7 end at spell_exit; a
  // type-15 spell works the miracle its target names on no member.
  SpellFixture m;
  Game& g = m.g;
  ASSERT_EQ(g.spell_table(9, spl::effect_type) >= 5 && g.spell_table(9, spl::effect_type) <= 11, true);
  ASSERT_EQ(g.spell_table(7, spl::effect_type), 17);
  ASSERT_EQ(g.spell_table(53, spl::effect_type), 15);
  for (int spell : {7, 38}) {
    SpellFixture f;
    f.script({});
    f.cast(spell, 1, 1, 1, false);
    EXPECT_EQ(f.pauses.size(), 1u) << spell;
    EXPECT_EQ(f.draws(), 0) << spell;
  }
  // Every holy spell of types 5 to 11 in the built table (the damage and
  // status spells), times 2 at a monster and a member: its line on row 14,
  // its one pause, no roll, nothing struck, nothing left on the screen.
  for (int spell = 1; spell <= 30; ++spell) {
    const float type = g.spell_table(spell, spl::effect_type);
    if (type < 5 || type > 11) continue;
    SpellFixture f;
    f.g.spell_names[spell] = SJ("S") + std::to_string(spell);
    f.g.enemy_group_count[0] = 2;
    for (int i = 0; i < 2; ++i) f.g.enemy_monster_state(0, i, ems::monster_hp) = 10;
    f.script({});
    f.cast(spell, 1, 1, 2, false);
    EXPECT_EQ(f.seen(), Rows{"14,24,5:BORIS は S" + std::to_string(spell) + " X 2 を唱えた"}) << spell;
    EXPECT_EQ(f.draws(), 0) << spell;
    EXPECT_EQ(f.status(0), 1) << spell;
    EXPECT_EQ(f.g.enemy_monster_state(0, 1, ems::monster_hp), 10) << spell;
    EXPECT_EQ(f.message_rows(), Rows{}) << spell;
  }
  g.game_state[gs::miracle_member] = 4;
  m.cast(53, 1, 1307, 1);
  EXPECT_EQ(g.game_state[gs::miracle_choice], 7);
  EXPECT_EQ(g.game_state[gs::miracle_member], 0);
}

TEST(SpellExit, ClearsByWhereTheCastEnds) {
  // A cast outside combat whose result is 2500 (back in town) counts as in
  // combat and blanks rows 8..14 from column 9; otherwise rows 14 and 16
  // from column 19.
  struct Case {
    float request;
    Rows left;
  };
  const Case cases[] = {
      {2500, {"7,0,7:keep", "8,0,7:keep row", "10,0,7:keep row", "14,0,7:keep", "16,0,7:keep row 16             result"}},
      {105, {"7,0,7:keep", "8,0,7:keep row", "10,0,7:keep row", "14,0,7:keep", "16,0,7:keep row 16             result"}},
      {5, {"7,0,7:keep", "8,0,7:keep row 8", "10,0,7:keep row 10", "12,9,7:area", "14,0,7:keep", "16,0,7:keep row 16"}},
  };
  for (const Case& c : cases) {
    SpellFixture m;
    Game& g = m.g;
    g.rt.print_at(0, 7, "keep");
    g.rt.print_at(0, 8, "keep row 8");
    g.rt.print_at(0, 10, "keep row 10");
    g.rt.print_at(9, 12, "area");
    g.rt.print_at(0, 14, "keep");
    g.rt.print_at(19, 14, "cast line");
    g.rt.print_at(0, 16, "keep row 16");
    g.rt.print_at(24, 16, "result");
    g.game_state[gs::spell_request] = c.request;
    g.game_state[gs::spell_multiplier] = 4;
    SpellCast cast;
    spell_exit(g, cast);
    EXPECT_EQ(m.message_rows(), c.left) << c.request;
    EXPECT_EQ(g.game_state[gs::spell_multiplier], 0);
    EXPECT_EQ(g.game_state[gs::spell_request], c.request);
  }
}

TEST(SpellExit, ClearsTheCastersPendingCastWhereverHeStandsNow) {
  // The caster (roster slot 2) cast from row 2; a removal from the party
  // moved him up to row 1 before the exit: his row is cleared, and the
  // member now in his old row keeps his multiplier.
  SpellFixture m;
  Game& g = m.g;
  m.join(2, 5);
  m.join(3, 5);
  g.party_table[pt::party_members(2)] = 3;
  g.party_table[pt::party_members(3)] = 4;
  g.party_table[pt::party_size] = 3;
  m.record(2, mr::pending_cast) = 1002;
  m.record(3, mr::pending_cast) = 1005;
  g.game_state[gs::spell_request] = 116;
  SpellCast cast;
  cast.cast_caster = 2;
  cast.caster_row = 2;
  cast.caster_found = true;
  spell_exit(g, cast);
  EXPECT_EQ(m.record(2, mr::pending_cast), 0);
  EXPECT_EQ(m.record(3, mr::pending_cast), 1005);
}

}  // namespace
}  // namespace kal::testing
