#pragma once
// The text layer: 80 x 24 cells, each a Shift-JIS byte and a text colour.
// A double-byte character takes two cells (lead byte, trail byte).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/frame.hpp"

namespace kal {

struct TextCell {
  std::uint8_t byte = ' ';
  std::uint8_t colour = 7;
  bool operator==(const TextCell&) const = default;
};

class TextLayer {
 public:
  void locate(int col, int row);  // clamps to the grid
  void set_colour(int c);         // 0..7
  int colour() const { return colour_; }
  int col() const { return col_; }  // 80 once a print reached the end of the row
  int row() const { return row_; }

  // Prints at the cursor without a line break; the cursor moves right; what
  // passes column 79 is cut off (never wraps). Cells hold bytes: printing over
  // one half of a double-byte character leaves the other half as it was.
  // Returns whether a cell changed (text printed over itself changes nothing).
  bool print(std::string_view sjis);
  // Prints, then moves to column 0 of the next row; on row 23 the layer
  // scrolls up. Both return whether a cell changed.
  bool print_line(std::string_view sjis);
  bool newline();
  void clear();  // every cell blank, cursor home

  const TextCell& cell(int col, int row) const { return cells_[row][col]; }
  bool operator==(const TextLayer&) const = default;

 private:
  std::array<std::array<TextCell, kTextColumns>, kTextRows> cells_{};
  int col_ = 0, row_ = 0, colour_ = 7;
};

// The 24 rows in UTF-8, each ending in a line feed, trailing blanks dropped;
// a lone lead byte and a control byte show as a blank (the .txt of a shot).
std::string text_layer_utf8(const TextLayer& text);

}  // namespace kal
