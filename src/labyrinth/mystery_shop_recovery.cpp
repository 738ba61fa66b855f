// Kind 5 of the mystery shop: the member's status made normal, or spent
// spell points bought back at 1000 x the spell level a point. The shop stays
// open: a paid status recovery goes back to the shop top.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/mystery_shop_offers.hpp"
#include "rules/mystery_shop_rules.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace kal::shop {

namespace {

// How a step of the offer ends.
enum class Step {
  Ignored,  // refused without a word: the caller's wait goes on
  Menu,     // the offer's menu is drawn again
  Top,      // back to the shop top
};

// holy and magic are school indices for the fld lookups. back, 0, is a menu answer; school_choice
// returns 1 or 2, which callers turn into a school by subtracting 1.
constexpr int holy = 0;
constexpr int magic = 1;
constexpr int back = 0;
constexpr int recovery_ignored = -1;

float& spell_points(ShopVisit& v, int school, int level) {
  return v.g.field(v.slot(), fld::spell_points(school, level));
}
float& max_spell_points(ShopVisit& v, int school, int level) {
  return v.g.field(v.slot(), fld::max_spell_points(school, level));
}
// A school counts as usable when its level-1 maximum is at least 1.
bool school_usable(ShopVisit& v, int school) { return max_spell_points(v, school, 1) >= 1; }

// '0' is back, digits 1..highest are choices, and every other key is ignored.
int digit_key_choice(int k, int highest) {
  if (k == '0') return back;
  const int d = key_value(k);
  return d >= 1 && d <= highest ? d : recovery_ignored;
}

int click_x(const Game& g) { return to_int32(g.game_state[gs::mouse_x]); }
int click_y(const Game& g) { return to_int32(g.game_state[gs::mouse_y]); }

// --- the menu -----------------------------------------------------------------

void draw_recovery_menu(ShopVisit& v) {
  // The back button appears only in a party of two or more. The status box is drawn when
  // status_code is over 1, and the MP box when either school has a level-1 maximum.
  Runtime& rt = v.g.rt;
  if (party_size(v.g) > 1) {
    draw_button(rt, 348, 210, 436, 248);
    rt.gtext(376, 220, SJ("戻る"), title_colour);
  }
  rt.gtext(240, 144, v.g.character_names[v.slot()], title_colour);
  rt.gtext(240, 170, SJ("どちらにしますか ?"), prompt_colour);
  if (v.g.field(v.slot(), fld::status_code) > 1) draw_button(rt, 204, 210, 272, 248);
  rt.gtext(207, 220, SJ("状態回復"), title_colour);
  if (max_spell_points(v, holy, 1) > 0 || max_spell_points(v, magic, 1) > 0) draw_button(rt, 276, 210, 344, 248);
  rt.gtext(279, 220, SJ("ＭＰ回復"), title_colour);
}

// 1 status, 2 spell points or back; the back area answers in any party.
int menu_choice(Game& g) {
  // Keys 1, 2 and 0 answer. Clicks anywhere in x 204..436, y 210..248 answer: up to x 275 is
  // status, up to 344 is spell points, and beyond that is back, whether or not its button was
  // drawn.
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      const int c = digit_key_choice(k, 2);
      if (c != recovery_ignored) return c;
      continue;
    }
    const int x = click_x(g), y = click_y(g);
    if (x < 204 || x > 436 || y < 210 || y > 248) continue;
    return x <= 275 ? 1 : x <= 344 ? 2 : back;
  }
}

// --- status recovery ------------------------------------------------------------

Step status_recovery(ShopVisit& v) {
  // A normal status of 1 is refused silently, and the menu wait goes on.
  float& status = v.g.field(v.slot(), fld::status_code);
  if (status == 1) return Step::Ignored;
  clear_shop_box(v.g.rt);
  const double price = status_recovery_price(status, v.g.character_wide(v.slot(), wide::char_level));
  OfferLayout layout;
  layout.texts = {{248, 188, price_text(price), title_colour},
                {208, 154, SJ("状態を正常に回復させますか ?"), prompt_colour}};
  // status is held by reference, so YES keeps following the current gold and status at every
  // redraw.
  layout.yes_open = [&v, &status, price] { return v.gold() >= price && status > 1; };
  // In a party of one, where offer_prompt draws no gather button, a click on that place answers
  // NO.
  layout.lone_gather_zone_is_no = true;
  if (offer_prompt(v, layout) == Answer::No) {
    clear_shop_box(v.g.rt);
    return Step::Menu;
  }
  pay(v, price);
  // A paid recovery sets status to normal and ends at the shop top.
  status = 1;
  return Step::Top;
}

