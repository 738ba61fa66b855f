#include "labyrinth/fight_handover.hpp"

#include <string>

#include "combat/fight.hpp"
#include "floor/floor_encoding.hpp"
#include "floor/floor_read.hpp"
#include "floor/return_to_town.hpp"
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/party_wiped.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

constexpr float spell_took_party_to_town = 2500;

// The member at position i: asleep wakes; true when the member can act.
bool wake_and_test(Game& g, int i) {
  float& s = g.field(party_member_slot(g, i), fld::status_code);
  if (is_asleep(s)) s -= status::asleep;
  return can_act(s);
}

// The mirror fight survived: back on the floor and cell the bonus labyrinth
// was entered from, facing as then.
Place leave_bonus_labyrinth(Game& g) {
  g.party_table[pt::current_floor] = g.game_state[gs::bonus_labyrinth_floor];
  // The explored cells in memory belong to this floor's group: with it as the
  // floor left, the floor build neither writes them into another group's file
  // nor reads older contents over them.
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  g.game_state[gs::mirror_fight] = 0;
  g.game_state[gs::bonus_labyrinth_floor] = 0;
  g.party_table[pt::party_position] = g.bonus_return_position;
  g.bonus_return_position = 0;
  FLREAD(g);
  return Place::ExplorationScreen;
}

// Nobody can act after a fight in the bonus labyrinth: the party goes home.
Place fallen_in_bonus_labyrinth(Game& g) {
  g.game_state[gs::floor_left] = g.game_state[gs::bonus_labyrinth_floor];
  g.game_state[gs::mirror_fight] = 0;
  g.game_state[gs::bonus_labyrinth_floor] = 0;
  KIKAN(g);
  return Place::Town;
}

}  // namespace

Place kind4_fight(Game& g) {
  g.encounter_kind = 4;
  return Place::StartFight;
}

Place kind3_fight(Game& g) {
  g.encounter_kind = 3;
  return Place::StartFight;
}

Place random_fight(Game& g) {
  g.encounter_kind = MOD(g.floor_map(g.cell_x, g.cell_y, layer::room), 100) > 0 ? 2 : 1;
  return Place::StartFight;
}

Place start_fight(Game& g) {
  g.rt.locate(34, 12);
  g.rt.print(std::string(12, ' '));
  close_tune(g);
  g.game_state[gs::fight_kind] = static_cast<float>(g.encounter_kind);
  FIGHT(g);
  close_tune(g);
  g.entry_floor = g.party_table[pt::current_floor];

  if (g.game_state[gs::spell_request] == spell_took_party_to_town) {
    g.game_state[gs::mad_member] = 0;
    return Place::Town;
  }
  if (g.game_state[gs::mad_member] > 0) {
    g.game_state[gs::mad_member] = 0;
    return Place::ExplorationScreen;
  }
  const int size = party_size(g);
  for (int i = 1; i <= size && i <= max_party_size; ++i) {
    if (!wake_and_test(g, i)) continue;
    if (g.game_state[gs::mirror_fight] == 0) return Place::ExplorationScreen;
    return leave_bonus_labyrinth(g);
  }
  if (g.game_state[gs::bonus_labyrinth_floor] == 0) return party_wiped(g);
  return fallen_in_bonus_labyrinth(g);
}

}  // namespace kal
