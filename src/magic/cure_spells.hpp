#pragma once
// The holy cures and revivals (effect type 2): conditions lifted from the
// target member (scope below 3) or from every member, by the spell's
// cure_kind (column 4); kind 7 also restores the missing HP up to 10000 per
// multiple; kinds 8 and 9 revive the dead (9 also souls) outside combat on a
// roll of the caster's faith and the member's health, and a failure moves the
// member one step towards lost. Every cast ends by taking the lost members
// out of the party.
namespace kal {
class Game;
struct SpellCast;
void holy_cure_effects(Game& g, SpellCast& c);
}  // namespace kal
