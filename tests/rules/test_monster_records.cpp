// The monster record generator, the kind table, the names and the spell
// casts a monster is created with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/monster_kinds.hpp"
#include "rules/monster_names.hpp"
#include "rules/monster_records.hpp"
#include "state/game_error.hpp"
#include "state/monster_words.hpp"
#include "state/rng.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

// Fills the monster words before each test. generate uses a fresh default Rng, so its records
// repeat, and it returns the whole four-slot grid so callers index the slot they asked for.
struct MonsterTables : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  MonsterTables() { fill_monster_words(*t); }

  // The record of n in slot g from the generator's start state.
  const CheckedGrid<float, 4, egr::field_count>& generate(int n, int g = 0, float labyrinth = 0) {
    t->global_record(gr::labyrinth_number) = labyrinth;
    Rng rng;
    generate_monster_record(*t, rng, g, n);
    // A record takes exactly nine draws, matching the nine scripted values the orc test consumes.
    EXPECT_EQ(rng.draws(), 9u);
    return t->enemy_group_record;
  }
  float field(int n, int f) { return generate(n)(0, f); }
  std::string name(float n, float slot = 0) {
    t->game_state[gs::name_monster_number] = n;
    t->game_state[gs::name_group] = slot;
    // MNAME takes its monster number and slot from game_state, not from arguments. It writes the
    // full name to column 0 of that slot and the bare word to column 1.
    MNAME(*t);
    return t->enemy_group_names(slot, 0);
  }
};

TEST_F(MonsterTables, TheFirstOrcHasTheLowestValuesAndBothNamesOrc) {
  // A scripted generator: the hit-point roll 0.99 adds 4 per variant step,
  // which is 0 at n = 0; the bonuses take the eight draws 1..5 in order.
  Rng rng;
  rng.script({0.99f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f, 0.1f, 0.3f});
  // The -1 must be overwritten with the monster number, 0, so generation is shown to set the
  // source cell.
  t->enemy_group_source[2] = -1;
  generate_monster_record(*t, rng, 2, 0);
  EXPECT_TRUE(rng.script_done());
  EXPECT_EQ(t->enemy_group_source[2], 0);
  const std::vector<float> expected = {30, 0, 2, 0, 10, 1, 1, 1, 320, 1608, 0, 0, 1,   //
                                       1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 4, 1, 1, 5,     //
                                       1, 1, 5, 1, 1, 1, 1, 1, 2};
  for (int f = 0; f < egr::field_count; ++f)
    EXPECT_EQ(t->enemy_group_record(2, f), f == egr::flees ? 10001 : expected[f]) << "field " << f;
  EXPECT_EQ(t->enemy_group_names(2, 0), "ORC");
  EXPECT_EQ(t->enemy_group_names(2, 1), "ORC");
  // Generation leaves the naming cells holding monster 0 and slot 2.
  EXPECT_EQ(t->game_state[gs::name_monster_number], 0);
  EXPECT_EQ(t->game_state[gs::name_group], 2);
}

