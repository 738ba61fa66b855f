#pragma once
// The text picture of a floor (floor L F --art): every cell three
// characters wide with its content and room mark, the edges between the
// cells as walls, doors, passages and one-way walls, north at the top.
#include <string>

#include "floor/floor_encoding.hpp"

namespace kal::inspect {

// The picture with a heading and a legend; lines end in LF.
std::string floor_art(const Floor& floor, int labyrinth);

}  // namespace kal::inspect
