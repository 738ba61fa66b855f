#pragma once
// The rounds of a fight, after its set-up: the round frame, the command
// phase (a small state machine whose states are the places a command can
// jump to), the flight, the monsters' plans, the countdown that resolves
// every action, the extra attacks and the round end with its ways out.
//
// Every function works on the game's tables and on the fight's working
// values (Fight). Party positions p are 1..party_size, their member_record
// rows p - 1; enemy group slots g 0..3; monster indices m 0..8.
#include <functional>
#include <string>

#include "combat/fight.hpp"

namespace kal {

class Game;
struct GameTables;

// --- shared by the rounds (round_frame.cpp; the member gone mad, the group
// names and the HP cells are in game/fight_state.hpp) ------------------------
// True when the party's cell (party_x, party_y) is a spell-nullification
// cell (content code 5).
bool on_nullification_cell(const GameTables& t, const Fight& f);
// Text rows 7..14 blanked from column 12 (66 blanks each).
void blank_action_messages(Game& g);

// --- the round frame (round_frame.cpp) ---------------------------------------
// Rounds after the first: side panels cleared, one identification draw per
// group slot, the pictures of the groups with monsters.
void combat_round_start(Game& g, Fight& f);
// Every round: the fight tune, the group list, the party's cell, the
// initiative of every member and monster.
void combat_round_display(Game& g, Fight& f);
// How the countdown ended: run to 1, or a spell or miracle took the party
// away (spell_request 2000 or 2500), and the fight ends at leave_combat.
enum class ActionEnd { countdown_done, party_left };
ActionEnd action_loop(Game& g, Fight& f);
// The rounds from the first round's display to the fight's way out; every
// way out is followed by leave_combat.
void play_rounds(Game& g, Fight& f);

// --- the command phase --------------------------------------------------------
// The places of the command phase. A step runs one place and names the next.
enum class CommandStep {
  command_phase_start,
  member_command_start,
  command_entry,
  group_target_choice,
  multiplier_check,
  spell_command,
  spell_school_choice,
  level_cost_question,
  cancel_spell_command,
  use_item_command,
  member_command_done,
  next_member,
  commands_accepted,  // the phase is over: the flight test follows
  monster_planning,   // the party is surprised: no commands, no flight test
};
// Runs the phase from command_phase_start until commands_accepted (after its
// blanking of rows 6..11) or monster_planning; returns which.
CommandStep run_command_phase(Game& g, Fight& f);

// command_phase.cpp: the member loop's places.
CommandStep command_phase_start(Game& g, Fight& f);
CommandStep member_command_start(Game& g, Fight& f);
// command_entry.cpp: the member's menu, storing a command, stepping back,
// member_command_done, next_member with the confirmation.
CommandStep command_entry(Game& g, Fight& f);
CommandStep member_command_done(Game& g, Fight& f);
CommandStep next_member(Game& g, Fight& f);
// use_item_command.cpp
CommandStep use_item_command(Game& g, Fight& f);
// target_choice.cpp
CommandStep group_target_choice(Game& g, Fight& f);
CommandStep multiplier_check(Game& g, Fight& f);
// spell_command.cpp
CommandStep spell_command(Game& g, Fight& f);
CommandStep spell_school_choice(Game& g, Fight& f);
CommandStep level_cost_question(Game& g, Fight& f);
CommandStep cancel_spell_command(Game& g, Fight& f);

// combat_member_chooser.cpp: choose_member draws a button per member and the
// back button, then waits as choose_member_input does; the result is in
// menu_choice (0 back, 1..party_size) and choice_by_key.
void choose_member(Game& g, Fight& f);
void choose_member_input(Game& g, Fight& f);
// The chooser's buttons alone: the back button and, for each position p, the
// label " p  name" on a button when boxed(p), without one in colour 5
// otherwise.
void draw_member_buttons(Game& g, const std::function<bool(int)>& boxed);

// group_pictures.cpp: the message-time dialog, then the group pictures again.
void combat_message_time(Game& g, Fight& f);

// --- the flight (flee.cpp) -----------------------------------------------------
// After commands_accepted. True when the party escaped (it stands on its
// previous cell; combat_aftermath follows), false when nobody fled or the
// attempt failed (monster_planning follows).
bool flee_step(Game& g, Fight& f);

// --- the monsters' plans (monster_planning.cpp) --------------------------------
void monster_planning(Game& g, Fight& f);

// --- the countdown's actions ---------------------------------------------------
// party_melee.cpp: one fight command of the member at position acting_index
// + 1 (actor_slot, work_index = the target group, combat_target).
void party_melee_attack(Game& g, Fight& f);
// party_cast.cpp: the spell, dispel or item use of the member at position
// acting_index + 1. party_left when spell_request is 2000 or 2500.
ActionEnd party_cast_resolution(Game& g, Fight& f);
// monster_turn.cpp: the turn of monster acting_index of group acting_row - 1,
// its melee attack, and member_dies (work_index = the roster slot).
void monster_turn(Game& g, Fight& f);
void member_dies(Game& g, Fight& f);
// monster_specials.cpp: the other kinds of a monster's turn.
void monster_casts_spell(Game& g, Fight& f);
void monster_breathes(Game& g, Fight& f);
void monster_calls_companions(Game& g, Fight& f);
void monster_flees(Game& g, Fight& f);
void monster_gazes(Game& g, Fight& f);
void monster_wake_check(Game& g, Fight& f);
// extra_attacks.cpp: after the countdown (nothing when flee_chosen is 1).
void extra_attack_phase(Game& g, Fight& f);

// --- the round end and the ways out (round_end.cpp, fight_end.cpp) ------------
enum class RoundOutcome { next_round, victory, defeat };
// Defeat covers the mad member's end too; both end at leave_combat.
RoundOutcome combat_round_end(Game& g, Fight& f);
// The won fight: sleepers woken, kills capped, the order restored; the
// member gone mad dies (leave_combat follows at once); otherwise the pool of
// experience shared among the able members, the catalogue marked (not in the
// mirror fight), the chest when someone can act, spell_request 0 and
// combat_aftermath.
void combat_victory(Game& g, Fight& f);
// The drained levels settled, the order restored, the room cleared (not in
// the mirror fight); leave_combat follows.
void combat_aftermath(Game& g, Fight& f);

}  // namespace kal
