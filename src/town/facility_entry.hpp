#pragma once
// What the town's facilities share on entering: the framed screen on which
// the member who goes in is chosen (their tune is game/tunes.hpp's
// play_facility_tune).

namespace kal {

class Game;

// A cleared screen in `frame_colour` with the black box inside and the name
// of `facility` (1..5) centred on row 2 in the colour in force.
void draw_facility_frame(Game& g, int facility, int frame_colour);

// The whole screen in `frame_colour` with the black box inside, the name of
// `facility` (1..5) centred on row 2 in the colour in force, "誰が入りますか ?"
// in white and the member chooser: the chosen position, 0 to leave.
int facility_member_choice(Game& g, int facility, int frame_colour);

}  // namespace kal
