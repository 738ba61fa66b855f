// The built-in rule tables: the class table and the spell and race tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "state/class_table.hpp"
#include "state/game_error.hpp"
#include "state/game_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {
namespace {

// Returns the decimal digit of v at place `weight`, as floor(v / weight) mod 10. For example, v =
// 10011 with weight 10 gives floor(1001.1) = 1001, and 1001 % 10 = 1.
int digit(float v, int weight) { return static_cast<int>(std::floor(v / weight)) % 10; }

// Builds fresh tables with the class table filled by the one-argument fill_class_table, which does
// not call any callback.
std::unique_ptr<GameTables> class_tables() {
  auto t = std::make_unique<GameTables>();
  fill_class_table(*t);
  return t;
}

TEST(ClassTable, BannerComesBetweenClearingAndFilling) {
  auto t = std::make_unique<GameTables>();
  // Sevens in every field make the clearing visible, since a 7 left behind fails the zero checks
  // inside the callback.
  t->class_table.fill(7);  // leftovers the clearing must remove
  int calls = 0;
  // The callback runs after the clearing and before the filling. At that point each class's
  // ability field ends in digit 1, every field from index 1 up is 0, and the experience factor is
  // already above 1.5, so those values come from the clearing.
  fill_class_table(*t, [&] {
    ++calls;
    for (int c = 0; c < class_count; ++c) {
      EXPECT_EQ(digit(t->class_table(c, cls::ability_digits), 1), 1) << c;
      for (int f = 1; f < class_fields; ++f) EXPECT_EQ(t->class_table(c, f), 0) << c << "," << f;
      EXPECT_GT(t->class_exp_factor[c], 1.5f);
    }
  });
  EXPECT_EQ(calls, 1);
  // After the callback the fill has run: class 0's HP code is 88 and no longer a cleared 0.
  EXPECT_EQ(t->class_table(0, cls::hp_code), 88);
}

TEST(ClassTable, AbilityCombinations) {
  auto t = class_tables();
  std::set<int> combat_and_thief, both_schools, no_school;
  for (int c = 0; c < class_count; ++c) {
    const float v = t->class_table(c, cls::ability_digits);
    // The ability field holds one flag per place: ten-thousands for combat, thousands for holy,
    // hundreds for magic and tens for thief. For example, 10011 gives combat and thief but no
    // school.
    const bool combat = digit(v, 10000), holy = digit(v, 1000), magic = digit(v, 100), thief = digit(v, 10);
    if (combat && thief) combat_and_thief.insert(c);
    if (holy && magic) both_schools.insert(c);
    if (!holy && !magic) no_school.insert(c);
    EXPECT_EQ(digit(v, 1), 1) << c;
    // A school opens at its start level exactly when the class has the school.
    EXPECT_EQ(holy, t->class_table(c, cls::holy_start_level) > 0) << c;
    EXPECT_EQ(magic, t->class_table(c, cls::magic_start_level) > 0) << c;
  }
  EXPECT_EQ(combat_and_thief, std::set<int>{6});
  EXPECT_EQ(both_schools, std::set<int>{7});
  EXPECT_EQ(no_school, (std::set<int>{0, 3, 6}));
}

TEST(ClassTable, HitPointsExperienceAndGrowth) {
  auto t = class_tables();
  std::vector<float> exp2;
  for (int c = 0; c < class_count; ++c) {
    const float hp = t->class_table(c, cls::hp_code);
    EXPECT_EQ(digit(hp, 10), 8) << c;   // every class starts with 8 HP
    EXPECT_EQ(digit(hp, 100), 0) << c;  // and no random extra
    EXPECT_GE(digit(hp, 1), 4) << c;
    exp2.push_back(t->class_table(c, cls::experience_for_level_2));
    // The expected doubles are the single-precision values 1.59f and 1.62f widened, so classes 0
    // to 3 must hold exactly 1.59f and the others exactly 1.62f.
    EXPECT_EQ(static_cast<double>(t->class_exp_factor[c]), c < 4 ? 1.590000033378601 : 1.6200000047683716) << c;
  }
  // min_element and max_element return the first extreme, so an equal value at a lower class index
  // would fail these checks.
  EXPECT_EQ(std::min_element(exp2.begin(), exp2.end()) - exp2.begin(), 3);  // 950
  EXPECT_EQ(std::max_element(exp2.begin(), exp2.end()) - exp2.begin(), 6);  // 1300
  EXPECT_EQ(exp2[3], 950);
  EXPECT_EQ(exp2[6], 1300);
}

TEST(ClassTable, AlignmentsAndFirstSpells) {
  auto t = class_tables();
  struct Case {
    int cls;
    std::set<int> allowed;  // alignments 1 G, 2 N, 3 E
  };
  const Case cases[] = {{0, {1, 2, 3}}, {2, {1, 2, 3}}, {4, {1}}, {6, {3}}, {1, {1, 3}}, {3, {2, 3}}};
  for (const Case& c : cases) {
    std::set<int> allowed;
    for (int a = 1; a <= 3; ++a)
      if (t->class_table(c.cls, cls::alignment_forbidden(a)) == 0) allowed.insert(a);
    EXPECT_EQ(allowed, c.allowed) << "class " << c.cls;
  }
  // First spells at creation only where a school starts at level 1.
  std::set<int> first_holy, first_magic;
  // A school whose start level is 1 gives the class a first spell at creation.
  for (int c = 0; c < class_count; ++c) {
    if (t->class_table(c, cls::holy_start_level) == 1) first_holy.insert(c);
    if (t->class_table(c, cls::magic_start_level) == 1) first_magic.insert(c);
  }
  EXPECT_EQ(first_holy, std::set<int>{1});
  EXPECT_EQ(first_magic, std::set<int>{2});
  EXPECT_EQ(t->class_table(4, cls::holy_start_level), 4);
  EXPECT_EQ(t->class_table(5, cls::magic_start_level), 4);
  EXPECT_EQ(t->class_table(7, cls::holy_start_level), 3);
  EXPECT_EQ(t->class_table(7, cls::magic_start_level), 3);
}

TEST(SpellTable, ReadsNumbersInOrderAndExactlyAll) {
  // Distinct numbers show where each one lands.
  std::vector<int> numbered(340);
  std::iota(numbered.begin(), numbered.end(), 1);
  auto t = std::make_unique<GameTables>();
  DataReader data(numbered);
  // Reading the 340 numbers 1 to 340 fills spell rows 1 to 60, five columns each, row by row, from
  // the first 300. The remaining 40 fill the race base attributes race by race.
  read_data_tables(*t, data);
  // at_end shows the tables took every number, none left over.
  EXPECT_TRUE(data.at_end());
  for (int s = 1; s <= 60; ++s)
    for (int c = 1; c <= 5; ++c) ASSERT_EQ(t->spell_table(s, c), 5 * (s - 1) + c) << s << "," << c;
  for (int r = 0; r < race_count; ++r)
    for (int k = 0; k < attribute_count; ++k) ASSERT_EQ(t->race_base_attributes(r, k), 301 + 8 * r + k);

  // The built-in list is exactly long enough: one number fewer cannot fill the tables.
  EXPECT_EQ(data_statements().size(), 340u);
  DataReader built_in(data_statements());
  read_data_tables(*t, built_in);
  EXPECT_TRUE(built_in.at_end());
  DataReader short_list(data_statements().first(339));
  try {
    // With one number missing, the read must raise out_of_data; if nothing is thrown, ADD_FAILURE
    // marks the test failed.
    read_data_tables(*t, short_list);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::out_of_data);
  }
}

