/*
 * FIGHT chains the set-up steps of encounter_setup.hpp in a fixed order, then plays either the
 * installed FightOutcome or the rounds, and always ends with leave_combat. A negotiated end skips
 * both and only clears the room. The outcome lives in one static function object shared by every
 * call until set_fight_outcome replaces it. clear_room_encounters rewrites the party's cell in the
 * floor map and spreads room mark 2 through connected cells by repeated sweeps.
 */
#include "combat/fight.hpp"

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "floor/floor_encoding.hpp"
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

FightOutcome& fight_outcome() {
  // A function-local static keeps the installed outcome for every later FIGHT call until an empty
  // function is set.
  static FightOutcome outcome;
  return outcome;
}

int room_mark_of(const GameTables& t, int x, int y) { return MOD(t.floor_map(x, y, layer::room), 100); }
void set_mark_2(GameTables& t, int x, int y) {
  float& v = t.floor_map(x, y, layer::room);
  // The hundreds are kept and the units set to 2, so 301 becomes 302.
  v = to_single(INT(v / 100) * 100 + 2);
}
bool open_edge(const GameTables& t, int x, int y, int l) { return MOD(t.floor_map(x, y, l), 100) == wall::open; }

// One sweep of the spreading; true when a mark changed. A cell changed in
// the sweep already counts as 2 for the cells after it.
bool spread_sweep(GameTables& t) {
  bool changed = false;
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      if (room_mark_of(t, x, y) != 1) continue;
      // A cell's west or south wall is its edge with the neighbour at x - 1 or y - 1, so a
      // neighbour at x + 1 or y + 1 is tested on that neighbour's own wall.
      const bool joined = (x > 0 && room_mark_of(t, x - 1, y) == 2 && open_edge(t, x, y, layer::west)) ||
                          (x < 19 && room_mark_of(t, x + 1, y) == 2 && open_edge(t, x + 1, y, layer::west)) ||
                          (y > 0 && room_mark_of(t, x, y - 1) == 2 && open_edge(t, x, y, layer::south)) ||
                          (y < 19 && room_mark_of(t, x, y + 1) == 2 && open_edge(t, x, y + 1, layer::south));
      if (joined) {
        set_mark_2(t, x, y);
        changed = true;
      }
    }
  }
  return changed;
}

bool special_fight(const GameTables& t) {
  return t.game_state[gs::mirror_fight] != 0 || t.game_state[gs::mad_member] > 0;
}

}  // namespace

void clear_room_encounters(GameTables& t) {
  const float p = t.game_state[gs::bonus_labyrinth_floor] != 0 ? t.game_state[gs::bonus_labyrinth_position]
                                                                : t.party_table[pt::party_position];
  const int x = position_x(p), y = position_y(p);
  if (MOD(t.floor_map(x, y, layer::content), 100) == content::room_fight) {
    t.floor_map(x, y, layer::content) = 0;
    // Only the units of both wall layers are kept.
    for (int l : {layer::west, layer::south}) t.floor_map(x, y, l) = static_cast<float>(MOD(t.floor_map(x, y, l), 100));
    t.floor_map(x, y, layer::room) = 1;
  }
  if (room_mark_of(t, x, y) != 1) return;
  set_mark_2(t, x, y);
  // Marks only change from 1 to 2, so the sweeps stop once one sweep changes nothing.
  while (spread_sweep(t)) {
  }
}

void leave_combat(Game& g) {
  CCHEC3(g);
  const int size = party_size(g);
  for (int p = 1; p <= size && p <= max_party_size; ++p)
    for (int k = mr::first_modifier; k <= mr::extra_attack_target; ++k) g.member_record(p - 1, k) = 0;
  close_tune(g);
  g.rt.cls();
  g.game_state[gs::fight_again] = 0;
}

void won_fight_outcome(Game& g) {
  g.game_state[gs::spell_request] = 0;
  if (!special_fight(g)) clear_room_encounters(g);
}

void set_fight_outcome(FightOutcome outcome) { fight_outcome() = std::move(outcome); }

bool encounter_setup(Game& g, Fight& f) {
  fight_entry(g, f);
  encounter_start(g, f);
  start_encounter_music(g, f);
  g.adventure_totals[adv::fight_experience_pool] = 0;
  f.starting_group_identified = {0, 0, 0, 0};
  f.group_starting_slot = {0, 1, 2, 3};
  // A mad member's fight keeps its earlier strength, and show_encounter_picture skips its pictures
  // anyway.
  if (!(g.game_state[gs::mad_member] > 0)) compute_encounter_strength(g, f);
  show_encounter_picture(g, f);
  choose_enemy_groups(g, f);
  prepare_groups(g, f);
  return surprise_and_negotiation(g, f);
}

void FIGHT(Game& g) {
  Fight f;
  if (encounter_setup(g, f)) {
    if (fight_outcome()) {
      fight_outcome()(g);
    } else {
      play_rounds(g, f);
    }
  } else {
    // A negotiated end clears the room even in a special fight, unlike won_fight_outcome.
    clear_room_encounters(g);
  }
  leave_combat(g);
}

}  // namespace kal
