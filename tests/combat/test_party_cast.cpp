// A member's spell, dispel and item use on the countdown: what is paid, what
// is cast with which cells, what the nullification cell and zone take away,
// the dispel's two rolls, the scroll's multiplier and breaking, and the
// miracle's cells.
#include <string>
#include <vector>

#include "combat/party_cast.hpp"
#include "combat/rounds.hpp"
#include "fight_test_support.hpp"
#include "rules/experience.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

struct PartyCast : FightFixture {
  Fight f;

  PartyCast() {
    fill_spell_table(g);
    // Position 1 is BORIS (roster slot 1), position 2 ALICE (slot 0).
    g.party_table[pt::party_members(1)] = 2;
    g.party_table[pt::party_members(2)] = 1;
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < 32; ++k) g.field(s, fld::first_spell_points + k) = 20;
    g.spell_names[1] = SJ("HEAL");
    g.spell_names[38] = SJ("FIRE");
    g.spell_names[50] = SJ("WISH");
    g.spell_names[58] = SJ("FADE");
    f.party_x = 10;
    f.party_y = 10;
    g.game_state[gs::fight_kind] = 3;
    g.game_state[gs::spell_target] = -5;
    // The cast's lines, as they stood at its pauses (the cast's end blanks
    // the message area).
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) {
      for (auto [row, seen] : {std::pair{8, &cast_line}, std::pair{11, &refusal_line}}) {
        std::string t = text(24, row, 56);
        t.erase(t.find_last_not_of(' ') + 1);
        if (!t.empty()) *seen = t;
      }
    };
  }
  ActionEnd act(int position, float command, float spell, float target, float pending = 0) {
    record(position, mr::combat_command) = command;
    record(position, mr::combat_spell) = spell;
    record(position, mr::combat_target) = target;
    record(position, mr::pending_cast) = pending;
    f.acting_index = position - 1;
    return party_cast_resolution(g, f);
  }
  // The text at (col, row) as long as `expected`.
  std::string shown(int col, int row, const std::string& expected) const {
    return text(col, row, static_cast<int>(sjis_from_utf8(expected).size()));
  }
  void nullification_cell() { cell(10, 10) = 5; }
  std::string cast_line, refusal_line;
  float points(int slot, int school, int level) { return g.field(slot, fld::spell_points(school, level)); }
};

// A fresh fight for each case of a table.
struct Fresh : PartyCast {
  void TestBody() override {}
};

TEST_F(PartyCast, SpellIsPaidThenCastUnlessTheCellOrZoneTakesIt) {
  struct Case {
    const char* what;
    int position;
    float pending;
    bool cell;
    float zone, silence;
    float points_after;  // of FIRE's level 3 of the magic school
    const char* line;     // at (24, 8)
    const char* refusal;  // at (24, 11)
    float spell_target;
  };
  const Case cases[] = {
      {"once", 2, 1, false, 0, 0, 19, "ALICE は FIRE を唱えた", "", 21},
      {"times 3", 1, 1003, false, 0, 0, 17, "BORIS は FIRE X 3 を唱えた", "", 121},
      {"a typed 2.5 is cast and paid as 3", 1, 1002.5f, false, 0, 0, 17, "BORIS は FIRE X 3 を唱えた", "", 121},
      {"multiplier 0 paid as 1", 2, 0, false, 0, 0, 19, "ALICE は FIRE を唱えた", "", 21},
      {"on the nullification cell: paid, nothing shown", 2, 2, true, 0, 0, 18, "", "", -5},
      {"zone 1: paid, nothing shown", 2, 2, false, 1, 0, 18, "", "", 21},
      {"zone 2: the cast reports its loss", 2, 2, false, 2, 0, 18, "ALICE は FIRE X 2 を唱えた",
       "しかし呪文は失われている", 21},
      {"silenced: paid, the cast has no voice", 2, 2, false, 0, 1, 18, "ALICE は FIRE X 2 を唱えた",
       "しかし呪文は声にならない", 21},
  };
  for (const Case& c : cases) {
    Fresh fresh;
    if (c.cell) fresh.nullification_cell();
    fresh.g.zone_state[zone::nullification] = c.zone;
    fresh.record(c.position, mr::silence) = c.silence;
    fresh.script({});
    EXPECT_EQ(fresh.act(c.position, 2, 38, 21, c.pending), ActionEnd::countdown_done) << c.what;
    const int slot = c.position == 1 ? 1 : 0;
    EXPECT_EQ(fresh.points(slot, 1, 3), c.points_after) << c.what;
    EXPECT_EQ(fresh.points(1 - slot, 1, 3), 20) << c.what;
    EXPECT_EQ(fresh.cast_line, c.line) << c.what;
    EXPECT_EQ(fresh.refusal_line, c.refusal) << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::spell_target], c.spell_target) << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::caster_slot], c.position - 1) << c.what;
    EXPECT_EQ(fresh.record(c.position, mr::combat_command), 0) << c.what;
    EXPECT_EQ(fresh.draws(), 0) << c.what;
  }
}

