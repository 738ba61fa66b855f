#pragma once
// One number on one line of the save file.
//
// Written as the game prints a single-precision number: a blank or "-", at
// most six significant digits, one blank after (" 1481 ", "-21654 ").
//
// Read back strictly: blanks (spaces, tabs) around a sign, digits with at
// most one decimal point, and an optional exponent ("E" or "D", a sign,
// digits). A line that holds anything else holds no number. The value goes
// into a single-precision cell. A value beyond max_line_value in magnitude is
// refused as well: the scramble and the checksums work on these values as
// 32-bit whole numbers (three times a value must still fit), and no value
// the game saves comes near it.
#include <optional>
#include <string>
#include <string_view>

namespace kal::save {

inline constexpr double max_line_value = 700000000.0;
// The largest plain value a loaded save may hold: one that any key's offsets
// (at most 11,269) keep within max_line_value, so the game can save it again.
inline constexpr double max_saved_value = 699000000.0;

std::string number_line(float value);

// The value of a number line, or nothing when the line holds no number or a
// value beyond max_line_value.
std::optional<float> parse_number_line(std::string_view line);

// Whether a cell's value can be written as a number line that reads back.
bool writable_number(float value);

}  // namespace kal::save