// --- spell points -----------------------------------------------------------------

int table_column(int school, int level) { return 40 * school + 5 * (level - 1); }

// Wipes the spell point table, 79 blanks on each of rows 15..17.
void blank_table(Runtime& rt) {
  for (int row = 15; row <= 17; ++row) rt.print_at(0, row, std::string(79, ' '));
}

// Prints the table of both schools on rows 15..17; whether a point is missing.
bool print_spell_point_table(ShopVisit& v) {
  // Column 40 × school + 5 × (level − 1), so magic level 3 sits at column 50. Current points go on
  // row 15 and maximums on row 17. The result is true when any level of either school is below its
  // maximum.
  Runtime& rt = v.g.rt;
  bool missing = false;
  for (int s = holy; s <= magic; ++s)
    for (int level = 1; level <= 8; ++level) {
      const int col = table_column(s, level);
      const float cur = spell_points(v, s, level), max = max_spell_points(v, s, level);
      rt.print_at(col, 15, print_using("####", {cur}));
      rt.print_at(col + 3, 16, "/");
      rt.print_at(col, 17, print_using("####", {max}));
      if (max > cur) missing = true;
    }
  return missing;
}

// spell_point_school_menu: the school chosen, or back.
int school_choice(ShopVisit& v) {
  // The back button is always drawn. Clicks in x 210..274 pick holy, 275..349 magic and 350..438
  // back, at y 210..248. A school with no level-1 maximum is ignored, by key or by click.
  Game& g = v.g;
  Runtime& rt = g.rt;
  draw_button(rt, 350, 210, 438, 248);
  rt.gtext(378, 220, SJ("戻る"), title_colour);
  if (max_spell_points(v, holy, 1) > 0) draw_button(rt, 204, 210, 272, 248);
  rt.gtext(207, 220, SJ("神聖呪文"), title_colour);
  if (max_spell_points(v, magic, 1) > 0) draw_button(rt, 276, 210, 344, 248);
  rt.gtext(279, 220, SJ("魔法呪文"), title_colour);
  rt.gtext(216, 154, SJ("どのＭＰを回復させますか ?"), prompt_colour);
  for (;;) {
    const int k = wait_key_or_click(g);
    int c = recovery_ignored;
    if (k != key::none) {
      c = digit_key_choice(k, 2);
    } else {
      const int x = click_x(g), y = click_y(g);
      if (x >= 210 && x <= 438 && y >= 210 && y <= 248) c = x <= 274 ? 1 : x <= 349 ? 2 : back;
    }
    if (c == back) return back;
    if (c != recovery_ignored && school_usable(v, c - 1)) return c;
  }
}

void blank_amount_field(Runtime& rt) { rt.print_at(28, 10, std::string(30, ' ')); }

// spell_point_amount_prompt for school s and level L: pays for what is typed.
void amount_prompt(ShopVisit& v, int s, int level) {
  // When spell_points_offered gives less than 1, the function returns with the box cleared and
  // only the title drawn. Typing exactly "0" leaves without paying, and any other entry must be a
  // whole number from 0 to count.
  Game& g = v.g;
  Runtime& rt = g.rt;
  clear_shop_box(rt);
  rt.gtext(208, 148, SJ("ＭＰをいくら回復させますか ?"), prompt_colour);
  float& cur = spell_points(v, s, level);
  const float count = spell_points_offered(cur, max_spell_points(v, s, level), level, v.gold());
  if (count < 1) {
    blank_amount_field(rt);
    return;
  }
  // 1000 per point and level: 2 points at level 3 cost 6000.
  const double point_price = 1000.0 * level;
  rt.gtext(224, 206, "Input 0 -" + number_str(count), title_colour);
  rt.gtext(224, 230, SJ("1ＭＰにつき") + number_str(point_price) + SJ("です"), title_colour);
  double amount = 0;
  for (;;) {
    blank_amount_field(rt);
    rt.locate(28, 10);
    const std::string line = rt.line_input("");
    if (line == "0") {
      blank_amount_field(rt);
      return;
    }
    amount = VAL(line);
    // Spell points are whole: a fraction is refused like an amount out of range.
    if (amount >= 0 && amount <= count && amount == INT(amount)) break;
  }
  const double paid = amount * level * 1000;
  // The sum is rounded to single precision because the field is a float.
  cur = to_single(cur + amount);
  pay(v, paid);
  // Only the changed level's current value is reprinted, together with the member's gold in the
  // party list.
  rt.print_at(table_column(s, level), 15, print_using("####", {cur}));
  print_list_gold(g, v.shop_member);
  blank_amount_field(rt);
}

