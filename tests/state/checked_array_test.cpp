/*
 * Tests CheckedArray, CheckedGrid, CheckedCube and checked_index. They accept integer, enum and
 * floating indices and round floating ones halves to even. An index outside its bound raises
 * err::subscript, and a floating index too large to convert raises err::overflow. error_code
 * returns the thrown code, or 0 when nothing is thrown.
 */
#include "state/checked_array.hpp"

#include <gtest/gtest.h>

#include "state/game_error.hpp"
#include "support/game_error_code.hpp"

namespace kal {
namespace {

using testing::error_code;

// Enum values also work as indices; last_cell is the final cell of a 21-cell array.
enum Cell { first_cell = 0, last_cell = 20 };

TEST(CheckedArray, IndicesInsideTheBoundsReachTheirCells) {
  CheckedArray<float, 21> a;
  a[0] = 1;
  // A long index takes the same path as an int.
  a[20L] = 2;
  a[last_cell] += 1;
  a.at(10.5) = 3;   // halves to even: cell 10
  a[11.5] = 4;      // cell 12
  a[-0.5] = 5;      // cell 0
  EXPECT_EQ(a[0u], 5);
  EXPECT_EQ(a[20], 3);
  EXPECT_EQ(a[10], 3);
  EXPECT_EQ(a[12], 4);
  EXPECT_EQ(a.at(first_cell), 5);
}

TEST(CheckedArray, IndicesOutsideTheBoundsRaiseError9) {
  CheckedArray<int, 21> a;
  // The const reference makes the calls below use the const subscript, which must check exactly as
  // the mutable one does.
  const CheckedArray<int, 21>& ca = a;
  EXPECT_EQ(error_code([&] { a[21]; }), err::subscript);
  EXPECT_EQ(error_code([&] { a[-1]; }), err::subscript);
  EXPECT_EQ(error_code([&] { ca[20.5]; }), 0);            // rounds to 20
  EXPECT_EQ(error_code([&] { ca[21.5]; }), err::subscript);  // rounds to 22
  EXPECT_EQ(error_code([&] { ca[-0.6]; }), err::subscript);
  // Casting -1 to size_t gives the largest size_t, which is past the bound and must be refused,
  // not wrapped.
  EXPECT_EQ(error_code([&] { a.at(static_cast<std::size_t>(-1)); }), err::subscript);
  EXPECT_EQ(error_code([&] { a.at(1e12); }), err::overflow);  // no raw cast of a huge index
}

// Storage is row-major, so (2, 3) in a 3 by 4 grid sits at offset 2 * 4 + 3 = 11. Each index is
// checked against its own dimension, so (0, 4) fails even though offset 4 exists.
TEST(CheckedArray, GridAndCubeCheckEveryIndexOnItsOwn) {
  CheckedGrid<int, 3, 4> g;
  g(2, 3) = 7;
  EXPECT_EQ(g.raw()[2 * 4 + 3], 7);
  EXPECT_EQ(error_code([&] { g(0, 4); }), err::subscript);  // would land in row 1 unchecked
  EXPECT_EQ(error_code([&] { g(3, 0); }), err::subscript);
  EXPECT_EQ(error_code([&] { g(1.0, -1); }), err::subscript);
  CheckedCube<int, 2, 3, 4> c;
  c(1, 2, 3) = 9;
  // (1, 2, 3) in a 2 by 3 by 4 cube is offset 1 * 12 + 2 * 4 + 3 = 23, the last cell.
  EXPECT_EQ(c.raw().back(), 9);
  EXPECT_EQ(error_code([&] { c(0, 3, 0); }), err::subscript);
  EXPECT_EQ(error_code([&] { c(0, 0, 4.0); }), err::subscript);
}

TEST(CheckedArray, CheckedIndexAlone) {
  // checked_index(value, count) returns the rounded index when it is below count: 2.5 rounds to
  // even 2 and 3.5 to 4.
  EXPECT_EQ(checked_index(2.5, 3), 2u);
  EXPECT_EQ(checked_index(3.5f, 5), 4u);
  EXPECT_EQ(error_code([] { checked_index(3, 3); }), err::subscript);
  // With a count of 0 no index is valid, not even 0.
  EXPECT_EQ(error_code([] { checked_index(0, 0); }), err::subscript);
}

}  // namespace
}  // namespace kal
