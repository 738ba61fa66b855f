#pragma once
// The combat values of the party: member_record, one row per marching
// position, and CCHEC3, which rebuilds its equipment-derived fields.
#include "state/game_tables.hpp"

namespace kal {

// Fields of a member_record row (row p - 1 = party position p).
namespace mr {
inline constexpr int combat_command = 0;
inline constexpr int combat_target = 1;
inline constexpr int combat_spell = 2;
inline constexpr int first_equipped = 3;  // 3..8: equipped item of kind 0..5
constexpr int equipped_item(int kind) { return 3 + kind; }
inline constexpr int member_ac = 9;
inline constexpr int first_attribute = 10;  // 10..17: current attribute k
constexpr int current_attribute(int k) { return 10 + k; }
inline constexpr int member_regeneration = 18;
inline constexpr int spell_resist_bonus = 19;
inline constexpr int silence = 20;
inline constexpr int drained_levels = 21;
inline constexpr int damage_bonus = 22;
inline constexpr int hit_bonus = 23;
inline constexpr int first_modifier = 24;  // 24..31: temporary modifier of attribute k
constexpr int attribute_modifier(int k) { return 24 + k; }
inline constexpr int extra_item = 32;
inline constexpr int pending_cast = 33;
inline constexpr int extra_attack_target = 34;
inline constexpr int hp_trend = 35;
inline constexpr int command_copy = 36;

// Fields 0..35 travel with a member when the order changes; 36 stays.
inline constexpr int moving_fields = 36;
inline constexpr int fields = 37;
}  // namespace mr

// CCHEC3: rebuilds rows 0 .. party_size - 1 from the roster and the equipment:
// equipped items by kind, armour class, current attributes (roster value +
// item bonuses + temporary modifiers) and the regeneration of every carried
// item; spell resistance bonus, silence, damage and hit bonus back to 0.
// Calls ICAL once per evaluated item through item_code; item_code and
// item_props keep the last item.
void CCHEC3(GameTables& t);

// The armour class of a bare-handed fighter-thief at `level`.
double bare_handed_ac(double level);

}  // namespace kal
