// mapcells L F: how the floor map draws every cell of a floor.
// explored FILE N: an explored-cell file as the floor map reads it.
#include <filesystem>
#include <memory>

#include "files/explored_file.hpp"
#include "inspect/commands.hpp"
#include "floor/floor_generate.hpp"
#include "floor/map_marks.hpp"
#include "inspect/generator_commands.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"

namespace kal::inspect {

namespace {

// The explored-cell files' offsets stay within the long integers up to here.
constexpr long long largest_map_labyrinth = 1000000;

// Only the two named sides get their own letters; any other MapSide value prints as 'w'.
char side_letter(MapSide s) { return s == MapSide::open ? 'o' : s == MapSide::door ? 'd' : 'w'; }

void print_map_cell(const Floor& f, int x, int y, Output& out) {
  // Coordinates wrap modulo floor_size, so on the last column x + 1 reads the west wall of column
  // 0, and on the last row y + 1 reads the south wall of row 0.
  const auto code = [&](int cx, int cy, int l) { return value_code(f.at(cx % floor_size, cy % floor_size, l)); };
  // Each side is read from the layer that holds it. West is this cell's west wall, east is the
  // neighbour's west wall, and south is this cell's south wall. The fourth side is the south wall
  // of the cell at y + 1. Each gets its own second argument to map_side: 3, 1, 2 and 0.
  out << x << ' ' << y << ' ' << side_letter(map_side(code(x, y, layer::west), 3)) << ' '
      << side_letter(map_side(code(x + 1, y, layer::west), 1)) << ' '
      << side_letter(map_side(code(x, y, layer::south), 2)) << ' '
      << side_letter(map_side(code(x, y + 1, layer::south), 0)) << ' ';
  const int content_code = code(x, y, layer::content);
  // The plain form of the content mark (false); a content with no mark prints as '.'.
  const std::string_view plain = content_mark(content_code, false);
  out << (plain.empty() ? std::string_view(".") : plain) << ' ';
  const DetailMark detail = detail_mark(content_code);
  // The detail mark is printed with its colour straight after it, with no blank; without a mark a
  // single '.' keeps the column count fixed.
  if (detail.mark.empty()) {
    out << '.';
  } else {
    out << detail.mark << detail.colour;
  }
  out << '\n';
}

}  // namespace

// Takes labyrinth L (0..largest_labyrinth_number) and floor F (1..deepest_floor_number). It
// generates the floor from that labyrinth's fixed random table and prints one line per cell, row
// by row with x running fastest.
int mapcells_command(Invocation& in) {
  in.expect_count(2);
  const long long labyrinth = in.number(0, 0, largest_labyrinth_number);
  const int number = static_cast<int>(in.number(1, 1, deepest_floor_number));
  auto floor = std::make_unique<Floor>();
  generate_floor(labyrinth_tables(labyrinth)->fixed_random_table, number, *floor);
  for (int y = 0; y < floor_size; ++y)
    for (int x = 0; x < floor_size; ++x) print_map_cell(*floor, x, y, in.out);
  return 0;
}

int explored_command(Invocation& in) {
  in.expect_count(2);
  const std::filesystem::path file(in.word(0));
  // The labyrinth is capped lower here than in mapcells, at largest_map_labyrinth.
  const int labyrinth = static_cast<int>(in.number(1, 0, largest_map_labyrinth));
  // A bare file name is looked up in the current directory.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  GameFiles files(dir, system_file_system());
  auto table = std::make_unique<ExploredTable>();
  ExploredBadValue bad;
  ExploredRead read = ExploredRead::missing;
  // A GameError closes the files and leaves read at missing, so a failing read prints "missing".
  try {
    read = load_explored_file_named(files, file.filename().string(), labyrinth, *table, &bad);
  } catch (const GameError&) {
    files.close_all();
  }
  switch (read) {
    case ExploredRead::missing:
      in.out << "missing\n";
      return 0;
    case ExploredRead::bad_value:
      // Names where the first bad value sits: its row, number and slot.
      in.out << "bad " << bad.row << ' ' << bad.number << ' ' << bad.slot << '\n';
      return 0;
    case ExploredRead::ok:
      break;
  }
  in.out << "ok\n";
  // Output order is row, then number, then slot, while the table is indexed (slot, row, number).
  for (int y = 0; y < explored::rows; ++y)
    for (int z = 0; z < explored::numbers; ++z)
      for (int s = 0; s < explored::slots; ++s) {
        std::string v = number_str((*table)(s, y, z));
        // A leading blank from number_str is dropped so that each value is a single word.
        if (!v.empty() && v.front() == ' ') v.erase(0, 1);
        in.out << y << ' ' << z << ' ' << s << ' ' << v << '\n';
      }
  return 0;
}

}  // namespace kal::inspect
