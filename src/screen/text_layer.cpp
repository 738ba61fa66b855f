#include "screen/text_layer.hpp"

#include <algorithm>

#include "state/sjis.hpp"

namespace kal {

void TextLayer::locate(int col, int row) {
  col_ = std::clamp(col, 0, kTextColumns - 1);
  row_ = std::clamp(row, 0, kTextRows - 1);
}

void TextLayer::set_colour(int c) { colour_ = std::clamp(c, 0, static_cast<int>(kTextColours.size()) - 1); }

bool TextLayer::print(std::string_view sjis) {
  // Cells are bytes: a double-byte character simply fills two cells. What
  // passes the last column is dropped, and the cursor stays past the end so
  // that further prints on this row are dropped as well.
  bool changed = false;
  for (char ch : sjis) {
    if (col_ >= kTextColumns) break;
    const TextCell cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(colour_)};
    if (cells_[row_][col_] != cell) {
      cells_[row_][col_] = cell;
      changed = true;
    }
    ++col_;
  }
  return changed;
}

bool TextLayer::print_line(std::string_view sjis) {
  const bool printed = print(sjis);
  return newline() || printed;
}

bool TextLayer::newline() {
  col_ = 0;
  if (row_ < kTextRows - 1) {
    ++row_;
    return false;
  }
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(TextCell{});
  return true;
}

void TextLayer::clear() {
  for (auto& r : cells_) r.fill(TextCell{});
  col_ = 0;
  row_ = 0;
}

std::string text_layer_utf8(const TextLayer& text) {
  std::string out;
  for (int r = 0; r < kTextRows; ++r) {
    std::string row;
    for (int c = 0; c < kTextColumns; ++c) {
      std::uint8_t b = text.cell(c, r).byte;
      if (is_sjis_lead(b)) {
        if (c + 1 < kTextColumns && is_sjis_trail(text.cell(c + 1, r).byte)) {
          row.push_back(static_cast<char>(b));
          row.push_back(static_cast<char>(text.cell(c + 1, r).byte));
          ++c;
        } else {
          row.push_back(' ');  // a lone lead byte shows as one blank cell
        }
      } else if (b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA1) || b > 0xDF) {
        row.push_back(' ');
      } else {
        row.push_back(static_cast<char>(b));
      }
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += utf8_from_sjis(row);
    out += '\n';
  }
  return out;
}

}  // namespace kal
