/*
 * Draws the title banner on a teal screen at a height set by the banner step, and lets a watcher
 * follow each step. show_title_banner stores the step, and title_banner reads it back and draws.
 */
#include "game/title_banner.hpp"

#include "game/game.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {
constexpr int background = 10;  // teal
constexpr int title_colour = gcol::white;
constexpr int version_colour = gcol::cyan;
constexpr int platform_colour = gcol::yellow;
constexpr int first_step = 23;  // the platform line is drawn below this step
}  // namespace

void draw_title_banner(Runtime& rt, int step) {
  // Each step is 18 pixels: step 23 puts the title at y 396 and the version at 414, and step 3
  // puts them at 36 and 54.
  const int y = 18 * step;
  rt.fill_box(0, 0, 639, 431, background, background);
  rt.gtext(150, y - 18, "DUNGEON of KALDERON", title_colour, 2, 2);
  rt.gtext(490, y, SJ("Ver. ５.１Ｒ"), version_colour, 1, 1);
  if (step < first_step) rt.gtext(212, y + 18, SJ("for  Windows 95･98･2000･Me"), platform_colour, 1, 1);
}

void title_banner(Game& g) {
  const int step = to_int32(g.banner_step);
  draw_title_banner(g.rt, step);
  if (g.banner_watch) g.banner_watch(step);
}

void show_title_banner(Game& g, int step) {
  g.banner_step = static_cast<float>(step);
  title_banner(g);
}

}  // namespace kal
