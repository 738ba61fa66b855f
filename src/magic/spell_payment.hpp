#pragma once
// SPU: the price of one cast.
namespace kal {
struct GameTables;
// Reads current_character, spell_request (the plain spell 1..60),
// spell_multiplier (below 1 paid and written back as 1) and caster_slot (the
// caster's position - 1). Takes the multiplier from the points of the
// spell's school and level, forgets a spell that is forgotten when cast, and
// takes the levels of a spell that costs them.
void SPU(GameTables& t);
}  // namespace kal
