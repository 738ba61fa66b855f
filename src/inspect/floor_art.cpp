/*
 * Draws a floor as text, north at the top: each cell takes four characters (its west edge, a
 * two-character content symbol and a room-mark star), and each row is followed by a row of its
 * south edges joined by plus signs. content_symbol, west_symbol and south_symbol turn the value
 * codes of the content, west and south layers into these glyphs, while number2 and edge_row keep
 * the columns under the heading of x numbers. After the grid come the teleporter targets, the
 * start and exit cells and a legend.
 */
#include "inspect/floor_art.hpp"

#include <string>

namespace kal::inspect {

namespace {

// Two characters for a content code.
std::string content_symbol(int value) {
  switch (value_code(value)) {
    case content::empty: return "  ";
    case content::rock: return "##";
    case content::pit: return "Pi";
    case content::spinner: return "Sp";
    case content::nullification: return "Nu";
    case content::darkness: return "::";
    case content::stairs_up: return "Up";
    case content::stairs_down: return "Dn";
    case content::teleporter: return "Tp";
    // A fountain shows the last digit of its parameter, so a parameter of 13 gives "F3".
    case content::fountain: return "F" + std::to_string(value_param(value) % 10);
    case content::fixed_fight: return "Ft";
    case content::poison_fog: return "Po";
    case content::light: return "Li";
    case content::smell: return "Sm";
    case content::power: return "Pw";
    case content::dizziness: return "Dz";
    case content::final_cell: return "En";
    default: {
      // Codes without a symbol print as their number, a one-digit code with a leading blank so the
      // field stays two characters wide.
      std::string s = std::to_string(value_code(value));
      return s.size() < 2 ? " " + s : s;
    }
  }
}

// A west edge, between two cells of a row.
char west_symbol(int value) {
  switch (value_code(value)) {
    case wall::open: return ' ';
    case wall::passage: return '.';
    case wall::door: return 'D';
    case wall::one_way_east: return '>';
    case wall::one_way_west: return '<';
    default: return '|';
  }
}

// A south edge, under a cell.
std::string south_symbol(int value) {
  switch (value_code(value)) {
    case wall::open: return "   ";
    case wall::passage: return " . ";
    case wall::door: return "-D-";
    case wall::one_way_north: return "-^-";
    case wall::one_way_south: return "-v-";
    default: return "---";
  }
}

// Pads numbers below 10 to two characters, so each x heading sits over the two-character content
// field of its column.
std::string number2(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

// The row of south edges of row y (the north edges of row y - 1).
std::string edge_row(const Floor& f, int y) {
  std::string s = "   ";
  // Each column takes four characters, a plus and a three-character edge, matching the four
  // characters of a cell in the rows.
  for (int x = 0; x < floor_size; ++x) s += "+" + south_symbol(f.at(x, y, layer::south));
  return s + "+\n";
}

}  // namespace

std::string floor_art(const Floor& f, int labyrinth) {
  std::string out = "labyrinth " + std::to_string(labyrinth) + ", floor " + std::to_string(f.floor_number) +
                    " (north at the top; the edges wrap around)\n";
  out += "    ";
  for (int x = 0; x < floor_size; ++x) out += number2(x) + "  ";
  out += "\n";
  out += edge_row(f, 0);  // the north edges of row 19 are the south edges of row 0
  // Counting y down from 19 puts north at the top, and each row is followed by its own south
  // edges.
  for (int y = floor_size - 1; y >= 0; --y) {
    out += number2(y) + " ";
    for (int x = 0; x < floor_size; ++x) {
      out += west_symbol(f.at(x, y, layer::west));
      out += content_symbol(f.at(x, y, layer::content));
      out += f.room_mark(x, y) > 0 ? '*' : ' ';
    }
    // The row's east end is the west edge of x = 0, because the floor wraps around.
    out += west_symbol(f.at(0, y, layer::west));
    out += "\n";
    out += edge_row(f, y);
  }
  bool teleporters = false;
  for (int x = 0; x < floor_size; ++x) {
    for (int y = 0; y < floor_size; ++y) {
      if (f.content_code(x, y) != content::teleporter) continue;
      // The heading goes out once, before the first teleporter found, scanning x then y.
      if (!teleporters) out += "teleporters:";
      teleporters = true;
      // A teleporter's target is held in the parameters of its own cell's west and south layers.
      out += " (" + std::to_string(x) + "," + std::to_string(y) + ")->(" +
             std::to_string(value_param(f.at(x, y, layer::west))) + "," +
             std::to_string(value_param(f.at(x, y, layer::south))) + ")";
    }
  }
  if (teleporters) out += "\n";
  out += "start (" + std::to_string(f.start_x) + "," + std::to_string(f.start_y) + "), exit (" +
         std::to_string(f.exit_x) + "," + std::to_string(f.exit_y) + ")\n";
  out +=
      "legend: walls | ---  doors D -D-  open passages . (not room joints)  one-way > < ^ v (passable in\n"
      "        the arrow's direction)  Up stairs up  Dn stairs down  En final cell  ## rock  Pi pit\n"
      "        Sp spinner  Nu spell nullification  :: darkness  Tp teleporter  Ft fixed fight\n"
      "        F1..F4 fountain  Po poison fog  Li light  Sm smell  Pw power  Dz dizziness\n"
      "        * room mark (a fight is due)\n";
  return out;
}

}  // namespace kal::inspect
