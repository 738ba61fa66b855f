/*
 * Holds the fifty monster kinds as compact constant rows and turns one row, for a monster number
 * n, into the record cells that set the kind apart. monster_kind_row picks row n MOD 50 and works
 * out the cells that grow with n: attack_digits through the row's Attacks rule, and drain and
 * regeneration from their steps. apply_monster_kind_row writes that result into a MonsterRecord,
 * leaving untouched the cells the row leaves at 0, and returns the ability factor for the caller's
 * attack scaling. Ability flags travel as a 16-bit mask keyed from egr::poison.
 */
#include "rules/monster_kinds.hpp"

#include <array>
#include <bit>
#include <initializer_list>

#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// How a cell that grows with n grows.
enum class Attacks : std::uint8_t {
  fixed,        // the row's constant
  warrior,      // INT(n / 4000) + 1
  witch,        // 801 above 500, else (INT(n / 80) + 1) * 100 + 1
  berserker,    // INT(n / 5000) + 2 (also CYCLOPS)
  priest,       // 802 above 500, else (INT(n / 80) + 2) * 1000 + 1
  assassin,     // INT(n / 6000) + 3
  bishop,       // 8801 above 1000, else (INT(n / 150) + 1) * 1100 + 1
  wizard,       // 802 above 500, else (INT(n / 90) + 3) * 100 + 1
};

// One kind's constants. Only attacks_rule, drain_step and regen_step enter calculations with n;
// the other cells are copied as they stand.
struct Row {
  // monster_type * 1000 + spell resistance, so 9010 is type 9 with resistance 10; a 0 here leaves
  // the record's field unwritten, as for ORC.
  int type_code;
  int appearing;
  int attacks;         // the constant of Attacks::fixed
  Attacks attacks_rule;
  int drain_step;      // drain = drain_step * INT(n / 500) + 1; 0 = no drain
  int regen_step;      // regeneration = regen_step * INT(n / 50) + 1; 0 = none
  // Bit f - egr::poison is set for each ability field f, as built by flags().
  std::uint16_t flags;
  // The ability_factor, which the record generator multiplies with n to enlarge every attack's
  // dice and sides.
  int factor;
};

// ORs one bit per listed field into the mask, so a field named twice changes nothing;
// flags({egr::poison}) is 1. A field must lie within sixteen places of egr::poison for its bit to
// fit the mask.
constexpr std::uint16_t flags(std::initializer_list<int> fields) {
  std::uint16_t bits = 0;
  for (int f : fields) bits = static_cast<std::uint16_t>(bits | 1u << (f - egr::poison));
  return bits;
}

using A = Attacks;
constexpr std::uint16_t none = 0;
// The three resistances several kinds share; rows OR it with their own flags.
constexpr std::uint16_t undead_resist = flags({egr::sleep_resistance, egr::fire_resistance, egr::cold_resistance});

