// The hotel line of kalderon-inspect.
#include <gtest/gtest.h>

#include "inspect_test_support.hpp"

namespace kal {
namespace {

TEST(HotelInspect, StaysAndTheirEnds) {
  EXPECT_EQ(test::inspect({"hotel", "3", "35", "40", "100"}).out, "weeks 1 hp 40 gold 50 end full\n");
  EXPECT_EQ(test::inspect({"hotel", "2", "10", "40", "120"}).out, "weeks 12 hp 22 gold 0 end short\n");
  EXPECT_EQ(test::inspect({"hotel", "2", "1", "300000000", "3000000000000"}).out,
            "weeks 299999999 hp 300000000 gold 2997000000010 end full\n");
  EXPECT_EQ(test::inspect({"hotel", "4", "50", "40", "100"}).out, "weeks 0 hp 50 gold 100 end short\n");
  EXPECT_EQ(test::inspect({"hotel", "1", "40", "40", "0"}).out, "weeks 1 hp 40 gold 0 end lobby\n");
  EXPECT_EQ(test::inspect({"hotel", "5", "40", "40", "0"}).out, "weeks 0 hp 40 gold 0 end refused\n");
  EXPECT_EQ(test::inspect({"hotel", "2", "0", "9007199254740991", "9007199254740991"}).out,
            "weeks 900719925474099 hp 900719925474099 gold 1 end short\n");
  EXPECT_EQ(test::inspect({"hotel", "6", "1", "2", "3"}).status, 2);
  EXPECT_EQ(test::inspect({"hotel", "2", "1", "2"}).status, 2);
}

}  // namespace
}  // namespace kal
