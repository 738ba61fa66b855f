/*
 * Draws a fixed title screen once, then loops, reading one key or one left click per round and
 * echoing it on row 12. Typing "0" or clicking inside the "0 おわる" box returns Place::Exit; any
 * other input goes on looping.
 */
#include "app/demo_place.hpp"

#include "app/game.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

void draw_demo(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 10, 10);
  rt.gtext(112, 40, "DUNGEON of KALDERON", 15, 2, 2);
  rt.gtext(250, 80, SJ("Ver. ５.１Ｒ"), 11, 1, 1);
  // This rectangle is the one the click test below treats as the exit button, so moving one
  // without the other breaks the click exit.
  rt.box(348, 248, 626, 272, 15);
  rt.fill_box(349, 249, 625, 271, 1, 1);
  rt.gtext(320, 251, SJ("0   おわる"), 13, 1, 1);
  rt.colour(7);
  rt.locate(20, 8);
  rt.print(SJ("キーを押すか、クリックしてください"));
  rt.locate(20, 9);
  rt.print(SJ("Ｌ：文字を入力する　　０：おわる"));
}

}  // namespace

Place demo_place(Game& g) {
  Runtime& rt = g.rt;
  draw_demo(g);
  for (;;) {
    // mouse_clicked is cleared before click events are switched on, so only a press made during
    // this wait can end it.
    g.game_state[gs::mouse_clicked] = 0;
    rt.click_events(true);
    int k = key::none;
    long polls = 0;
    bool hit = true;
    while (k == key::none && g.game_state[gs::mouse_clicked] == 0) {
      k = rt.inkey();
      // Every 5000 empty polls the row 15 prompt flips; both texts are 17 characters, so each
      // fully overwrites the other.
      if (++polls > 5000) {
        polls = 0;
        hit = !hit;
        rt.colour(4);
        rt.locate(32, 15);
        rt.print(hit ? "   Hit Any Key   " : "Click Left Button");
      }
    }
    rt.click_events(false);
    rt.colour(6);
    rt.locate(20, 12);
    // Row 12 is blanked first, so a short echo doesn't leave the tail of a longer one.
    rt.print(std::string(40, ' '));
    rt.locate(20, 12);
    if (g.game_state[gs::mouse_clicked] != 0) {
      const float mx = g.game_state[gs::mouse_x], my = g.game_state[gs::mouse_y];
      // The comparisons are strict: a click exactly on the border (x 348 or 626, y 248 or 272) is
      // echoed, not taken as exit.
      if (mx > 348 && mx < 626 && my > 248 && my < 272) return Place::Exit;
      rt.print("click" + number_str(mx) + "," + number_str(my));
    } else if (k == '0') {
      return Place::Exit;
    } else if (k == 'L' || k == 'l') {
      rt.locate(20, 13);
      rt.print(std::string(50, ' '));
      rt.locate(20, 13);
      rt.colour(7);
      std::string s = rt.line_input(SJ("名前は ?  "));
      rt.colour(6);
      rt.locate(20, 12);
      rt.print(SJ("「") + s + SJ("」"));
    } else {
      rt.print("key" + number_str(static_cast<float>(k)));
    }
  }
}

}  // namespace kal
