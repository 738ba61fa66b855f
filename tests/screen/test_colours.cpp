// The colour names stand for the colours the screen shows under each
// numbering: a name put on the wrong number shows here, not as a wrong shade
// in one screen.
#include <gtest/gtest.h>

#include "screen/colours.hpp"
#include "screen/frame.hpp"

namespace kal {
namespace {

TEST(ColourNames, EachNameShowsItsColourInBothNumberings) {
  struct Case {
    int number;
    Rgb rgb;
  };
  const Case text[] = {{tcol::black, 0x000000}, {tcol::blue, 0x0000FF},   {tcol::red, 0xFF0000},
                       {tcol::magenta, 0xFF00FF}, {tcol::green, 0x00FF00}, {tcol::cyan, 0x00FFFF},
                       {tcol::yellow, 0xFFFF00}, {tcol::white, 0xFFFFFF}};
  for (const Case& c : text) EXPECT_EQ(kTextColours.at(c.number), c.rgb) << "text colour " << c.number;
  const Case graphics[] = {
      {gcol::black, 0x000000},     {gcol::gray, 0x808080},       {gcol::dark_blue, 0x000080},
      {gcol::blue, 0x0000FF},      {gcol::dark_red, 0x800000},   {gcol::red, 0xFF0000},
      {gcol::dark_magenta, 0x800080}, {gcol::magenta, 0xFF00FF}, {gcol::dark_green, 0x008000},
      {gcol::green, 0x00FF00},     {gcol::dark_cyan, 0x008080},  {gcol::cyan, 0x00FFFF},
      {gcol::dark_yellow, 0x808000}, {gcol::yellow, 0xFFFF00},   {gcol::light_gray, 0xC0C0C0},
      {gcol::white, 0xFFFFFF}};
  for (const Case& c : graphics) EXPECT_EQ(kPalette.at(c.number), c.rgb) << "palette colour " << c.number;
}

}  // namespace
}  // namespace kal
