#pragma once
// FIGHT: one whole fight, called by the labyrinth's start_fight. The set-up
// announces the encounter, chooses and builds the enemy groups (or the copies
// of the mirror fight and of a member gone mad), sizes and creates the
// monsters, and settles surprise and negotiation. The combat rounds are not
// built yet: where they would begin, the fight ends as won with nothing
// gained (spell_request 0, the room cleared outside the two special fights).
//
// The values that live for one call are a Fight; the enemy tables that
// outlive it are in GameTables.
#include <array>
#include <functional>

namespace kal {

class Game;
struct GameTables;

// The working values and per-fight tables of one call of FIGHT.
struct Fight {
  // The highest level in the party, capped at 4000: only the strength's
  // party cap reads it.
  double party_top_level = 0;
  int fight_floor = 0;
  float reward_class = 0;
  // Which picture load is under way: 0 none, 77 / 78 the encounter picture
  // by number / by kind, 2 / 1 a group picture by number / by kind.
  int picture_state = 0;
  int encounter_tune_found = 0;
  int encounter_strength = 0;
  // The monster number N of the group being built and group 0's kind
  // picture number K.
  int monster_number = 0;
  int kind_picture = 0;
  // The uncapped highest level (the monsters' flight test reads it), the
  // best current knowledge and luck, measured once at the set-up.
  double party_best_level = 0;
  float party_best_knowledge = 0;
  float party_best_luck = 0;
  // 0 none, 1 the monsters have not noticed the party, 2 an ambush.
  int surprise_state = 0;
  std::array<float, 4> starting_group_source{};
  std::array<float, 4> starting_group_identified{};
  std::array<int, 4> group_starting_slot{0, 1, 2, 3};
  std::array<float, 4> enemy_group_start_level{};
  // The roster slot of the member gone mad, remembered at entry: the copy
  // follows him wherever the party's clean-up moves him (-1 outside that
  // fight).
  int mad_member_slot = -1;
};

void FIGHT(Game& g);

// What the rounds leave in the tables until they exist. Tests set another
// outcome to play the other endings (a spell to town, a wipe, sleepers ...);
// an empty function restores the won fight. The closing steps of every
// fight (leave_combat) follow it.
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
