#pragma once
// Line layout of the save file KAL95-U.DAT (format version 170), lines
// numbered from 1:
//
//   1-20        names of roster slots 0..19 (plain text)
//   21-1720     character_fields 0..84 of slots 0..19, slot after slot
//   1721        key line (key - 181)
//   1722-1738   party_table cells 0..16
//   1739        check line
//   1740-5741   2001 pairs: item_stock_digits i, then monster_kill_flags i
//   5742-5761   carried_value (field 85) of slots 0..19   -+
//   5762-5764   party_table cells 17..19                   |  the tail,
//   5765        music_off (plain number)                   |  from version 151
//   5766        music_path_prefix (plain text)            -+
//
// Every number line holds one number as the game prints it (a blank or "-",
// at most six significant digits, one blank after).
namespace kal::save {

inline constexpr int name_lines = 20;
inline constexpr int saved_fields = 85;       // fields 0..84 of each roster row; 85 lives in the tail
inline constexpr int saved_party_cells = 17;  // cells 0..16 before the check line
inline constexpr int stock_pairs = 2001;      // elements 0..2000 of the stock and the kill flags
inline constexpr int summed_stock_elements = 2000;  // element 2000 holds the first checksum

inline constexpr int lines_with_tail = 5766;
inline constexpr int lines_without_tail = 5741;
inline constexpr float first_version_with_tail = 151;

inline constexpr int key_line = 1721;
inline constexpr int check_line = 1739;
inline constexpr int music_off_line = 5765;
inline constexpr int music_prefix_line = 5766;

constexpr int name_line(int slot) { return 1 + slot; }
constexpr int field_line(int slot, int field) { return 21 + 85 * slot + field; }
constexpr int party_line(int cell) { return cell < 17 ? 1722 + cell : 5762 + (cell - 17); }
constexpr int stock_line(int element) { return 1740 + 2 * element; }
constexpr int kill_flag_line(int element) { return 1741 + 2 * element; }
constexpr int carried_value_line(int slot) { return 5742 + slot; }

static_assert(field_line(19, 84) == 1720);
static_assert(party_line(16) == 1738);
static_assert(kill_flag_line(2000) == lines_without_tail);
static_assert(party_line(19) == 5764);

}  // namespace kal::save
