#pragma once
// The game's work with the explored-cell files (their format is in
// files/explored_file.hpp): loading a floor group before a floor is built,
// MWRIT when the party leaves a group, and the writes with their error
// handling.
//
// The writers draw K and the nine noise values from the clock-seeded
// generator exactly once per call (ten draws); a disk error while writing
// shows the program's disk message, waits for a key or click and writes the
// whole file again from the same scrambled values. The file on disk is at
// every moment the old one or the new one, each complete.
#include "files/explored_file.hpp"

namespace kal {

class Game;

// Reads one group's file of the current labyrinth (load_explored_file; the
// loader, and the floor-map viewer into explored_loaded). Sets file_activity
// to 2 first.
ExploredRead read_explored_file(Game& g, int floor, ExploredTable& out, ExploredBadValue* bad = nullptr);

// load_explored_archive, the archive work of FLREAD before a floor is built
// (current_floor F, floor_left, deepest_floor, bonus_labyrinth_floor,
// moving_message_row): shows the floor change message when floor_left is
// not 0, writes floor_left's group (MWRIT) when the group changes or the
// floor is temporary, and loads F's group: cleared when F is above
// deepest_floor, else read from its file; a missing or unreadable file
// clears the digits of all ten slots, a bad value the slot of F and every
// slot holding a value out of range (clear_damaged_explored_slots), and a
// slot whose header names another floor, or no floor at all
// (forget_unknown_explored_floors), loses its digits.
void load_explored_archive(Game& g);

// MWRIT: writes explored_archive into the file of floor_left's group.
// Nothing at all when explored_save_off is 1. Otherwise draws K and the
// noise, sets row 20 number 1 of floor_left's slot to floor_left, sets
// file_activity 3 and explored_file_name, writes the file, and leaves
// explored_archive plain again (row 20 number 0 holding the new key and noise).
void MWRIT(Game& g);

// Writes `scrambled` to the file of `floor`'s group; sets file_activity 3
// and explored_file_name. A disk error (60, 72, 67, 73) shows the program's
// disk message and, after a key or a click, writes the whole file again.
// Any other error: for MWRIT its own handler (64: the file is deleted and
// the write tried again; else the code at column 5 of row 22 until the
// window is closed), for KIKAN the program-wide unexpected-error screen.
enum class ExploredWriter { mwrit, kikan };
void write_explored_file(Game& g, int floor, const ExploredTable& scrambled, ExploredWriter writer);

// floor_error_handler's fatal-error display: `place` at column 70 of row 22,
// until the window is closed.
[[noreturn]] void floor_error_display(Game& g, int place);

}  // namespace kal
