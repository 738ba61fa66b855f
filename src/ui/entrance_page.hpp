#pragma once
// The lower part of the labyrinth entrance screen: the movement keys, a small
// picture of the exploration screen's click areas, and the buttons for the
// message time and for starting the expedition (Expert Mode once the party
// has been below floor 20).
#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

// Click rectangles, borders included; each button's keys are the characters
// printed beside it: "1"/"(C)", "0"/"(P)", "9"/"(E)".
inline constexpr PixelRect message_time_button{66, 212, 178, 238};
inline constexpr PixelRect play_button{248, 200, 396, 250};
inline constexpr PixelRect expert_mode_button{472, 204, 584, 246};
// What the entrance blanks when it leaves: every button with its labels, and
// the Expert Mode rules.
inline constexpr PixelRect entrance_buttons_area{50, 200, 620, 250};
inline constexpr PixelRect expert_rules_area{412, 120, 639, 200};

// Expert Mode is offered once deepest_floor is above 20.
bool expert_mode_offered(const GameTables& t);

// HYOJI7: draws the page over what the caller has drawn (no clearing).
// Leaves the text colour at 6.
void HYOJI7(Game& g);

}  // namespace kal
