#include "labyrinth/standins.hpp"

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "labyrinth/floor_encoding.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

FightOutcome& fight_outcome() {
  static FightOutcome outcome;
  return outcome;
}

int mark(const Game& g, int x, int y) { return MOD(g.floor_map(x, y, layer::room), 100); }
void set_mark_2(Game& g, int x, int y) {
  float& v = g.floor_map(x, y, layer::room);
  v = to_single(INT(v / 100) * 100 + 2);
}
bool open_edge(const Game& g, int x, int y, int l) { return MOD(g.floor_map(x, y, l), 100) == wall::open; }

// One sweep of the spreading; true when a mark changed.
bool spread_sweep(Game& g) {
  bool changed = false;
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      if (mark(g, x, y) != 1) continue;
      const bool joined = (x > 0 && mark(g, x - 1, y) == 2 && open_edge(g, x, y, layer::west)) ||
                          (x < 19 && mark(g, x + 1, y) == 2 && open_edge(g, x + 1, y, layer::west)) ||
                          (y > 0 && mark(g, x, y - 1) == 2 && open_edge(g, x, y, layer::south)) ||
                          (y < 19 && mark(g, x, y + 1) == 2 && open_edge(g, x, y + 1, layer::south));
      if (joined) {
        set_mark_2(g, x, y);
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace

void clear_room_encounters(Game& g) {
  const float p = g.game_state[gs::bonus_labyrinth_floor] != 0 ? g.game_state[gs::bonus_labyrinth_position]
                                                                : g.party_table[pt::party_position];
  const int x = position_x(p), y = position_y(p);
  if (MOD(g.floor_map(x, y, layer::content), 100) == content::room_fight) {
    g.floor_map(x, y, layer::content) = 0;
    for (int l : {layer::west, layer::south}) g.floor_map(x, y, l) = static_cast<float>(MOD(g.floor_map(x, y, l), 100));
    g.floor_map(x, y, layer::room) = 1;
  }
  if (mark(g, x, y) != 1) return;
  set_mark_2(g, x, y);
  while (spread_sweep(g)) {
  }
}

void won_fight_outcome(Game& g) {
  g.game_state[gs::spell_request] = 0;
  const int size = party_size(g);
  for (int i = 1; i <= size && i <= max_party_size; ++i) {
    float& s = g.field(party_member_slot(g, i), fld::status_code);
    if (is_asleep(s)) s -= status::asleep;
  }
  if (g.game_state[gs::mirror_fight] == 0) clear_room_encounters(g);
}

void set_fight_outcome(FightOutcome outcome) { fight_outcome() = std::move(outcome); }

void FIGHT(Game& g) {
  g.game_state[gs::nullification_steps] += 30;
  if (fight_outcome()) {
    fight_outcome()(g);
  } else {
    won_fight_outcome(g);
  }
  close_tune(g);
  g.rt.cls();
}

std::optional<Place> camp_menu(Game& g) {
  g.rt.cls();
  return std::nullopt;
}

Place mystery_shop(Game& g) {
  g.zone_state[zone::floor_seed] = to_single(1 + INT(g.rng.rnd() * 1000.0));
  g.game_state[gs::mystery_shop_kind] = 0;
  return Place::ReturnToExploration;
}

void map_view(Game& g) {
  g.rt.cls();
  g.game_state[gs::memory_charges] -= 1;
  g.game_state[gs::map_view_request] = 0;
}

}  // namespace kal
