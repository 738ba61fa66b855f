#pragma once
// The holy effect types 3, 4 and 6 (type 5 has none):
//   3  armour class lowered for the fight (member_ac), of the target member
//      (scope below 3) or of every member, by column 4 x the multiplier (at
//      most 999); column 5 = 2 makes it the lasting party protection
//      (ac_modifier and protection_effect), which passes over the members
//      already protected as well. Outside combat only the protection acts.
//   4  attribute column 5 - 1 raised by column 4 for the fight; 敏捷 also
//      raises the member's initiative of this round by twice the amount.
//   6  damage: a member's cast strikes one monster, a group or every group
//      (column 5 dice of column 4 sides x the multiplier; column 4 = 99
//      leaves the monster 1..column 5 HP); a monster's cast strikes one
//      member or the party with its own multiplier, passing over the dead
//      and the member gone mad.
// The magic school's types 10 and 11 run the routines of types 3 and 4.
namespace kal {
class Game;
struct SpellCast;
void holy_protection_effects(Game& g, SpellCast& c);
void armour_class_spell(Game& g, SpellCast& c);
void attribute_raise_spell(Game& g, SpellCast& c);
// Type 6; holy_damage.cpp.
void holy_damage_spell(Game& g, SpellCast& c);
}  // namespace kal
