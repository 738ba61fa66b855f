#pragma once
// The guild's experience table: the experience each class needs for levels 2
// to 20 and the amount each further level adds. It is the guild's own integer
// reckoning, not the threshold rule of play (rules/experience.hpp), and
// differs from it by up to 122 points at level 20.
#include <cstdint>

#include "state/game_tables.hpp"

namespace kal {

inline constexpr int experience_table_last_level = 20;

// E(c, L) for L = 2..20: x0 = the experience for level 2, x(i+1) = x(i) x the
// class's single-precision factor rounded to the nearest whole number (halves
// to even); L 3..14 give x(L-2), L 15..20 grow linearly by x12 - x11 from
// level 14 (MOD 1,000,000,000).
std::int32_t guild_experience(const GameTables& t, int c, int level);
// The amount each level above 20 adds: x12 - x11.
std::int32_t guild_experience_increment(const GameTables& t, int c);

}  // namespace kal
