#pragma once
// The walls around the party as the view and the forward key see them.
//
// A view slot s (0..19) names one wall at depth d = s / 5 (the cell d steps
// ahead) and place s % 5:
//   0  the front wall straight ahead (far edge of the cell d ahead)
//   1  the front wall of the column to the left
//   2  the front wall of the column to the right
//   3  the left side wall of the cell d ahead
//   4  the right side wall of the cell d ahead
// Passing and drawing use the same classification, so a wall the view shows
// as open is exactly a wall the forward key passes.
#include "state/game_tables.hpp"

namespace kal {

// The classes CALC writes into view_cells[s].
namespace wall_class {
inline constexpr int door = 0;
inline constexpr int hidden = 1;  // drawn like a wall; the door key passes it
inline constexpr int open = 2;    // the only class the forward key passes
inline constexpr int wall = 3;
}  // namespace wall_class

inline constexpr int view_slot_count = 20;
// The view_cells cell holding the content code of the cell beyond slot s.
constexpr int view_beyond(int s) { return view_slot_count + s; }

// CALC: classifies the slot in game_state[gs::view_slot] as seen from the
// party's cell and facing (from bonus_labyrinth_position while
// bonus_labyrinth_floor is not 0) and writes view_cells[s] (the wall class)
// and view_cells[20 + s] (the content code of the cell beyond). No other cell
// is touched. The floor wraps at its edges in both directions. A slot outside
// 0..19 or a facing outside 0..3 raises error 9.
void CALC(GameTables& t);

// Stores s in view_slot, runs CALC and returns the wall class of slot s.
int classify_view_slot(GameTables& t, int s);

}  // namespace kal