TEST_F(MonsterTables, ExperienceLevelArmourAndHitDice) {
  struct Case {
    int n;
    float exp_low, exp_high, level, ac, sides, count;
  };
  for (const Case c : {Case{0, 30, 0, 2, 10, 1, 1}, Case{50, 30, 0, 3, 8, 2, 1}, Case{100, 30, 0, 4, 6, 3, 1},
                       Case{150, 40, 0, 5, 4, 4, 1}, Case{44, 2650, 0, 16, -5, 9, 9},
                       Case{49, 2950, 0, 21, 10 - 49, 10, 30},  // kind 49: AC 10 - n, dice tripled
                       Case{29999, 0, 177, 29401, -29989, 638, 177}}) {
    // At n = 29999 the experience lands in the high field, 177, the low field reads 0, and AC is
    // 10 - n.
    const auto& r = generate(c.n);
    EXPECT_EQ(r(0, egr::monster_exp_low), c.exp_low) << c.n;
    EXPECT_EQ(r(0, egr::monster_exp_high), c.exp_high) << c.n;
    EXPECT_EQ(r(0, egr::monster_level), c.level) << c.n;
    EXPECT_EQ(r(0, egr::monster_ac), c.ac) << c.n;
    EXPECT_EQ(r(0, egr::hp_dice_sides), c.sides) << c.n;
    EXPECT_EQ(r(0, egr::hp_dice_count), c.count) << c.n;
  }
  // Kinds 44..49 start at level 15..20 (field 2 = L + 1 at n < 50).
  for (int k = 44; k <= 49; ++k) EXPECT_EQ(monster_level(k), k - 29 + 1) << k;
  EXPECT_EQ(monster_level(43), 12);
  // The hit-point base at its lowest and highest roll; kind 49 doubles it.
  EXPECT_EQ(monster_hp_dice(29999, 0, 0).base, 13198);
  // The base is (roll + 1) × INT(n / 50) + INT(n / 5) + 1, doubled for kind 49 (n MOD 50). So roll
  // 0 at 29999 gives 2 × (599 + 5999 + 1) = 13198, and roll 2 at 1000 gives 261.
  EXPECT_EQ(monster_hp_dice(29999, 0, 4).base, 2 * (5 * 599 + 5999 + 1));
  EXPECT_EQ(monster_hp_dice(1000, 0, 2).base, 3 * 20 + 200 + 1);
}

TEST_F(MonsterTables, TheLabyrinthNumberRaisesHitDiceAndAgility) {
  // Field 5 by LN, the base by INT(LN / 16) per variant step, agility by INT(LN / 64).
  EXPECT_EQ(monster_hp_dice(1000, 64, 0).sides, 20 + 0 + 1 + 64 + 1);
  // INT(64 / 16) = 4 joins the roll's step count, so roll 0 multiplies the variant 20 by 5.
  EXPECT_EQ(monster_hp_dice(1000, 64, 0).base, (0 + 4 + 1) * 20 + 200 + 1);
  EXPECT_EQ(monster_agility_code(1000, 64, 0), 1000 + 600 + (2 + 0 + 1 + 8));
  EXPECT_EQ(monster_agility_code(29999, 99999, 13), 3000 + 600 + 99);  // the bonus stops at 99
  const auto& r = generate(1015, 1, 1);
  EXPECT_EQ(r(1, egr::hp_dice_sides), 20 + 3 + 1 + 1 + 1);
}

TEST_F(MonsterTables, TheAgilityBonusDropsAtFiveThousand) {
  EXPECT_EQ(field(4950, egr::agility_code), 1617);
  // From 4950 to 5000 the bonus falls from 17 to 16 while the die digit stays 6.
  EXPECT_EQ(field(5000, egr::agility_code), 1616);
  EXPECT_EQ(field(29999, egr::agility_code), 3620);  // type 13, die 6, bonus 20
  // The die of each type: 5, 6, 7, 8 (a die of 7 or 8 adds 1 to the bonus).
  const int dice[15] = {6, 6, 6, 8, 5, 7, 6, 6, 7, 5, 6, 7, 6, 6, 8};
  for (int type = 0; type < 15; ++type) EXPECT_EQ(agility_die(type), dice[type]) << type;
  // The code keeps the die in the hundreds, so type 3's die 8 shows as 800.
  EXPECT_EQ(monster_agility_code(0, 0, 3), 1000 + 800 + 9);
}

TEST_F(MonsterTables, EveryAttackIsScaledAndOnlyTheBonusesDiffer) {
  // ability_factor 5 and n = 1000 (kind 0 is factor 2: take a kind-29 TROLL, 1029).
  const auto& r = generate(1029);
  for (int k = 1; k <= 8; ++k) {
    // With factor 5 the dice are 1029 × 5 / 50 + 1 = 103 and the sides are 1029 × 5 / 500 + 1 = 11
    // for all eight attacks. Only the bonuses vary, each within 103..107.
    EXPECT_EQ(r(0, egr::attack_dice(k)), 1029 * 5 / 50 + 1) << k;
    EXPECT_EQ(r(0, egr::attack_sides(k)), 1029 * 5 / 500 + 1) << k;
    EXPECT_GE(r(0, egr::attack_bonus(k)), 102 + 1) << k;
    EXPECT_LE(r(0, egr::attack_bonus(k)), 102 + 5) << k;
  }
  // A flagged field keeps its flag and carries the attack value on top.
  const auto& spider = generate(29958);  // kind 8, poison, factor 1
  // The poison flag's 10000 stays, and 29958 / 50 + 1 = 600 sits on top of it.
  EXPECT_EQ(spider(0, egr::poison), 10000 + 29958 / 50 + 1);
}

