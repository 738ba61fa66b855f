#pragma once
// The parts of the game the labyrinth hands over to that are not built yet:
// the fight, the camp, the mystery shop and the map spell's viewer. Each
// returns as the finished one would on its plainest way through and shows no
// screen of its own. Remove each one when the real one is built.
#include <functional>
#include <optional>

#include "game/place.hpp"

namespace kal {

class Game;

// FIGHT: one whole fight, called by start_fight. Adds 30 to
// nullification_steps, then plays the fight's outcome (by default a won fight
// with nothing gained: spell_request 0, sleeping members woken, no position
// swap, and outside the mirror fight the guarded cell under the party made
// plain and its room's fight marks 1 turned into 2), then closes the tune and
// clears the screen.
void FIGHT(Game& g);

// What the fight leaves in the tables. Tests set another outcome to play the
// other endings (a spell to town, a wipe, sleepers ...); an empty function
// restores the won fight.
using FightOutcome = std::function<void(Game&)>;
void set_fight_outcome(FightOutcome outcome);
void won_fight_outcome(Game& g);

// The room clearing of a fight won, fled or settled: a guarded cell (content
// 20) under the party becomes plain (room mark 1), and when the party's room
// mark is 1 it becomes 2 and spreads to every cell of mark 1 joined to a
// cell of mark 2 by an open edge (wall code 0), without wrapping.
void clear_room_encounters(Game& g);

// camp_menu: the camp. Returns nothing when the party goes on exploring (the
// screen cleared), or the place a way out of the camp leads to.
std::optional<Place> camp_menu(Game& g);

// mystery_shop: left at once as with its "0" key: a new floor seed
// (1 + INT(RND * 1000)), no shop on this floor; then return_to_exploration.
Place mystery_shop(Game& g);

// SPL with map_view_request 1: the map viewer left at once: the screen
// cleared, one use of memory_charges spent, map_view_request 0.
void map_view(Game& g);

}  // namespace kal
