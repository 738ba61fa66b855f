#pragma once
// MRCH: which miracle a miracle spell (effect type 15) works. Columns 3 to 5
// of the spell's row decide: column 3 equal to 1 fixes the miracle at
// column 4; below 3 otherwise one draw picks 1..7; 3 or more offers a menu
// of three miracles, 1, 2 and 3 when columns 4 and 5 are equal, else three
// different ones drawn from 1..column 4.
//
// The choice and its draws are pure functions of the tables and the
// generator (kalderon-inspect runs them without a screen); MRCH puts the
// menu on the screen and reads the player's pick.
#include <array>
#include <string>

namespace kal {

class Game;
struct GameTables;
class Rng;

enum class MiracleMode { fixed, random, menu };

// The mode of miracle spell `spell`, from its column 3.
MiracleMode miracle_mode(const GameTables& t, int spell);

// Fixed and random mode: the miracle number, column 4 as it stands, or
// INT(RND x 7) + 1 from one draw whatever column 4 holds.
float drawn_miracle(const GameTables& t, Rng& rng, int spell);

// Menu mode: the miracle numbers of entries 1, 2 and 3. With columns 4 and 5
// equal, entry k is k (0 beyond column 4) and nothing is drawn; otherwise
// each entry draws INT(RND x column 4) + 1 until it differs from the entries
// before it. Menu spells have column 4 of 3 or more (the built table is
// tested for it): with fewer the draws would never end.
std::array<float, 3> miracle_offers(const GameTables& t, Rng& rng, int spell);

// The menu text of miracle number n (Shift-JIS): the ten miracles' texts
// (below 1 the first one's), an attribute name + "度を増加させる" for 11 to
// 18, a class name + "になる" for 19 to 26, the two skill texts for 34 and
// 35; empty for the numbers no class or miracle has.
std::string miracle_text(const GameTables& t, float n);

// MRCH: reads miracle_spell, leaves the miracle number in miracle_choice.
// The menu clears cells 2 to 6 and the lower screen, keeps its offers in
// cells 2 to 4 and waits until entry 1, 2 or 3 is chosen by its key or a
// click on its button; there is no way back.
void MRCH(Game& g);

}  // namespace kal
