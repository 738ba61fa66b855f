#pragma once
// What the chest's screens share among themselves: clearing text rows, the
// member who can act, the party's cell and the chest's messages.
#include <functional>
#include <string>

#include "combat/chest.hpp"

namespace kal {

class Game;
struct Fight;

// `blanks` blanks from column `col` on each text row first..last.
void clear_chest_rows(Game& g, int first, int last, int col, int blanks);

// Whether the member at party position p has status 1 or 1001.
bool chest_member_can_act(const Game& g, int p);

// The class factor on the dexterity of the member at position p in a chest
// roll: `plain`, or `thief` for a class with the trap skill (tens digit of
// its ability digits 1), or `versed` when that class has besides a fighting
// or spell ability (hundreds, thousands or ten-thousands digit 1).
int chest_skill_factor(const Game& g, int p, int plain, int thief, int versed);

// The member for an identification or a chest spell: the question at
// column 30, row 3 in white, then `choose` (buttons and wait, the result in
// menu_choice) until `accepted` takes the member; 0 for back. A party of one
// is not asked: its member is taken or, refused, the party goes back.
int ask_chest_member(Game& g, Fight& f, const std::string& question, const std::function<void()>& choose,
                     const std::function<bool(int)>& accepted);

// Whether the party's cell (inside the bonus labyrinth its cell there,
// bonus_labyrinth_position) is a spell-nullification cell (content code 5).
bool chest_on_nullification_cell(const Game& g);

// The message at the cursor in the colour in force, then the pause.
void chest_message(Game& g, const std::string& sjis);

// Row 3 cleared from column 24 (50 blanks): the question taken down.
void clear_chest_question(Game& g);

// Whether some member has still to try identifying the trap by skill.
bool someone_left_to_identify(const Game& g);

// An identification's result at the cursor, in the colour in force: "no
// trap" for 15, else the trap's name; announced_trap records it.
void announce_trap(Game& g, Fight& f, int trap);
// A failed identification: a random trap 1..15 (never 0; 5, 9 and 12 drawn
// again) announced as if it were the chest's.
void announce_false_trap(Game& g, Fight& f);
// The identification of a spell or an item: at column 30, row 9 in yellow,
// the true trap with 95 % chance, else a false one.
void announce_by_power(Game& g, Fight& f);
// The announcement's note at column 67 of the chosen member's panel row (12
// columns: "罠は無い" or the trap's name cut to whole characters) in
// `colour`, then the pause.
void show_trap_note(Game& g, Fight& f, int colour);
// The end of a disarm by spell or item: stopped or failed, the chest stays
// closed with its trap armed; otherwise it opens.
ChestNext disarm_by_power(Game& g, bool stopped);

}  // namespace kal
