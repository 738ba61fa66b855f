#pragma once
// The party's casts on the countdown (party_cast_resolution in rounds.hpp):
// the pieces its spell and item branches share.
namespace kal {

class Game;
struct Fight;

// The multiplier of a scroll's spell in combat, from its item number: with
// v = (item - 1) MOD 10000 and the spell index INT(v / 20) MOD 50, 1 for the
// scrolls of the spells that take no multiplier, else the thousands of v
// plus 1 (1..10).
int scroll_multiplier(double item);

// The miracle of the member at position acting_index + 1 (his combat_spell):
// the cast line and its pause, the choice by MRCH on a cleared lower screen,
// then the messages and the panel drawn again; miracle_choice is the result.
void member_casts_miracle(Game& g, Fight& f);

}  // namespace kal
