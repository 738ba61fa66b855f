// The spell command of a member: the school and the spell from his list, or
// the spell's name typed in full; the question before a spell that costs a
// level; the spell settled beside his panel row; and what it acts on.
#include "combat/spell_command.hpp"

#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "magic/level_cost_question.hpp"
#include "magic/spell_list.hpp"
#include "magic/spell_lookup.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// Names beside the panel row keep at most 10 bytes, whole characters only.
constexpr long panel_name_bytes = 10;
constexpr int spell_back = 9;
constexpr int cancelled = 0;

void blank_rows_6_to_15(Runtime& rt) {
  for (int row = 6; row <= 15; ++row) rt.print_at(0, row, std::string(80, ' '));
}

// --- the list ------------------------------------------------------------------

void show_level_points(Game& g, const Fight& f, int school) {
  g.rt.colour(7);
  const int slot = asked_slot(g, f);
  for (int level = 1; level <= 8; ++level)
    g.rt.print_at(35 + 5 * level, 6, print_using("####", {g.character_fields(slot, fld::spell_points(school, level))}));
}

void draw_list_prompt(Runtime& rt) {
  draw_button(rt, 248, 102, 312, 128);
  rt.colour(6);
  rt.print_at(29, 6, SJ("0   戻る"));
  rt.colour(7);
  rt.print_at(3, 6, SJ("どの呪文を唱えますか ?"));
}

// Positions 10 and above by two digit keys; `cancelled` for a first key
// other than 1..3 or a position above 30.
int number_entry(Game& g, int count) {
  Runtime& rt = g.rt;
  rt.colour(6);
  for (int i = 0; i < count; ++i)
    rt.print_at(20 * (i / 8), 8 + i % 8, i < 9 ? std::string("  ") : print_using("##", {i + 1}));
  rt.gtext(100, 296, SJ("マウスは使えません　（選択には１０以上の数字を入力してください）"), 13);
  const int d = key_value(wait_key(g));
  if (d < 1 || d > 3) return cancelled;
  const int p = 10 * d + key_value(wait_key(g));
  if (p > 30) return cancelled;
  rt.fill_box(100, 296, 630, 315, 0, 0);
  return p;
}

// The position chosen on the list (1..30), or `cancelled`.
int list_answer(Game& g, Fight& f, int count) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      f.choice_by_key = 0;
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (247 < x && x < 313 && 101 < y && y < 129) return cancelled;
      if (x < 20 || x > 630 || y < 144 || y > 287) continue;
      for (int i = 0; i < 30; ++i) {
        const int c = i / 8, r = i % 8;
        if (160 * c + 20 < x && x < 160 * c + 151 && 18 * r + 143 < y && y < 18 * r + 161) return i + 1;
      }
      continue;
    }
    f.choice_by_key = 1;
    f.pressed_key = k;
    if (k == '0') return cancelled;
    if (k == key::enter && count > 9) return number_entry(g, count);
    if (k >= 'A' && k <= 'U') return k - 'A' + 10;
    if (k >= 'a' && k <= 'u') return k - 'a' + 10;
    const int v = key_value(k);
    if (v >= 1 && v <= 9) return v;
  }
}

// --- the typed name ----------------------------------------------------------------

// The spell whose name was typed, or 0 for an empty line. A name the member
// cannot cast (unknown, or less than 1 point at its level) asks again; the
// list's other refusals are not applied to a typed name.
int typed_spell(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int slot = asked_slot(g, f);
  for (;;) {
    rt.print_at(19, 9, std::string(42, ' '));
    rt.colour(6);
    rt.print_at(16, 12, SJ("中止のときは何も入力せずに Enter Key を押す"));
    rt.colour(7);
    rt.locate(19, 9);
    const std::string line = rt.line_input(SJ("何の呪文を唱えますか ?  "));
    if (line.empty()) return 0;
    f.choice_by_key = 1;
    const int s = typed_spell_number(g, slot, line);
    if (s > 0) return s;
  }
}

// --- the level-cost question -------------------------------------------------------

// Going back from the level-cost question or the party member choice.
CommandStep step_back(const Game& g, const Fight& f) {
  return using_an_item(g, f) ? CommandStep::cancel_spell_command : CommandStep::spell_school_choice;
}

// --- what the spell acts on ----------------------------------------------------------

