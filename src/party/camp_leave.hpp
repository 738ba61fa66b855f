#pragma once
// The camp's endings: disbanding (choice 3), saving and quitting (6; inside
// the bonus labyrinth, leaving it), quitting without saving (10, also
// Expert Mode's 6). One YES/NO confirmation, then the ending's steps:
//   save and quit     tune closed, members' floor and position, MWRIT of the
//                     current floor group, the save, the play log's end
//   quit unsaved      the same without the save
//   disband           tune closed, members' floor and position, MWRIT, then
//                     the party emptied (nothing saved) and the town
//   leave the bonus   tune closed, the normal floor built again at the cell
//                     where the bonus labyrinth was entered; the camp again
#include <optional>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/place.hpp"

namespace kal {

// The confirmation's buttons; a click between them (x 294..302) is no answer.
inline constexpr PixelRect leave_yes_button{215, 390, 293, 428};
inline constexpr PixelRect leave_no_button{303, 390, 381, 428};

// leave_camp: nothing when the camp goes back to its top (NO, or the bonus
// labyrinth left), else the place the camp is left for (town_hub or
// log_play_end).
std::optional<Place> leave_camp(Game& g, int choice);

}  // namespace kal
