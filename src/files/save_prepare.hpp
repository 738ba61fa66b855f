#pragma once
// What saving puts into the tables before they are written: the values that
// the file holds but that play keeps elsewhere.
//
//   - option_digits packed: units digit (typed spell and trap names) +
//     10 simple_shop_display + 100 discard_confirm_off + 1000 screen_mode +
//     10000 pictures_off;
//   - the large values split into their chunk fields (wide_values.hpp), the
//     total gold paid first limited to 999,999,999,999,999 in adventure_totals;
//   - fields 2 and 3 of every party member: current_floor, party_position;
//   - party cell 15 = deepest_floor - 349, cell 16 = message_wait;
//   - global_record: markers 1444, 3410, 222, 222, 3410 in cells 0, 6, 8, 11,
//     13; memory_charges in 3; version 170 in 14; 10 x floor seed +
//     nullification state in 15 (an active nullification, 1, first becomes 2
//     in zone_state); the trap-map floor as a positive number in 16 when
//     trap_map_floor is below 0; 0 in 17; 10000 dizzy + 10 (blind_steps, +500
//     for WAVE music) + the cell's own units digit in 18. Cells 4, 5 and 19
//     keep their values.
#include "state/game_tables.hpp"

namespace kal::save {

inline constexpr double gold_paid_limit = 999999999999999.0;

// simple_shop_display is a cell of the main program, not of the tables.
void prepare_tables_for_save(GameTables& t, float simple_shop_display);

}  // namespace kal::save