// The array position is the kind number n MOD 50, so moving a row hands its cells to another kind.
constexpr std::array<Row, monster_kind_count> rows = {{
    {0, 320, 1, A::fixed, 0, 0, flags({egr::flees}), 2},                                      // 0 ORC
    {7000, 223, 1, A::fixed, 0, 0, flags({egr::flees}), 1},                                   // 1 RAT
    {7000, 222, 1, A::fixed, 0, 0, flags({egr::flees}), 2},                                   // 2 DOG
    {0, 231, 2, A::fixed, 0, 0, flags({egr::flees}), 2},                                      // 3 KOBOLD
    {7000, 322, 1, A::fixed, 0, 0, none, 1},                                                  // 4 BAT
    {0, 222, 2, A::fixed, 0, 0, flags({egr::flees}), 2},                                      // 5 GOBLIN
    {7000, 322, 2, A::fixed, 0, 0, flags({egr::flees}), 2},                                   // 6 WOLF
    {9010, 322, 2, A::fixed, 0, 0, undead_resist, 2},                                         // 7 SKELETON
    {12000, 323, 2, A::fixed, 0, 0, flags({egr::poison}), 1},                                 // 8 SPIDER
    {3000, 322, 2, A::fixed, 0, 0, flags({egr::flees}), 2},                                   // 9 THIEF
    {7000, 221, 3, A::fixed, 0, 0, none, 3},                                                  // 10 BEAR
    {0, 322, 0, A::warrior, 0, 0, none, 4},                                                   // 11 WARRIOR
    {7000, 232, 1, A::fixed, 0, 0, flags({egr::poison}), 2},                                  // 12 SNAKE
    {3000, 324, 3, A::fixed, 0, 0, flags({egr::calls_companions, egr::flees}), 2},            // 13 ROGUE
    {7000, 323, 3, A::fixed, 0, 0, none, 3},                                                  // 14 LION
    {1010, 322, 0, A::witch, 0, 0, none, 1},                                                  // 15 WITCH
    {7000, 321, 3, A::fixed, 0, 0, none, 4},                                                  // 16 TIGER
    {10, 221, 0, A::berserker, 0, 0, flags({egr::no_negotiation, egr::sleep_resistance}), 5}, // 17 BERSERKER
    {7000, 422, 1, A::fixed, 0, 1, flags({egr::no_negotiation, egr::sleep_resistance}), 2},   // 18 SLIME
    {2010, 322, 0, A::priest, 0, 0, none, 2},                                                 // 19 PRIEST
    {9020, 232, 2, A::fixed, 1, 0, flags({egr::no_negotiation, egr::sleep_resistance}), 3},   // 20 ZOMBIE
    {0, 322, 0, A::assassin, 0, 0, flags({egr::death_blow}), 3},                              // 21 ASSASSIN
    {0, 422, 2, A::fixed, 0, 0, flags({egr::flees}), 3},                                      // 22 HOBGOBLIN
    {2010, 322, 0, A::bishop, 0, 0, none, 2},                                                 // 23 BISHOP
    {5030, 222, 201, A::fixed, 0, 0, undead_resist, 2},                                       // 24 SPIRIT
    {14085, 323, 201, A::fixed, 0, 1, flags({egr::calls_companions}), 1},                     // 25 FAERIE
    {1010, 222, 0, A::wizard, 0, 0, none, 2},                                                 // 26 WIZARD
    {8010, 322, 2, A::fixed, 0, 1, flags({egr::cold_resistance}), 4},                         // 27 WERE WOLF
    {9040, 322, 1, A::fixed, 0, 0, undead_resist, 2},                                         // 28 SHADE
    {0, 321, 2, A::fixed, 0, 2, none, 5},                                                     // 29 TROLL
    {14050, 221, 1, A::fixed, 0, 0, flags({egr::gaze}) | undead_resist, 2},                   // 30 POLTERGEIST
    {9030, 322, 2, A::fixed, 1, 0, flags({egr::sleep_resistance}), 3},                        // 31 MUMMY
    {0, 322, 3, A::fixed, 0, 1, none, 5},                                                     // 32 OGRE
    {14070, 323, 2, A::fixed, 0, 0, flags({egr::paralysis}) | undead_resist, 3},              // 33 BANSHEE
    {13080, 323, 4004, A::fixed, 0, 0, flags({egr::sleep_resistance}), 4},                    // 34 CENTAUR
    {8020, 322, 4, A::fixed, 0, 1, flags({egr::poison, egr::cold_resistance}), 5},            // 35 WERE TIGER
    {9040, 324, 1, A::fixed, 1, 1, undead_resist, 3},                                         // 36 GHOST
    {11060, 323, 4, A::fixed, 0, 0, flags({egr::sleep_resistance}), 5},                       // 37 GARGOYLE
    {4030, 421, 0, A::berserker, 0, 0, flags({egr::gaze}), 6},                                // 38 CYCLOPS
    {7010, 323, 3, A::fixed, 0, 0, none, 5},                                                  // 39 WYVERN
    {7000, 322, 23, A::fixed, 0, 0, none, 6},                                                 // 40 CHIMERA
    {11060, 221, 1, A::fixed, 0, 0, flags({egr::stoning, egr::gaze, egr::sleep_resistance}), 4},  // 41 MEDUSA
    {4040, 242, 4, A::fixed, 0, 0, none, 7},                                                  // 42 GIANT
    {5000, 322, 32, A::fixed, 0, 0, flags({egr::fire_resistance}), 6},                        // 43 GORGON
    {13095, 110, 5002, A::fixed, 0, 1, flags({egr::stoning}) | undead_resist, 5},             // 44 SPHINX
    {11060, 322, 42, A::fixed, 0, 0, flags({egr::death_blow}) | undead_resist, 9},            // 45 GOLEM
    {9040, 322, 504, A::fixed, 2, 2,
     flags({egr::paralysis, egr::no_negotiation, egr::sleep_resistance}), 5},                 // 46 VAMPIRE
    {6050, 321, 615, A::fixed, 0, 0, flags({egr::sleep_resistance, egr::fire_resistance}), 8},  // 47 DRAGON
    {10090, 421, 701, A::fixed, 3, 3,
     flags({egr::poison, egr::paralysis, egr::calls_companions, egr::no_negotiation}) | undead_resist, 7},  // 48 DEMON
    {13150, 110, 7701, A::fixed, 0, 10, undead_resist, 7},                                    // 49 PHOENIX
}};

