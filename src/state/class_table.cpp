#include "state/class_table.hpp"

#include <array>

#include "state/game_tables.hpp"

namespace kal {

namespace {

struct Cell {
  int cls, field;
  float value;
};

// The non-zero values of fields 1..17, one cell at a time, in the order the
// start-up sets them: attribute minimums, forbidden alignments, experience
// for level 2, holy start levels and steps, magic start levels and steps, HP
// codes.
constexpr Cell rule_cells[] = {
    // attribute minimums, classes 0..7
    {0, 1, 11}, {0, 2, 11},
    {1, 4, 11}, {1, 8, 11},
    {2, 3, 11}, {2, 7, 11},
    {3, 5, 11}, {3, 6, 11},
    {4, 1, 13}, {4, 2, 12}, {4, 4, 13}, {4, 8, 12},
    {5, 1, 13}, {5, 2, 12}, {5, 3, 13}, {5, 7, 12},
    {6, 1, 13}, {6, 2, 12}, {6, 5, 13}, {6, 6, 12},
    {7, 3, 13}, {7, 4, 13}, {7, 7, 12}, {7, 8, 12},
    // forbidden alignments: Ｇ, then Ｎ, then Ｅ
    {3, 9, 1}, {6, 9, 1},
    {1, 10, 1}, {4, 10, 1}, {6, 10, 1}, {7, 10, 1},
    {4, 11, 1}, {5, 11, 1},
    // experience for level 2
    {0, 12, 1000}, {1, 12, 1050}, {2, 12, 1100}, {3, 12, 950},
    {4, 12, 1250}, {5, 12, 1200}, {6, 12, 1300}, {7, 12, 1150},
    // holy start levels, holy steps, magic start levels, magic steps
    {1, 13, 1}, {4, 13, 4}, {7, 13, 3},
    {1, 14, 3}, {4, 14, 4}, {7, 14, 4},
    {2, 15, 1}, {5, 15, 4}, {7, 15, 3},
    {2, 16, 3}, {5, 16, 4}, {7, 16, 4},
    // HP codes
    {0, 17, 88}, {1, 17, 86}, {2, 17, 84}, {3, 17, 86},
    {4, 17, 87}, {5, 17, 87}, {6, 17, 86}, {7, 17, 85},
};

constexpr std::array<float, 8> ability_digits = {10001, 1001, 101, 11, 11001, 10101, 10011, 1101};

}  // namespace

void fill_class_table(GameTables& t, const std::function<void()>& between) {
  for (int c = 0; c < class_count; ++c) t.class_table(c, cls::ability_digits) = ability_digits[c];
  for (int c = 0; c < class_count; ++c) {
    for (int f = 1; f < class_fields; ++f) t.class_table(c, f) = 0;
    t.class_exp_factor[c] = c < 4 ? 1.59f : 1.62f;
  }
  if (between) between();
  for (const Cell& cell : rule_cells) t.class_table(cell.cls, cell.field) = cell.value;
}

}  // namespace kal
