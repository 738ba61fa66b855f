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
#include "state/checked_array.hpp"
#include "state/game_tables.hpp"

namespace kal {

using RandomTable = CheckedArray<float, fixed_random_entries>;

// The first index read for floor f (1..30000) and the step between reads.
int floor_stream_start(int floor);
int floor_stream_stride(int floor);

// d = v / 10000 in single precision.
inline float floor_number_of(float table_value) { return table_value / 10000.0f; }

// INT(d * n) with the product taken exactly. A drawn number lies in
// [0, 1), so for the small counts used the product is a non-negative value
// far inside the int range, where truncation is INT; anything else takes the
// general path (and its range check).
inline int int_of_product(float d, int n) {
  const double p = static_cast<double>(d) * n;
  if (p >= 0.0 && p < 1.0e9) return static_cast<int>(p);
  return to_int32(INT(p));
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

  struct Cell {
    int x;
    int y;
  };
  // draw_floor_cell: x from the first draw, y from the second.
  Cell draw_cell() { return draw_cell_if(true); }
  // Two draws made only when `take` holds; the cell is meaningless otherwise.
  Cell draw_cell_if(bool take) {
    const int x = int_of_product(draw_if(take), 20);
    const int y = int_of_product(draw_if(take), 20);
    return {x, y};
  }

  // The next index to read, the stride and the draws made so far.
  int index() const { return index_; }
  int stride() const { return stride_; }
  long draws() const { return draws_; }

 private:
  const float* table_;
  int index_;
  int stride_;
  long draws_ = 0;
};

}  // namespace kal
