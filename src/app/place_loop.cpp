/*
 * Dispatches each place to its screen function and runs them in a loop, so screens hand control on
 * by returning the next place instead of calling it. Before a place runs, the screen it opens is
 * recorded with note_reach. A GameError that escapes a place is caught for that step and shown on
 * the unexpected-error screen, with a location derived from the place.
 */
#include "app/place_loop.hpp"

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "game/program_end.hpp"
#include "app/start_up.hpp"
#include "labyrinth/expedition_start.hpp"
#include "labyrinth/exploration_input.hpp"
#include "labyrinth/exploration_loop.hpp"
#include "labyrinth/fight_handover.hpp"
#include "labyrinth/forward_move.hpp"
#include "state/game_error.hpp"
#include "town/castle.hpp"
#include "town/hotel.hpp"
#include "town/temple/temple.hpp"
#include "town/pub.hpp"
#include "town/shop/shop.hpp"
#include "town/town_hub.hpp"
#include "town/town_music.hpp"

namespace kal {

namespace {

// The screen a place opens, for note_reach (Reach::count: none).
Reach screen_of(Place p) {
  // Town and TownMusic both count as reaching the town; places with no case here, such as StartUp
  // or the labyrinth's step places, are not recorded.
  switch (p) {
    case Place::Town:
    case Place::TownMusic: return Reach::town;
    case Place::Pub: return Reach::pub;
    case Place::Shop: return Reach::shop;
    case Place::Hotel: return Reach::hotel;
    case Place::Temple: return Reach::temple;
    case Place::Castle: return Reach::castle;
    case Place::Guild: return Reach::guild;
    case Place::LabyrinthEntrance: return Reach::labyrinth_entrance;
    case Place::StartFight: return Reach::fight;
    default: return Reach::count;
  }
}

}  // namespace

Place run_place(Game& game, Place place) {
  // The reach is recorded before the switch, so a place counts as reached even when its function
  // then throws.
  if (const Reach r = screen_of(place); r != Reach::count) note_reach(game, r);
  switch (place) {
    case Place::StartUp:
      return start_up(game);
    case Place::Town:
      return town_hub(game);
    case Place::TownMusic:
      return start_town_music(game);
    case Place::PlayEnd:
      return log_play_end(game);
    case Place::Pub:
      return pub_screen(game);
    case Place::Shop:
      return shop_screen(game);
    case Place::Hotel:
      return hotel_screen(game);
    case Place::Temple:
      return temple_screen(game);
    case Place::Castle:
      return castle_screen(game);
    case Place::Guild:
      return guild_visit(game);
    case Place::LabyrinthEntrance:
      return labyrinth_entrance(game);
    case Place::ExpeditionStart:
      return expedition_start(game);
    case Place::ExplorationScreen:
      return exploration_screen(game);
    case Place::ExplorationScreenPanel:
      return exploration_screen_panel(game);
    case Place::StepTop:
      return step_top(game);
    case Place::CellEventDispatch:
      return cell_event_dispatch(game);
    case Place::EncounterRoll:
      return encounter_roll(game);
    case Place::ExplorationInput:
      return exploration_input(game);
    case Place::ReturnToExploration:
      return return_to_exploration(game);
    case Place::MoveForward:
      return move_forward(game);
    case Place::MoveThroughDoor:
      return move_through_door(game);
    case Place::StartFight:
      return start_fight(game);
    case Place::Exit:
      break;
  }
  // Exit, or a value with no case above, ends the loop in run_places.
  return Place::Exit;
}

void run_places(Game& game, Place start) {
  // p is only reassigned when run_place returns normally, so in the catch it still names the place
  // that threw.
  for (Place p = start; p != Place::Exit;) {
    try {
      p = run_place(game, p);
    } catch (const GameError& e) {
      // The location is where::place_base plus the Place enumerator's underlying value; reordering
      // the Place enumerators therefore changes every reported location.
      unexpected_error_screen(game, e.code(), where::place_base + static_cast<int>(p));
    }
  }
}

}  // namespace kal
