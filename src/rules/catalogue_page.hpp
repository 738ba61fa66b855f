#pragma once
// The text of a monster catalogue entry page: what the page prints on the
// text layer for monster n, as pieces at (column, row), in the order they are
// printed. A pure function of n and the tables' labyrinth_number,
// deepest_floor and exploration_digits (of which only the deepest-part digit
// counts), with the monster words; the screen prints the pieces and
// kalderon-inspect dumps them.
//
// The property rows stand at column 44 (label) and 60 (answer), rows 0..23;
// an answer the detail level does not reveal is "？". At level 0 the page is
// the name and a two-line notice only.
#include <string>
#include <vector>

#include "state/game_tables.hpp"

namespace kal {

struct PageText {
  int col;
  int row;
  std::string sjis;
};

struct CatalogueEntryText {
  int level = 0;  // catalogue_detail_level
  std::vector<PageText> pieces;
};

// The page after its picture: the full name at column 1 of row 1 and what the
// level reveals.
CatalogueEntryText catalogue_entry_text(const GameTables& tables, int n);

// The same page at a given detail level (0..6).
CatalogueEntryText catalogue_entry_text_at_level(const GameTables& tables, int n, int level);

// What stands in the picture's place when there is no picture: "不確定名"
// and the kind word.
std::vector<PageText> catalogue_placeholder_text(const GameTables& tables, int n);

}  // namespace kal
