/*
 * Tests FloorStream, the reader each floor uses over the fixed random table. A floor's stream
 * starts at an index and moves by a stride, both set by the floor number, and wraps once it passes
 * 4000. It turns each table value v into v / 10000 in single precision, and int_of_product
 * truncates products with that number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "floor/floor_stream.hpp"
#include "test_floor_support.hpp"

namespace kal {
namespace {

TEST(FloorStream, SetUpByFloor) {
  struct Case {
    int floor, start, stride;
  };
  // The start is (floor - 1) MOD 4000 and the stride is (floor - 1) / 4000 + 1. For example, floor
  // 30000 gives a start of 29999 MOD 4000 = 1999 and a stride of 29999 / 4000 + 1 = 8.
  const Case cases[] = {
      {1, 0, 1},     {2, 1, 1},     {4000, 3999, 1}, {4001, 0, 2},     {8000, 3999, 2}, {8001, 0, 3},
      {12001, 0, 4}, {16001, 0, 5}, {20001, 0, 6},   {24001, 0, 7},    {28000, 3999, 7}, {28001, 0, 8},
      {30000, 1999, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor_stream_start(c.floor), c.start) << c.floor;
    EXPECT_EQ(floor_stream_stride(c.floor), c.stride) << c.floor;
  }
}

// Records the index before each draw, so the table's values play no part.
std::vector<int> indexes_read(int floor, int count) {
  const auto table = test::filled_table(0.0f);
  FloorStream s(*table, floor);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(s.index());
    s.draw();
  }
  return out;
}

TEST(FloorStream, IndexesWrapPastFourThousand) {
  // Floor 1 reads 0, 1, 2 with stride 1. Floor 4000 starts at 3999, so 4000 is read next and 4001
  // wraps to 1 rather than 0.
  EXPECT_EQ(indexes_read(1, 3), (std::vector<int>{0, 1, 2}));
  // Index 4000 is read; index 0 is read only as a start index.
  EXPECT_EQ(indexes_read(4000, 4), (std::vector<int>{3999, 4000, 1, 2}));
  const std::vector<int> f4001 = indexes_read(4001, 2003);
  EXPECT_EQ(f4001[0], 0);
  // With stride 2, 0 + 2000 * 2 = 4000 is read, and 4002 wraps to 2.
  EXPECT_EQ(f4001[2000], 4000);
  EXPECT_EQ(f4001[2001], 2);
  EXPECT_EQ(f4001[2002], 4);
  const std::vector<int> f28001 = indexes_read(28001, 502);
  EXPECT_EQ(f28001[500], 4000);
  EXPECT_EQ(f28001[501], 8);
  const std::vector<int> f30000 = indexes_read(30000, 252);
  // 1999 + 8 = 2007; after 250 steps the index is 3999, and the next step, 4007, wraps to 7.
  EXPECT_EQ(f30000[1], 2007);
  EXPECT_EQ(f30000[250], 3999);
  EXPECT_EQ(f30000[251], 7);
}

TEST(FloorStream, DrawIfMovesOnlyWhenTaken) {
  auto table = test::filled_table(0.0f);
  (*table)[5] = 1234.0f;
  (*table)[6] = 9999.0f;
  FloorStream s(*table, 6);  // starts at index 5
  // A draw that is not taken returns the value at the current index and leaves the index at 5.
  EXPECT_EQ(s.draw_if(false), 1234.0f / 10000.0f);
  EXPECT_EQ(s.index(), 5);
  EXPECT_EQ(s.draw_if(true), 1234.0f / 10000.0f);
  EXPECT_EQ(s.draw(), 9999.0f / 10000.0f);
  EXPECT_EQ(s.draws(), 2);
}

// The drawn number is v / 10000 in single precision, and products with it
// are exact: this is what every floor depends on.
TEST(FloorStream, DrawRuleOverEveryTableValue) {
  for (int v = 0; v <= 9999; ++v) {
    const float d = floor_number_of(static_cast<float>(v));
    ASSERT_LT(d, 1.0f);
    int expect20 = v / 500;
    // For these six values the product with 20 truncates to one less than v / 500; for example,
    // 3500 gives 6, not 7.
    if (v == 3500 || v == 4500 || v == 6500 || v == 7000 || v == 9000 || v == 9500) expect20 -= 1;
    ASSERT_EQ(int_of_product(d, 20), expect20) << v;
    for (int n : {3, 4, 5, 7, 9}) ASSERT_EQ(int_of_product(d, n), v * n / 10000) << v << " x " << n;
    ASSERT_EQ(static_cast<double>(d) * 10.0 > 6.0, v >= 6000) << v;
    ASSERT_EQ(static_cast<double>(d) * 10.0 > 5.0, v >= 5001) << v;
    ASSERT_EQ(static_cast<double>(d) * 100.0 > 0.0, v != 0) << v;
  }
  // The single-precision values lie a little above 0.2 and 0.3.
  EXPECT_GT(static_cast<double>(floor_number_of(2000.0f)) * 50.0, 10.0);
  EXPECT_GT(static_cast<double>(floor_number_of(3000.0f)) * 100.0, 30.0);
  EXPECT_EQ(int_of_product(floor_number_of(7000.0f), 10), 6);
}

TEST(FloorStream, DrawCellTakesXThenY) {
  auto table = test::filled_table(0.0f);
  (*table)[0] = 9999.0f;  // x 19
  (*table)[1] = 3500.0f;  // y 6, not 7
  // Floor 1 starts at index 0, so index 0 gives x and index 1 gives y.
  FloorStream s(*table, 1);
  const FloorStream::Cell c = s.draw_cell();
  EXPECT_EQ(c.x, 19);
  EXPECT_EQ(c.y, 6);
  EXPECT_EQ(s.draws(), 2);
}

}  // namespace
}  // namespace kal
