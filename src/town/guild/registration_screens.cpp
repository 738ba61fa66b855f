// The end of a creation: the question whether to register the character,
// the choice of an open class, and the registration itself.
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "town/guild/class_eligibility.hpp"
#include "town/guild/guild_screens.hpp"
#include "town/guild/registration_rules.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

namespace {

// Wraps class_eligibility_test with the creation slot and alignment held in gd, so the drawing and
// the acceptance of a pick use the same test.
bool class_open(const Guild& gd, int c) { return class_eligibility_test(gd.g, gd.creation_slot, gd.creation_alignment, c); }

}  // namespace

// Shows a YES/NO question and loops until one is chosen. YES clears the prompt and goes on to the
// class choice; NO undoes the creation and returns to the menu.
Step registration_question(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.colour(7);
  rt.print_at(43, 20, SJ("このキャラクターを登録しますか ?"));
  draw_button(rt, 350, 400, 418, 428);
  rt.gtext(360, 405, SJ("ＹＥＳ"), 13);
  draw_button(rt, 438, 400, 506, 428);
  rt.gtext(456, 405, SJ("ＮＯ"), 13);
  for (;;) {
    const int k = wait_key_or_click(g);
    bool yes = false, no = false;
    if (k == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // Clicks outside the pair's box are ignored. Inside it, x below 419 is YES and x above 437
      // is NO; a click on the gap between the buttons sets neither, so the loop waits again.
      if (x < 350 || x > 506 || y < 400 || y > 428) continue;
      yes = x < 419;
      no = x > 437;
    } else {
      yes = is_yes_key(k);
      no = is_no_key(k);
    }
    if (yes) {
      blanks_at(rt, 43, 20, 35);
      rt.fill_box(320, 400, 476, 428, 0, 0);
      return Step::ClassChoice;
    }
    if (no) {
      // Clearing the name, status_code and level_low leaves the slot empty again; list_roster
      // passes over slots whose status_code is 0.
      g.character_names[gd.creation_slot].clear();
      g.character_fields(gd.creation_slot, fld::status_code) = 0;
      g.character_fields(gd.creation_slot, fld::level_low) = 0;
      return Step::Menu;
    }
  }
}

// Lists every class with its number. Open classes are drawn in colour 6 with a button, class c at
// y 36c+12..36c+42; closed classes are drawn in colour 2 without one.
Step class_choice(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  blanks_at(rt, 40, 20, 40);
  rt.fill_box(320, 390, 630, 430, 0, 0);
  for (int c = 0; c < class_count; ++c) {
    const bool is_open = class_open(gd, c);
    rt.colour(is_open ? 6 : 2);
    if (is_open) draw_button(rt, 348, 36 * c + 12, 452, 36 * c + 42);
    rt.print_at(41, 2 * c + 1, number_print(c + 1) + "  " + g.class_names[c]);
  }
  rt.colour(7);
  rt.print_at(43, 20, SJ("どのクラスにしますか ?"));
  draw_button(rt, 384, 390, 448, 420);
  rt.colour(6);
  rt.print_at(47, 22, SJ("0  戻る"));

  for (;;) {
    const int k = wait_key_or_click(g);
    bool back = false;
    int picked = -1;
    if (k == key::none) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // The back button is tested before the class buttons, so a click on it never picks a class.
      if (x > 383 && x < 449 && y > 389 && y < 421) {
        back = true;
      } else if (!(x < 348 || x > 452 || y < 12 || y > 294)) {
        // Row r spans y from 36r+11 to 36r+43, exclusive; y = 100 picks class 2 (83 < 100 < 115).
        for (int row = 0; row < class_count && picked < 0; ++row)
          if (y > 36 * row + 11 && y < 36 * row + 43) picked = row;
      }
    } else if (k == '0') {
      back = true;
    } else if (key_value(k) >= 1 && key_value(k) <= 8) {
      // Digit keys 1..8 give classes 0..7.
      picked = key_value(k) - 1;
    }
    if (back) {
      // Going back erases the class buttons, the back button and the numbers on rows 1, 3, ..., 15
      // before returning to the attributes.
      rt.fill_box(384, 390, 448, 420, 0, 0);
      rt.fill_box(348, 12, 452, 294, 0, 0);
      draw_button(rt, 332, 390, 468, 420);
      for (int row = 1; row <= 15; row += 2) blanks_at(rt, 41, row, 3);
      return Step::AttributesAgain;
    }
    // A pick of a closed class, by key or click, is ignored and the wait goes on.
    if (picked < 0 || !class_open(gd, picked)) continue;
    // The character is registered in the creation slot with the chosen class; the game's rng is
    // passed along.
    register_character(g, g.rng, gd.creation_slot, picked);
    return Step::Menu;
  }
}

}  // namespace kal::guild
