#pragma once
// The words of monster names: fifty kind words (elements 0..49) and eighteen
// title words (50..67) in four groups. A monster number N (0..29999) is the
// mixed-radix number kind + 50 g1 + 500 g2 + 2500 g3 + 10000 g4; a digit of 0
// adds no word. Title words carry their one blank on the side that faces the
// kind word, so the words join without separators.
#include <string>

namespace kal {

struct GameTables;

void fill_monster_words(GameTables& tables);

// The words of monster number n joined in the order group 4, group 3,
// group 1, kind word, group 2 (the naming adds its own exceptions on top).
std::string joined_monster_words(const GameTables& tables, int n);

}  // namespace kal
