#pragma once
// The floor subcommands of kalderon-inspect:
//   floor L F          the 400 cells of floor F of labyrinth L, a line
//                      "x y v0 v1 v2 v3" each, y = 0..19 and x = 0..19 within
//   floor L F --art    the same floor as a picture with a legend
//   floors L A B       for F = A..B: a line "floor F", then its 400 lines
#include <cstdio>
#include <string>
#include <vector>

#include "labyrinth/floor_encoding.hpp"

namespace kal {

// The 400 lines of one floor.
void append_floor_dump(const Floor& floor, std::string& out);

// Runs `args` (the subcommand and its operands: "floor", "L", "F" ...),
// writing to `out`; returns the exit status (2 with a usage line on `err`
// for bad operands).
int inspect_floors(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace kal
