#pragma once
// The holy status and utility spells, the effect types SPL hands on past
// healing, cures and protection:
//   8 paralysis, 9 death, 10 silence: on monsters when a member casts them,
//     on the party when a monster does (a roll that resists ends the rolls);
//   12 every target monster's spell resistance lowered by 45;
//   13 identify, 14 return to town, 16 light (utility_spells.cpp).
// Types 7, 11 and above 16 never reach here: the frame ends them.
namespace kal {

class Game;
struct SpellCast;

void holy_status_effects(Game& g, SpellCast& c);

// identify_effect = caster x 1000 + column 4; nothing outside combat when
// column 4 is 1. No message.
void identify_spell(Game& g, const SpellCast& c);
// Back to town, unless Expert Mode keeps the party off the stairs
// ("移動できません"); inside the bonus labyrinth always. spell_request 2500.
void return_to_town_spell(Game& g, const SpellCast& c);
// light_effect = caster x 1000 + column 4, or + 999 (without end) from 500.
// No message.
void light_spell(Game& g, const SpellCast& c);

}  // namespace kal
