#pragma once
// The game: the program-wide tables, the runtime and the one random generator.
// Procedures are functions on it; screens that jump are places (place.hpp).
#include "screen/runtime.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

class Game : public GameTables {
 public:
  explicit Game(Runtime& runtime);

  Runtime& rt;
  Rng rng;

  // The left-press handler installed at start-up: it switches click events
  // off and records the press in mouse_clicked, mouse_x and mouse_y.
  void mouse_click_handler(int x, int y);
};

}  // namespace kal
