#pragma once
// The first-person wire-frame view of the labyrinth: the walls of the party's
// row and of up to three rows ahead, each with the column to the left and to
// the right, as white lines on black about the centre (320, 215); cells of
// darkness as gray areas, doors as inner frames. How far the party sees
// depends on the light: rows 0 and 1 without light, row 2 with a light amount
// of 1 or 2, row 3 with 3 or more.
#include "game/game.hpp"

namespace kal {

// MAP3D: blanks the centre message row, draws the view frame, ends the
// effects whose caster cannot act, draws the walls (classifying them with
// CALC), prints the effect and Expert Mode labels on text row 0 and, in
// screen mode 1, frames the band of the party panel. Expects a cleared
// screen: the darkness fills spread over everything that is not gray.
// Leaves text colour 6; view_slot holds the last slot classified.
void MAP3D(Game& g);

// The expiry MAP3D runs before it draws: each light, protection or identify
// effect whose caster is a party member unable to act is set to 0; the end
// of the protection also sets every member's ac_modifier to 0.
void end_effects_of_unable_casters(GameTables& t);

}  // namespace kal
