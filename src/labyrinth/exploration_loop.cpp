/*
 * Runs the exploration loop as a chain of Places. step_top first checks for a wipe, then reads the
 * party's cell and marks it explored. cell_event_dispatch then turns or teleports the party and
 * runs the cell's event once per step. encounter_roll may start a fight before exploration_input
 * waits again. step_taken links these stages: a move sets it, and it is cleared before the event,
 * so a turn or redraw on the same cell goes back to input without running the event again.
 * place_after_cell_event turns each event's CellEventEnd into the next Place.
 */
#include "labyrinth/exploration_loop.hpp"

#include <string>

#include "floor/floor_encoding.hpp"
#include "game/game.hpp"
#include "game/party_wiped.hpp"
#include "game/tunes.hpp"
#include "labyrinth/deepest_floor.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "labyrinth/fight_handover.hpp"
#include "labyrinth/mystery_shop.hpp"
#include "labyrinth/stairs.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

constexpr int loop_frame_colour = gcol::white;

bool in_bonus_labyrinth(const GameTables& t) { return t.game_state[gs::bonus_labyrinth_floor] != 0; }

int party_size_of(const GameTables& t) {
  // The size is clamped into 0..max_party_size before it bounds the member loops.
  const int n = party_size(t);
  return n < 0 ? 0 : (n > max_party_size ? max_party_size : n);
}

float& explored_number(GameTables& t, int floor, int x, int y) {
  // Five cells share one number, each cell using one decimal digit; for example, x 7 uses number
  // 1, digit 100. Ordinary floors use archive row (floor + 9) mod 10, so floor 1 is row 0 and
  // floor 10 is row 9.
  const int n = x / 5;
  if (in_bonus_labyrinth(t)) return t.explored_floor(y, n);
  return t.explored_archive(MOD(floor + 9, 10), y, n);
}

int room_mark(const GameTables& t, int x, int y) { return MOD(t.floor_map(x, y, layer::room), 100); }

void party_panel(Game& g) {
  g.game_state[gs::member_choice] = 18;
  HYOJI(g);
}

// The dispatch of an ordinary floor's cell once step_taken has been cleared.
Place run_cell_event(Game& g) {
  switch (g.cell_code) {
    case content::rock:
      note_reach(g, Reach::cell_rock);
      return place_after_cell_event(lost_in_rock_event(g));
    case content::pit:
      note_reach(g, Reach::cell_pit);
      return place_after_cell_event(pit_event(g));
    case content::nullification:
      note_reach(g, Reach::cell_nullification);
      return place_after_cell_event(nullification_cell_event(g));
    case content::stairs_up:
      note_reach(g, Reach::cell_stairs_up);
      return stairs_up_event(g);
    case content::stairs_down:
      note_reach(g, Reach::cell_stairs_down);
      return stairs_down_event(g);
    case content::fountain:
      note_reach(g, Reach::cell_fountain);
      return place_after_cell_event(fountain_event(g));
    case content::fight_kind_4:
    case content::room_fight:
      return kind4_fight(g);
    case content::fixed_fight:
      note_reach(g, Reach::cell_fixed_fight);
      return kind3_fight(g);
    case content::poison_fog:
      note_reach(g, Reach::cell_poison_fog);
      return place_after_cell_event(poison_fog_event(g));
    case content::light:
      note_reach(g, Reach::cell_light);
      return place_after_cell_event(mysterious_light_event(g));
    case content::smell:
      // The smell happens only when the party has more than one member; a lone member goes
      // straight to the encounter roll.
      if (g.party_table[pt::party_size] > 1) {
        note_reach(g, Reach::cell_smell);
        return place_after_cell_event(strange_smell_event(g));
      }
      return Place::EncounterRoll;
    case content::power:
      note_reach(g, Reach::cell_power);
      return place_after_cell_event(strange_power_event(g));
    case content::dizziness:
      note_reach(g, Reach::cell_dizziness);
      return place_after_cell_event(dizziness_event(g));
    case content::final_cell:
      note_reach(g, Reach::cell_final);
      return place_after_cell_event(deepest_part_reached(g));
    case content::darkness:
      note_reach(g, Reach::cell_darkness);
      return Place::EncounterRoll;
    default:
      return Place::EncounterRoll;
  }
}

}  // namespace