// spell_point_level_menu for school s; returns on its back.
void level_menu(ShopVisit& v, int s) {
  // Levels 1..4 fill the top row and 5..8 the next; level L uses c = (L − 1) % 4 and r = (L − 1) /
  // 4, so level 6 has its box at x 245..281, y 218..248. The box is drawn when the level is not
  // full and the gold is at least 500 × level. After each amount prompt the whole menu is drawn
  // again, and only back leaves.
  Game& g = v.g;
  Runtime& rt = g.rt;
  const int size = party_size(g);
  for (;;) {
    clear_shop_box(rt);
    if (size != 1) {
      draw_button(rt, 359, 218, 439, 248);
      rt.gtext(360, 224, SJ("金を集める"), title_colour);
    }
    int chosen = recovery_ignored;
    while (chosen == recovery_ignored) {
      for (int level = 1; level <= 8; ++level) {
        const int c = (level - 1) % 4, r = (level - 1) / 4;
        const bool full = spell_points(v, s, level) == max_spell_points(v, s, level);
        if (!full && v.gold() >= 500.0 * level) draw_button(rt, 207 + 38 * c, 186 + 32 * r, 243 + 38 * c, 216 + 32 * r);
        rt.gtext(217 + 38 * c, 192 + 32 * r, std::to_string(level), title_colour, 2, 1);
      }
      draw_button(rt, 359, 186, 439, 216);
      rt.gtext(383, 192, SJ("戻る"), title_colour);
      rt.gtext(208, 154, SJ("どのレベルを回復させますか ?"), prompt_colour);
      for (bool redraw = false; !redraw && chosen == recovery_ignored;) {
        const int k = wait_key_or_click(g);
        int c = recovery_ignored;
        if (k != key::none) {
          c = digit_key_choice(k, 8);
        } else {
          const int x = click_x(g), y = click_y(g);
          // Clicks outside y 186..248 go straight back to the wait.
          if (y < 186 || y > 248) continue;
          // Back takes x 359..439 at y 186..216. The gather button below it, y 218..248, answers
          // only in a party of two or more, and a gathering clears the box so that the boxes are
          // redrawn for the new gold.
          if (x >= 359 && x <= 439 && y <= 216) {
            c = back;
          } else if (x >= 359 && x <= 439 && y >= 218 && size > 1) {
            gather_gold(v);
            clear_shop_box(rt);
            redraw = true;
            continue;
          } else {
            // A level column answers at x 207 + 38c .. 243 + 38c: y up to 217 picks level c + 1,
            // lower down level c + 5.
            for (int col = 0; col < 4; ++col)
              if (x >= 207 + 38 * col && x <= 243 + 38 * col) c = y <= 217 ? col + 1 : col + 5;
          }
        }
        if (c == back) return;
        if (c == recovery_ignored) continue;
        const bool full = spell_points(v, s, c) == max_spell_points(v, s, c);
        // A level is accepted when it is not full and the gold is at least 100 × level.
        if (v.gold() < 100.0 * c || full) continue;
        chosen = c;
      }
    }
    amount_prompt(v, s, chosen);
  }
}

// spell_point_recovery with the school and level menus behind it.
Step spell_point_recovery(ShopVisit& v) {
  // With neither school usable the choice is ignored silently, and the menu wait goes on.
  if (!school_usable(v, holy) && !school_usable(v, magic)) return Step::Ignored;
  Runtime& rt = v.g.rt;
  for (;;) {
    // The table is reprinted after each level menu. Once nothing is missing, the table is wiped
    // and the recovery menu is drawn again.
    const bool missing = print_spell_point_table(v);
    clear_shop_box(rt);
    if (!missing) {
      blank_table(rt);
      return Step::Menu;
    }
    const int school = school_choice(v);
    // Back from the school choice leaves the offer for the shop top.
    if (school == back) {
      blank_table(rt);
      clear_shop_box(rt);
      return Step::Top;
    }
    level_menu(v, school - 1);
  }
}

}  // namespace

// Ignored keeps waiting without redrawing, Menu redraws the menu, and Top, like back, returns to
// the shop top.
ShopNext recovery_offer(ShopVisit& v) {
  for (;;) {
    draw_recovery_menu(v);
    Step step = Step::Ignored;
    while (step == Step::Ignored) {
      const int c = menu_choice(v.g);
      if (c == back) return ShopNext::Top;
      step = c == 1 ? status_recovery(v) : spell_point_recovery(v);
    }
    if (step == Step::Top) return ShopNext::Top;
  }
}

}  // namespace kal::shop
