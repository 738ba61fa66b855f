#pragma once
// What the monster catalogue shows of a monster number n (0..29999): the kind
// row's values with its flags as 0 or 1, the detail level a party has reached
// for it, and the experience, hit-point, agility and group-size ranges of the
// fight. Every value comes from the fight's own definitions
// (rules/monster_kinds.hpp, rules/monster_records.hpp) and draws nothing.
#include <array>
#include <cstdint>

#include "state/arith.hpp"

namespace kal {

// The kind row of n as the catalogue holds it (fields 3, 8, 10, 11, 12 and the
// eleven flags of fields 13..23). The ability_factor is not kept.
struct CatalogueValues {
  int type_code = 0;
  int appearing_code = 0;
  int drain = 0;
  int regeneration = 0;
  int attack_digits = 0;
  std::array<int, 11> flags{};  // fields 13..23: 1 when the row sets the flag

  int flag(int field) const;  // field 13..23
};
CatalogueValues fill_catalogue_values(int n);

// catalogue_detail_level 0..6: 6 once the deepest-part digit (the units digit
// of exploration_digits) is 1; otherwise by n against deepest_floor d, in
// three bands of d (up to 1024, up to 6400, above).
int catalogue_detail_level(double deepest_floor, double exploration_digits, int n);

// The hit points a monster of n can be created with in labyrinth ln: dice of
// the record's sides and count plus its base at the smallest and the largest
// random part. The ends are singles, as the fight's maximum HP is: the exact
// sum rounded once, so from 2^24 on they are the values a fight can roll, and
// they print with at most six significant digits.
struct CatalogueHp {
  float sides = 0;
  float count = 0;
  float base_min = 0;
  float base_max = 0;
  float minimum() const { return to_single(double{count} + base_min); }
  float maximum() const { return to_single(double{sides} * count + base_max); }
};
CatalogueHp catalogue_hp(int n, double ln);

// The agility of a monster of n and monster_type in labyrinth ln: dice of the
// type's die plus the bonus, which the catalogue leaves uncapped.
struct CatalogueAgility {
  int dice = 0;
  int sides = 0;
  double bonus = 0;
  double minimum() const { return dice + bonus; }
  double maximum() const { return dice * sides + bonus; }
};
CatalogueAgility catalogue_agility(int n, double ln, int monster_type);

// The group sizes of an appearing code (three digits H T U): T + U up to
// H * T + U, at most 9.
int appearing_minimum(int appearing_code);
int appearing_maximum(int appearing_code);

}  // namespace kal
