#pragma once
namespace kal {
class Game;
// Runs the game from its start to its end. A closed window ends it by
// WindowClosed, which the caller catches. A run that ended on the
// unexpected-error screen leaves by a GameError naming the error code and
// its location, so that the caller reports a failure.
void run_game(Game& game);
}  // namespace kal
