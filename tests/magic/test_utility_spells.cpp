// The holy utility spells: the return to town (Expert Mode's stairs, the
// bonus labyrinth, the refusal, KIKAN and the result), light and identify
// (and the next fight's groups starting identified).
#include <string>
#include <vector>

#include "combat/encounter_setup.hpp"
#include "combat/party_cast.hpp"
#include "combat/rounds.hpp"
#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr int home = 26, glow = 4, lamp = 10, know = 12;

struct UtilityCast : SpellFixture {
  UtilityCast() {
    g.spell_names[home] = SJ("HOME");
    g.spell_names[glow] = SJ("GLOW");
    g.spell_names[lamp] = SJ("LAMP");
    g.spell_names[know] = SJ("KNOW");
    g.party_table[pt::current_floor] = 7;
  }
  // BORIS (roster slot 1) casts.
  void boris_casts(int spell, bool in_combat) { cast(spell, 1, 1, 1, in_combat); }
};

TEST(ReturnToTown, StairsInExpertModeTheBonusLabyrinthAndTheRefusal) {
  struct Case {
    const char* what;
    float expert, bonus, content;  // content: the party's cell (10, 10)
    bool in_combat, returns;
  };
  const Case cases[] = {
      {"normal mode, anywhere", 0, 0, 0, false, true},
      {"Expert Mode on the stairs up", 1, 0, 7, false, true},
      {"Expert Mode on the stairs down (with a parameter)", 1, 0, 308, true, true},
      {"Expert Mode on a plain cell", 1, 0, 0, false, false},
      {"Expert Mode on a plain cell, in combat", 1, 0, 0, true, false},
      {"Expert Mode on a teleporter", 1, 0, 9, false, false},
      {"Expert Mode in the bonus labyrinth, anywhere", 1, 7, 0, true, true},
  };
  for (const Case& c : cases) {
    UtilityCast m;
    Game& g = m.g;
    g.game_state[gs::expert_mode] = c.expert;
    g.game_state[gs::bonus_labyrinth_floor] = c.bonus;
    g.game_state[gs::mirror_fight] = c.bonus > 0 ? 1 : 0;
    m.cell(10, 10) = c.content;
    g.party_table[pt::light_effect] = 1099;
    m.status(0) = 1001;  // poisoned: cured in town
    m.status(1) = 1101;  // the poisoned and paralysed caster stays behind
    m.script(std::vector<float>(c.returns ? 10 : 0, 0.5f));
    m.boris_casts(home, c.in_combat);
    const float code = c.in_combat ? 126 : 26;
    EXPECT_EQ(g.game_state[gs::spell_request], c.returns ? 2500 : code) << c.what;
    // KIKAN draws its key and nine noise values.
    EXPECT_EQ(m.draws(), c.returns ? 10 : 0) << c.what;
    EXPECT_EQ(g.party_table[pt::current_floor], c.returns ? 0 : 7) << c.what;
    EXPECT_EQ(g.game_state[gs::floor_left], c.returns ? 7 : 0) << c.what;
    EXPECT_EQ(g.party_table[pt::light_effect], c.returns ? 0 : 1099) << c.what;
    EXPECT_EQ(g.party_table[pt::party_size], c.returns ? 1 : 2) << c.what;
    EXPECT_EQ(m.status(0), c.returns ? 1 : 1001) << c.what;
    EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], c.returns ? 0 : c.bonus) << c.what;
    EXPECT_EQ(g.game_state[gs::mirror_fight], c.returns || c.bonus == 0 ? 0 : 1) << c.what;
    const std::string line = c.in_combat ? "8,24,5:BORIS は HOME を唱えた" : "14,24,5:BORIS は HOME を唱えた";
    const Rows after = c.returns ? Rows{} : Rows{line + " | 16,24,5:移動できません"};
    const Rows seen = m.seen();
    EXPECT_EQ(Rows(seen.begin() + 1, seen.end()), after) << c.what;
    // A return ends with the combat message area blanked (2500 counts as in
    // combat), a refusal outside combat with rows 14 and 16 blanked; in
    // combat the refusal on row 16 lies outside the area and stays.
    EXPECT_EQ(m.text(19, 14, 50), std::string(50, ' ')) << c.what;
    const bool refusal_stays = c.in_combat && !c.returns;
    EXPECT_EQ(m.text(24, 16, 14), refusal_stays ? "移動できません" : std::string(14, ' ')) << c.what;
  }
}

