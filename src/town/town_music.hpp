#pragma once
// The town's tune (its file names and commands are in game/tunes.hpp).
#include "game/place.hpp"

namespace kal {

class Game;

// The tune part of start_town_music: unless music is off, the town tune is
// looked for in the current format, then in the other one; the format found
// stays (a later visit starts from it). Found: music_off 0, the tune opened and
// played once. Missing in both: music_off 2, with music_format left at the
// format tried last, and no command is sent.
void play_town_tune(Game& g);

// start_town_music: the town tune, then the town menu over the screen as it is.
Place start_town_music(Game& g);

}  // namespace kal
