// The chest dealt with by hand: forced open, which sets off any trap, or
// disarmed by naming the trap (from the list or typed) and a roll on the
// member's dexterity; a wrong name may set off the real trap.
#include <string>

#include "combat/chest.hpp"
#include "combat/chest_common.hpp"
#include "combat/fight.hpp"
#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "rules/chest_trap.hpp"
#include "rules/combat_values.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// The traps of the list in its order, with their keys.
constexpr int listed_traps[12] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14};
constexpr char list_keys[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C'};

// The attributes of the member's record the rolls read.
constexpr int dexterity = 5;
constexpr int luck = 6;

// A name that is surely not the chest's trap.
int wrong_name(const Fight& f) { return f.chest_trap == 2 ? 3 : 2; }

// The member who handles the chest: 0 for back. A party of one is not asked.
// A member who cannot act is refused without a word: the chooser comes back
// (when disarming with its question printed again).
int choose_handler(Game& g, Fight& f, bool forcing) {
  Runtime& rt = g.rt;
  if (party_size(g) == 1) {
    f.menu_choice = 1;
    return 1;
  }
  bool ask = true;
  for (;;) {
    if (ask) {
      rt.colour(7);
      rt.print_at(30, 3, forcing ? SJ("誰が宝箱を開けますか ?") : SJ("誰が罠を解除しますか ?"));
    }
    choose_member(g, f);
    if (f.menu_choice == 0) return 0;
    if (chest_member_can_act(g, f.menu_choice)) break;
    ask = !forcing;
  }
  rt.fill_box(forcing ? 195 : 232, 97, 600, 316, 0, 0);
  clear_chest_question(g);
  return f.menu_choice;
}

// The real trap goes off on the member who handled the chest.
void trap_goes_off(Game& g, Fight& f) {
  g.rt.print(g.trap_names[f.chest_trap] + SJ(" の罠が作動してしまった !"));
  g.rt.pause(100);
  TMWAIT(g);
  spring_trap(g, f);
}

// The list position a key names, or -1.
int keyed_trap(int k) {
  if (k >= 'a' && k <= 'c') k -= 'a' - 'A';
  for (int n = 0; n < 12; ++n)
    if (k == list_keys[n]) return n;
  return -1;
}

// The list position whose box holds (x, y), or -1.
int clicked_trap(double x, double y) {
  for (int n = 0; n < 12; ++n) {
    const int j = n / 6, i = n % 6;
    if (226 + 154 * j < x && x < 348 + 154 * j && 113 + 30 * i < y && y < 143 + 30 * i) return n;
  }
  return -1;
}

// The trap named from the list, or -1 for back. A click inside the list that
// hits no box names a wrong trap and leaves the screen as it is.
int listed_trap(Game& g, Fight& f, int p) {
  Runtime& rt = g.rt;
  for (int n = 0; n < 12; ++n) {
    const int j = n / 6, i = n % 6;
    draw_button(rt, 227 + 154 * j, 114 + 30 * i, 347 + 154 * j, 142 + 30 * i);
    const std::string label = std::string(" ") + list_keys[n] + "  " + g.trap_names[listed_traps[n]];
    rt.gtext(207 + 154 * j, 120 + 30 * i, label, 13);
  }
  rt.print_at(30, 2, g.character_names[party_member_slot(g, p)] + SJ(" は"));
  rt.print_at(30, 3, SJ("どの罠を解除しますか ?"));
  draw_button(rt, 454, 40, 535, 84);
  rt.colour(6);
  rt.print_at(55, 3, SJ("0    戻る"));
  int n = -1;
  while (n < 0) {
    const int k = wait_key_or_click(g);
    if (g.game_state[gs::mouse_clicked] != 0) {
      const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (453 < x && x < 536 && 39 < y && y < 85) return -1;
      if (x < 227 || x > 501 || y < 114 || y > 292) continue;
      n = clicked_trap(x, y);
      if (n < 0) return wrong_name(f);
    } else {
      if (k == '0') return -1;
      n = keyed_trap(k);
    }
  }
  clear_chest_rows(g, 0, 3, 4, 70);
  rt.fill_box(0, 0, 639, 310, 0, 0);
  return listed_traps[n];
}

// The trap whose name was typed; an empty line asks again and a name of no
// trap names a wrong one.
int typed_trap(Game& g, Fight& f, int p) {
  Runtime& rt = g.rt;
  std::string answer;
  while (answer.empty()) {
    rt.print_at(33, 9, g.character_names[party_member_slot(g, p)] + SJ(" は"));
    rt.locate(31, 11);
    answer = rt.line_input(SJ("何の罠を解除しますか ?  "));
  }
  for (int t : listed_traps)
    if (answer == g.trap_names[t]) return t;
  return wrong_name(f);
}

}  // namespace

ChestNext force_chest(Game& g, Fight& f) {
  const int p = choose_handler(g, f, true);
  if (p == 0) return ChestNext::menu;
  g.rt.locate(28, 6);
  if (f.chest_trap == no_chest_trap) {
    chest_message(g, SJ("宝箱に罠は無かった"));
    return ChestNext::opened;
  }
  f.chest_member = p;
  trap_goes_off(g, f);
  return ChestNext::opened;
}

ChestNext disarm_chest(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int p = choose_handler(g, f, false);
  if (p == 0) return ChestNext::menu;
  f.chest_member = p;
  const int named = g.option_digits() == 1 ? typed_trap(g, f, p) : listed_trap(g, f, p);
  if (named < 0) return ChestNext::menu;
  clear_chest_rows(g, 0, 14, 4, 70);
  rt.fill_box(195, 97, 600, 316, 0, 0);
  rt.locate(26, 9);
  if (f.chest_trap == no_chest_trap) {
    chest_message(g, SJ("宝箱に罠は無かった"));
    return ChestNext::opened;
  }
  f.trap_skill_factor = chest_skill_factor(g, p, 2, 10, 9);
  if (named == f.chest_trap) {
    const double skill = g.member_record(p - 1, mr::current_attribute(dexterity));
    const double skill_draw = g.rng.rnd();
    const double slip_draw = g.rng.rnd();
    if (skill * f.trap_skill_factor > skill_draw * 215 && slip_draw * 100 > 3) {
      chest_message(g, SJ("罠の解除に成功した"));
      return ChestNext::opened;
    }
    chest_message(g, SJ("罠は解除できなかった"));
    return ChestNext::menu;
  }
  const double luck_draw = g.rng.rnd();
  if (g.member_record(p - 1, mr::current_attribute(luck)) > luck_draw * 110) {
    chest_message(g, SJ("罠は解除できなかった"));
    return ChestNext::menu;
  }
  chest_message(g, SJ("罠は ") + g.trap_names[f.chest_trap] + SJ(" だった"));
  rt.locate(26, 9);
  trap_goes_off(g, f);
  return ChestNext::opened;
}

}  // namespace kal
