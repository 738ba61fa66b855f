#pragma once
namespace kal {
class Game;
// Sends "CLOSE " + the alias of music_format (MIDI1 or WAVE1) to the music
// device; nothing before the name tables give the alias. The result is not
// looked at: closing when no tune is open does nothing.
void close_tune(Game& g);
}  // namespace kal