TEST_F(PartyCast, LevelCostReadsTheCastersOwnRowOfDrains) {
  // ALICE at position 2 (row 1), drained from 153 to 150 in this fight.
  g.character_wide(0, wide::char_level) = 150;
  record(2, mr::drained_levels) = 3;
  record(1, mr::drained_levels) = 40;
  act(2, 2, 58, 0, 1);
  EXPECT_EQ(g.character_wide(0, wide::char_level), 149);
  EXPECT_EQ(g.character_wide(0, wide::char_experience), next_level_experience(g, 0, 152));
  EXPECT_EQ(points(0, 1, 8), 19);
  // A spell of effect type 19 does nothing but is cast: its line stands.
  EXPECT_EQ(cast_line, "ALICE は FADE を唱えた");
  EXPECT_EQ(g.game_state[gs::spell_request], 158);
}

TEST_F(PartyCast, SpellsForgottenWhenCastLoseTheirDigit) {
  // FIRE (38) forgotten: its digit is the hundreds of field 39. The payment
  // takes one from it, the cast clears what is left; on the nullification
  // cell as well.
  for (bool on_cell : {false, true}) {
    Fresh fresh;
    if (on_cell) fresh.nullification_cell();
    fresh.g.spell_table(38, spl::learn_code) = 20601;
    fresh.g.field(0, 39) = 1211;
    fresh.act(2, 2, 38, 0, 1);
    EXPECT_EQ(fresh.g.field(0, 39), 1011) << on_cell;
  }
}

TEST_F(PartyCast, MiracleSpellShowsItsChoiceAndIsPaidEvenWhereNothingWorks) {
  // WISH (50, effect 15, a level-costing magic spell of level 6). The miracle
  // routine's input shares game_state cell 9 with fight_kind: only a worked
  // miracle clears it.
  struct Case {
    const char* what;
    bool cell;
    float zone;
    float fight_kind_after;
  };
  const Case cases[] = {
      {"worked", false, 0, 0},
      {"worked in the zone too", false, 1, 0},
      {"not on the nullification cell", true, 0, 3},
  };
  for (const Case& c : cases) {
    Fresh fresh;
    if (c.cell) fresh.nullification_cell();
    fresh.g.zone_state[zone::nullification] = c.zone;
    fresh.g.character_wide(1, wide::char_level) = 300;
    fresh.g.game_state[gs::message_wait] = 20;
    std::vector<std::string> at_pauses;
    fresh.backend.on_pause = [&](int) { at_pauses.push_back(fresh.shown(24, 8, "BORIS は WISH を唱えた")); };
    fresh.script({0.5f});  // WISH's one draw: miracle 4
    EXPECT_EQ(fresh.act(1, 2, 50, 0, 1), ActionEnd::countdown_done) << c.what;
    ASSERT_FALSE(at_pauses.empty()) << c.what;
    EXPECT_EQ(at_pauses.front(), "BORIS は WISH を唱えた") << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::miracle_spell], 50) << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::miracle_choice], 4) << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::fight_kind], c.fight_kind_after) << c.what;
    EXPECT_EQ(fresh.g.character_wide(1, wide::char_level), 297) << c.what;
    EXPECT_EQ(fresh.points(1, 1, 6), 19) << c.what;
    // The panel's frame is drawn again.
    EXPECT_EQ(fresh.colour_at(0, 320), 15) << c.what;
    EXPECT_EQ(fresh.colour_at(1, 376), 14) << c.what;
    EXPECT_EQ(fresh.draws(), 1) << c.what;
  }
}

