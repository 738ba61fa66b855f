#pragma once
// The magic school's chain in SPL (spells 31..60): outside combat every
// effect type below 14 but 11 ends at once; otherwise the spell's effect
// type leads to its effect:
//   1..4  damage by fire (1), cold (2), explosion and lightning (3) or plain
//         damage (4), on the enemy groups or, cast by a monster, the party
//   5     annihilation (by level, of one monster type, or paid from the
//         multiplier)
//   6     death; the immune monster type draws nothing
//   7     sleep, paralysis or stoning, on monsters or on the party
//   8     sealing of special attacks, breath and gaze
//   9     armour class raised, of monsters or of the party
//   10    the holy armour class effect with the magic spell's row
//   11    the holy attribute effect, in or outside combat
//   12    nothing
//   13    the party's spell resistance raised by 20, up to 80
//   14+   the teleport's hand-over
// Every effect ends with SPL at spell_exit.
//
// A member's cast strikes the monsters, a monster's cast the party; the
// member gone mad, fought as an enemy group, is followed by his roster slot
// and never struck by the spells that strike the party.
namespace kal {

class Game;
struct SpellCast;

void magic_school_entry(Game& g, SpellCast& c);

// The effects, by effect type (magic_attack_spells.cpp and
// magic_status_spells.cpp).
void magic_damage_effect(Game& g, SpellCast& c);
void magic_annihilate_effect(Game& g, SpellCast& c);
void magic_death_effect(Game& g, SpellCast& c);
void magic_status_effect(Game& g, SpellCast& c);
void magic_seal_effect(Game& g, SpellCast& c);
void magic_ac_raise_effect(Game& g, SpellCast& c);
void magic_resistance_effect(Game& g, SpellCast& c);

}  // namespace kal
