/*
 * A minimal dispatcher with only the demo screen: run_places keeps calling run_place until a place
 * returns Exit.
 */
#include "app/place.hpp"

#include "app/demo_place.hpp"
#include "app/game.hpp"

namespace kal {

Place run_place(Game& game, Place place) {
  switch (place) {
    case Place::Demo:
      return demo_place(game);
    case Place::Exit:
      break;
  }
  return Place::Exit;
}

void run_places(Game& game, Place start) {
  for (Place p = start; p != Place::Exit;) p = run_place(game, p);
}

}  // namespace kal
