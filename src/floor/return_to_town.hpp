#pragma once
// KIKAN: the return from the labyrinth to the town. Shows nothing, asks
// nothing; every caller goes on to the town hub (or sets spell_request 2500).
//
// Inputs: gs::floor_left (a floor of the group explored_archive holds),
// gs::explored_save_off, gr::labyrinth_number, explored_archive, the party
// (pt::party_size, party members) and each member's status_code.
// Outputs:
//   - K and the nine noise values are drawn (ten draws of g.rng) even when
//     explored_save_off is 1; unless it is 1 or floor_left is 0 (no floor
//     group), the file of floor_left's group is written (explored_file_name set) under the disk-error retry;
//     gs::file_activity = 3; explored_archive is left plain (row 20 number 0
//     holding the new key and noise);
//   - zone_state cell 0, gs::memory_charges, gs::nullification_steps,
//     gs::blind_steps, gs::dizzy = 0;
//   - party_table cells 7..13 = 0 (previous floor and position, current_floor,
//     party_position, light, protection, identify);
//   - each member: character_left_floor/position and ac_modifier 0; status
//     1001 (poisoned, otherwise normal) becomes 1;
//   - members whose status is not exactly 1 leave the party (order kept,
//     freed cells 0, party_size lowered).
// deepest_floor, bonus_labyrinth_floor, mirror_fight, explored_floor and
// floor_map are left to the callers.
namespace kal {

class Game;

void KIKAN(Game& g);

}  // namespace kal
