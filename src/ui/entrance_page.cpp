/*
 * Draws the lower half of the labyrinth entrance over what the caller has already drawn. It prints
 * the movement keys as text, then a miniature of the exploration screen split into eight lettered
 * click areas, then the buttons. The Play button gets a one-line label unless Expert Mode is
 * offered. In that case Play becomes Normal Mode, and an Expert Mode button and its rules are
 * added. The buttons and rules lie inside the rectangles the entrance blanks when it leaves.
 */
#include "ui/entrance_page.hpp"

#include <string>

#include "screen/colours.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"

namespace kal {

namespace {

namespace entrance_page_colour {
inline constexpr int heading = tcol::green;  // text
inline constexpr int text = tcol::yellow;     // text
inline constexpr int rules = gcol::magenta;
inline constexpr int area = gcol::cyan;
inline constexpr int label = gcol::yellow;
inline constexpr int outline = gcol::white;
}  // namespace entrance_page_colour

void draw_key_help(Runtime& rt) {
  rt.colour(entrance_page_colour::heading);
  rt.print_at(19, 15, SJ("移動中に使用する Ｋｅｙ"));
  rt.print_at(65, 15, SJ("MOUSE使用時の"));
  rt.print_at(63, 16, SJ("画面上Click位置"));
  rt.colour(entrance_page_colour::text);
  rt.print_at(1, 17, SJ("７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
  rt.print_at(1, 19, SJ("４･Ｌ･←　左を向く　 ２･Ｂ･↓　後を向く   ６･Ｒ･→　右を向く"));
  rt.print_at(1, 21, SJ("１･Ｚ･＝　休息する   ３･Ｍ　地図を見る（呪文使用時のみ）"));
  rt.print_at(7, 23, SJ("（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）"));
}

// A miniature of the exploration screen in the bottom right corner, cut into
// the eight click areas, each with the letter of its command.
void draw_click_area_picture(Runtime& rt) {
  // The outer box uses the outline colour; the area-colour box sits one pixel inside it.
  rt.box(499, 306, 629, 399, entrance_page_colour::outline);
  rt.box(500, 307, 628, 398, entrance_page_colour::area);

  // Vertical dividers at x 540 and 588 cut the top and bottom bands into three areas each.
  for (int x : {540, 588}) {
    rt.line(x, 307, x, 338, entrance_page_colour::area);
    rt.line(x, 368, x, 398, entrance_page_colour::area);
  }
  // Horizontal dividers at y 338 and 368 separate the left and right middle areas.
  for (int y : {338, 368}) {
    rt.line(500, y, 540, y, entrance_page_colour::area);
    rt.line(588, y, 628, y, entrance_page_colour::area);
  }
  // The two diagonals cut the central block, so its upper and lower parts join the top and bottom
  // middle areas.
  rt.line(540, 338, 588, 368, entrance_page_colour::area);
  rt.line(540, 368, 588, 338, entrance_page_colour::area);

  // The corridor drawing comes after the area lines, so it is drawn on top of them.
  rt.box(503, 312, 625, 393, entrance_page_colour::outline);
  rt.box(559, 349, 567, 356, entrance_page_colour::outline);
  struct Line {
    int x1, y1, x2, y2;
  };
  static constexpr Line corridor[] = {
      {508, 314, 508, 391}, {620, 314, 620, 391}, {524, 314, 559, 349}, {524, 391, 559, 356},
      {567, 349, 602, 314}, {567, 356, 602, 391}, {534, 324, 534, 381}, {592, 324, 592, 381},
      {549, 339, 549, 366}, {577, 339, 577, 366}, {556, 346, 556, 359}, {570, 346, 570, 359},
  };
  for (const Line& l : corridor) rt.line(l.x1, l.y1, l.x2, l.y2, entrance_page_colour::outline);

  struct Letter {
    const char* text;
    int x, y;
  };
  static constexpr Letter letters[] = {
      {"G", 512, 315}, {"L", 512, 343}, {"Z", 512, 373}, {"F", 556, 315},
      {"B", 556, 373}, {"P", 600, 315}, {"R", 600, 343}, {"M", 600, 373},
  };
  // The letters match the help page's layout: G, L and Z on the left, F and B in the middle, and
  // P, R and M on the right.
  for (const Letter& l : letters) rt.gtext(l.x, l.y, l.text, entrance_page_colour::area, 2, 1);
}

}  // namespace

// The test is strictly greater than 20, so a deepest floor of exactly 20 does not qualify.
bool expert_mode_offered(const GameTables& t) { return t.party_table[pt::deepest_floor] > 20; }

void HYOJI7(Game& g) {
  Runtime& rt = g.rt;
  draw_key_help(rt);
  draw_click_area_picture(rt);

  draw_button(rt, message_time_button);
  rt.gtext(50, 216, SJ("1  表示時間変更  (C)"), entrance_page_colour::label);

  draw_button(rt, play_button);
  if (!expert_mode_offered(g)) {
    rt.gtext(232, 216, SJ("0    ＰＬＡＹ開始    (P)"), entrance_page_colour::label);
    return;
  }
  // With Expert Mode, the Play label splits into three lines: the key line at y 216, the title at
  // 208 and "Normal Mode" at 224.
  rt.gtext(232, 216, "0                    (P)", entrance_page_colour::label);
  rt.gtext(272, 208, SJ("ＰＬＡＹ開始"), entrance_page_colour::label);
  rt.gtext(278, 224, "Normal Mode", entrance_page_colour::label);

  draw_button(rt, expert_mode_button);
  rt.gtext(456, 216, "9                (E)", entrance_page_colour::label);
  rt.gtext(480, 208, SJ("ＰＬＡＹ開始"), entrance_page_colour::label);
  rt.gtext(486, 224, "Expert Mode", entrance_page_colour::label);

  // These rules fall inside expert_rules_area, which the entrance blanks when it leaves.
  rt.gtext(428, 120, SJ("Ｅｘｐｅｒｔ Ｍｏｄｅ は"), entrance_page_colour::rules);
  rt.gtext(412, 140, SJ("迷宮内ではＳＡＶＥできません"), entrance_page_colour::rules);
  rt.gtext(412, 160, SJ("移動呪文は階段位置でのみ作動"), entrance_page_colour::rules);
  rt.gtext(412, 180, SJ("比較的強力なモンスターが出現"), entrance_page_colour::rules);
}

}  // namespace kal
