// The first steps of a creation: the free slot, the name, the alignment and
// the race. The creation goes on at the attribute screen.
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/creation_slot.hpp"
#include "town/guild/guild_screens.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"

namespace kal::guild {

namespace {

// The name step; returns false after an empty entry (the slot is then reset
// and the step starts over).
bool name_entry(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  // The display number counts from 1, while creation_slot counts from 0.
  const int number = gd.creation_slot + 1;
  rt.print_at(12, 3, SJ("キャラクター　") + number_print(number));
  std::string name;
  // Choice 5 (the provisional name from the menu) skips typing and uses the slot number as the
  // name, so this path always returns true.
  if (gd.guild_choice == 5) {
    name = number_str(number);
  } else {
    rt.print_at(29, 12, SJ("１２字（全角６字）以内"));
    rt.print_at(17, 16, SJ("付けたい名前を入力したら「Ｅｎｔｅｒ」キーを押してください"));
    rt.colour(7);
    rt.locate(19, 9);
    const std::string typed = rt.line_input(SJ("名前は何にしますか ?  "));
    // Returns before anything is stored; creation_start then resets the slot again and asks for
    // the name anew.
    if (typed.empty()) return false;
    name = guild_name_cut(typed);
  }
  g.character_names[gd.creation_slot] = name;
  // Clears the prompts, moves the slot heading up to row 0 and shows the name in the sheet's Name
  // field.
  blanks_at(rt, 12, 3, 40);
  blanks_at(rt, 15, 16, 62);
  rt.print_at(10, 0, SJ("キャラクター　") + number_print(number));
  rt.colour(6);
  rt.print_at(4, 1, "Name");
  rt.print_at(10, 2, name);
  blanks_at(rt, 19, 9, 50);
  blanks_at(rt, 29, 12, 24);
  return true;
}

void alignment_choice(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.colour(7);
  rt.print_at(27, 9, SJ("性格は何にしますか ?"));
  // Draws three buttons, 128 pixels wide and 50 tall, spaced 54 apart from y 218; the click test
  // below uses the same bands.
  for (int i = 0; i < 3; ++i) draw_button(rt, 248, 218 + 54 * i, 376, 268 + 54 * i);
  rt.colour(6);
  rt.print_at(29, 13, SJ("1        善"));
  rt.print_at(29, 16, SJ("2       中立"));
  rt.print_at(29, 19, SJ("3        悪"));
  int a = 0;
  // Loops until the player presses a key from 1 to 3 or clicks inside a band; any other key and
  // any click outside the bands is ignored.
  while (a == 0) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      if (key_value(k) >= 1 && key_value(k) <= 3) a = key_value(k);
      continue;
    }
    // key::none means a click, so the choice is read from the mouse position stored in game_state.
    const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
    if (x < 248 || x > 376) continue;
    for (int i = 0; i < 3; ++i)
      if (y >= 218 + 54 * i && y <= 268 + 54 * i) a = i + 1;
  }
  gd.creation_alignment = a;
  // Writes the alignment into the hundreds digit of the identity code.
  set_identity_alignment(g, gd.creation_slot, a);
  rt.colour(6);
  rt.print_at(4, 4, SJ("性格"));
  rt.print_at(10, 5, g.alignment_names[a]);
  rt.fill_box(200, 218, 388, 376, 0, 0);
}

void race_choice(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  for (int cell = 2; cell <= 9; ++cell) g.game_state[cell] = 0;
  for (int row = 9; row <= 21; ++row) blanks_at(rt, 3, row, 76);
  rt.colour(6);
  for (int k = 0; k < attribute_count; ++k) rt.print_at(25 + 5 * k, 11, g.attribute_names[k]);
  // Race r takes text row 13 + 2r, and its button band runs from y 228 + 36r to 258 + 36r.
  for (int r = 0; r < race_count; ++r) {
    draw_button(rt, 36, 228 + 36 * r, 184, 258 + 36 * r);
    rt.print_at(2, 13 + 2 * r, number_print(r + 1) + "   " + g.race_names[r]);
    for (int k = 0; k < attribute_count; ++k)
      rt.print_at(26 + 5 * k, 13 + 2 * r, print_using("##", {static_cast<double>(g.race_base_attributes(r, k))}));
  }
  rt.colour(7);
  rt.print_at(27, 7, SJ("種族は何にしますか ?"));
  int race = -1;
  while (race < 0) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      // Keys 1 to 5 map to races 0 to 4.
      if (key_value(k) >= 1 && key_value(k) <= 5) race = key_value(k) - 1;
      continue;
    }
    const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
    if (x < 24 || x > 184) continue;
    for (int r = 0; r < race_count; ++r)
      if (y >= 228 + 36 * r && y <= 258 + 36 * r) race = r;
  }
  gd.creation_race = race;
  // Erases the race buttons before the chosen race is printed at the top of the sheet.
  rt.fill_box(36, 228, 184, 410, 0, 0);
  rt.colour(6);
  rt.print_at(18, 4, SJ("種族"));
  rt.print_at(24, 5, g.race_names[race]);
  // Writes the race into the thousands digit of the identity code.
  set_identity_race(g, gd.creation_slot, race);
}

}  // namespace

Step creation_start(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.cls();
  gd.creation_slot = first_free_slot(g);
  // first_free_slot returns roster_slots when every slot is taken; in that case the player goes
  // back to the menu after the notice.
  if (gd.creation_slot == roster_slots) {
    rt.print_at(19, 9, SJ("これ以上つくれません"));
    TMWAIT(g);
    return Step::Menu;
  }
  // The slot is reset before every name attempt, so an empty entry leaves no trace of the earlier
  // attempt.
  do {
    reset_creation_slot(g, gd.creation_slot);
  } while (!name_entry(gd));
  alignment_choice(gd);
  race_choice(gd);
  return Step::Attributes;
}

}  // namespace kal::guild