TEST_F(MonsterTables, KindTableSwitchesOverStrictlyAboveItsConstants) {
  struct Case {
    int n, attack_digits;
  };
  for (const Case c : {Case{15, 101}, Case{465, 601}, Case{515, 801}, Case{469, 7001}, Case{519, 802},
                       Case{973, 7701}, Case{1023, 8801}, Case{476, 801}, Case{526, 802}, Case{3961, 1},
                       Case{4011, 2}, Case{29961, 8}, Case{4967, 2}, Case{5017, 3}, Case{29967, 7},
                       Case{21, 3}, Case{29971, 7}, Case{4988, 2}, Case{5038, 3}})
    EXPECT_EQ(monster_kind_row(c.n).attack_digits, c.attack_digits) << c.n;
  for (const auto& [n, regeneration] : {std::pair{18, 1}, {68, 2}, {29968, 600}, {29999, 5991}, {29979, 1199}})
    EXPECT_EQ(monster_kind_row(n).monster_regeneration, regeneration) << n;
}

TEST_F(MonsterTables, TheDemonSetsItsSevenFlagsDrainAndRegeneration) {
  const MonsterKindRow demon = monster_kind_row(48);
  EXPECT_EQ(demon.monster_drain, 1);
  EXPECT_EQ(demon.monster_regeneration, 1);
  EXPECT_EQ(demon.flag_count(), 7);
  EXPECT_EQ(demon.ability_factor, 7);
  const auto& r = generate(48);
  for (int f : {egr::poison, egr::paralysis, egr::calls_companions, egr::no_negotiation, egr::sleep_resistance,
                egr::fire_resistance, egr::cold_resistance})
    EXPECT_GT(r(0, f), 9999) << f;
  for (int f : {egr::stoning, egr::death_blow, egr::gaze, egr::flees, egr::no_flight}) EXPECT_LT(r(0, f), 10000) << f;
  // The kinds that never negotiate.
  std::vector<int> never;
  for (int k = 0; k < monster_kind_count; ++k)
    if (monster_kind_row(k).has_flag(egr::no_negotiation)) never.push_back(k);
  EXPECT_EQ(never, (std::vector<int>{17, 18, 20, 46, 48}));
}

TEST_F(MonsterTables, AKindWithoutTypeCodeIsAWarriorWithoutResistance) {
  const auto& r = generate(29);  // TROLL
  EXPECT_EQ(r(0, egr::monster_type_code), 0);
  // Type codes keep the type in the thousands and the resistance below: 9010 is type 9 with
  // resistance 10.
  EXPECT_EQ(monster_type_of(9010), 9);
  EXPECT_EQ(spell_resistance_of(9010), 10);
  EXPECT_EQ(spell_resistance_of(monster_kind_row(49).monster_type_code), 150);
  EXPECT_EQ(monster_type_name(0), SJ("戦士"));
  EXPECT_EQ(monster_type_name(9), SJ("アンデッド"));
  EXPECT_EQ(monster_type_name(14), SJ("精霊"));
  // Types run 0..14; 15 raises GameError.
  EXPECT_THROW(monster_type_name(15), GameError);
}

