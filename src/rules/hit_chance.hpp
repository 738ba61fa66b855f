#pragma once
// The chance in percent that a blow hits, for a party member striking a
// monster and for a monster striking a member. Both sides have a simple
// formula and a high-level one; which of them a blow uses depends on the
// attacker's level and one draw, which the combat code makes.
namespace kal {

// A member of level L at a monster of armour class A, with his current 体力,
// his hit bonus and the hit penalty p (swamp, full swings, a disabled
// target): 5 x (L + A) + 2 x (体力 - 10) + hit bonus - p, at most 95. Below 0
// every blow misses.
float party_hit_chance_simple(double level, double ac, double strength, double hit_bonus, double penalty);
// The high-level formula: a base from L + A (kept as a single) on a scale that
// grows by one decade at a time, INT(L / max(-A, 1)) up to 50 more, 体力 and
// the hit bonus; at most 100 before the penalty, at most 95 after it.
float party_hit_chance_high(double level, double ac, double strength, double hit_bonus, double penalty);

// A monster of level L at a member of armour class AC (limited to -30000 and
// above), with the member's defence modifier D (guard, disabled, poisoned):
// the simple formula 5 x (L + AC) - D or the high-level one (on L + AC kept
// as a single), then raised by INT(L / max(AC, 1)) up to 50, and limited to
// 1..95.
float monster_hit_chance(double level, double ac, double defence, bool high_formula);

}  // namespace kal
