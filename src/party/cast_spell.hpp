#pragma once
// Entry 1 of the character menu: casting a spell outside combat. The cast
// runs as a small state machine inside CHARA: each step returns the next,
// named as the steps are named (cast_spell restarts the whole choice,
// spell_choice_question asks again under the list that stays, ...), and the
// working values of one cast live in a CastState for that one call.
#include "party/character_menu_ops.hpp"

namespace kal {

// The steps of one cast.
enum class CastStep {
  cast_spell,               // the start: typed name or school and list
  spell_choice_question,    // the list's question and its input loop
  spell_choice_input,       // the input loop alone (after SPK refused)
  two_digit_spell_entry,    // positions 10..30 by two digit keys
  typed_spell_prompt,       // the spell's name typed
  leave_spell_choice,       // back to the menu with the sheet redrawn
  spell_chosen,             // the level-cost test, then usability
  level_cost_confirmation,  // "レベルが下がってもよろしいですか ?"
  spell_usability,          // usability and route
  target_chooser,           // "呪文の対象はだれにしますか ?"
  effect_multiplier,        // "呪文の効果は何倍にしますか ?"
  miracle_hand_off,         // effect type 15: MRCH, SPU, MIRACLE
  spell_hand_off,           // SPU, then SPL
  map_memory_cast,          // spell 59: uses added, the viewer offered
  cast_finish,              // the common end
  character_menu_top,       // back to the menu (the sheet as it stands)
  chara_end,                // the character menu ends
};

// The working values of one cast.
struct CastState {
  int acting_position = 0;
  int chosen_spell = 0;
  int chosen_by_key = 0;   // 1 key or typed name, 0 click
  int cast_school = 0;     // 0 holy, 1 magic
  int listed_spell_count = 0;
  int chosen_target = 0;   // party position, 0 back
  double multiplier_limit = 0;
  double chosen_multiplier = 0;
  bool typed = false;      // the spell came from the typed name
};

// The cast from entry 1; true when the character menu ends with it (a spell
// of effect type 14 that moved the party or put it in town).
bool cast_spell(Game& g, const CharacterMenu& m);

// The steps, each returning the next (cast_spell.cpp: choice, confirmation,
// usability and target; cast_hand_off.cpp: multiplier and hand-off).
CastStep cast_start(Game& g, CastState& c);
CastStep spell_choice_question(Game& g, CastState& c, bool redraw);
CastStep two_digit_spell_entry(Game& g, CastState& c);
CastStep typed_spell_prompt(Game& g, CastState& c);
CastStep leave_spell_choice(Game& g);
CastStep level_cost_confirmation(Game& g);
CastStep spell_usability(Game& g, CastState& c);
CastStep target_chooser(Game& g, CastState& c);
CastStep effect_multiplier(Game& g, CastState& c);
CastStep miracle_hand_off(Game& g, CastState& c);
CastStep spell_hand_off(Game& g, CastState& c);
CastStep map_memory_cast(Game& g, const CastState& c);
CastStep cast_finish(Game& g, const CastState& c);

// Clears text rows 13 to 22 (80 blanks) and 23 (79 blanks).
void clear_rows_13_to_23(Runtime& rt);

// What one click means on these screens (pixels, bounds included).
// The spell list: position 1..30, 0 for no list place.
int spell_list_place(double x, double y);
// The target chooser: 1..party_size, 0 back, -1 ignored.
int cast_target_click(double x, double y, int party_size);
// The multiplier buttons of a limit: the value clicked (before the limit is
// applied), 0 for none.
int multiplier_click(double limit, double x, double y);
// The map memory question: 1 YES, 0 NO, -1 ignored.
int map_memory_click(double x, double y);

}  // namespace kal
