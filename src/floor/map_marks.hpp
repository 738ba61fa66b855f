#pragma once
// What the floor map shows of one cell: how each of its four sides is drawn
// and the marks of its content. Pure functions of the floor's codes, shared
// by the map screen and the inspection tool.
#include <string_view>

namespace kal {

// A side of a cell on the map: a black line (the way is open looking out
// through it), a white line, or a white line with a door mark beside it.
enum class MapSide { open, wall, door };

// The side of a cell looked out through in `direction` (0 north, 1 east,
// 2 south, 3 west) for the wall code of that edge (value MOD 100): open for
// 0 and 16 and the one-way passage of that direction (10 north, 8 east,
// 11 south, 9 west); a door for 2 and the one-sided door of that direction
// (6 north, 4 east, 7 south, 5 west); a wall otherwise, hidden passages
// included.
MapSide map_side(int wall_code, int direction);

// The plain mark of an explored cell's content code: "?" darkness and
// spinner, "!" pit, fountain and swamp, "U" and "D" the stairs, "$" the final
// cell; empty for every other code. Inside the bonus labyrinth only darkness
// is marked.
std::string_view content_mark(int content_code, bool bonus_labyrinth);

// The mark of the detail pass and its text colour; no mark (empty) for the
// codes it passes over.
struct DetailMark {
  std::string_view mark;
  int colour = 0;
};
DetailMark detail_mark(int content_code);

}  // namespace kal