bool party_can_act(const GameTables& t) {
  const int size = party_size_of(t);
  for (int i = 1; i <= size; ++i)
    if (can_act(t.character_fields(party_member_slot(t, i), fld::status_code))) return true;
  return false;
}

void mark_explored(GameTables& t, int floor, int x, int y) {
  float& v = explored_number(t, floor, x, y);
  const double d = power_of_ten(x % 5);
  // The digit is added only when it is 0, so marking twice changes nothing. For example, x 7 with
  // v 0 becomes 100, and marking it again leaves it at 100.
  if (MOD(INT(v / d), 10) == 0) v = to_single(v + d);
}

bool is_explored(const GameTables& t, int floor, int x, int y) {
  // explored_number needs a non-const table, but the number is only read here.
  const float v = explored_number(const_cast<GameTables&>(t), floor, x, y);
  return MOD(INT(v / power_of_ten(x % 5)), 10) != 0;
}

Place place_after_cell_event(const CellEventEnd& end) {
  switch (end.next) {
    case CellNext::ExplorationInput:
      return Place::ExplorationInput;
    case CellNext::EncounterRoll:
      return Place::EncounterRoll;
    case CellNext::StepTop:
      return Place::StepTop;
    case CellNext::ReturnToExploration:
      return Place::ReturnToExploration;
    case CellNext::ExplorationScreenPanel:
      return Place::ExplorationScreenPanel;
    case CellNext::StartFight:
      return Place::StartFight;
    case CellNext::Leave:
      return end.place;
  }
  // This line is reached only for a next value outside the listed cases, and exploration input is
  // the fallback.
  return Place::ExplorationInput;
}

Place exploration_screen(Game& g) {
  g.rt.cls();
  return exploration_screen_panel(g);
}

Place exploration_screen_panel(Game& g) {
  // The party panel is drawn only in screen modes below 2, and the dungeon tune is opened and
  // played unless music_off is above 0.
  if (g.game_state[gs::screen_mode] < 2) party_panel(g);
  if (!(g.game_state[gs::music_off] > 0)) {
    g.rt.mci(tune_open_command(g, "-DUNGEO."));
    g.rt.mci("PLAY " + tune_alias(g));
  }
  return Place::StepTop;
}

Place step_top(Game& g) {
  Runtime& rt = g.rt;
  // Drains keys typed during the last step so they cannot act as the next command.
  while (rt.inkey() != key::none) {
  }
  // A party with no member able to act ends here, before any cell is read.
  if (!party_can_act(g)) {
    // party_wiped leaves the bonus labyrinth's cells alone; cleared here the
    // next expedition is not built as a temporary floor at a stale position.
    g.game_state[gs::bonus_labyrinth_floor] = 0;
    g.game_state[gs::bonus_labyrinth_position] = 0;
    g.bonus_return_position = 0;
    g.game_state[gs::mirror_fight] = 0;
    return party_wiped(g);
  }
  rt.box(5, 17, 635, 413, loop_frame_colour);
  rt.locate(29, 12);
  rt.print(std::string(20, ' '));

  const bool bonus = in_bonus_labyrinth(g);
  const float p = bonus ? g.game_state[gs::bonus_labyrinth_position] : g.party_table[pt::party_position];
  g.cell_x = position_x(p);
  g.cell_y = position_y(p);
  // cell_code is the content layer's value modulo 100.
  g.cell_code = MOD(g.floor_map(g.cell_x, g.cell_y, layer::content), 100);

  // auto_walk 1 becomes 2 for this step, and encounter_roll sets it back to 1 only when no fight
  // begins. A 2 left over when some other path returned to input is reset to 0 on the next step,
  // which ends the walk.
  if (g.auto_walk == 2) g.auto_walk = 0;
  if (g.auto_walk == 1) g.auto_walk = 2;

  mark_explored(g, to_int32(g.party_table[pt::current_floor]), g.cell_x, g.cell_y);
  // Bonus labyrinth cells and cells with content go straight to the dispatch; the nullification
  // offer and the mystery shop are checked only on empty cells.
  if (bonus || g.cell_code > 0) return Place::CellEventDispatch;

  // The offer's chance grows with the steps taken past 64 under nullification. At 80 steps it
  // needs rnd*100 below 16, about 16 percent for rnd in [0,1). When taken, the step count is reset
  // and mystery_shop runs as it does on a shop cell.
  const bool lifting_offer =
      g.zone_state[zone::nullification] == 1 &&
      static_cast<double>(g.rng.rnd()) * 100 < g.game_state[gs::nullification_steps] - 64.0;
  if (lifting_offer) {
    g.game_state[gs::nullification_steps] = 0;
  } else if (g.game_state[gs::mystery_shop_kind] == 0 || g.cell_x != g.game_state[gs::mystery_shop_x] ||
             g.cell_y != g.game_state[gs::mystery_shop_y]) {
    return Place::CellEventDispatch;
  }
  redraw_exploration(g);
  party_panel(g);
  return mystery_shop(g);
}

