#include "ui/help_pages.hpp"

#include <string>

#include "screen/colours.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {

namespace help_pages_colour {
inline constexpr int prompt = tcol::green;  // text
inline constexpr int hint = tcol::cyan;    // text
inline constexpr int effect = tcol::yellow;  // text
inline constexpr int area = gcol::cyan;
inline constexpr int view = gcol::white;
}  // namespace help_pages_colour

inline constexpr int help_prompt_col = 32;

// The exploration screen at full size: frame, walls and the corridor's depth.
void draw_exploration_view(Runtime& rt) {
  rt.box(5, 17, 635, 413, help_pages_colour::view);
  rt.box(302, 197, 338, 233, help_pages_colour::view);
  struct Upright {
    int x, y1, y2;
  };
  static constexpr Upright uprights[] = {
      {32, 21, 409}, {608, 21, 409}, {176, 71, 359}, {464, 71, 359},
      {248, 143, 287}, {392, 143, 287}, {284, 179, 251}, {356, 179, 251},
  };
  for (const Upright& u : uprights) rt.line(u.x, u.y1, u.x, u.y2, help_pages_colour::view);
  rt.line(126, 21, 302, 197, help_pages_colour::view);
  rt.line(126, 409, 302, 233, help_pages_colour::view);
  rt.line(338, 197, 514, 21, help_pages_colour::view);
  rt.line(338, 233, 514, 409, help_pages_colour::view);
}

// The borders of the eight click areas.
void draw_click_areas(Runtime& rt) {
  for (int x : {200, 440}) {
    rt.line(x, 1, x, 140, help_pages_colour::area);
    rt.line(x, 290, x, 431, help_pages_colour::area);
  }
  for (int y : {140, 290}) {
    rt.line(1, y, 200, y, help_pages_colour::area);
    rt.line(440, y, 639, y, help_pages_colour::area);
  }
  rt.line(200, 140, 440, 290, help_pages_colour::area);
  rt.line(200, 290, 440, 140, help_pages_colour::area);
}

void draw_area_names(Runtime& rt) {
  struct Name {
    const char* utf8;
    int x, y;
  };
  // In drawing order: top left, top right, top middle, bottom middle, left,
  // right, bottom left, bottom right.
  static constexpr Name names[] = {
      {"直進する", 36, 52},   {"扉を開く", 476, 52}, {"前進する", 256, 72},  {"後を向く", 256, 322},
      {"左を向く", 78, 197},  {"右を向く", 434, 197}, {"休息する", 36, 342}, {"地図表示", 476, 342},
  };
  for (const Name& n : names) rt.gtext(n.x, n.y, sjis_from_utf8(n.utf8), help_pages_colour::area, 2, 2);
  rt.gtext(458, 386, SJ("（MEMORY 呪文使用時）"), help_pages_colour::area);
}

void draw_key_hints(Runtime& rt) {
  struct Hint {
    const char* utf8;
    int row, col;
  };
  // Top left, top middle, top right, left, bottom middle, right, bottom left, bottom right.
  static constexpr Hint hints[] = {
      {"(Hit G or 7 or / Key)", 6, 2},   {"(Hit F or 8 or ↑ Key)", 8, 29}, {"(Hit P or 9 or * Key)", 6, 57},
      {"(Hit L or 4 or ← Key)", 14, 4},  {"(Hit B or 2 or ↓ Key)", 21, 29}, {"(Hit R or 6 or → Key)", 14, 55},
      {"(Hit Z or 1 or = Key)", 23, 2},  {"(Hit M or 3 Key)", 23, 59},
  };
  rt.colour(help_pages_colour::hint);
  for (const Hint& h : hints) rt.print_at(h.col, h.row, sjis_from_utf8(h.utf8));
}

// The effect of each shown trap, as two pieces printed side by side.
struct TrapLine {
  int trap;
  const char* first;
  const char* second;
};
constexpr TrapLine trap_lines[] = {
    {0, "罠の解除を試みた者が", "毒に侵される"},
    {1, "罠の解除を試みた者が", "ダメージを受ける"},
    {2, "全員が少しの", "ダメージを受ける"},
    {3, "何人かが", "毒に侵される"},
    {4, "何人かが", "ダメージを受ける"},
    {6, "魔法呪文", "の使い手が麻痺･石化する"},
    {7, "神聖呪文", "の使い手が麻痺･石化する"},
    {8, "盗賊技能", "の使い手が麻痺･石化する"},
    {10, "何人かが", "アイテムを失う"},
    {11, "何人かが", "呪文の残りが減少する"},
    {13, "誰か１人の能力値が減少する", ""},
    {14, "誰か１人が霊魂となる", ""},
};
inline constexpr int first_trap_row = 5;
inline constexpr int trap_name_col = 9;
inline constexpr int trap_effect_col = 39;

}  // namespace

void help_page_wait(Game& g, int prompt_row) {
  g.rt.colour(help_pages_colour::prompt);
  wait_with_prompt(g, help_prompt_col, prompt_row);
}

void HYOJI8(Game& g) {
  g.rt.cls();
  draw_exploration_view(g.rt);
  draw_click_areas(g.rt);
  draw_area_names(g.rt);
  draw_key_hints(g.rt);
  help_page_wait(g, controls_prompt_row);
}

void HYOJI9(Game& g) {
  g.rt.cls();
  // The names keep the text colour the caller left.
  int row = first_trap_row;
  for (const TrapLine& t : trap_lines) g.rt.print_at(trap_name_col, row++, g.trap_names[t.trap]);
  g.rt.colour(help_pages_colour::effect);
  row = first_trap_row;
  for (const TrapLine& t : trap_lines) {
    g.rt.locate(trap_effect_col, row++);
    g.rt.print(sjis_from_utf8(t.first));
    g.rt.print(sjis_from_utf8(t.second));
  }
  help_page_wait(g, traps_prompt_row);
}

}  // namespace kal
