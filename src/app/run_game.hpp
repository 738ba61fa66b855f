#pragma once
namespace kal {
class Game;
// Runs the game from its start to its end. A closed window ends it by
// WindowClosed, which the caller catches.
void run_game(Game& game);
}  // namespace kal
