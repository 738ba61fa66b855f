#pragma once
// SPU: the price of one cast.
namespace kal {
struct GameTables;
// Reads current_character, spell_request (the plain spell 1..60),
// spell_multiplier (below 1 paid and written back as 1) and caster_slot (the
// caster's position - 1). Takes the multiplier from the points of the
// spell's school and level, forgets a spell that is forgotten when cast, and
// takes the levels of a spell that costs them. Nothing limits the points at
// 0 and nothing is given back when the cast is then stopped.
void SPU(GameTables& t);

// The levels a level-costing cast takes at char_level `level`: 1 % of the
// level, cut to a whole number within 1..10000, and never so many that the
// level falls below 1 (level 1 pays 0).
double spell_level_cost(double level);

// The level cost taken from current_character, who has `drained` levels
// drained in the current fight: the level lowered by spell_level_cost, the
// experience set to what LVCALC gives at the lowered level + `drained` (the
// level before the drains). Returns the cost.
double pay_spell_levels(GameTables& t, double drained);
}  // namespace kal