TEST(SpellTable, LearnCodesAndBuiltInValues) {
  auto t = std::make_unique<GameTables>();
  fill_spell_table(*t);
  // Row 0 of the spell table stays all zero, because spells are numbered from 1.
  for (int c = 0; c < spell_columns; ++c) EXPECT_EQ(t->spell_table(0, c), 0) << c;
  std::set<int> full_chance, level_cost;
  for (int s = 1; s <= 60; ++s) {
    const float code = t->spell_table(s, spl::learn_code);
    EXPECT_EQ(digit(code, 1), 1) << s;
    EXPECT_LT(code, 20000) << s;  // nothing is forgotten after casting
    if (code == 1001) full_chance.insert(s);
    // An odd ten-thousands digit marks a spell with a level cost. For example, 10601 / 10000 gives
    // 1, which is odd.
    if (static_cast<int>(code / 10000) % 2 == 1) level_cost.insert(s);
    if (code != 1001 && code < 10000) {
      // Any code that is not 1001 and has no ten-thousands digit must be exactly 601.
      EXPECT_EQ(code, 601) << s;
    }
    // Spell levels rise through each school from 1 to 8.
    const float level = t->spell_table(s, spl::level);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 8);
    // Levels may not fall within a school. Spells 1 and 31 open the two schools, so they are not
    // compared with the spell before them.
    if (s != 1 && s != 31) {
      EXPECT_GE(level, t->spell_table(s - 1, spl::level)) << s;
    }
  }
  EXPECT_EQ(full_chance, (std::set<int>{1, 31, 37, 40}));
  EXPECT_EQ(level_cost, (std::set<int>{50, 53, 58}));
  // The two miracles and the wall walk.
  EXPECT_EQ(t->spell_table(50, spl::effect_type), 15);
  EXPECT_EQ(t->spell_table(53, spl::effect_type), 15);
  EXPECT_EQ(t->spell_table(58, spl::effect_type), 19);
  // The holy light spells.
  EXPECT_EQ(t->spell_table(4, spl::value), 99);
  EXPECT_EQ(t->spell_table(10, spl::value), 999);
  // Race base values leave room for the creation bonus up to base + 10.
  for (int r = 0; r < race_count; ++r)
    for (int k = 0; k < attribute_count; ++k) {
      EXPECT_GE(t->race_base_attributes(r, k), 6);
      EXPECT_LE(t->race_base_attributes(r, k), 11);
    }
}

}  // namespace
}  // namespace kal
