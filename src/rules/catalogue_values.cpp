/*
 * Turns a monster number into catalogue values without taking an Rng. The kind row is copied with
 * its flags reduced to 0 or 1, the detail level is judged from the deepest floor, and hit points
 * and agility come from the fight's dice functions with both ends of the random part passed
 * explicitly. Group sizes are decoded from the appearing code.
 */
#include "rules/catalogue_values.hpp"

#include "rules/monster_kinds.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

// Fields map to indices by subtracting egr::poison; .at throws std::out_of_range for a field
// outside the eleven.
int CatalogueValues::flag(int field) const { return flags.at(static_cast<std::size_t>(field - egr::poison)); }

CatalogueValues fill_catalogue_values(int n) {
  const MonsterKindRow row = monster_kind_row(n);
  CatalogueValues v;
  v.type_code = row.monster_type_code;
  v.appearing_code = row.appearing_code;
  v.drain = row.monster_drain;
  v.regeneration = row.monster_regeneration;
  v.attack_digits = row.attack_digits;
  for (int f = egr::poison; f <= egr::cold_resistance; ++f)
    v.flags[static_cast<std::size_t>(f - egr::poison)] = row.has_flag(f) ? 1 : 0;
  return v;
}

int catalogue_detail_level(double deepest_floor, double exploration_digits, int n) {
  if (unpack_exploration_digits(exploration_digits).deepest_part == 1) return 6;
  const double d = deepest_floor;
  const double m = n;
  // With d = 100: n = 40 gives 80 < 100, so level 5. n = 60 fails that test but 180 < 200, so
  // level 4. n = 520 fails every test, including 520 < 502, so level 0.
  if (d <= 1024) {
    if (2 * m < d) return 5;
    if (3 * m < 2 * d) return 4;
    if (m < d) return 3;
    if (m < 3 * d + 1) return 2;
    if (m < 5 * d + 2) return 1;
    return 0;
  }
  // Above 1024 no band returns 0, and above 6400 none returns below 2.
  if (d <= 6400) {
    if (m < d) return 5;
    if (2 * m < 3 * d) return 4;
    if (m < 2 * d) return 3;
    if (m < 4 * d) return 2;
    return 1;
  }
  if (m < 2 * d) return 5;
  if (m < 3 * d) return 4;
  if (m < 4 * d) return 3;
  return 2;
}

CatalogueHp catalogue_hp(int n, double ln) {
  constexpr int smallest = 0, largest = 4;  // INT(RND * 5)
  const MonsterHpDice low = monster_hp_dice(n, ln, smallest);
  const MonsterHpDice high = monster_hp_dice(n, ln, largest);
  // Sides and count come from the low end only; the high end gives just its base.
  return CatalogueHp{low.sides, low.count, low.base, high.base};
}

CatalogueAgility catalogue_agility(int n, double ln, int monster_type) {
  CatalogueAgility a;
  a.dice = monster_agility_dice(n);
  a.sides = agility_die(monster_type);
  a.bonus = monster_agility_bonus(n, ln, a.sides);
  return a;
}

int appearing_minimum(int appearing_code) { return appearing_code / 10 % 10 + appearing_code % 10; }

int appearing_maximum(int appearing_code) {
  // Code 324 gives 3 × 2 + 4 = 10, which is clamped to 9; its minimum is 2 + 4 = 6.
  const int most = appearing_code / 100 * (appearing_code / 10 % 10) + appearing_code % 10;
  return most > 9 ? 9 : most;
}

}  // namespace kal
