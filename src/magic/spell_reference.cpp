// SPELL: the spell reference pages.
#include "magic/spell_reference.hpp"

#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "state/arith.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// Names are cut to whole characters: 18 bytes on the list page, 22 on the
// school pages.
constexpr long reference_list_name_bytes = 18;
constexpr long page_name_bytes = 22;
constexpr int first_page_row = 3;
constexpr int page_rows = 15;
// The column of spell 59's own suffix.
constexpr int spell_59_suffix_col = 65;

enum class ReferenceChoice { Holy, Magic, Leave };

const PixelRect holy_button{170, 380, 286, 430};
const PixelRect magic_button{324, 380, 440, 430};
const PixelRect reference_back_button{478, 380, 594, 430};

std::string spell_number(int s) { return print_using("##", {s}); }

void draw_list_page(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(7);
  rt.print_at(16, 0, SJ("神聖呪文                                魔法呪文"));
  for (int k = 0; k < 30; ++k) {
    const int row = k % 15 + 2;
    for (const int s : {k + 1, k + 31}) {
      const int col = k / 15 * 20 + (s > 30 ? 40 : 0);
      rt.colour(7);
      rt.print_at(col, row, spell_number(s) + " ");
      rt.colour(6);
      rt.print(left_chars(g.spell_names[s], reference_list_name_bytes));
    }
  }
  rt.print_at(0, 21, std::string(80, ' '));
  rt.print_at(0, 22, std::string(80, ' '));
  rt.print_at(0, 23, std::string(79, ' '));
  rt.colour(7);
  rt.print_at(25, 19, SJ("どちらの呪文を見ますか ?"));
  for (const PixelRect& b : {holy_button, magic_button, reference_back_button}) draw_button(rt, b);
  rt.gtext(156, 396, SJ("1    神聖呪文"), 13);
  rt.gtext(310, 396, SJ("2    魔法呪文"), 13);
  rt.gtext(464, 396, "0", 13);
  rt.gtext(520, 396, SJ("戻る"), 13);
}

// The band of the three buttons takes clicks from x 170 to 594; the gaps
// between the buttons take none.
ReferenceChoice read_choice(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x < 170 || x > 594 || y < 380 || y > 430) continue;
      if (x < 287) return ReferenceChoice::Holy;
      if (x > 477) return ReferenceChoice::Leave;
      if (x > 323 && x < 441) return ReferenceChoice::Magic;
      continue;
    }
    if (k == '0') return ReferenceChoice::Leave;
    if (key_value(k) == 1) return ReferenceChoice::Holy;
    if (key_value(k) == 2) return ReferenceChoice::Magic;
  }
}

const std::string& in_combat() { return SJ("(戦闘中)"); }
const std::string& out_of_combat() { return SJ("(非戦闘時)"); }

// What a holy spell of effect type `type` does, with its suffix; column 5 =
// 1 marks the armour class spells that last one fight.
std::string holy_description(int type, float column_5) {
  switch (type) {
    case 1: return SJ("ＨＰの回復(街でも使用可能)");
    case 2: return SJ("状態の回復(街でも使用可能)");
    case 3: return SJ("味方のＡＣを下げる") + (column_5 == 1 ? in_combat() : "");
    case 4: return SJ("味方の能力値を増す(一回の戦闘)");
    case 6: return SJ("敵にダメージを与える") + in_combat();
    case 8: return SJ("敵を麻痺させる") + in_combat();
    case 9: return SJ("敵を死亡させる") + in_combat();
    case 10: return SJ("敵の呪文能力を無くす") + in_combat();
    case 12: return SJ("敵の呪文抵抗力を減す") + in_combat();
    case 13: return SJ("敵の正体を知る");
    case 14: return SJ("街にテレポートで戻る");
    case 15: return SJ("奇跡を起こす(使用するとレベル低下)");
    case 16: return SJ("迷宮内を明るくする");
    case 17: return SJ("罠の種類を判別する") + out_of_combat();
    default: return "";  // no spell of the table has another type
  }
}

// What a magic spell of effect type `type` does, with its suffix; three
// types share the holy school's texts.
std::string magic_description(int type) {
  switch (type) {
    case 1: return SJ("火炎でダメージを与える") + in_combat();
    case 2: return SJ("吹雪でダメージを与える") + in_combat();
    case 3: return SJ("爆発・電撃でダメージ") + in_combat();
    case 5: return SJ("敵を確実に消滅させる") + in_combat();
    case 6: return holy_description(9, 0);
    case 7: return SJ("敵の状態を変える") + in_combat();
    case 8: return SJ("敵の特殊能力を無くす") + in_combat();
    case 9: return SJ("敵のＡＣを増加させる") + in_combat();
    case 10: return SJ("味方のＡＣを減少する") + in_combat();
    case 11: return holy_description(4, 0);
    case 12: return SJ("味方の武器の力を増す") + in_combat();
    case 13: return SJ("敵の呪文から守る") + in_combat();
    case 14: return SJ("テレポートする");
    case 15: return holy_description(15, 0);
    case 17: return SJ("位置を確認する") + out_of_combat();
    case 18: return SJ("宝箱の罠を解除する") + out_of_combat();
    case 19: return SJ("壁を抜ける(非戦闘時・使用するとレベル低下)");
    default: return "";  // no spell of the table has another type
  }
}

// One row of a school page, rows 3..17, in colour 6 but the number.
void show_spell_row(Game& g, int s) {
  Runtime& rt = g.rt;
  const int row = (s - 1) % page_rows + first_page_row;
  rt.colour(7);
  rt.print_at(1, row, spell_number(s));
  rt.colour(6);
  rt.print_at(5, row, left_chars(g.spell_names[s], page_name_bytes));
  rt.print_at(27, row, print_using("#", {MOD(g.spell_table(s, spl::level), 10)}));
  const int type = to_int32(g.spell_table(s, spl::effect_type));
  if (s == 59) {
    rt.print_at(35, row, SJ("移動時にＭキーで５回ＭＡＰ表示"));
    rt.print_at(spell_59_suffix_col, row, out_of_combat());
    return;
  }
  rt.print_at(35, row, s <= 30 ? holy_description(type, g.spell_table(s, spl::count)) : magic_description(type));
}

// The end of a page: any key or any click; the spell rows are blanked.
void spell_page_wait(Game& g, int& blink_count) {
  Runtime& rt = g.rt;
  rt.colour(4);
  wait_with_running_prompt(g, 32, 21, blink_count);
  for (int row = first_page_row; row < first_page_row + page_rows; ++row) rt.print_at(0, row, std::string(79, ' '));
}

void show_school(Game& g, ReferenceChoice school, int& blink_count) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(7);
  rt.print_at(5, 2, SJ("名称                  レベル  効果"));
  rt.colour(5);
  rt.print_at(10, 0, school == ReferenceChoice::Holy ? SJ("神聖呪文") : SJ("魔法呪文"));
  const int first = school == ReferenceChoice::Holy ? 1 : 31;
  for (int page = 0; page < 2; ++page) {
    rt.colour(6);
    for (int i = 0; i < page_rows; ++i) show_spell_row(g, first + page * page_rows + i);
    spell_page_wait(g, blink_count);
  }
}

}  // namespace

void SPELL(Game& g) {
  int blink_count = 0;
  for (;;) {
    draw_list_page(g);
    const ReferenceChoice c = read_choice(g);
    if (c == ReferenceChoice::Leave) return;
    show_school(g, c, blink_count);
  }
}

}  // namespace kal
