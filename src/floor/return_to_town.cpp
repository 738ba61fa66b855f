#include "floor/return_to_town.hpp"

#include <memory>

#include "floor/explored_archive.hpp"
#include "game/game.hpp"

namespace kal {

namespace {

constexpr float normal = 1.0f;
constexpr float poisoned_normal = 1001.0f;

int roster_slot(const GameTables& t, int position) { return to_int32(t.party_table[pt::party_members(position)]) - 1; }

// Takes out of the party every member whose status is not exactly normal,
// keeping the order of the others.
void drop_members_not_normal(GameTables& t) {
  float& size = t.party_table[pt::party_size];
  for (int p = 1; p <= size;) {
    if (t.field(roster_slot(t, p), fld::status_code) == normal) {
      ++p;
      continue;
    }
    const int last = to_int32(size);
    for (int q = p; q < last; ++q) t.party_table[pt::party_members(q)] = t.party_table[pt::party_members(q + 1)];
    t.party_table[pt::party_members(last)] = 0;
    size -= 1;
  }
}

}  // namespace

void KIKAN(Game& g) {
  // The key and the noise are drawn whether or not the file is written.
  ExploredTable& archive = g.explored_archive;
  const int key = draw_explored_key(g.rng, archive);
  g.game_state[gs::file_activity] = 3;
  // Floor 0 (an item's teleport in town answered with 0) names no floor
  // group: there is no file to write.
  if (g.game_state[gs::explored_save_off] != 1 && g.game_state[gs::floor_left] != 0) {
    auto copy = std::make_unique<ExploredTable>(archive);
    scramble_explored(*copy, key, to_int32(g.global_record(gr::labyrinth_number)));
    write_explored_file(g, to_int32(g.game_state[gs::floor_left]), *copy, ExploredWriter::kikan);
  }

  // The labyrinth's effects end.
  g.zone_state[zone::nullification] = 0;
  for (int cell : {gs::memory_charges, gs::nullification_steps, gs::blind_steps, gs::dizzy}) g.game_state[cell] = 0;
  for (int cell = pt::previous_floor; cell <= pt::identify_effect; ++cell) g.party_table[cell] = 0;

  // Every member is in town; poison alone is cured.
  for (int p = 1; p <= g.party_table[pt::party_size]; ++p) {
    const int slot = roster_slot(g, p);
    g.field(slot, fld::character_left_floor) = 0;
    g.field(slot, fld::character_left_position) = 0;
    g.field(slot, fld::ac_modifier) = 0;
    float& status = g.field(slot, fld::status_code);
    if (status == normal || status == poisoned_normal) status = normal;
  }
  drop_members_not_normal(g);
}

}  // namespace kal
