#pragma once
// The start-up's loading of KAL95-U.DAT: the save is read, unscrambled and
// tested (banners 19, 17, 15, 13 and 11 between the parts), then the large
// values are rebuilt, older formats clamped (banner 9), the item stock
// repaired (banner 7), the labyrinth's fixed random table built (banner 5)
// and the generator seeded from the clock.
//
// A missing file is waited for (the error handler's missing-file message); a
// damaged save of any kind goes to the data error screen, which names the
// failed test and ends the program.
#include "game/place.hpp"

namespace kal {

class Game;

// True when the save was loaded and the start-up goes on; false after the
// data error screen (the program ends).
bool load_saved_game(Game& g);

// The data error screen over the banner drawn last: "   ＤＡＴＡが違います"
// at column 28, row 5 in white, "Error Type" and the number at column 32,
// row 7, the alternating prompt at column 32, row 10 until a key or a click;
// then the program ends (program_exit), without a line in the play log.
Place data_error_screen(Game& g, int error_type);

}  // namespace kal
