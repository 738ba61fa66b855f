/*
 * Repairs a loaded save in two passes. The first caps each roster row's values, only for format
 * versions 2..7, using a table of step and base per class for the experience cap. The second
 * rewrites the five digits of every stock element from 1 upward and resets element 0.
 */
#include "files/save_older_formats.hpp"

#include <array>

#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

struct ExperienceRule {
  double step, base;
};
constexpr std::array<ExperienceRule, class_count> experience_rules = {{
    {96885, 842407},
    {101717, 884420},
    {106574, 926652},
    {92035, 800237},
    {156317, 1346343},
    {150038, 1292262},
    {162556, 1400079},
    {143788, 1238432},
}};
constexpr double cap_level = 29980;

// Items whose digit is always 5 after the repair: (element, place).
bool always_unlimited(int element, int place) {
  return (element == 1 && (place == 0 || place == 3 || place == 4)) || (element == 3 && place == 2) ||
         (element == 123 && place == 2);
}

void clamp_above(double& v, double limit) {
  if (v > limit) v = limit;
}

}  // namespace

// For example, class 0's cap is 96885 × 29980 + 842407 = 2,905,454,707.
double experience_cap(int class_number) {
  if (class_number < 0 || class_number >= class_count) return 0;
  const ExperienceRule& r = experience_rules[static_cast<std::size_t>(class_number)];
  return r.step * cap_level + r.base;
}

void clamp_old_format_values(GameTables& t) {
  const float version = t.global_record(gr::save_format_version);
  if (version < 2 || version > 7) return;
  for (int c = 0; c < roster_slots; ++c) {
    clamp_above(t.character_wide(c, wide::char_level), old_format_level_limit);
    clamp_above(t.character_wide(c, wide::char_hp), old_format_hp_limit);
    clamp_above(t.character_wide(c, wide::char_max_hp), old_format_hp_limit);
    const int cls = identity_class(t.field(c, fld::character_identity_code));
    // A class number outside the table gets no cap, so a damaged identity code leaves that row's
    // experience as it is.
    if (cls >= 0 && cls < class_count) clamp_above(t.character_wide(c, wide::char_experience), experience_cap(cls));
    clamp_above(t.character_wide(c, wide::char_gold), old_format_gold_limit);
  }
}

void repair_item_stock(GameTables& t) {
  const double deepest = t.party_table[pt::deepest_floor];
  for (int e = 1; e < stock::digit_elements; ++e) {
    // The element stores no_digits minus its digits, so subtracting it from no_digits gives the
    // digits back. Each place k is read here and rebuilt below with power_of_ten(k).
    const double d = to_int32(stock::no_digits - static_cast<double>(t.item_stock_digits[e]));
    double digits = 0;
    for (int k = 0; k < 5; ++k) {
      // Element e, place k covers item 5e + k + 1: element 1, place 0 is item 6, and element 123,
      // place 2 is item 618.
      const int n = 5 * e + k + 1;
      int v = digit(d, k);
      if (always_unlimited(e, k)) {
        v = stock_digit::unlimited;
      } else if (v > stock_digit::unlimited || v < 1) {
        v = stock_digit::never_found;
      } else if (n - 1 > 2 * deepest && n - 1 > 13) {
        v = stock_digit::never_found;
      }
      digits += v * power_of_ten(k);
    }
    t.item_stock_digits[e] = to_single(stock::no_digits - digits);
  }
  t.item_stock_digits[0] = to_single(stock::no_digits - 55555.0);
}

}  // namespace kal
