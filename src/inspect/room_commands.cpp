// roomclear L F X Y: floor F of labyrinth L after the room clearing of a won
// fight at cell (X, Y), in the lines of `floor`.
#include <memory>

#include "combat/fight.hpp"
#include "floor/floor_generate.hpp"
#include "inspect/commands.hpp"
#include "inspect/generator_commands.hpp"

namespace kal::inspect {

int roomclear_command(Invocation& in) {
  in.expect_count(4);
  const long long labyrinth = in.number(0, 0, largest_labyrinth_number);
  const int number = static_cast<int>(in.number(1, 1, deepest_floor_number));
  const int x = static_cast<int>(in.number(2, 0, floor_size - 1));
  const int y = static_cast<int>(in.number(3, 0, floor_size - 1));
  auto tables = labyrinth_tables(labyrinth);
  auto floor = std::make_unique<Floor>();
  generate_floor(tables->fixed_random_table, number, *floor);
  for (int cx = 0; cx < floor_size; ++cx)
    for (int cy = 0; cy < floor_size; ++cy)
      for (int l = 0; l < floor_layers; ++l) tables->floor_map(cx, cy, l) = static_cast<float>(floor->at(cx, cy, l));
  tables->party_table[pt::party_position] = static_cast<float>(x * 100 + y);
  clear_room_encounters(*tables);
  for (int cy = 0; cy < floor_size; ++cy) {
    for (int cx = 0; cx < floor_size; ++cx) {
      in.out << cx << ' ' << cy;
      for (int l = 0; l < floor_layers; ++l) in.out << ' ' << static_cast<long>(tables->floor_map(cx, cy, l));
      in.out << '\n';
    }
  }
  return 0;
}

}  // namespace kal::inspect
