#pragma once
// SPM: a character's spells brought into line with a changed level or class.
// For each school the class uses, one learning roll per learnable spell of
// the spell levels within reach (none after a drain), then the maxima of
// the eight spell levels recomputed with the current points moved by as
// much. "新しい呪文を習得した" is printed at column 23 of row 17, in the
// caller's colour, when a spell not known before was learnt.
//
// Inputs: current_character (the roster slot) and spell_choice: 0 after a
// level rise or a class change (a lower maximum is ignored), 1 after a
// level drain (no rolls; the maxima may fall).
namespace kal {
class Game;
void SPM(Game& g);
}  // namespace kal