Place cell_event_dispatch(Game& g) {
  // In the bonus labyrinth, only the down stairs act. Any other cell redraws and goes to input, or
  // to the encounter roll after a step.
  if (in_bonus_labyrinth(g)) {
    if (g.cell_code == content::stairs_down) {
      note_reach(g, Reach::cell_bonus_exit);
      return bonus_exit_event(g);
    }
    redraw_exploration(g);
    return g.step_taken == 0 ? Place::ExplorationInput : Place::EncounterRoll;
  }

  // A spinner sets a random facing of 0..3 on a step and keeps x and y. Without a spinner step, a
  // dizzy party turns through dizzy_turn even when no step was taken.
  if (g.cell_code == content::spinner && g.step_taken == 1) {
    note_reach(g, Reach::cell_spinner);
    float& p = g.party_table[pt::party_position];
    p = to_single(INT(static_cast<double>(g.rng.rnd()) * 4) * 10000 + MOD(p, 10000));
  } else if (g.game_state[gs::dizzy] == 1) {
    dizzy_turn(g);
  }
  // On a step onto a teleporter, step_taken is cleared before the teleporter event runs, the same
  // order run_cell_event's path uses below.
  if (g.step_taken == 1 && g.cell_code == content::teleporter) {
    g.step_taken = 0;
    note_reach(g, Reach::cell_teleporter);
    return place_after_cell_event(teleporter_event(g));
  }
  redraw_exploration(g);
  if (g.cell_code == content::swamp) {
    g.rt.locate(36, 9);
    g.rt.print(SJ("泥沼だ !"));
  }
  // Without a step, after a turn or a redraw, the cell's event does not run again.
  if (g.step_taken == 0) return Place::ExplorationInput;
  g.step_taken = 0;
  return run_cell_event(g);
}

Place encounter_roll(Game& g) {
  if (g.game_state[gs::no_encounter_steps] > 0) return Place::ExplorationInput;
  // A room mark of 1 always starts the fixed fight.
  if (room_mark(g, g.cell_x, g.cell_y) == 1) return kind3_fight(g);
  // The fight chance is (200 + INT(floor/1000)) in n, where n is 7600 in a room cell and 8600
  // elsewhere. On floor 1 outside a room this is 200 in 8600, about 2.3 percent.
  const double n = MOD(g.floor_room_map(g.cell_x, g.cell_y), 100) > 0 ? 7600 : 8600;
  if (200 + INT(g.party_table[pt::current_floor] / 1000.0) > static_cast<double>(g.rng.rnd()) * n)
    return random_fight(g);
  if (g.auto_walk == 2) g.auto_walk = 1;
  return Place::ExplorationInput;
}

// Blanks column 0 of each party row and the message box area, then redraws the view before
// returning to input.
Place return_to_exploration(Game& g) {
  const int size = party_size_of(g);
  for (int i = 1; i <= size; ++i) {
    g.rt.locate(0, 17 + i);
    g.rt.print(" ");
  }
  g.rt.fill_box(200, 135, 440, 260, 0, 0);
  redraw_exploration(g);
  return Place::ExplorationInput;
}

}  // namespace kal
