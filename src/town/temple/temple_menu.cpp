// The temple's menu and its dispatch.
#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/tunes.hpp"
#include "screen/colours.hpp"
#include "state/sjis.hpp"
#include "town/temple/temple.hpp"

namespace kal {

namespace {

constexpr int frame_colour = gcol::dark_red;
constexpr int temple_ignored = -1;

struct TempleMenuButton {
  int choice;
  int top;  // outline (260, top)-(372, top + 38)
  int row;  // the label's text row, column 31
  const char* label;
};
// The buttons in screen order; the click test compares y against each button's top and height.
const TempleMenuButton temple_menu_buttons[] = {
    {1, 188, 11, "1   蘇生･回復"},
    {2, 242, 14, "2   解呪"},
    {3, 296, 17, "3   位置確認"},
    {0, 350, 20, "0   外に出る"},
};
// Tops are 54 pixels apart and buttons are 38 high, so the click bands never overlap.
constexpr int temple_button_left = 260, temple_button_right = 372, temple_button_height = 38;

void draw_temple_menu(Game& g) {
  Runtime& rt = g.rt;
  draw_temple_frame(g);
  play_facility_tune(g, "-GOD.");
  // Centred on column 38 by half the name's byte length.
  const std::string& name = g.facility_texts[ft::first_facility + 3];
  // The title in the colour in force.
  rt.print_at(38 - static_cast<int>(name.size()) / 2, 2, name);
  rt.colour(7);
  rt.print_at(29, 7, SJ("目的はどちらですか ?"));
  for (const TempleMenuButton& b : temple_menu_buttons) {
    draw_button(rt, temple_button_left, b.top, temple_button_right, b.top + temple_button_height);
    rt.colour(6);
    rt.print_at(31, b.row, sjis_from_utf8(b.label));
  }
}

int temple_menu_choice(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    // Keys '0'..'3' give their value and other keys are ignored; clicks go through
    // temple_menu_click.
    const int choice = k == key::none ? temple_menu_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y])
                       : k >= '0' && k <= '3' ? k - '0'
                                              : temple_ignored;
    if (choice != temple_ignored) return choice;
  }
}

}  // namespace

void draw_temple_frame(Game& g) {
  g.rt.cls();
  // A maroon fill, then an inner black box, leaves a 20-pixel border on every side.
  g.rt.fill_box(0, 0, 639, 431, frame_colour, frame_colour);
  g.rt.fill_box(20, 20, 619, 411, 0, 0);
}

int temple_menu_click(double x, double y) {
  // All buttons share one x span, so x is tested once.
  if (x < temple_button_left || x > temple_button_right) return temple_ignored;
  for (const TempleMenuButton& b : temple_menu_buttons) {
    if (y >= b.top && y <= b.top + temple_button_height) return b.choice;
  }
  return temple_ignored;
}

Place temple_screen(Game& g) {
  // One TempleVisit is made per visit, so the whereabouts prompt counter starts at 1 on entry and
  // carries across repeated whereabouts lists.
  TempleVisit visit;
  for (;;) {
    // The menu is redrawn, and its tune played again, after every service.
    draw_temple_menu(g);
    switch (temple_menu_choice(g)) {
      case 1:
        temple_cure_list(g);
        break;
      case 2:
        temple_uncurse(g);
        break;
      case 3:
        temple_whereabouts(g, visit);
        break;
      default:
        // Only choice 0 reaches here, since temple_menu_choice returns nothing but 0..3.
        g.rt.mci("CLOSE " + tune_alias(g));
        return Place::Town;
    }
  }
}

}  // namespace kal