TEST_F(MonsterTables, NamesJoinTheTitleWordsWithTheWitchsExceptions) {
  struct Case {
    float n;
    float labyrinth;
    const char* name;
  };
  for (const Case c : {Case{0, 0, "ORC"}, Case{0, 1, "ORC 2"}, Case{50, 0, "LARGE ORC"},
                       Case{515, 0, "WITCH KNIGHT"}, Case{1015, 0, "WITCH PRINCESS"},
                       Case{1015, 1, "WITCH PRINCESS 2"}, Case{2015, 0, "WITCH QUEEN"},
                       Case{2515, 0, "SILVER WITCH"}, Case{29999, 0, "ULTRA BRIGHT ARCH PHOENIX KING"},
                       Case{29965, 0, "ULTRA BRIGHT ARCH WITCH QUEEN"}, Case{1001, 0, "RAT PRINCE"},
                       Case{13330, 0, "SUPER SILVER TERRIBLE POLTERGEIST KNIGHT"},
                       Case{48, 99999, "DEMON 100000"}}) {
    t->global_record(gr::labyrinth_number) = c.labyrinth;
    // MNAME and monster_true_name must agree. A labyrinth number L above 0 appends L + 1, so 99999
    // gives 100000.
    EXPECT_EQ(name(c.n), c.name) << c.n;
    EXPECT_EQ(monster_true_name(*t, static_cast<int>(c.n)), c.name) << c.n;
  }
  EXPECT_EQ(std::string("SUPER SILVER TERRIBLE POLTERGEIST KNIGHT").size(), 40u);
}

TEST_F(MonsterTables, NamingLeavesItsInputCellsAndOtherSlotsAlone) {
  t->global_record(gr::labyrinth_number) = 1;
  EXPECT_EQ(name(1015, 3), "WITCH PRINCESS 2");
  // Column 1 gets the last word alone, here WITCH, with no number.
  EXPECT_EQ(t->enemy_group_names(3, 1), "WITCH");
  EXPECT_EQ(name(29999, 1), "ULTRA BRIGHT ARCH PHOENIX KING 2");
  EXPECT_EQ(t->enemy_group_names(1, 1), "PHOENIX");
  EXPECT_EQ(t->game_state[gs::name_monster_number], 29999);
  EXPECT_EQ(t->game_state[gs::name_group], 1);
  EXPECT_EQ(t->enemy_group_names(3, 0), "WITCH PRINCESS 2");
  // Slot 0 was never named and stays empty, so naming touches only its own slot.
  EXPECT_EQ(t->enemy_group_names(0, 0), "");
  // A slot outside 0..3 is error 9, as the table's bounds say.
  EXPECT_THROW(name(0, 4), GameError);
}

TEST_F(MonsterTables, SpellSlotsGiveCastsFallingByLevel) {
  struct Case {
    int d;
    float low, high;
  };
  for (const Case c : {Case{1, 2, -1}, Case{2, 23, -1}, Case{3, 234, -1}, Case{4, 2345, -1}, Case{5, 3456, 2},
                       Case{6, 4567, 23}, Case{7, 5678, 234}, Case{8, 6789, 2345}, Case{9, -1, -1},
                       Case{0, -1, -1}, Case{-3, -1, -1}}) {
    // -1 marks a field that keeps its earlier value.
    for (int f : {ems::holy_casts, ems::magic_casts}) {
      t->enemy_monster_state(3, 8, f) = -1;
      t->enemy_monster_state(3, 8, f + 1) = -1;
      // Writes fields f and f + 1 for group 3, monster 8, and a -1 left in place shows a skipped
      // field. The units digit is level 1's casts: d = 5 gives 3456, meaning levels 1..4 with 6,
      // 5, 4 and 3, and 2 at level 5 in the next field. d of 9, 0 or -3 writes nothing.
      set_monster_spell_slots(*t, 3, 8, c.d, f);
      EXPECT_EQ(t->enemy_monster_state(3, 8, f), c.low) << c.d;
      EXPECT_EQ(t->enemy_monster_state(3, 8, f + 1), c.high) << c.d;
    }
  }
}

// The picture of monster kind n (1..50) is HEX$(n) + "KAL.BMP".
TEST(MonsterPictures, FileNames) {
  // Kind 10 prints as A and kind 50 as 32, in upper-case hex with no padding.
  EXPECT_EQ(monster_picture_file(1), "1KAL.BMP");
  EXPECT_EQ(monster_picture_file(10), "AKAL.BMP");
  EXPECT_EQ(monster_picture_file(50), "32KAL.BMP");
}

}  // namespace
}  // namespace kal
