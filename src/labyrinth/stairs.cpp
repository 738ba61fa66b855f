/*
 * Asks the YES/NO question on a staircase cell and, on YES, moves the party one floor up or down,
 * or ends the expedition in town when going up from floor 1. stairs_prompt draws the box and
 * buttons, and wait_for_answer keeps reading keys and clicks until stairs_key_answer or
 * stairs_click_answer gives 0 or 1. The up and down events set floor_left, arrival_mode and
 * blind_steps and step entry_floor before change_floor, which reads entry_floor as the new floor.
 */
#include "labyrinth/stairs.hpp"

#include <string>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "floor/floor_encoding.hpp"
#include "floor/floor_read.hpp"
#include "labyrinth/forward_move.hpp"
#include "floor/return_to_town.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"

namespace kal {

namespace {

namespace stairs_colour {
inline constexpr int label = gcol::yellow;
}  // namespace stairs_colour

constexpr int arrive_on_start_cell = 1;
constexpr int arrive_on_exit_cell = 2;

void draw_answer_button(Runtime& rt, int x1, int x2, int label_x, std::string_view label) {
  draw_button(rt, x1, 210, x2, 248);
  rt.gtext(label_x, 220, label, stairs_colour::label);
}

int wait_for_answer(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    int answer = -1;
    // A click comes back as key::none, with its coordinates in game_state.
    if (k == key::none) {
      answer = stairs_click_answer(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]));
    } else {
      // Only a key press is kept in input_key; a click leaves it as it was.
      g.input_key = k;
      answer = stairs_key_answer(k);
    }
    // Anything that is neither YES nor NO is ignored and the wait goes on, so the loop never
    // returns -1.
    if (answer >= 0) return answer;
  }
}

// The floor change of both stairs: entry_floor already names the new floor.
Place change_floor(Game& g) {
  g.game_state[gs::no_encounter_steps] = 1;
  g.party_table[pt::previous_position] = g.party_table[pt::party_position];
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  // The facing survives the move: 20507 gives INT(2.0507) = 2.
  const double facing = INT(g.party_table[pt::party_position] / 10000.0);
  // The target x and y are the hundreds of the current cell's west and south codes, read before
  // FLREAD replaces floor_map: 512 and 703 with facing 2 pack to 20507.
  const double x = INT(g.floor_map(g.cell_x, g.cell_y, layer::west) / 100.0);
  const double y = INT(g.floor_map(g.cell_x, g.cell_y, layer::south) / 100.0);
  g.party_table[pt::party_position] = to_single(facing * 10000 + x * 100 + y);
  g.party_table[pt::current_floor] = g.entry_floor;
  FLREAD(g);
  if (g.party_table[pt::current_floor] > 999) g.party_table[pt::identify_effect] = 0;
  return Place::StepTop;
}

}  // namespace

int stairs_click_answer(int x, int y) {
  if (x < 230 || x > 410 || y < 210 || y > 248) return -1;
  if (x < 319) return 1;
  if (x > 321) return 0;
  return -1;
}

int stairs_key_answer(int k) {
  switch (k) {
    case 'Y':
    case 'y':
    case '5':
    case '+':
      return 1;
    case 'N':
    case 'n':
    case '0':
    case '-':
      return 0;
    default:
      return -1;
  }
}

bool stairs_prompt(Game& g, std::string_view word) {
  Runtime& rt = g.rt;
  rt.box(200, 135, 440, 260, stairs_colour::label);
  rt.fill_box(201, 136, 439, 259, gcol::black, gcol::black);
  rt.colour(tcol::yellow);
  rt.locate(32, 8);
  rt.print(std::string(word) + SJ("階段があります"));
  rt.colour(tcol::white);
  rt.locate(34, 10);
  rt.print(std::string(word) + SJ("ますか ?"));
  draw_answer_button(rt, 230, 318, 250, SJ("ＹＥＳ"));
  draw_answer_button(rt, 322, 410, 350, SJ("ＮＯ"));
  const bool yes = wait_for_answer(g) == 1;
  clear_message_box(g);
  redraw_exploration(g);
  return yes;
}

Place stairs_up_event(Game& g) {
  if (!stairs_prompt(g, SJ("登り"))) return Place::ExplorationInput;
  // The tune is closed before KIKAN hands the party to town.
  if (g.entry_floor == 1) {
    g.game_state[gs::floor_left] = 1;
    close_tune(g);
    KIKAN(g);
    return Place::Town;
  }
  // floor_left must take entry_floor before it is stepped, since change_floor treats entry_floor
  // as the new floor.
  g.game_state[gs::floor_left] = g.entry_floor;
  g.entry_floor -= 1;
  g.game_state[gs::arrival_mode] = arrive_on_exit_cell;
  g.game_state[gs::blind_steps] = 0;
  return change_floor(g);
}

Place stairs_down_event(Game& g) {
  if (!stairs_prompt(g, SJ("下り"))) return Place::ExplorationInput;
  g.game_state[gs::floor_left] = g.entry_floor;
  g.entry_floor += 1;
  g.game_state[gs::arrival_mode] = arrive_on_start_cell;
  g.game_state[gs::blind_steps] = 0;
  return change_floor(g);
}

Place bonus_exit_event(Game& g) {
  // No question is asked here.
  g.game_state[gs::mirror_fight] = 1;
  return Place::StartFight;
}

}  // namespace kal
