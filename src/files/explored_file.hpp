#pragma once
// The explored-cell files on disk. explored_archive (GameTables) holds the
// ten floors of one floor group; each group is kept in a file of its own:
// 840 number lines, row 0..20, number 0..3, slot 0..9 (the value (s, y, z)
// on line 40y + 10z + s), every value but row 20 number 0 scrambled with a
// key K stored as K + 123 on line 800; row 20 number 0 of slots 1..9 is noise.
//
// The file name: the floor group in upper-case hexadecimal, then "W95M" in
// the first labyrinth or "95M" + HEX(labyrinth_number + 1) in later ones,
// then ".DAT" (1W95M.DAT, BB8W95M.DAT, 195M2.DAT).
//
// The game's procedures around these files (MWRIT, KIKAN, the loader before
// a floor is built) are in floor/explored_archive.hpp; here is only the
// format, over the tables, the generator and the file layer.
#include <string>
#include <string_view>
#include <vector>

#include "screen/game_files.hpp"
#include "state/checked_array.hpp"

namespace kal {

class Rng;

using ExploredTable = CheckedCube<float, 10, 21, 4>;

namespace explored {
inline constexpr int slots = 10;
inline constexpr int rows = 21;
inline constexpr int numbers = 4;
inline constexpr int header_row = 20;
// Row 20: the key (slot 0) or noise, the floor number, start and exit cell (x * 100 + y).
inline constexpr int key_number = 0;
inline constexpr int floor_number = 1;
inline constexpr int start_number = 2;
inline constexpr int exit_number = 3;
inline constexpr int file_lines = slots * rows * numbers;  // 840
inline constexpr int key_line = 800;
inline constexpr int key_plus = 123;          // the key is stored as K + 123
inline constexpr float max_digits = 11111.0f;  // every explored number lies in 0..11111
}  // namespace explored

// The floor group (1..3000) and the slot (0..9) of floor f (1..30000).
int explored_group(int floor);
int explored_slot(int floor);

// The file of floor f's group in labyrinth `labyrinth_number` (0, 1, ...).
std::string explored_file_name_for(int floor, int labyrinth_number);

// The scramble offset of (slot, row, number) for key K:
// (K MOD (row + 219)) + 1726 + ((row * number) MOD 17) + (slot MOD 2) - 1100 * labyrinth.
int explored_offset(int slot, int row, int number, int key, int labyrinth_number);

// Adds (scramble) or subtracts (unscramble) the offsets of every value except
// row 20 number 0.
void scramble_explored(ExploredTable& t, int key, int labyrinth_number);
void unscramble_explored(ExploredTable& t, int key, int labyrinth_number);

// Draws K = INT(RND * 7000) + 2000, then for slots 1..9 the noise
// K + INT(RND * 8000) - 2000 into row 20 number 0; slot 0 gets K + 123.
// Ten draws of `rng`. Returns K.
int draw_explored_key(Rng& rng, ExploredTable& t);

// The 840 lines of a (scrambled) table in file order.
std::vector<std::string> explored_file_lines(const ExploredTable& t);

// clear_explored_slot: rows 0..19 of slot s to 0; row 20 stays.
void clear_explored_slot(ExploredTable& t, int slot);
// Rows 0..19 of every slot to 0 (a group with nothing explored).
void clear_explored_digits(ExploredTable& t);

// After a file with a value outside 0..11111: every slot holding one (in
// rows 0..19 or as its start or exit cell) loses its marks, and such a start
// or exit cell becomes 0. Nothing out of range is left to be marked on, shown
// or written back into the next file, where it would fail every later load.
void clear_damaged_explored_slots(ExploredTable& t);

// After a file was read: a slot whose floor number (row 20 number 1) is no
// floor, not a whole number 0..30000, names floor 0 and loses its marks, as a
// slot naming another floor does. A six-digit line could not carry such a
// number through the next write unchanged.
void forget_unknown_explored_floors(ExploredTable& t);

// Where the first value outside 0..11111 stood (in file order).
struct ExploredBadValue {
  int slot = -1;
  int row = -1;
  int number = -1;
};

// Reads the file of floor `floor`'s group in labyrinth `labyrinth_number`:
//   missing    no file, a drive not ready (63, 72), fewer than 840 lines, a
//              line that holds no number, or a key line that is no whole
//              number of at least 123: `out` is left untouched
//   bad_value  a value outside 0..11111 after unscrambling (row 20 numbers 0
//              and 1 not checked; values after it unscrambled too): `out`
//              holds the whole unscrambled file, `bad` the first bad value's
//              place
//   ok         `out` holds the whole unscrambled file; row 20 number 0 of
//              every slot (the key and the noise) as read
// The file is closed afterwards, on every path. Other file errors propagate
// (GameError).
enum class ExploredRead { ok, missing, bad_value };
ExploredRead load_explored_file(GameFiles& files, int floor, int labyrinth_number, ExploredTable& out,
                                ExploredBadValue* bad = nullptr);
// The same for the file `name` (any name, read as a file of labyrinth
// `labyrinth_number`).
ExploredRead load_explored_file_named(GameFiles& files, std::string_view name, int labyrinth_number,
                                      ExploredTable& out, ExploredBadValue* bad = nullptr);

// Writes `lines` (explored_file_lines) as the file `name`. Errors of the file
// layer are raised with their codes; the file is closed and the old one stays
// whole (GameFiles writes beside it), so the same lines can be written again.
void write_explored_lines(GameFiles& files, std::string_view name, const std::vector<std::string>& lines);

}  // namespace kal
