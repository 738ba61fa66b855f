// The monster catalogue's values: the same as the fight's record for every
// monster number, the detail level's bands, and the ranges it shows.
#include <gtest/gtest.h>

#include <memory>

#include "rules/catalogue_values.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/monster_words.hpp"
#include "state/rng.hpp"

namespace kal {
namespace {

// The record of n in labyrinth ln with every draw at `fraction`.
MonsterRecord record_with_draws(int n, double ln, float fraction) {
  // Scripts nine draws all at one fraction. A fraction of 0.0 gives every roll its lowest face and
  // 0.999 its highest, so the two records bound each range.
  Rng rng;
  rng.script(std::vector<float>(9, fraction));
  return monster_record(n, ln, rng);
}

TEST(CatalogueValues, EveryValueIsTheFightsOwnInEveryLabyrinth) {
  for (const double ln : {0.0, 1.0, 16.0, 64.0, 5056.0}) {
    // This covers five labyrinths times 30000 numbers. ASSERT stops at the first mismatch, and
    // SCOPED_TRACE names the monster and labyrinth in the failure message.
    for (int n = 0; n <= 29999; ++n) {
      const MonsterRecord low = record_with_draws(n, ln, 0.0f);
      const MonsterRecord high = record_with_draws(n, ln, 0.999f);
      const CatalogueValues v = fill_catalogue_values(n);
      SCOPED_TRACE(testing::Message() << "n " << n << " labyrinth " << ln);
      ASSERT_EQ(v.type_code, low[egr::monster_type_code]);
      ASSERT_EQ(v.appearing_code, low[egr::appearing_code]);
      ASSERT_EQ(v.drain, low[egr::monster_drain]);
      ASSERT_EQ(v.regeneration, low[egr::monster_regeneration]);
      ASSERT_EQ(v.attack_digits, low[egr::attack_digits]);
      // The record keeps a flag as a value above 9999, and the catalogue reduces it to 1 or 0.
      for (int f = egr::poison; f <= egr::cold_resistance; ++f) ASSERT_EQ(v.flag(f), low[f] > 9999 ? 1 : 0) << f;
      // Experience is stored in two fields, the high one counting tens of thousands.
      ASSERT_EQ(monster_experience(n), low[egr::monster_exp_low] + 10000.0 * low[egr::monster_exp_high]);
      const CatalogueHp hp = catalogue_hp(n, ln);
      // Each die shows at least 1, so the minimum is count plus base, summed in double and then
      // rounded to a single.
      ASSERT_EQ(hp.minimum(), to_single(double{low[egr::hp_dice_count]} + low[egr::hp_dice_base]));
      ASSERT_EQ(hp.maximum(),
                to_single(double{high[egr::hp_dice_sides]} * high[egr::hp_dice_count] + high[egr::hp_dice_base]));
      const CatalogueAgility a = catalogue_agility(n, ln, monster_type_of(v.type_code));
      // The agility code packs the dice in the thousands digit, the sides in the hundreds digit
      // and the bonus in the last two digits.
      const int code = static_cast<int>(low[egr::agility_code]);
      ASSERT_EQ(a.dice, code / 1000);
      ASSERT_EQ(a.sides, code / 100 % 10);
      // A bonus over 99 cannot fit in the code's last two digits, so only smaller bonuses are
      // compared.
      if (a.bonus <= 99) {
        ASSERT_EQ(a.bonus, code % 100);
      }
    }
  }
}

// The ends of the HP range are singles, like the maximum HP a fight rolls:
// exact below 2^24, the nearest single above (the sums in the comments).
TEST(CatalogueValues, HitPointEndsAreSingles) {
  struct Case {
    int n;
    double ln;
    float minimum, maximum;
  };
  // The labyrinth number raises both ends: monster 29999 spans 13375 to 130916 at labyrinth 0 but
  // 391943 to 1404396 at 5056.
  const Case cases[] = {
      {29999, 0, 13375, 130916},
      {29999, 5056, 391943, 1404396},
      {29999, 66094, 4961115, 16777294},                // 16,777,294 is a single
      {29999, 66095, 4961115, 16777472},                // 16,777,471
      {0, 16777216, 2, 16777216},                       // 16,777,217
      {29999, 16777216, 1256207360.0f, 4225892352.0f},  // 1,256,207,409 and 4,225,892,254
  };
  for (const Case& c : cases) {
    const CatalogueHp hp = catalogue_hp(c.n, c.ln);
    EXPECT_EQ(hp.minimum(), c.minimum) << c.n << " labyrinth " << c.ln;
    EXPECT_EQ(hp.maximum(), c.maximum) << c.n << " labyrinth " << c.ln;
  }
}

TEST(CatalogueValues, FlagsAreOneAndTheFactorIsNotKept) {
  // The orc has type 0 and appearing code 320, which the range test reads as 2 to 6, and the flees
  // flag is its only flag.
  const CatalogueValues orc = fill_catalogue_values(0);
  EXPECT_EQ(orc.type_code, 0);
  EXPECT_EQ(orc.appearing_code, 320);
  EXPECT_EQ(orc.attack_digits, 1);
  for (int f = egr::poison; f <= egr::cold_resistance; ++f) EXPECT_EQ(orc.flag(f), f == egr::flees ? 1 : 0) << f;
  const CatalogueValues demon = fill_catalogue_values(29998);
  // Drain and regeneration keep their whole figures in the catalogue, 178 and 1798 for 29998.
  EXPECT_EQ(demon.drain, 178);
  EXPECT_EQ(demon.regeneration, 1798);
  EXPECT_EQ(fill_catalogue_values(29999).regeneration, 5991);
  EXPECT_EQ(fill_catalogue_values(29961).attack_digits, 8);
}

TEST(CatalogueValues, TheAgilityBonusHasNoCapWhereTheRecordsHas) {
  // THIEF 29959: three dice of eight sides.
  const CatalogueAgility thief = catalogue_agility(29959, 5056, 3);
  // Three dice of eight give 3 to 24, so 103 and 124 mean a bonus of 100. The record's code 3899
  // holds 3 dice and 8 sides, with the bonus stopped at 99.
  EXPECT_EQ(thief.minimum(), 103);
  EXPECT_EQ(thief.maximum(), 124);
  EXPECT_EQ(monster_agility_code(29959, 5056, 3), 3899);
  struct Case {
    int n;
    double ln;
    double low, high;
  };
  for (const Case c : {Case{4950, 0, 18, 23}, Case{5000, 0, 17, 22}, Case{0, 64, 10, 15}, Case{7, 0, 9, 13}}) {
    // The type comes from each monster's own catalogue type code; the orc, 0, gives 10 to 15 at
    // labyrinth 64.
    const CatalogueAgility a = catalogue_agility(c.n, c.ln, monster_type_of(fill_catalogue_values(c.n).type_code));
    EXPECT_EQ(a.minimum(), c.low) << c.n;
    EXPECT_EQ(a.maximum(), c.high) << c.n;
  }
}

TEST(CatalogueValues, AppearingRangeIsCappedAtNine) {
  struct Case {
    int code, low, high;
  };
  for (const Case c : {Case{422, 4, 9}, Case{324, 6, 9}, Case{110, 1, 1}, Case{320, 2, 6}, Case{242, 6, 9}}) {
    // Only the upper end is capped: 422 and 324 both stop at 9, and 110 gives exactly one.
    EXPECT_EQ(appearing_minimum(c.code), c.low) << c.code;
    EXPECT_EQ(appearing_maximum(c.code), c.high) << c.code;
  }
}

TEST(CatalogueDetailLevel, DemonFortyEightClimbsWithTheDeepestFloor) {
  // These are the same floors the page test uses for monster 48, one for each level from 0 to 5.
  const int expected[][2] = {{9, 0}, {10, 1}, {16, 2}, {49, 3}, {73, 4}, {97, 5}};
  for (const auto& [d, level] : expected) EXPECT_EQ(catalogue_detail_level(d, 0, 48), level) << d;
}

TEST(CatalogueDetailLevel, BandsOfTheDeepestFloor) {
  struct Case {
    double d;
    int n, level;
  };
  // The band edges scale with the deepest floor d. At d 100, 49 gives 5, 50 to 66 give 4, up to 99
  // give 3, up to 300 give 2, up to 501 give 1, and anything beyond gives 0. At d 1024, 1023
  // already gives 3. Past 1024 a monster below d gives 5 again, and none of these cases drop to 0.
  // At d 6401, level 5 reaches 12801. With both values zero the answer is 2.
  const Case cases[] = {
      {100, 49, 5},     {100, 50, 4},     {100, 66, 4},     {100, 67, 3},     {100, 99, 3},
      {100, 100, 2},    {100, 300, 2},    {100, 301, 1},    {100, 501, 1},    {100, 502, 0},
      {1024, 1023, 3},  {1024, 1024, 2},  {1024, 3072, 2},  {1024, 3073, 1},  {1024, 5121, 1},
      {1024, 5122, 0},  {1025, 1024, 5},  {1025, 1025, 4},  {1025, 1537, 4},  {1025, 1538, 3},
      {1025, 4099, 2},  {1025, 4100, 1},  {1025, 29999, 1}, {6400, 25599, 2}, {6400, 25600, 1},
      {6401, 12801, 5}, {6401, 12802, 4}, {6401, 29999, 2}, {30000, 29999, 5}, {0, 0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue_detail_level(c.d, 0, c.n), c.level) << c.d << " " << c.n;
}

TEST(CatalogueDetailLevel, OnlyTheUnitsDigitOfTheExplorationDigitsGivesSix) {
  // 15001: dizzy, WAVE music, deepest part reached.
  EXPECT_EQ(catalogue_detail_level(1, 15001, 29999), 6);
  EXPECT_EQ(catalogue_detail_level(1, 1, 0), 6);
  EXPECT_EQ(catalogue_detail_level(1, 15000, 29999), 0);
  EXPECT_EQ(catalogue_detail_level(1, 10, 0), 5);
  EXPECT_EQ(catalogue_detail_level(16777216, 0, 0), 5) << "a high floor alone never gives 6";
}

}  // namespace
}  // namespace kal