TEST(ReturnToTown, InAFightItIsPaidEndsTheActionsAndLeavesForTheTown) {
  // Cast from the combat menu: the points go whether or not the party may
  // go, and only the return ends the countdown.
  for (bool refused : {false, true}) {
    UtilityCast m;
    Game& g = m.g;
    Fight f;
    f.party_x = 10;
    f.party_y = 10;
    g.game_state[gs::expert_mode] = 1;
    m.cell(10, 10) = refused ? 0 : 8;
    g.field(1, fld::spell_points(0, 6)) = 3;
    m.record(2, mr::combat_command) = 2;
    m.record(2, mr::combat_spell) = home;
    m.record(2, mr::pending_cast) = 1001;
    f.acting_index = 1;
    m.script(std::vector<float>(refused ? 0 : 10, 0.5f));
    EXPECT_EQ(party_cast_resolution(g, f), refused ? ActionEnd::countdown_done : ActionEnd::party_left) << refused;
    EXPECT_EQ(g.field(1, fld::spell_points(0, 6)), 2) << refused;
    EXPECT_EQ(g.game_state[gs::spell_request], refused ? 126 : 2500) << refused;
  }
}

TEST(ReturnToTown, AFightEndsAtTheTownHub) {
  // A room's fixed fight, fought; in its round BORIS casts HOME.
  UtilityCast m;
  Game& g = m.g;
  g.party_table[pt::current_floor] = 1;
  g.floor_map(10, 10, layer::room) = 101;
  g.encounter_kind = 3;
  std::vector<float> d(60, 0.05f);
  d[19] = 0.9f;
  m.script(d);
  set_fight_outcome([](Game& in) {
    in.game_state[gs::spell_request] = 126;
    in.game_state[gs::spell_target] = 101;
    SPL(in);
  });
  m.key('1');
  EXPECT_EQ(m.run(Place::StartFight), Place::Town);
  EXPECT_EQ(g.party_table[pt::current_floor], 0);
  EXPECT_EQ(g.game_state[gs::spell_request], 2500);
}

TEST(Light, TheNewLightReplacesTheOld) {
  struct Case {
    int spell;
    float before;
    bool in_combat;
    float after;
  };
  const Case cases[] = {
      {glow, 0, false, 1099},    {glow, 999, true, 1099},  // an endless light shortened to 99 steps
      {glow, 2999, false, 1099},                            // and the new caster owns it
      {lamp, 0, true, 1999},     {lamp, 1050, false, 1999},
  };
  for (const Case& c : cases) {
    UtilityCast m;
    m.g.party_table[pt::light_effect] = c.before;
    m.script({});
    m.boris_casts(c.spell, c.in_combat);
    EXPECT_EQ(m.g.party_table[pt::light_effect], c.after) << c.spell << " " << c.before;
    EXPECT_EQ(m.seen().size(), 1u) << "the cast line alone";
    EXPECT_EQ(m.draws(), 0);
  }
}

TEST(Identify, InAndOutOfCombatAndTheNextFightStartsIdentified) {
  struct Case {
    float amount;  // column 4
    bool in_combat;
    float after;
  };
  const Case cases[] = {{3, false, 1003}, {3, true, 1003}, {1, true, 1001}, {1, false, 0}};
  for (const Case& c : cases) {
    UtilityCast m;
    Game& g = m.g;
    g.spell_table(know, spl::value) = c.amount;
    m.script({});
    m.boris_casts(know, c.in_combat);
    EXPECT_EQ(g.party_table[pt::identify_effect], c.after) << c.amount << " " << c.in_combat;
    EXPECT_EQ(m.seen().size(), 1u) << "the cast line alone";
    if (c.after == 0) continue;
    // The next fight: every group slot starts identified, whatever its
    // identification roll says.
    Fight f;
    g.enemy_group_record(0, egr::appearing_code) = 1;
    fight_entry(g, f);
    m.script({0.999f});
    prepare_groups(g, f);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(g.enemy_group_unidentified[slot], 0) << slot;
      EXPECT_EQ(f.starting_group_identified[slot], 1) << slot;
    }
  }
}

}  // namespace
}  // namespace kal::testing