TEST_F(PartyCast, MiracleMenuInTheFightPassesTheClickedEntrysMiracleOn) {
  // MIRACLE (53) offers three miracles drawn from 1..8: 1, 5 and 3 here.
  g.spell_names[53] = SJ("MIRACLE");
  g.character_wide(1, wide::char_level) = 300;
  script({0, 0.5f, 0.25f});
  bool looked = false;
  backend.on_idle = [&] {
    if (looked) return;
    looked = true;
    EXPECT_EQ(colour_at(184, 286), 15);
    EXPECT_EQ(colour_at(185, 287), 1);
  };
  click(300, 330);
  EXPECT_EQ(act(1, 2, 53, 0, 1), ActionEnd::countdown_done);
  EXPECT_TRUE(looked);
  EXPECT_EQ(cast_line, "BORIS は MIRACLE を唱えた");
  EXPECT_EQ(g.game_state[gs::miracle_choice], 5);
  EXPECT_EQ(draws(), 3);
  EXPECT_EQ(colour_at(184, 286), 0);
  EXPECT_EQ(colour_at(185, 287), 0);
  // Miracle 5 fills the points again after the cast was paid.
  EXPECT_EQ(points(1, 1, 7), 20);
}

TEST_F(PartyCast, Dispel) {
  // ALICE (position 2) against group 0, the undead SKELETON (shown BONES
  // while unidentified), level-100 monsters of 10 HP.
  struct Case {
    const char* what;
    double level;
    float faith, type, unidentified, monster_level;
    std::vector<float> hp;  // monsters 0.. (count = those above 0)
    std::vector<float> draws;
    std::vector<float> hp_after;
    const char* result;  // row 12: " n  匹の ..." at column 26, else the failure at 30
  };
  const char* none = "しかし　効果は無かった";
  const Case cases[] = {
      {"another type", 1, 20, 3, 0, 100, {10, 10}, {}, {10, 10}, none},
      {"not identified", 1, 20, 9, 1, 100, {10, 10}, {}, {10, 10}, none},
      {"an empty group", 1, 20, 9, 0, 100, {}, {}, {}, none},
      {"level 1 against 100, faith 20: r2 x 100 <= 10", 1, 20, 9, 0, 100, {10, 10}, {0.5f, 0.099f, 0.5f, 0.101f},
       {0, 10}, " 1  匹の SKELETON の呪いを解いた"},
      {"nobody passes both rolls", 1, 20, 9, 0, 100, {10}, {0.5f, 0.101f}, {10}, none},
      {"r1 x 20 above 19 escapes without a second roll", 1, 20, 9, 0, 100, {10, 10}, {0.953125f, 0.9375f, 0},
       {10, 0}, " 1  匹の SKELETON の呪いを解いた"},
      {"e is at least -10: faith 40 reaches 50", 1, 40, 9, 0, 100, {10}, {0.5f, 0.5f}, {0},
       " 1  匹の SKELETON の呪いを解いた"},
      {"level 20000: d = 3000", 20000, 10, 9, 0, 3000, {10, 10}, {0.5f, 0.0625f, 0.5f, 0.046875f}, {10, 0},
       " 1  匹の SKELETON の呪いを解いた"},
      {"dead monsters draw nothing", 1, 20, 9, 0, 0, {0, 10, 10}, {0.5f, 0, 0.5f, 0}, {0, 0, 0},
       " 2  匹の SKELETON の呪いを解いた"},
  };
  for (const Case& c : cases) {
    Fresh fresh;
    GameTables& t = fresh.g;
    t.character_wide(0, wide::char_level) = c.level;
    fresh.record(2, mr::current_attribute(3)) = c.faith;
    t.enemy_group_source[0] = 7;
    t.enemy_group_record(0, egr::monster_type_code) = 1000 * c.type + 15;
    t.enemy_group_record(0, egr::monster_level) = c.monster_level;
    t.enemy_group_unidentified[0] = c.unidentified;
    t.enemy_group_names(0, 0) = "SKELETON";
    t.enemy_group_names(0, 1) = "BONES";
    float count = 0;
    for (std::size_t i = 0; i < c.hp.size(); ++i) {
      t.enemy_monster_state(0, static_cast<int>(i), ems::monster_hp) = c.hp[i];
      if (c.hp[i] > 0) ++count;
    }
    t.enemy_group_count[0] = count;
    fresh.script(c.draws);
    EXPECT_EQ(fresh.act(2, 3, 0, 3), ActionEnd::countdown_done) << c.what;
    EXPECT_EQ(fresh.draws(), static_cast<long>(c.draws.size())) << c.what;
    int dispelled = 0;
    for (std::size_t i = 0; i < c.hp_after.size(); ++i) {
      EXPECT_EQ(t.enemy_monster_state(0, static_cast<int>(i), ems::monster_hp), c.hp_after[i]) << c.what << " " << i;
      if (c.hp[i] > 0 && c.hp_after[i] == 0) ++dispelled;
    }
    EXPECT_EQ(t.enemy_group_count[0], count - static_cast<float>(dispelled)) << c.what;
    EXPECT_EQ(fresh.shown(24, 8, "ALICE は "), "ALICE は ") << c.what;
    const std::string tried = std::string(c.unidentified == 1 ? "BONES" : "SKELETON") + " の 解呪を行った";
    EXPECT_EQ(fresh.shown(26, 10, tried), tried) << c.what;
    const std::string result(c.result);
    EXPECT_EQ(fresh.shown(result == none ? 30 : 26, 12, result), result) << c.what;
    EXPECT_EQ(fresh.record(2, mr::combat_command), 0) << c.what;
  }
}

