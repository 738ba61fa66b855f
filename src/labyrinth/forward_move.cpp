/*
 * Moves the party one cell forward, or refuses, by classifying the wall in view slot 0:
 * move_forward passes only an open wall, while move_through_door passes anything but an open edge
 * or a wall. A passed wall runs take_step, which does the per-step upkeep and then writes the cell
 * ahead into the position in use. A refusal either silently ends an automatic walk or shows a
 * message, drains the keyboard and waits. Both moves return the place the game goes to next.
 */
#include "labyrinth/forward_move.hpp"

#include <string>

#include "game/game.hpp"
#include "labyrinth/view_slots.hpp"
#include "ui/hp_upkeep_cells.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/message_pause.hpp"

namespace kal {

namespace {

void blank_centre_row(Game& g) {
  g.rt.locate(29, 12);
  g.rt.print(std::string(20, ' '));
}

// Reads keys until none is buffered, so that presses queued before the refusal message are not
// read after it.
void empty_keys(Game& g) {
  while (g.rt.inkey() != key::none) {
  }
}

// An automatic walk ends here without a message: auto_walk goes back to 0. Otherwise the message
// at column 34, row 12 stays through TMWAIT and is then wiped with 14 blanks.
Place refuse(Game& g) {
  Runtime& rt = g.rt;
  rt.fill_box(293, 206, 350, 230, 0, 0);
  if (g.auto_walk == 1) {
    g.auto_walk = 0;
    return Place::ExplorationInput;
  }
  rt.locate(34, 12);
  rt.print(SJ("通れません ！"));
  empty_keys(g);
  TMWAIT(g);
  rt.locate(34, 12);
  rt.print(std::string(14, ' '));
  return Place::ExplorationInput;
}

}  // namespace

// Only an amount strictly between 0 and unlimited_effect counts down. One is taken off the packed
// value, and when the amount of the result falls below 1 the whole value becomes 0; for example,
// an amount of 1 returns 0.0.
float light_after_step(float light) {
  const int a = effect_amount(light);
  if (a <= 0 || a >= unlimited_effect) return light;
  const float next = light - 1;
  return effect_amount(next) < 1 ? 0.0f : next;
}

// Facing 0 to 3 steps +y, +x, -y and -x. Adding 19 modulo 20 is a step back without a negative
// remainder, so y 0 becomes 19. Any other facing returns the position unchanged.
float position_ahead(float p) {
  Position pos = unpack_position(p);
  switch (pos.facing) {
    case 0:
      pos.y = (pos.y + 1) % 20;
      break;
    case 1:
      pos.x = (pos.x + 1) % 20;
      break;
    case 2:
      pos.y = (pos.y + 19) % 20;
      break;
    case 3:
      pos.x = (pos.x + 19) % 20;
      break;
    default:
      break;
  }
  return pack_position(pos);
}

void take_step(Game& g) {
  // On the bonus floor the previous floor and position are not saved, and the step moves
  // bonus_labyrinth_position instead of party_position.
  const bool bonus = g.game_state[gs::bonus_labyrinth_floor] != 0;
  if (!bonus) {
    g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
    g.party_table[pt::previous_position] = g.party_table[pt::party_position];
  }
  // The counter stops at 0 and never goes negative.
  if (g.game_state[gs::no_encounter_steps] > 0) g.game_state[gs::no_encounter_steps] -= 1;
  CCHEC(g);
  g.party_table[pt::light_effect] = light_after_step(g.party_table[pt::light_effect]);
  // A reference, so that position_ahead writes back into whichever table entry is in use.
  float& p = bonus ? g.game_state[gs::bonus_labyrinth_position] : g.party_table[pt::party_position];
  p = position_ahead(p);
}

Place move_forward(Game& g) {
  blank_centre_row(g);
  if (classify_view_slot(g, 0) != wall_class::open) return refuse(g);
  take_step(g);
  return Place::StepTop;
}

// An open edge returns at once without a step; every class other than open or wall, such as a door
// or a hidden passage, is passed.
Place move_through_door(Game& g) {
  const int c = classify_view_slot(g, 0);
  if (c == wall_class::open) return Place::ExplorationInput;
  if (c == wall_class::wall) return refuse(g);
  take_step(g);
  return Place::StepTop;
}

void clear_message_box(Game& g) {
  Runtime& rt = g.rt;
  rt.box(200, 140, 440, 260, 0);
  const std::string blanks(50, ' ');
  for (int row = 8; row <= 13; ++row) {
    rt.locate(19, row);
    rt.print(blanks);
  }
}

}  // namespace kal
