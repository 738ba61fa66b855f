#include "ui/class_page.hpp"

#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "ui/input_wait.hpp"

namespace kal {

namespace {

inline constexpr int title_colour = 7;
inline constexpr int table_colour = 6;
inline constexpr int prompt_colour = 4;

void print_at(Runtime& rt, int col, int row, std::string_view s) {
  rt.locate(col, row);
  rt.print(s);
}

void print_headers(Runtime& rt) {
  print_at(rt, 5, 3, SJ("    　　    戦  神　魔　盗　　  　    必要能力値"));
  print_at(rt, 5, 4, SJ("            闘　聖　法　賊"));
  print_at(rt, 5, 5, SJ("名称        技　呪　呪　技    　体 健 知 信 敏 器 幸 魅"));
  print_at(rt, 5, 6, SJ("  　        能  文　文  能  　  力 康 識 仰 捷 用 運 力"));
  print_at(rt, 64, 4, SJ("選択可能な性格"));
  print_at(rt, 65, 6, SJ("善　中立　悪"));
}

void print_class_row(Game& g, int c) {
  Runtime& rt = g.rt;
  const int row = 8 + c;
  const double abilities = g.class_table(c, cls::ability_digits);
  for (int j = 0; j <= 3; ++j)
    if (digit(abilities, 4 - j) == 1) print_at(rt, 17 + 4 * j, row, SJ("Ｏ"));
  print_at(rt, 0, row, print_using("##", {c + 1}));
  print_at(rt, 4, row, g.class_names[c]);
  for (int j = 1; j <= attribute_count; ++j) {
    const float minimum = g.class_table(c, cls::attribute_minimum(j - 1));
    print_at(rt, 34 + 3 * j, row, minimum > 0 ? print_using("##", {static_cast<double>(minimum)}) : SJ("＊"));
  }
  for (int j = 1; j <= 3; ++j)
    if (g.class_table(c, cls::alignment_forbidden(j)) == 0) print_at(rt, 60 + 5 * j, row, SJ("Ｏ"));
}

}  // namespace

void SETUMEI(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(title_colour);
  print_at(rt, 1, 1, SJ("選択可能なクラス"));
  rt.colour(table_colour);
  print_headers(rt);
  for (int c = 0; c < class_count; ++c) print_class_row(g, c);
  rt.colour(prompt_colour);
  wait_with_prompt(g, 32, 20);
}

}  // namespace kal
