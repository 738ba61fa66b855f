#include "files/wide_values.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/arith.hpp"

namespace kal {

namespace {

constexpr double e4 = 1e4;
constexpr double e8 = 1e8;
constexpr double e12 = 1e12;

// The values a top chunk of modulus m and weight w carries without wrapping.
double within_top_chunk(double v, double m, double w) {
  return std::clamp(v, -(m - 1) * w, m * w - 1);
}

constexpr double gold_paid_limit = 999999999999999.0;
constexpr double largest_exact_whole = 9007199254740991.0;  // 2^53 - 1

// The values the split below writes for each large value: a save the game
// wrote always loads inside them. A save from elsewhere can combine its chunks
// into more; such a value is brought to what the next save carries, so the
// game never holds a value it could not save as it is.
double two_chunk_range(double v) { return within_top_chunk(v, 32000, e4); }
double three_chunk_range(double v) { return within_top_chunk(v, 32000, e8); }
double experience_range(double v) { return std::clamp(v, -largest_exact_whole, largest_exact_whole); }
double whole_two_chunk_range(double v) { return two_chunk_range(std::round(v)); }

struct Chunks2 {
  double low, high;
};

// Two chunks: high = INT(v / 10^4) MOD 32000, low = the rest.
Chunks2 split_two(double v) {
  v = two_chunk_range(v);
  const double high = MOD(INT(v / e4), 32000);
  return {v - high * e4, high};
}

struct Chunks3 {
  double c0, c1, c2;
};

// Three chunks: c2 = INT(v / 10^8) MOD 32000, c1 = INT(r / 10^4) MOD 10000, c0 the rest.
Chunks3 split_three(double v) {
  v = three_chunk_range(v);
  const double c2 = MOD(INT(v / e8), 32000);
  double r = v - c2 * e8;
  const double c1 = MOD(INT(r / e4), 10000);
  r = r - c1 * e4;
  return {r, c1, c2};
}

void set(GameTables& t, int slot, int field, double chunk) { t.character_fields(slot, field) = to_single(chunk); }
double get(const GameTables& t, int slot, int field) { return t.character_fields(slot, field); }

}  // namespace

void split_wide_values(GameTables& t) {
  for (int c = 0; c < roster_slots; ++c) {
    // HP and maximum HP: the whole value, halves away from zero, then split.
    for (const auto& [column, low, high] : {std::array{wide::char_hp, fld::hp_low, fld::hp_high},
                                            std::array{wide::char_max_hp, fld::max_hp_low, fld::max_hp_high}}) {
      const Chunks2 hp = split_two(std::round(t.character_wide(c, column)));
      set(t, c, high, hp.high);
      set(t, c, low, hp.low);
    }

    // Experience: kept to the whole numbers a double holds exactly, which
    // leaves its top chunk (MOD 10000) at most 9007.
    double v = experience_range(t.character_wide(c, wide::char_experience));
    const double x3 = MOD(INT(v / e12), 10000);
    double r = v - x3 * e12;
    const double x2 = MOD(INT(r / e8), 10000);
    r = r - x2 * e8;
    const double x1 = MOD(INT(r / e4), 10000);
    r = r - x1 * e4;
    set(t, c, fld::experience_3, x3);
    set(t, c, fld::experience_2, x2);
    set(t, c, fld::experience_1, x1);
    set(t, c, fld::experience_0, r);

    const Chunks3 gold = split_three(t.character_wide(c, wide::char_gold));
    set(t, c, fld::gold_2, gold.c2);
    set(t, c, fld::gold_1, gold.c1);
    set(t, c, fld::gold_0, gold.c0);

    const Chunks3 kills = split_three(t.character_wide(c, wide::char_kills));
    set(t, c, fld::kills_2, kills.c2);
    set(t, c, fld::kills_1, kills.c1);
    set(t, c, fld::kills_0, kills.c0);

    const Chunks2 level = split_two(t.character_wide(c, wide::char_level));
    set(t, c, fld::level_high, level.high);
    set(t, c, fld::level_low, level.low);
  }

  const Chunks2 count = split_two(t.adventure_totals[adv::adventure_count]);
  t.global_record(gr::adventure_count_high) = to_single(count.high);
  t.global_record(gr::adventure_count_low) = to_single(count.low);

  const double paid = std::clamp(t.adventure_totals[adv::total_gold_paid], -gold_paid_limit, gold_paid_limit);
  const double g12 = INT(paid / e12);
  double r = paid - g12 * e12;
  const double g10 = INT(r / e8);
  r = r - g10 * e8;
  const double g9 = MOD(INT(r / e4), 10000);
  r = r - g9 * e4;
  t.global_record(gr::gold_paid_3) = to_single(g12);
  t.global_record(gr::gold_paid_2) = to_single(g10);
  t.global_record(gr::gold_paid_1) = to_single(g9);
  t.global_record(gr::gold_paid_0) = to_single(r);
}

void rebuild_wide_values(GameTables& t) {
  for (int c = 0; c < roster_slots; ++c) {
    t.character_wide(c, wide::char_level) =
        two_chunk_range(get(t, c, fld::level_high) * e4 + get(t, c, fld::level_low));
    t.character_wide(c, wide::char_hp) = whole_two_chunk_range(get(t, c, fld::hp_high) * e4 + get(t, c, fld::hp_low));
    t.character_wide(c, wide::char_max_hp) =
        whole_two_chunk_range(get(t, c, fld::max_hp_high) * e4 + get(t, c, fld::max_hp_low));
    t.character_wide(c, wide::char_experience) = experience_range(
        (get(t, c, fld::experience_2) * e8 + (get(t, c, fld::experience_1) * e4 + get(t, c, fld::experience_0))) +
        get(t, c, fld::experience_3) * e12);
    t.character_wide(c, wide::char_gold) =
        three_chunk_range(get(t, c, fld::gold_2) * e8 + (get(t, c, fld::gold_1) * e4 + get(t, c, fld::gold_0)));
    t.character_wide(c, wide::char_kills) =
        three_chunk_range(get(t, c, fld::kills_2) * e8 + (get(t, c, fld::kills_1) * e4 + get(t, c, fld::kills_0)));
  }

  const double g7 = t.global_record(gr::gold_paid_0);
  const double g9 = t.global_record(gr::gold_paid_1);
  const double g10 = t.global_record(gr::gold_paid_2);
  const double g12 = t.global_record(gr::gold_paid_3);
  const bool no_total = (g7 == 888 && g9 == 555 && g10 == 555 && g12 == 888) ||
                        (g7 == 444 && g9 == 555 && g10 == 555 && g12 == 444);
  t.adventure_totals[adv::total_gold_paid] =
      no_total ? 0.0 : std::clamp((g10 * e8 + (g9 * e4 + g7)) + g12 * e12, -gold_paid_limit, gold_paid_limit);
}

void rebuild_adventure_count(GameTables& t) {
  t.adventure_totals[adv::adventure_count] =
      two_chunk_range(static_cast<double>(t.global_record(gr::adventure_count_high)) * e4 +
                      t.global_record(gr::adventure_count_low));
}

}  // namespace kal
