#pragma once
// A table cell holding NaN or an infinity has no number line that reads back
// as its value, so a save holding it would not load: the reliability runs
// check every number of the tables after each step.
#include <cmath>
#include <cstddef>
#include <string>

#include "state/game_tables.hpp"

namespace kal {

// The first cell of `cells` that is NaN or infinite, as "name[index]"; empty
// when every cell is finite.
template <class Cells>
std::string first_non_finite_in(const char* name, const Cells& cells) {
  std::size_t i = 0;
  for (const auto v : cells) {
    if (!std::isfinite(static_cast<double>(v))) return std::string(name) + "[" + std::to_string(i) + "]";
    ++i;
  }
  return {};
}

// The first cell of the tables that is NaN or infinite, as "table[index]"
// (the index into the table's flat storage); empty when every cell is finite.
std::string first_non_finite_cell(const GameTables& t);

}  // namespace kal
