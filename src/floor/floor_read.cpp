#include "floor/floor_read.hpp"

#include <memory>
#include <string>

#include "floor/explored_archive.hpp"
#include "floor/floor_generate.hpp"
#include "floor/floor_reset.hpp"
#include "game/game.hpp"

namespace kal {

namespace {

// The places floor_error_handler's display names.
namespace place {
constexpr int entry = 1;            // the fresh numbers of a temporary floor
constexpr int bad_floor = 2;        // a floor number below 1
constexpr int archive = 3;          // the explored-cell file work
constexpr int generation = 4;       // the floor itself
constexpr int party_placement = 5;  // the shop, the header and the arrival
}  // namespace place

constexpr int read_message_col = 24;
constexpr int message_blanks = 44;

// A packed position p: facing * 10000 + x * 100 + y.
double with_cell(double position, int x, int y) { return INT(position / 10000.0) * 10000.0 + x * 100 + y; }

void copy_room_layer(GameTables& t) {
  for (int x = 0; x < floor_size; ++x)
    for (int y = 0; y < floor_size; ++y) t.floor_room_map(x, y) = t.floor_map(x, y, layer::room);
}

// The temporary floor's numbers: INT(RND * 10000) for every index in turn.
std::unique_ptr<RandomTable> fresh_random_table(Rng& rng) {
  auto t = std::make_unique<RandomTable>();
  for (int i = 0; i < fixed_random_entries; ++i) (*t)[i] = static_cast<float>(INT(double{rng.rnd()} * 10000.0));
  return t;
}

// The stages that depend on the game's state, after the floor is generated:
// the nullification step, the mystery shop, the archive header and the
// arrival on the stairs.
void place_around_floor(Game& g, const Floor& floor) {
  const int number = floor.floor_number;
  const int slot = explored_slot(number);
  float& position = g.party_table[pt::party_position];
  float& arrival = g.game_state[gs::arrival_mode];

  end_nullification_zone(g);
  // The shop keeps away from the party's cell as the caller left it, before
  // the arrival below moves the party.
  const int party_x = MOD(INT(double{position} / 100.0), 100);
  const int party_y = MOD(position, 100);
  const MysteryShop shop =
      place_mystery_shop(g.fixed_random_table, number, g.zone_state[zone::floor_seed], g.rng, party_x, party_y);
  g.game_state[gs::mystery_shop_kind] = static_cast<float>(shop.kind);
  g.game_state[gs::mystery_shop_x] = static_cast<float>(shop.x);
  g.game_state[gs::mystery_shop_y] = static_cast<float>(shop.y);

  g.explored_archive(slot, explored::header_row, explored::floor_number) = static_cast<float>(number);
  g.explored_archive(slot, explored::header_row, explored::start_number) =
      static_cast<float>(floor.start_x * 100 + floor.start_y);
  if (arrival == 1) {
    position = to_single(with_cell(position, floor.start_x, floor.start_y));
    arrival = 0;
  }
  // Floor 30000's final cell is no stairs: it is not recorded and receives
  // nobody.
  if (!floor.exit_is_stairs()) return;
  g.explored_archive(slot, explored::header_row, explored::exit_number) =
      static_cast<float>(floor.exit_x * 100 + floor.exit_y);
  if (arrival == 2) {
    position = to_single(with_cell(position, floor.exit_x, floor.exit_y));
    arrival = 0;
  }
}

void build(Game& g, int& where) {
  const bool temporary = g.game_state[gs::bonus_labyrinth_floor] != 0;

  std::unique_ptr<RandomTable> fresh;
  if (temporary) {
    fresh = fresh_random_table(g.rng);
    g.explored_floor.fill(0.0f);
  }
  const RandomTable& table = temporary ? *fresh : g.fixed_random_table;

  const float requested = g.party_table[pt::current_floor];
  if (requested > deepest_floor_number) {
    // Refused: the party stays where it was; floor_map keeps its floor.
    g.party_table[pt::current_floor] = g.party_table[pt::previous_floor];
    g.party_table[pt::party_position] = g.party_table[pt::previous_position];
    copy_room_layer(g);
    return;
  }
  if (requested < 1) {
    floor_error_display(g, place::bad_floor);
  }
  where = place::archive;
  load_explored_archive(g);

  where = place::generation;
  const int number = to_int32(requested);
  auto floor = std::make_unique<Floor>();
  generate_floor(table, number, *floor);

  where = place::party_placement;
  if (!temporary) place_around_floor(g, *floor);
  store_floor(*floor, g);
  if (number > g.party_table[pt::deepest_floor]) g.party_table[pt::deepest_floor] = static_cast<float>(number);
}

}  // namespace

void FLREAD(Game& g) {
  const int message_row = g.game_state[gs::moving_message_row] == 1 ? 14 : 12;
  int where = place::entry;
  try {
    build(g, where);
  } catch (const GameError&) {
    // floor_error_handler: a missing file never gets here (the loader treats
    // it as a group with nothing explored); everything else stops the game.
    floor_error_display(g, where);
  }
  g.rt.locate(read_message_col, message_row);
  g.rt.print(std::string(message_blanks, ' '));
}

}  // namespace kal
