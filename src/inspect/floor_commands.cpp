// floor L F: the 400 cells of floor F of labyrinth L, a line "x y v0 v1 v2 v3"
// each, y = 0..19 and x = 0..19 within; with --art the floor as a picture.
// floors L A B: for F = A..B a line "floor F", then its 400 lines.
#include <memory>

#include "floor/floor_generate.hpp"
#include "inspect/commands.hpp"
#include "inspect/floor_art.hpp"
#include "inspect/generator_commands.hpp"

namespace kal::inspect {

namespace {

void print_cells(const Floor& floor, Output& out) {
  for (int y = 0; y < floor_size; ++y) {
    for (int x = 0; x < floor_size; ++x) {
      out << x << ' ' << y;
      for (int l = 0; l < floor_layers; ++l) out << ' ' << floor.at(x, y, l);
      out << '\n';
    }
  }
}

}  // namespace

int floor_command(Invocation& in) {
  const bool art = in.take_flag("--art");
  in.expect_count(2);
  const long long labyrinth = in.number(0, 0, largest_labyrinth_number);
  const int number = static_cast<int>(in.number(1, 1, deepest_floor_number));
  auto floor = std::make_unique<Floor>();
  generate_floor(labyrinth_tables(labyrinth)->fixed_random_table, number, *floor);
  if (art) {
    in.out << floor_art(*floor, static_cast<int>(labyrinth));
  } else {
    print_cells(*floor, in.out);
  }
  return 0;
}

int floors_command(Invocation& in) {
  in.expect_count(3);
  const long long labyrinth = in.number(0, 0, largest_labyrinth_number);
  const long long first = in.number(1, 1, deepest_floor_number);
  const long long last = in.number(2, first, deepest_floor_number);
  const auto tables = labyrinth_tables(labyrinth);
  auto floor = std::make_unique<Floor>();
  for (long long f = first; f <= last; ++f) {
    generate_floor(tables->fixed_random_table, static_cast<int>(f), *floor);
    in.out << "floor " << f << '\n';
    print_cells(*floor, in.out);
    in.out.pass_on();
  }
  return 0;
}

}  // namespace kal::inspect
