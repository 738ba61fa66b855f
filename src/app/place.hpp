#pragma once
// Screens that jump to each other are places: each place is a function that
// returns the next one, and one loop runs them, so cycles such as
// town -> pub -> town never grow the stack.
namespace kal {

class Game;

enum class Place {
  Demo,
  Exit,  // the program ends
};

Place run_place(Game& game, Place place);
// Runs places from `start` until Exit.
void run_places(Game& game, Place start);

}  // namespace kal
