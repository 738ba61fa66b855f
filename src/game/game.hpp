#pragma once
// The game: the program-wide tables, the runtime and the one random generator.
// Procedures are functions on it; screens that jump are places (place.hpp).
#include <functional>

#include "game/reach.hpp"
#include "screen/runtime.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal {

class Game : public GameTables {
 public:
  explicit Game(Runtime& runtime);

  Runtime& rt;
  Rng rng;

  // The constructor installs the program-wide left-press handler,
  // mouse_click_handler.

  // --- cells of the main program (start-up, saving, error handler) ---------
  // 1 when the shop list leaves out its equip, AC, damage and bonus columns;
  // saved in the tens digit of option_digits.
  float simple_shop_display = 0;
  // The key last read without waiting by the error handler's and the data
  // error screen's waits (key::none: empty).
  int input_key = key::none;
  // 1 while the labyrinth entrance loads, draws and frees a monster picture:
  // a failure then only switches the pictures off.
  float picture_loading = 0;
  // The key line and the check line of the last save.
  float save_key = 0;
  float save_check_value = 0;
  // The input of title_banner: 23, 21 ... 3 during the start-up, 1 in town.
  float banner_step = 0;
  // Called with each banner step as it is drawn (tests follow the start-up's
  // progress with it).
  std::function<void(int step)> banner_watch;
  // Called with each screen and cell event as it is reached (the
  // reliability runners count them; see note_reach).
  std::function<void(Reach)> reach_watch;
  // The labyrinth's own count of the floor the party is on: the town sets 1
  // for a new expedition, current_floor for a resumed one.
  float entry_floor = 0;
  // 0 for a new expedition, 1 for one resumed from a save inside the
  // labyrinth (the adventure number shown is the count + 1 - resume_flag).
  float resume_flag = 0;
  // --- end of the main program's cells -------------------------------------

  // --- exploration values of the main program (labyrinth) ------------------
  // The content code of the party's cell (floor_map layer 0 MOD 100), set by
  // every step top; 6 (darkness) makes the redraw show the dark view.
  int cell_code = 0;
  // The party's cell (0..19 each), set by every step top.
  int cell_x = 0;
  int cell_y = 0;
  // 1 when the next cell dispatch treats the party's cell as just entered
  // (set by the forward, walk, door and camp commands and the expedition
  // start; cleared by the dispatch on an ordinary floor).
  int step_taken = 0;
  // The automatic walk: 0 off, 1 walking, 2 a walking step not yet confirmed
  // by an encounter roll without a fight.
  int auto_walk = 0;
  // The kind 1..4 of the coming fight; kept between fights.
  int encounter_kind = 0;
  // Inside the bonus labyrinth: the packed position on the floor it was
  // entered from, where the party stands again when it leaves.
  float bonus_return_position = 0;
  // --- end of the exploration values ---------------------------------------
};

// The left-press handler the runtime calls: click events off, the press in
// mouse_x and mouse_y, mouse_clicked 1. Nothing else; each wait switches the
// event on again for itself.
void mouse_click_handler(Game& g, int x, int y);

// Tells reach_watch, when set, that `r` is reached. Nothing else.
inline void note_reach(const Game& g, Reach r) {
  if (g.reach_watch) g.reach_watch(r);
}

}  // namespace kal
