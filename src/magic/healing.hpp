#pragma once
// The holy healing spells (effect types 0 and 1): hit points restored to the
// target member (scope below 3) or to every member (scope 3 or more), by
// column-5 dice of column-4 sides, or by the missing HP up to 1000 when
// column 4 is 99, times the multiplier, never more than is missing. Stoned,
// dead, soul and lost members (status above 10000) are passed over.
namespace kal {
class Game;
struct SpellCast;
void healing_spell(Game& g, SpellCast& c);
}  // namespace kal
