#pragma once
// The guild's page of class requirements: abilities, attribute minimums and
// allowed alignments of the eight classes, from class_table and class_names.
#include "game/game.hpp"

namespace kal {

// SETUMEI: clears the screen, draws the page and waits for a key or a click
// with the alternating prompt at text row 20, column 32 (text colour 4). The
// key is consumed; after a click mouse_clicked is 1. The prompt stays on
// screen, the text colour stays 4 and the click event is off.
void SETUMEI(Game& g);

}  // namespace kal
