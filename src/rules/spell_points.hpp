#pragma once
// The spell points a school gives a character at a level: the highest
// spell level within reach and the maximum points of each spell level
// (maximum_point_rule). A school starts at its start level S and opens one
// more spell level every P levels; the maxima grow by two a step up to 9,
// then with the level's hundreds up to 99, then with its ten-thousands up to
// 999.
namespace kal {

inline constexpr int spell_levels = 8;

// H = INT((level - S) / P) + 1, a step below 1 taken as 1: the highest
// spell level usable at `level`; 0 or below under the start level.
double highest_usable_spell_level(double level, double start, double step);

// The maximum points of spell level L (1..8) at `level`: 0 above H.
double maximum_spell_points(double level, double start, double step, int spell_level);

}  // namespace kal
