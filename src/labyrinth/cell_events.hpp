#pragma once
// The events of the labyrinth's cells, as the step loop's cell dispatch runs
// them after it has cleared step_taken (and, except for the teleporter,
// redrawn the exploration screen). None of them runs in the bonus labyrinth.
//
// Each handler returns where exploration goes on. Most continue inside the
// exploration loop (CellNext); the events that leave it for good (lost in
// rock, the renewal) name the Place they lead to.
//
// What the step loop does with each CellNext:
//   ExplorationInput     jump to exploration_input (no encounter roll)
//   EncounterRoll        jump to encounter_roll, as on a plain cell
//   StepTop              jump to step_top (step_taken stays 0, so the cell
//                        reached is not acted on again)
//   ReturnToExploration  jump to return_to_exploration (wipes the position
//                        numbers and the message area, redraws, then input)
//   ExplorationScreenPanel  the second entry of exploration_screen (the
//                        handler has cleared the screen; panel, tune, step_top)
//   StartFight           jump to start_fight; encounter_kind and mad_member
//                        are set by the handler
//   Leave                leave exploration: run_places goes on at `place`
#include "game/place.hpp"

namespace kal {

class Game;

enum class CellNext {
  ExplorationInput,
  EncounterRoll,
  StepTop,
  ReturnToExploration,
  ExplorationScreenPanel,
  StartFight,
  Leave,
};

struct CellEventEnd {
  CellNext next = CellNext::ExplorationInput;
  Place place = Place::Exit;  // only for CellNext::Leave

  static CellEventEnd to(CellNext n) { return CellEventEnd{n, Place::Exit}; }
  static CellEventEnd leave(Place p) { return CellEventEnd{CellNext::Leave, p}; }
  bool operator==(const CellEventEnd&) const = default;
};

// Content code 3. Message box "落とし穴だ !", a key-or-click wait, then every
// member loses part of its HP (one draw per member, the dead included); a
// member whose HP reaches 0 dies with its own message and two pauses.
// -> ExplorationInput.
CellEventEnd pit_event(Game& g);

// Content code 5. A cell of value below 100 starts the spell-nullification
// zone (zone_state 0 := 1, nullification_steps := 0); nothing is shown.
// -> EncounterRoll.
CellEventEnd nullification_cell_event(Game& g);

// Content code 9, entered before the dispatch's redraw. previous_position :=
// party_position, then the party stands on the target kept in the cell's wall
// layers, facing as before. -> StepTop.
CellEventEnd teleporter_event(Game& g);

// Content code 1. "岩の中にいる !!", pause, key-or-click wait; every member
// lost (30000) at the floor and position, the party dissolved, the game saved,
// the tune closed, a teal screen. -> Leave to Place::TownMusic.
CellEventEnd lost_in_rock_event(Game& g);

// Content code 14. The member dialog: back ("0" or the back button)
// -> ReturnToExploration; a member enters: its name message, the pause, the
// kind's effect, the screen cleared -> ExplorationScreenPanel.
CellEventEnd fountain_event(Game& g);
// The water of fountain kind 1..4 on roster slot `slot` (kinds 1 and 4 draw
// once, 2 and 3 not at all; any other kind does nothing).
void fountain_effect(Game& g, int kind, int slot);

// Content codes 40, 41, 43, 44 -> ExplorationInput; 42 (called only with a
// party of two or more) -> StartFight with encounter_kind 1 and mad_member set.
CellEventEnd poison_fog_event(Game& g);
CellEventEnd mysterious_light_event(Game& g);
CellEventEnd strange_smell_event(Game& g);
CellEventEnd strange_power_event(Game& g);
CellEventEnd dizziness_event(Game& g);

// The darkness the mysterious light leaves on floor f with the draw r:
// INT(f / 500) + INT(r * (INT(f / 1000) + 1)) + 20, at most 499.
double light_blind_steps(double f, double r);

// The strange power stones INT((count + 1) / 2) times, where count is the
// number of members below 19999, taking each member in turn with one chance
// in two and starting again at the front after each pass. The passes stop
// after this many even when stonings are left (a fair generator never gets
// near it).
inline constexpr int strange_power_max_passes = 1000;

// Called by the dispatch while dizzy is 1 (not on a pass where a spinner has
// just turned the party). One chance in four of a new random facing; after
// such a turn, one chance in twenty that the dizziness ends. Draws nothing.
void dizzy_turn(Game& g);

// Content code 50: see labyrinth/deepest_floor.hpp (deepest_part_reached).

}  // namespace kal
