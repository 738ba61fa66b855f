#pragma once
// The floor random stream: every number that shapes a floor is read from the
// labyrinth's fixed random table, starting at an index fixed by the floor
// number and stepping by a stride fixed by its tier of 4000 floors. So one
// floor of one labyrinth comes out the same on every visit.
//
// A drawn number is the table value divided by 10000 and rounded to single
// precision; the callers multiply it by a whole number exactly (double) and
// take INT of that, or compare the exact product with a threshold. The
// rounding matters: 3500 gives INT(d * 20) = 6, not 7.
#include <bit>
#include <cstdint>
#include <limits>

#include "state/checked_array.hpp"
#include "state/game_tables.hpp"

namespace kal {

using RandomTable = CheckedArray<float, fixed_random_entries>;

// The first index read for floor f (1..30000) and the step between reads.
int floor_stream_start(int floor);
int floor_stream_stride(int floor);

// d = v / 10000 in single precision.
constexpr float floor_number_of(float table_value) { return table_value / 10000.0f; }

// INT(d * n) with the product taken exactly. A drawn number lies in
// [0, 1), so for the small counts used the product is a non-negative value
// far inside the int range, where truncation is INT; anything else takes the
// general path (and its range check).
inline int int_of_product(float d, int n) {
  const double p = static_cast<double>(d) * n;
  if (p >= 0.0 && p < 1.0e9) return static_cast<int>(p);
  return to_int32(INT(p));
}

// Table values and the conditions on their numbers.
//
// A condition that grows with the drawn number (d * 10 > 6, d * 100 > 0)
// grows with the table value too, as v / 10000 rounds monotonically: it holds
// exactly from some least table value on. The generator compares the table
// value with that bound and skips the division; the bound is found by
// bisection over every float in order, so the comparison agrees with the
// product for any value the table could hold, whole or not, NaN included
// (both are false).
template <class Condition>
constexpr float least_value_where(Condition holds) {
  // Keys that order the floats from -infinity to +infinity as unsigned numbers.
  auto key_of = [](float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  };
  auto value_of = [](std::uint32_t key) {
    return std::bit_cast<float>((key & 0x80000000u) != 0 ? key & 0x7fffffffu : ~key);
  };
  std::uint32_t lo = key_of(-std::numeric_limits<float>::infinity());  // the condition fails here
  std::uint32_t hi = key_of(std::numeric_limits<float>::infinity());  // and holds here
  while (hi - lo > 1) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (holds(floor_number_of(value_of(mid)))) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return value_of(hi);
}

// INT(d * 20), a cell coordinate, for the table value v. The table holds
// whole numbers 0..9999 (INT of a draw times 10000): for them it is v / 500,
// one less at the multiples of 500 whose number rounds below k / 20 (3500
// gives 6); any other value takes the product.
namespace coordinate_detail {
constexpr std::uint32_t rounded_down_multiples() {
  std::uint32_t bits = 0;
  for (int k = 1; k < 20; ++k) {
    const double p = static_cast<double>(floor_number_of(static_cast<float>(500 * k))) * 20;
    if (p < k) bits |= 1u << k;
  }
  return bits;
}
inline constexpr std::uint32_t rounded_down = rounded_down_multiples();
constexpr int of_whole(int v) {
  const int q = static_cast<int>(static_cast<unsigned>(v) / 500u);
  return q - static_cast<int>((v == q * 500) & ((rounded_down >> q) & 1u));
}
}  // namespace coordinate_detail

inline int coordinate_of(float v) {
  if (v >= 0.0f && v < 10000.0f) {
    const int w = static_cast<int>(v);
    if (static_cast<float>(w) == v) return coordinate_detail::of_whole(w);
  }
  return int_of_product(floor_number_of(v), 20);
}

class FloorStream {
 public:
  // `table` must outlive the stream.
  FloorStream(const RandomTable& table, int floor);

  // draw_floor_number.
  float draw() { return draw_if(true); }

  // A draw made only when `take` holds: the number is returned either way,
  // and the stream moves on only when it was taken. The generator decides
  // most of its draws this way, without a branch on the random state. Past
  // index 4000 the stream goes on 4000 lower (index 0 is read only as a
  // start index).
  float draw_if(bool take) {
    const float d = floor_number_of(table_[index_]);
    index_ += stride_ & -static_cast<int>(take);
    index_ -= (fixed_random_entries - 1) & -static_cast<int>(index_ > fixed_random_entries - 1);
    draws_ += take;
    return d;
  }

  // draw_if, giving the table value itself (the number is that / 10000).
  float value_if(bool take) {
    const float v = table_[index_];
    index_ += stride_ & -static_cast<int>(take);
    index_ -= (fixed_random_entries - 1) & -static_cast<int>(index_ > fixed_random_entries - 1);
    draws_ += take;
    return v;
  }
  float value() { return value_if(true); }

  // The table value the draw `n` places on will read (0 the next draw),
  // without drawing; n * stride must stay within one wrap (n up to 499).
  float peek_value(int n) const { return table_[wrapped(index_ + n * stride_)]; }
  // Moves on by n draws at once (n as for peek_value).
  void skip(int n) {
    index_ = wrapped(index_ + n * stride_);
    draws_ += n;
  }

  struct Cell {
    int x;
    int y;
  };
  // draw_floor_cell: x from the first draw, y from the second.
  Cell draw_cell() { return draw_cell_if(true); }
  // Two draws made only when `take` holds; the cell is meaningless otherwise.
  Cell draw_cell_if(bool take) {
    const int x = coordinate_of(value_if(take));
    const int y = coordinate_of(value_if(take));
    return {x, y};
  }

  // The next index to read, the stride and the draws made so far.
  int index() const { return index_; }
  int stride() const { return stride_; }
  long draws() const { return draws_; }

 private:
  // Past index 4000 the stream goes on 4000 lower; one step of up to 4000
  // wraps at most once.
  static int wrapped(int i) { return i - ((fixed_random_entries - 1) & -static_cast<int>(i > fixed_random_entries - 1)); }

  const float* table_;
  int index_;
  int stride_;
  long draws_ = 0;
};

}  // namespace kal
