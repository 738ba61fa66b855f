// The roster list with the choice of a character, the character sheet and
// the operations menu under it.
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/guild_screens.hpp"
#include "ui/character_sheet.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

namespace {

// The status word of the list: the first rule that applies.
int status_word(const GameTables& t, int s) {
  // The first test that holds decides the status word. A character who left a floor shows word 9
  // whatever the status, and a status that counts as both paralysed and poisoned shows 3.
  const float status = t.character_fields(s, fld::status_code);
  if (t.character_fields(s, fld::character_left_floor) > 0) return 9;
  if (status == status::lost) return 8;
  if (status == status::soul) return 7;
  if (status == status::dead) return 6;
  if (status > 9999) return 5;
  if (is_paralysed(status)) return 3;
  if (is_poisoned(status)) return 4;
  return 1;
}

void choice_prompt(Runtime& rt) {
  // Blanks the prompt rows and draws the back button at 414..498 by 385..425.
  blanks_at(rt, 19, 22, 55);
  blanks_at(rt, 19, 23, 55);
  draw_button(rt, 414, 385, 498, 425);
  rt.colour(6);
  rt.print_at(50, 22, SJ("0    戻る"));
  rt.colour(7);
  rt.print_at(19, 22, SJ("どのキャラクターですか ?"));
}

// The operations menu's click zones: five equal cells from x 32 to 624.
int operation_click(double x, double y) {
  // Cell i spans x 32+120i..144+120i, so x = 300 hits cell 2 (272..384) and gives choice 3. The
  // fifth cell gives 0, and the 7-pixel gaps between cells give -1.
  if (y < 399 || y > 431) return -1;
  for (int i = 0; i < 5; ++i)
    if (x >= 32 + 120 * i && x <= 144 + 120 * i) return i == 4 ? 0 : i + 1;
  return -1;
}

}  // namespace

void list_roster(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  // registered_count is recounted on every listing; the click tests of the roster screens read it
  // as the number of rows.
  gd.registered_count = 0;
  for (int s = 0; s < roster_slots; ++s) {
    if (g.character_fields(s, fld::status_code) == 0) continue;
    ++gd.registered_count;
    // With highlight_chosen set, the chosen slot is drawn in colour 2 without a button, so it
    // cannot be clicked.
    if (gd.highlight_chosen && s == gd.chosen_slot) {
      rt.colour(2);
    } else {
      rt.colour(6);
      draw_button(rt, 12, 18 + 18 * s, 130, 35 + 18 * s);
    }
    const int row = s + 1;
    // The identity code packs the alignment, class and race indices, which name the strings shown.
    const float identity = g.character_fields(s, fld::character_identity_code);
    rt.print_at(0, row, std::string(1, roster_row_key(s)));
    rt.print_at(3, row, g.character_names[s]);
    rt.print_at(20, row, g.alignment_names[identity_alignment(identity)]);
    rt.print_at(24, row, g.class_names[identity_class(identity)]);
    rt.print_at(32, row, g.race_names[identity_race(identity)]);
    rt.print_at(45, row, print_using("#########", {g.character_wide(s, wide::char_level)}));
    rt.print_at(70, row, g.status_names[status_word(g, s)]);
  }
}

Step roster_list_screen(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.cls();
  rt.colour(7);
  rt.print_at(3, 0, SJ("キャラクター名　　クラス　    　      　    レベル"));
  gd.highlight_chosen = false;
  list_roster(gd);
  for (;;) {
    choice_prompt(rt);
    int slot = -1;
    // A key that roster_key_slot maps to no slot leaves slot negative and the wait goes on; a
    // click outside the name buttons is passed over.
    while (slot < 0) {
      const int k = wait_key_or_click(g);
      if (k == '0') return Step::Menu;
      if (k != key::none) {
        slot = roster_key_slot(k);
        continue;
      }
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x >= 414 && x <= 498 && y >= 385 && y <= 425) return Step::Menu;
      if (x < 12 || x > 130) continue;
      for (int i = 0; i < gd.registered_count && slot < 0; ++i)
        if (y >= 18 + 18 * i && y <= 35 + 18 * i) slot = i;
    }
    gd.chosen_slot = slot;
    // The chosen slot is stored before the test. An empty slot sends the loop back to the prompt,
    // and the list is not redrawn.
    if (g.character_fields(slot, fld::status_code) != 0) return Step::SheetRedraw;
  }
}

Step character_sheet_redraw(Guild& gd) {
  // current_character is set to the chosen slot before LOOK draws the sheet; the text row 4 is
  // blanked after it.
  gd.g.game_state[gs::current_character] = static_cast<float>(gd.chosen_slot);
  LOOK(gd.g);
  blanks_at(gd.rt, 0, 4, 80);
  return Step::OperationsMenu;
}

Step character_operations_menu(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  for (int row = 21; row <= 23; ++row) blanks_at(rt, 0, row, 79);
  rt.fill_box(32, 380, 624, 430, 0, 0);
  const bool inside = member_of_party_inside(g, gd.chosen_slot);
  rt.colour(7);
  rt.print_at(15, 21, SJ("どれにしますか ?"));
  // For a member inside, the delete and class-change buttons are not drawn and their labels appear
  // in colour 5 beside a note.
  if (inside) {
    rt.colour(3);
    rt.print_at(37, 21, SJ("削除・クラス変更は街にいるキャラクターだけ"));
  }
  for (int i = 0; i < 5; ++i)
    if (!inside || i == 0 || i >= 3) draw_button(rt, 11 + 128 * i, 400, 117 + 128 * i, 430);
  if (!inside) {
    rt.gtext(1, 406, SJ("1  名前の変更   2     削除      3 クラスの変更  4 登録順の変更  0     戻る    "), 13);
  } else {
    rt.gtext(1, 406, SJ("1  名前の変更"), 13);
    rt.gtext(129, 406, SJ("2     削除      3 クラスの変更"), 5);
    rt.gtext(385, 406, SJ("4 登録順の変更  0     戻る    "), 13);
  }
  const bool left_in_labyrinth = g.character_fields(gd.chosen_slot, fld::character_left_floor) > 0;
  for (;;) {
    const int k = wait_key_or_click(g);
    int choice = -1;
    if (k == key::none) {
      choice = operation_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    } else if (k >= '0' && k <= '4') {
      choice = k - '0';
    }
    if (choice == 0) return Step::RosterList;
    // Delete and class change (2 and 3) are passed over while character_left_floor is above 0; any
    // input naming no operation is also passed over.
    if (choice < 0 || ((choice == 2 || choice == 3) && left_in_labyrinth)) continue;
    rt.colour(6);
    // The button band is cleared before the chosen operation draws its own screen.
    rt.fill_box(1, 400, 638, 431, 0, 0);
    switch (choice) {
      case 1: return Step::Rename;
      case 2: return Step::Delete;
      case 3: return Step::ChangeClass;
      // Only 4 can reach the default, as 0 and negative choices have already left the loop.
      default: return Step::Reorder;
    }
  }
}

}  // namespace kal::guild
