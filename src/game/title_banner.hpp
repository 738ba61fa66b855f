#pragma once
// The title screen on the graphics layer: a teal background, the title, the
// version and (below step 23) the platform line. The start-up draws it as its
// progress display, climbing 36 pixels a stage (steps 23, 21 ... 3); the town
// draws it at step 1. Step s puts the title at y = 18 s - 18, the version at
// 18 s and the platform line at 18 s + 18. The text layer is left alone.
namespace kal {

class Game;
class Runtime;

void draw_title_banner(Runtime& rt, int step);

// title_banner: draws the banner at g.banner_step.
void title_banner(Game& g);

// Sets banner_step to `step`, then draws the banner.
void show_title_banner(Game& g, int step);

}  // namespace kal
