#pragma once
// Whether a character may take a class: every attribute (the field MOD 100,
// the item flags above it do not count) reaches the class's minimum for it,
// and the class is not closed to the alignment.
#include "state/game_tables.hpp"

namespace kal {

// class_eligibility_test for roster slot `slot`, alignment 1..3, class 0..7.
bool class_eligibility_test(const GameTables& t, int slot, int alignment, int c);

}  // namespace kal
