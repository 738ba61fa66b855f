#pragma once
// The spell procedures and effects built later; until then these stand in:
// MIRACLE runs only its closing steps. The magic school's effect types 14
// and up return at once, so that the cast ends at spell_exit with no effect.
namespace kal {
class Game;
struct SpellCast;
void MIRACLE(Game& g);

void teleport_dispatch(Game& g, SpellCast& c);}  // namespace kal
