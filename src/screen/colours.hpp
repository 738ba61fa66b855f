#pragma once
// The game's two colour numberings under one set of names each: the text
// colours 0..7 (Runtime::colour, the text layer) and the graphics palette
// 0..15 (pset, line, box, fill_box, paint, gtext and the buttons). The same
// word is a different number in each: yellow is text colour 6 and palette
// colour 13. Their RGB values are kTextColours and kPalette (screen/frame.hpp).
namespace kal {

// Text colours 0..7.
namespace tcol {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int red = 2;
inline constexpr int magenta = 3;
inline constexpr int green = 4;
inline constexpr int cyan = 5;
inline constexpr int yellow = 6;
inline constexpr int white = 7;
}  // namespace tcol

// Graphics palette colours 0..15.
namespace gcol {
inline constexpr int black = 0;
inline constexpr int gray = 1;
inline constexpr int dark_blue = 2;
inline constexpr int blue = 3;
inline constexpr int dark_red = 4;
inline constexpr int red = 5;
inline constexpr int dark_magenta = 6;
inline constexpr int magenta = 7;
inline constexpr int dark_green = 8;
inline constexpr int green = 9;
inline constexpr int dark_cyan = 10;
inline constexpr int cyan = 11;
inline constexpr int dark_yellow = 12;
inline constexpr int yellow = 13;
inline constexpr int light_gray = 14;
inline constexpr int white = 15;
}  // namespace gcol

}  // namespace kal
