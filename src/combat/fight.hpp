#pragma once
// FIGHT: one whole fight, called by the labyrinth's start_fight. The set-up
// announces the encounter, chooses and builds the enemy groups (or the copies
// of the mirror fight and of a member gone mad), sizes and creates the
// monsters, and settles surprise and negotiation; then the rounds
// (combat/rounds.hpp) are played to the fight's way out.
//
// The values that live for one call are a Fight (game/fight_state.hpp, where
// the spells that act in a fight reach them too); the enemy tables that
// outlive it are in GameTables.
#include <functional>

#include "game/fight_state.hpp"

namespace kal {

class Game;
struct GameTables;

void FIGHT(Game& g);

// The tests of what follows a fight put an ending of their own in place of
// the rounds (a won fight, a spell to town, a wipe, sleepers ...); an empty
// function restores the rounds. The closing steps of every fight
// (leave_combat) follow it.
using FightOutcome = std::function<void(Game&)>;
void set_fight_outcome(FightOutcome outcome);
// The won fight with nothing gained: spell_request 0, and outside the mirror
// fight and the mad member's fight clear_room_encounters.
void won_fight_outcome(Game& g);

// The room clearing of a fight won, fled or settled, at the party's cell
// (bonus_labyrinth_position inside the bonus labyrinth): a guarded cell
// (content 20) becomes plain (the hundreds of its wall layers dropped, room
// mark 1), and when the cell's room mark is 1 it becomes 2 and spreads to
// every cell of mark 1 joined to a cell of mark 2 by an open edge (wall code
// 0), without wrapping.
void clear_room_encounters(GameTables& t);

// The closing steps of every fight: CCHEC3, fields 24..34 of every member's
// record 0, the tune alias closed, both layers cleared, fight_again 0.
void leave_combat(Game& g);

}  // namespace kal
