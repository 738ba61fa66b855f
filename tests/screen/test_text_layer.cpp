/*
 * Checks the 80 by 24 text grid whose cells each hold a byte and a colour. Printing starts at the
 * cursor in the current colour and is clipped at the right edge without wrapping. A double-byte
 * character takes two cells, and only its lead byte is kept at column 79. Locate clamps to the
 * grid, print_line scrolls on the last row, and each print reports whether any cell changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/text_layer.hpp"

namespace kal {
namespace {

// Reads only each cell's byte, not its colour, across every column of the row.
std::string row_text(const TextLayer& t, int row) {
  std::string s;
  for (int c = 0; c < kTextColumns; ++c) s += static_cast<char>(t.cell(c, row).byte);
  return s;
}

TEST(TextLayer, PrintsAtTheCursorInTheCurrentColourWithoutALineBreak) {
  TextLayer t;
  t.locate(10, 5);
  t.set_colour(2);
  t.print("AB");
  t.set_colour(6);
  t.print("C");
  // The cursor moves one column per byte, so three bytes from column 10 leave it at 13.
  EXPECT_EQ(row_text(t, 5).substr(8, 6), "  ABC ");
  EXPECT_EQ(t.cell(10, 5), (TextCell{'A', 2}));
  EXPECT_EQ(t.cell(12, 5), (TextCell{'C', 6}));
  EXPECT_EQ(t.col(), 13);
  EXPECT_EQ(t.row(), 5);
}

// From column 77 only "123" fits, and print_line then takes the cursor to column 0 of the next
// row.
TEST(TextLayer, ClipsAtTheLastColumnAndNeverWraps) {
  TextLayer t;
  t.locate(77, 3);
  t.print("12345");
  EXPECT_EQ(row_text(t, 3).substr(76), " 123");
  EXPECT_EQ(row_text(t, 4), std::string(80, ' '));
  t.print("more");  // still past the end: dropped
  EXPECT_EQ(row_text(t, 3).substr(76), " 123");
  EXPECT_EQ(row_text(t, 4), std::string(80, ' '));
  t.print_line("x");
  EXPECT_EQ(t.col(), 0);
  EXPECT_EQ(t.row(), 4);
}

TEST(TextLayer, DoubleByteCharacterTakesTwoCellsAndIsCutAtTheEdge) {
  TextLayer t;
  const std::string a = "\x82\x60";  // full-width A
  t.locate(0, 0);
  t.print(a + "x");
  EXPECT_EQ(t.cell(0, 0).byte, 0x82);
  EXPECT_EQ(t.cell(1, 0).byte, 0x60);
  EXPECT_EQ(t.cell(2, 0).byte, 'x');
  // At column 79 only the lead byte fits.
  t.locate(79, 1);
  t.print(a);
  EXPECT_EQ(t.cell(79, 1).byte, 0x82);
  EXPECT_EQ(t.col(), 80);
}

TEST(TextLayer, LocateClampsToTheGrid) {
  struct Case { int col, row, want_col, want_row; };
  for (const Case c : {Case{-5, -1, 0, 0}, Case{80, 24, 79, 23}, Case{1000, 3, 79, 3}, Case{12, 7, 12, 7}}) {
    TextLayer t;
    t.locate(c.col, c.row);
    EXPECT_EQ(t.col(), c.want_col) << c.col;
    EXPECT_EQ(t.row(), c.want_row) << c.row;
  }
}

// "top" scrolls off, "second" moves up to row 0, "bottom" ends on row 22, and the cursor stays on
// the last row.
TEST(TextLayer, PrintLineOnTheLastRowScrollsUpOneRow) {
  TextLayer t;
  t.locate(0, 0);
  t.print("top");
  t.locate(0, 1);
  t.print("second");
  t.locate(0, 23);
  t.print_line("bottom");
  EXPECT_EQ(t.row(), 23);
  EXPECT_EQ(t.col(), 0);
  EXPECT_EQ(row_text(t, 0).substr(0, 6), "second");
  EXPECT_EQ(row_text(t, 22).substr(0, 6), "bottom");
  EXPECT_EQ(row_text(t, 23), std::string(80, ' '));
}

// The comparison with a fresh layer set to colour 3 shows that clear keeps the current colour.
TEST(TextLayer, PrintingBlanksErasesAndClearResetsEverything) {
  TextLayer t;
  t.locate(5, 2);
  t.print("HELLO");
  t.locate(6, 2);
  t.print("   ");
  EXPECT_EQ(row_text(t, 2).substr(5, 5), "H   O");
  t.set_colour(3);
  t.clear();
  EXPECT_EQ(t.col(), 0);
  EXPECT_EQ(t.row(), 0);
  EXPECT_EQ(t, [] {
    TextLayer fresh;
    fresh.set_colour(3);
    return fresh;
  }());
}

TEST(TextLayer, PrintsTellWhetherACellChanged) {
  TextLayer t;
  EXPECT_FALSE(t.print("   "));  // blanks over blanks
  t.locate(0, 0);
  EXPECT_TRUE(t.print("ab"));
  t.locate(0, 0);
  EXPECT_FALSE(t.print("ab"));
  t.locate(1, 0);
  t.set_colour(3);
  EXPECT_TRUE(t.print("b"));
  t.locate(79, 0);
  EXPECT_FALSE(t.print_line(""));   // no cell, no scroll
  t.locate(0, 23);
  EXPECT_TRUE(t.print_line(""));    // the scroll moves every row
  EXPECT_EQ(t.cell(0, 0).byte, ' ');  // "ab" went off the top
}

// Colours outside 0 to 7 are clamped to the nearer end.
TEST(TextLayer, ColourIsHeldToTheEightTextColours) {
  TextLayer t;
  t.set_colour(9);
  EXPECT_EQ(t.colour(), 7);
  t.set_colour(-1);
  EXPECT_EQ(t.colour(), 0);
}

}  // namespace
}  // namespace kal
