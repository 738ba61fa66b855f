// The title banner's three lines at each step.
#include "game/title_banner.hpp"

#include "../app/app_test_support.hpp"

namespace kal::testing {
namespace {

struct Rows {
  int first, last;
};

// The first and last rows holding a pixel of a palette colour (-1, -1: none).
Rows rows_of(const Runtime& rt, int colour) {
  int first = -1, last = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (rt.graphics().pixels().at(x, y) == kPalette[static_cast<std::size_t>(colour)]) {
        if (first < 0) first = y;
        last = y;
        // One matching pixel is enough for a row, so the rest of that row is skipped.
        break;
      }
  return {first, last};
}

TEST(TitleBanner, EachLineStandsAtItsRowsForTheStep) {
  GameDir dir;
  Session s(dir);
  s.rt.gtext(0, 0, "old", 4);
  // The steps run downward from 23, and each banner is drawn over the one before it.
  for (int step : {23, 21, 11, 3, 1}) {
    SCOPED_TRACE(step);
    show_title_banner(s.g, step);
    EXPECT_EQ(s.g.banner_step, step);
    EXPECT_EQ(s.rt.graphics().pixels().at(0, 0), kPalette[10]);
    EXPECT_EQ(rows_of(s.rt, 4).first, -1) << "the box repaints everything";
    const auto title = rows_of(s.rt, 15), version = rows_of(s.rt, 11), platform = rows_of(s.rt, 13);
    // The version line starts at 18 pixels per step, the doubled title sits one 18-pixel row above
    // it and the platform line one row below, and step 23 has no platform line.
    const int y = 18 * step;
    EXPECT_GE(title.first, y - 18);
    EXPECT_LT(title.last, y - 18 + 32);
    EXPECT_GT(title.last - title.first, 18) << "drawn twice as high";
    EXPECT_GE(version.first, y);
    EXPECT_LT(version.last, y + 18);
    if (step == 23) {
      EXPECT_EQ(platform.first, -1);
    } else {
      EXPECT_GE(platform.first, y + 18);
      EXPECT_LT(platform.last, y + 36);
    }
  }
  // The banner draws only pixels, so the text layer stays empty after every step.
  EXPECT_TRUE(s.text_blank());
}

}  // namespace
}  // namespace kal::testing
