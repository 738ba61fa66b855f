#pragma once
// Screens that jump to each other are places: each place is a function that
// returns the next one, and one loop runs them, so cycles such as
// town -> pub -> town never grow the stack.
namespace kal {

enum class Place {
  StartUp,    // the start of the program
  Town,       // town_hub: the whole town screen
  TownMusic,  // start_town_music: the town menu over the screen as it is
  PlayEnd,    // log_play_end: the road to the program's end
  Pub,                // pub_screen: the pub until it leaves for the town
  Shop,               // shop_screen
  Hotel,              // hotel_screen
  Temple,             // temple_screen
  Castle,             // castle_screen
  Guild,              // guild_visit: the guild with its tune
  LabyrinthEntrance,  // labyrinth_entrance: the entrance screen on a cleared screen
  // The labyrinth (labyrinth/exploration_loop.hpp and its neighbours).
  ExpeditionStart,         // expedition_start: the floor built, the camp, then the exploration screen
  ExplorationScreen,       // exploration_screen: screen cleared, panel, tune, step top
  ExplorationScreenPanel,  // its second entry, behind the screen clear
  StepTop,                 // step_top: the top of every step
  CellEventDispatch,       // cell_event_dispatch: what the party's cell does
  EncounterRoll,           // encounter_roll: a fight or the input
  ExplorationInput,        // exploration_input: waits for one command
  ReturnToExploration,     // return_to_exploration: message area wiped, redraw, input
  MoveForward,             // move_forward: the forward, walk and auto-walk step
  MoveThroughDoor,         // move_through_door: the door key's step
  StartFight,              // start_fight: one fight and the reading of its outcome
  Exit,       // the program ends
};

}  // namespace kal
