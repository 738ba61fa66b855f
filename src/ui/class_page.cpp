/*
 * Draws the guild's class requirements page: fixed headings, then one row per class starting at
 * text row 8. Each row shows the abilities the class has, the attribute minimums and the
 * alignments it allows. The page then waits for a key or a click under the prompt colour.
 */
#include "ui/class_page.hpp"

#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {

inline constexpr int class_title_colour = tcol::white;
inline constexpr int table_colour = tcol::yellow;
inline constexpr int class_prompt_colour = tcol::green;

void print_headers(Runtime& rt) {
  rt.print_at(5, 3, SJ("    　　    戦  神　魔　盗　　  　    必要能力値"));
  rt.print_at(5, 4, SJ("            闘　聖　法　賊"));
  rt.print_at(5, 5, SJ("名称        技　呪　呪　技    　体 健 知 信 敏 器 幸 魅"));
  rt.print_at(5, 6, SJ("  　        能  文　文  能  　  力 康 識 仰 捷 用 運 力"));
  rt.print_at(64, 4, SJ("選択可能な性格"));
  rt.print_at(65, 6, SJ("善　中立　悪"));
}

void print_class_row(Game& g, int c) {
  Runtime& rt = g.rt;
  const int row = 8 + c;
  const double abilities = g.class_table(c, cls::ability_digits);
  for (int j = 0; j <= 3; ++j)
    if (digit(abilities, 4 - j) == 1) rt.print_at(17 + 4 * j, row, SJ("Ｏ"));
  rt.print_at(0, row, print_using("##", {c + 1}));
  rt.print_at(4, row, g.class_names[c]);
  for (int j = 1; j <= attribute_count; ++j) {
    const float minimum = g.class_table(c, cls::attribute_minimum(j - 1));
    // A minimum of 0 or less prints a star instead of a number.
    rt.print_at(34 + 3 * j, row, minimum > 0 ? print_using("##", {static_cast<double>(minimum)}) : SJ("＊"));
  }
  for (int j = 1; j <= 3; ++j)
    if (g.class_table(c, cls::alignment_forbidden(j)) == 0) rt.print_at(60 + 5 * j, row, SJ("Ｏ"));
}

}  // namespace

void SETUMEI(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(class_title_colour);
  rt.print_at(1, 1, SJ("選択可能なクラス"));
  rt.colour(table_colour);
  print_headers(rt);
  for (int c = 0; c < class_count; ++c) print_class_row(g, c);
  rt.colour(class_prompt_colour);
  wait_with_prompt(g, 32, 20);
}

}  // namespace kal