// For non-negative n, integer division matches the INT of the enum comments. Example: WITCH at n =
// 165 gives (165 / 80 + 1) * 100 + 1 = 301; at n = 515, which is past 500, it gives 801.
int attack_digits_of(const Row& row, int n) {
  switch (row.attacks_rule) {
    case A::fixed: return row.attacks;
    case A::warrior: return n / 4000 + 1;
    case A::witch: return n > 500 ? 801 : (n / 80 + 1) * 100 + 1;
    case A::berserker: return n / 5000 + 2;
    case A::priest: return n > 500 ? 802 : (n / 80 + 2) * 1000 + 1;
    case A::assassin: return n / 6000 + 3;
    case A::bishop: return n > 1000 ? 8801 : (n / 150 + 1) * 1100 + 1;
    case A::wizard: return n > 500 ? 802 : (n / 90 + 3) * 100 + 1;
  }
  // Reached only for a value outside the enumerators, which then gets no attacks.
  return 0;
}

}  // namespace

const std::string& monster_type_name(int monster_type) {
  static const std::array<std::string, 15> names = {
      SJ("戦士"), SJ("魔術師"), SJ("聖職者"), SJ("盗賊"),   SJ("巨人"), SJ("神仏"), SJ("ドラゴン"), SJ("動物"),
      SJ("獣人"), SJ("アンデッド"), SJ("悪魔"), SJ("魔物"), SJ("昆虫"), SJ("幻獣"), SJ("精霊"),
  };
  if (monster_type < 0 || monster_type >= static_cast<int>(names.size()))
    raise_error(err::subscript, "monster type out of range");
  return names[static_cast<std::size_t>(monster_type)];
}

// The number of ability flags the row sets, counted as set bits.
int MonsterKindRow::flag_count() const { return std::popcount(ability_flags); }

// Example: VAMPIRE at n = 1046 (kind 46) gets drain 2 * (1046 / 500) + 1 = 5 and regeneration 2 *
// (1046 / 50) + 1 = 41; a zero step keeps the cell at 0.
MonsterKindRow monster_kind_row(int n) {
  // The range is checked before the MOD, so a negative number can never pick a row.
  if (n < 0 || n > 29999) raise_error(err::subscript, "monster number out of range");
  const Row& row = rows[static_cast<std::size_t>(n % monster_kind_count)];
  MonsterKindRow r;
  r.monster_type_code = row.type_code;
  r.appearing_code = row.appearing;
  r.attack_digits = attack_digits_of(row, n);
  r.monster_drain = row.drain_step == 0 ? 0 : row.drain_step * (n / 500) + 1;
  r.monster_regeneration = row.regen_step == 0 ? 0 : row.regen_step * (n / 50) + 1;
  r.ability_flags = row.flags;
  r.ability_factor = row.factor;
  return r;
}

int apply_monster_kind_row(int n, MonsterRecord& record) {
  const MonsterKindRow r = monster_kind_row(n);
  // A row names its type, drain and regeneration only where they are not 0.
  if (r.monster_type_code != 0) record[egr::monster_type_code] = static_cast<float>(r.monster_type_code);
  // Appearing and attack digits are written for every kind, even when they are 0.
  record[egr::appearing_code] = static_cast<float>(r.appearing_code);
  record[egr::attack_digits] = static_cast<float>(r.attack_digits);
  if (r.monster_drain != 0) record[egr::monster_drain] = static_cast<float>(r.monster_drain);
  if (r.monster_regeneration != 0) record[egr::monster_regeneration] = static_cast<float>(r.monster_regeneration);
  // A flag the row does not set leaves whatever the record held; a set flag becomes egr::flag.
  for (int f = egr::poison; f <= egr::cold_resistance; ++f)
    if (r.has_flag(f)) record[f] = egr::flag;
  return r.ability_factor;
}

// This has no range check. For example, n = 26 gives "1AKAL.BMP".
std::string monster_picture_file(int n) { return hex_upper(n) + "KAL.BMP"; }

}  // namespace kal
