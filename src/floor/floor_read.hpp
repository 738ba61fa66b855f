#pragma once
// FLREAD: brings the floor named by current_floor into floor_map. The floor
// itself comes from generate_floor() (the same floor on every visit); around
// it this keeps the explored-cell archive in step with the floor groups of
// ten, ends a spell-nullification zone, places the floor's mystery shop, puts
// the arriving party on the stairs and raises deepest_floor. While the bonus
// labyrinth is entered it builds a temporary floor from fresh random numbers.
//
// Inputs (cells read):
//   pt::current_floor      F, the floor to build (above 30000 is refused)
//   pt::previous_floor, pt::previous_position   where a refused build puts the party back
//   pt::party_position     the party's cell before the arrival (the shop avoids
//                          its column and row); its facing stays on arrival
//   pt::deepest_floor      a group above it is cleared instead of read
//   gs::floor_left         the floor being left (0: coming from town)
//   gs::arrival_mode       1 onto the start cell, 2 onto the exit cell, 0 stay
//   gs::moving_message_row 1: the floor change message on row 14, else row 12
//   gs::bonus_labyrinth_floor not 0: a temporary floor
//   gs::explored_save_off, gr::labyrinth_number, zone_state (cell 0 and the seed, cell 1)
// Outputs (cells written):
//   floor_map, floor_room_map (room_map also on a refused build: layer 3 copied)
//   pt::deepest_floor raised to F; pt::current_floor and pt::party_position set
//   back on a refused build; pt::party_position and gs::arrival_mode (-> 0) on
//   arrival 1 or 2 (not on a temporary floor);
//   gs::mystery_shop_kind/x/y, zone_state cell 0, gs::nullification_steps (not
//   on a temporary floor); explored_archive (the group of F, header row 20
//   numbers 1..3 of F's slot unless temporary);
//   explored_floor (all 0 on a temporary floor); gs::file_activity;
//   the explored-cell file of floor_left's group (through MWRIT);
//   text row 12 or 14 from column 24: the message, then 44 blanks.
// The clock-seeded generator g.rng is drawn for the mystery shop's cell, the
// temporary floor's numbers and MWRIT's key; fixed_random_table is unchanged.
namespace kal {

class Game;

void FLREAD(Game& g);

}  // namespace kal