TEST(ScrollMultiplier, FollowsTheScrollsSpellAndGrade) {
  struct Case {
    double item;
    int multiplier;
  };
  // v = item - 1; the spell index INT(v / 20) MOD 50, the grade INT(v / 1000).
  const Case cases[] = {{9138, 1}, {5058, 6},  {18, 1},    {1041, 2}, {9041, 10},
                        {1021, 1}, {10000, 1}, {4981, 1}, {4941, 5}};
  for (const Case& c : cases) EXPECT_EQ(scroll_multiplier(c.item), c.multiplier) << c.item;
}

TEST_F(PartyCast, ItemsCastFreeWithTheScrollsMultiplierAndMayBreak) {
  struct Case {
    const char* what;
    float item, spell;
    bool cell;
    std::vector<float> draws;  // the break roll (and HEAL's die)
    bool broken;
    const char* line;  // at (24, 8)
    float multiplier_after;
  };
  const Case cases[] = {
      {"item 18 always breaks and casts all the same", 18, 1, false, {0.99f, 0.5f}, true, "ALICE は HEAL を唱えた",
       1},
      {"scroll 5058: times 6", 5058, 38, false, {0.99f}, false, "ALICE は FIRE X 6 を唱えた", 1},
      {"on the nullification cell it may break, nothing is cast", 18, 1, true, {0.5f}, true, "", 7},
  };
  for (const Case& c : cases) {
    Fresh fresh;
    if (c.cell) fresh.nullification_cell();
    give_item(fresh.g, 0, 3, c.item, identified);
    fresh.g.game_state[gs::spell_multiplier] = 7;
    fresh.script(c.draws);
    EXPECT_EQ(fresh.act(2, 34, c.spell, 1), ActionEnd::countdown_done) << c.what;
    EXPECT_EQ(fresh.draws(), static_cast<long>(c.draws.size())) << c.what;
    EXPECT_EQ(slot_broken(fresh.g, 0, 3), c.broken) << c.what;
    EXPECT_EQ(fresh.cast_line, c.line) << c.what;
    EXPECT_EQ(fresh.g.game_state[gs::spell_multiplier], c.multiplier_after) << c.what;
    if (!c.cell) {
      EXPECT_EQ(fresh.g.game_state[gs::spell_target], 1) << c.what;
    }
    // No points and no levels.
    for (int k = 0; k < 32; ++k) EXPECT_EQ(fresh.g.field(0, fld::first_spell_points + k), 20) << c.what;
    EXPECT_EQ(fresh.record(2, mr::combat_command), 0) << c.what;
  }
}

TEST_F(PartyCast, MiracleScrollIsWorkedWithoutPayment) {
  give_item(g, 0, 1, 9138, identified);
  g.character_wide(0, wide::char_level) = 300;
  script({0.99f, 0.5f});  // the break roll, then WISH's miracle 4
  act(2, 14, 50, 0);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(g.game_state[gs::miracle_choice], 4);
  EXPECT_EQ(g.game_state[gs::fight_kind], 0);
  EXPECT_EQ(g.game_state[gs::miracle_spell], 50);
  EXPECT_EQ(g.character_wide(0, wide::char_level), 300);
  EXPECT_EQ(points(0, 1, 6), 20);
}

}  // namespace
}  // namespace kal::testing