CommandStep choose_ally(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(21, 6, SJ("呪文の対象はだれにしますか ?"));
  f.chooser_greying = 0;
  choose_member(g, f);
  rt.fill_box(206, 132, 488, 310, 0, 0);
  if (f.menu_choice == 0) {
    rt.fill_box(180, 190, 450, 246, 0, 0);
    rt.print_at(21, 6, std::string(34, ' '));
    return step_back(g, f);
  }
  rt.print_at(77, 17 + f.asked_position, print_using("##", {f.menu_choice}));
  for (int row = 18; row <= 23; ++row) rt.print_at(1, row, " ");
  g.member_record(asked_row(f), mr::combat_target) = static_cast<float>(party_member_slot(g, f.menu_choice));
  return CommandStep::multiplier_check;
}

CommandStep spell_target(Game& g, Fight& f) {
  const int s = f.chosen_spell;
  const bool holy = s <= 30;
  const float type = g.spell_table(s, spl::effect_type);
  const float scope = g.spell_table(s, spl::target_scope);
  if (type == 15 || (holy && type > 12) || (!holy && type > 13)) return CommandStep::member_command_done;
  if (scope == 3)
    return g.character_wide(asked_slot(g, f), wide::char_level) < 100 ? CommandStep::member_command_done
                                                                       : CommandStep::multiplier_check;
  if (scope == 1 && ((holy && type < 6) || (!holy && type > 9))) {
    g.member_record(asked_row(f), mr::combat_target) = static_cast<float>(asked_slot(g, f));
    return CommandStep::multiplier_check;
  }
  if ((holy && type > 5) || (!holy && type < 10)) return CommandStep::group_target_choice;
  return choose_ally(g, f);
}

}  // namespace

void clear_level_cost_question(Game& g) { clear_confirm_box(g); }

CommandStep spell_command(Game& g, Fight& f) {
  g.game_state[gs::current_character] = static_cast<float>(asked_slot(g, f));
  if (g.option_digits() != 1) return CommandStep::spell_school_choice;
  const int s = typed_spell(g, f);
  if (s == 0) return CommandStep::command_entry;
  f.chosen_spell = s;
  return CommandStep::level_cost_question;
}

CommandStep spell_school_choice(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  g.game_state[gs::spell_school] = 10;
  g.game_state[gs::spell_list_row] = 9;
  rt.fill_box(1, 100, 102, 310, 0, 0);
  rt.fill_box(537, 100, 639, 310, 0, 0);
  SPS(g);
  const int school = to_int32(g.game_state[gs::spell_school]);
  if (school == spell_back) return CommandStep::cancel_spell_command;
  const int count = to_int32(g.game_state[gs::spell_list_row]);
  show_level_points(g, f, school);
  for (;;) {
    draw_list_prompt(rt);
    const int p = list_answer(g, f, count);
    if (p == cancelled) return CommandStep::cancel_spell_command;
    g.game_state[gs::spell_choice] = static_cast<float>(p);
    SPK(g);
    const int s = to_int32(g.game_state[gs::spell_choice]);
    if (s == 0) continue;
    f.chosen_spell = s;
    if (g.spell_table(s, spl::effect_type) > 16) continue;
    rt.fill_box(1, 102, 639, 287, 0, 0);
    return CommandStep::level_cost_question;
  }
}

CommandStep level_cost_question(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int s = f.chosen_spell;
  if (!(g.spell_table(s, spl::learn_code) < 10000)) {
    blank_rows_6_to_15(rt);
    draw_level_cost_question(rt);
    if (!level_cost_answer(g)) return step_back(g, f);
  }
  rt.colour(6);
  rt.print_at(69, 17 + f.asked_position, left_chars(g.spell_names[s], panel_name_bytes));
  g.member_record(asked_row(f), mr::combat_spell) = static_cast<float>(s);
  blank_rows_6_to_15(rt);
  return spell_target(g, f);
}

CommandStep cancel_spell_command(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  rt.fill_box(0, 102, 639, 315, 0, 0);
  rt.print_at(69, 17 + f.asked_position, std::string(10, ' '));
  if (g.game_state[gs::pictures_off] == 0) {
    for (int slot = 0; slot < 4; ++slot) {
      f.picture_group = slot;
      draw_group_picture(g, f, slot);
    }
  }
  return CommandStep::command_entry;
}

}  // namespace kal
