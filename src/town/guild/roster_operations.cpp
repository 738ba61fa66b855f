// The four operations on a chosen character: renaming, change of class,
// deletion and change of registration order.
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/class_change_rules.hpp"
#include "town/guild/creation_slot.hpp"
#include "town/guild/guild_screens.hpp"
#include "town/guild/roster_moves.hpp"
#include "ui/character_sheet.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

// Reads a new name on row 22. An empty line keeps the old name. Any other input is cut by
// guild_name_cut and stored, and the name at column 36 of row 0 is blanked over name_bytes and
// redrawn.
Step rename_character(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  for (int row = 21; row <= 23; ++row) blanks_at(rt, 0, row, 79);
  rt.print_at(21, 23, SJ("１２字（全角６字）以内       現在  ") + g.character_names[gd.chosen_slot]);
  rt.colour(7);
  rt.locate(19, 22);
  const std::string typed = rt.line_input(SJ("新しい名前は何にしますか ?  "));
  if (typed.empty()) return Step::OperationsMenu;
  g.character_names[gd.chosen_slot] = guild_name_cut(typed);
  rt.colour(6);
  blanks_at(rt, 36, 0, name_bytes);
  rt.print_at(36, 0, g.character_names[gd.chosen_slot]);
  return Step::OperationsMenu;
}

// Shows the classes with buttons for those class_change_open allows, plus a back button at
// 414..498 by 313..353. It loops until a valid class or back is chosen.
Step change_character_class(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  const int slot = gd.chosen_slot;
  for (int row = 6; row <= 22; ++row) blanks_at(rt, 0, row, 80);
  blanks_at(rt, 0, 23, 79);
  for (int k = 0; k < class_count; ++k) {
    rt.colour(2);
    if (class_change_open(g, slot, k)) {
      rt.colour(6);
      draw_button(rt, 96, 138 + 36 * k, 224, 168 + 36 * k);
    }
    rt.print_at(9, 8 + 2 * k, print_using("##@@", {k + 1, "      ", g.class_names[k]}));
  }
  draw_button(rt, 414, 313, 498, 353);
  rt.colour(6);
  rt.print_at(50, 18, SJ("0    戻る"));
  rt.colour(7);
  rt.print_at(39, 14, SJ("新しいクラスは何にしますか ?"));
  for (;;) {
    const int key = wait_key_or_click(g);
    int picked = -1;
    bool back = false;
    if (key == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x > 413 && x < 499 && y > 312 && y < 354) {
        back = true;
      } else if (x >= 96 && x <= 224) {
        for (int k = 0; k < class_count && picked < 0; ++k)
          if (y > 137 + 36 * k && y < 169 + 36 * k) picked = k;
      }
    } else if (key == '0') {
      back = true;
    } else if (key_value(key) >= 1 && key_value(key) <= 8) {
      picked = key_value(key) - 1;
    }
    if (back) {
      // Going back redraws the character sheet before the menu returns, since the class list was
      // drawn over it.
      LOOK(g);
      return Step::OperationsMenu;
    }
    if (picked < 0) continue;
    // A closed class is refused by rewriting the prompt and waiting again.
    if (!class_change_open(g, slot, picked)) {
      rt.colour(7);
      rt.print_at(39, 14, SJ("新しいクラスは何にしますか ?"));
      continue;
    }
    change_class(g, g.rng, slot, picked);
    // The sheet is redrawn to show the result of change_class.
    return Step::SheetRedraw;
  }
}

Step delete_character(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  for (int row = 21; row <= 23; ++row) blanks_at(rt, 0, row, 79);
  // A character for whom member_of_party_inside holds cannot be deleted; the menu comes back
  // without a question.
  if (member_of_party_inside(g, gd.chosen_slot)) return Step::OperationsMenu;
  rt.gtext(100, 384, g.character_names[gd.chosen_slot], 13);
  rt.gtext(270, 384, SJ("本当に削除してもいいですか ?"), 15);
  draw_button(rt, 220, 407, 288, 430);
  rt.gtext(230, 411, SJ("ＹＥＳ"), 13);
  draw_button(rt, 298, 407, 386, 430);
  rt.gtext(326, 411, SJ("ＮＯ"), 13);
  for (;;) {
    const int k = wait_key_or_click(g);
    bool yes = false, no = false;
    if (k == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // Inside the box, NO covers x 298..386 and YES 220..288; a click between 289 and 297 sets
      // neither and is passed over.
      if (x < 220 || x > 386 || y < 407 || y > 430) continue;
      no = x >= 298;
      yes = x <= 288;
    } else {
      yes = is_yes_key(k);
      no = is_no_key(k);
    }
    // NO is tested first, so a key that is_no_key accepts always declines.
    if (no) return Step::OperationsMenu;
    if (yes) {
      delete_roster_character(g, gd.chosen_slot);
      // The slots after the deleted one have moved down, so the chosen slot now holds another
      // character; the list is rebuilt instead of the sheet.
      return Step::RosterList;
    }
  }
}

Step change_registration_order(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  if (first_free_slot(g) == 1) return Step::OperationsMenu;
  // The roster is redrawn with the chosen character in colour 2 and without a button, and its name
  // is repeated beside the question.
  rt.cls();
  gd.highlight_chosen = true;
  list_roster(gd);
  rt.print_at(11, 22, g.character_names[gd.chosen_slot]);
  rt.colour(7);
  rt.print_at(30, 22, SJ("誰と変更しますか ?"));
  for (;;) {
    const int k = wait_key_or_click(g);
    int partner = -1;
    if (k == '0') return Step::RosterList;
    if (k != key::none) {
      partner = roster_key_slot(k);
      // A key that names an empty slot (status_code 0) is treated as no choice.
      if (partner >= 0 && g.character_fields(partner, fld::status_code) == 0) partner = -1;
    } else {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x >= 414 && x <= 498 && y >= 385 && y <= 425) return Step::RosterList;
      if (x < 12 || x > 130) continue;
      // Row s is hit for y 18s+18..18s+35 over the first registered_count rows. Choosing the
      // chosen character itself is accepted, and the exchange then leaves everything as it was.
      for (int s = 0; s < gd.registered_count && partner < 0; ++s)
        if (y >= 18 * s + 18 && y <= 18 * s + 35) partner = s;
    }
    if (partner < 0) continue;
    exchange_roster_characters(g, gd.chosen_slot, partner);
    return Step::RosterList;
  }
}

}  // namespace kal::guild
