#pragma once
// The random generator's commands (draws, random-table) and what the floor
// commands share with them.
#include <memory>

#include "state/game_tables.hpp"

namespace kal::inspect {

// Fresh tables holding the fixed random table of labyrinth `labyrinth`
// (0..16777216), built from the generator's start state as the game builds it.
std::unique_ptr<GameTables> labyrinth_tables(long long labyrinth);

}  // namespace kal::inspect
