// The target and multiplier choice of a member's command: which enemy group
// (and in turn which monster of it), the second target of the extra attacks,
// and how many times a spell is cast at once.
#include <string>

#include "combat/rounds.hpp"
#include "combat/spell_command.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "state/val.hpp"

namespace kal {

namespace {

// These are the values of mr::combat_command tested below: 2 is a spell and 3 is a dispel.
constexpr int spell_command_kind = 2;
constexpr int dispel_command = 3;

// --- the group choice ---------------------------------------------------------

int groups_present(const GameTables& t) {
  // Groups fill from the front, so the first empty one of groups 2 and 3 ends the rows. It is only
  // called when group 1 has monsters.
  if (t.enemy_group_count[2] < 1) return 2;
  if (t.enemy_group_count[3] < 1) return 3;
  return 4;
}

// Rows are 44 pixels apart from y 139. The prompt names dispelling only for command 3.
void draw_group_rows(Game& g, int n, float command) {
  Runtime& rt = g.rt;
  rt.colour(7);
  for (int i = 0; i < n; ++i) {
    rt.gtext(126, 150 + 44 * i, number_str(i + 1), 15);
    draw_button(rt, 150, 139 + 44 * i, 500, 179 + 44 * i);
    rt.gtext(160, 150 + 44 * i, group_display_name(g, i), 13);
  }
  rt.print_at(19, 6, SJ("どのモンスターグループを") + (command == dispel_command ? SJ("解呪しますか ?") : SJ("攻撃しますか ?")));
}

// The group chosen from the rows, 1..n.
int group_answer(Game& g, Fight& f, int n) {
  for (;;) {
    const int k = wait_key_or_click(g);
    // choice_by_key records how the group was chosen, and multiplier_check asks for a typed
    // multiplier after a key.
    if (k == key::none) {
      f.choice_by_key = 0;
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x < 150 || x > 500) continue;
      for (int row = 1; row <= n; ++row)
        if (44 * row + 94 < y && y < 44 * row + 136) return row;
      continue;
    }
    f.choice_by_key = 1;
    f.pressed_key = k;
    // Enter picks row 1, and keys outside 1..n wait again.
    if (k == key::enter) return 1;
    const int v = key_value(k);
    if (v >= 1 && v <= n) return v;
  }
}

// --- the multiplier -----------------------------------------------------------

struct SpellFacts {
  // These are the chosen spell's level and school, and the asked member's maximum and current
  // points for that school and level.
  int spell;
  int level;
  int school;
  float effect_type;
  float max_points;
  float points;
};

SpellFacts spell_facts(const GameTables& t, const Fight& f) {
  const int s = f.chosen_spell;
  const int slot = asked_slot(t, f);
  const int level = to_int32(t.spell_table(s, spl::level));
  const int school = spell_school(s);
  return {s, level, school, t.spell_table(s, spl::effect_type), t.character_fields(slot, fld::max_spell_points(school, level)),
          t.character_fields(slot, fld::spell_points(school, level))};
}

bool multiplier_offered(const GameTables& t, const Fight& f, const SpellFacts& sp) {
  const float type = sp.effect_type;
  // Spell 24 offers a multiplier only when the character named by combat_target lacks at least
  // 10001 HP, matching the 10000 per point the prompt shows.
  if (sp.spell == 24) {
    const int ally = to_int32(t.member_record(asked_row(f), mr::combat_target));
    if (t.character_wide(ally, wide::char_max_hp) - t.character_wide(ally, wide::char_hp) < 10001) return false;
  }
  // Spells 1..30 and those above 30 rule out different effect types. A maximum below 10 points
  // never offers a multiplier.
  if (sp.spell <= 30) {
    if ((type == 2 && sp.spell != 24) || type == 4 || type == 5 || type > 6) return false;
  } else if (type == 4 || (type >= 6 && type <= 8) || type > 10) {
    return false;
  }
  return !(sp.max_points < 10);
}

double target_multiplier_limit(const SpellFacts& sp) {
  // The limit is 100 with more than 99 maximum points, else 10, and never above the points left. A
  // maximum of 150 with 37 left gives 37.
  const double limit = sp.max_points > 99 ? 100 : 10;
  return sp.points < limit ? sp.points : limit;
}

void draw_small_grid(Runtime& rt, double limit) {
  // The grid has two rows of five. The tenth button is keyed A and shows 10.
  for (int i = 0; i + 1 <= limit && i < 10; ++i) {
    const int c = i % 5, r = i / 5;
    draw_button(rt, 84 + 104 * c, 176 + 48 * r, 160 + 104 * c, 220 + 48 * r);
    if (i < 9) {
      rt.gtext(65 + 104 * c, 189 + 48 * r, number_str(i + 1), 13);
      rt.gtext(98 + 104 * c, 180 + 48 * r, number_str(i + 1), 13, 2, 2);
    } else {
      rt.gtext(73 + 104 * c, 189 + 48 * r, "A", 13);
      rt.gtext(90 + 104 * c, 180 + 48 * r, number_str(i + 1), 13, 2, 2);
    }
  }
}

void draw_large_grid(Runtime& rt, double limit) {
  // The grid has seventeen buttons a row and at most 100 buttons, so six rows. The label moves
  // left for two and three digits.
  for (int i = 0; i + 1 <= limit && i < 100; ++i) {
    const int c = i % 17, r = i / 17;
    draw_button(rt, 16 + 36 * c, 165 + 24 * r, 46 + 36 * c, 187 + 24 * r);
    const int x = i < 9 ? 20 + 36 * c : i < 99 ? 16 + 36 * c : 12 + 36 * c;
    rt.gtext(x, 168 + 24 * r, number_str(i + 1), 13);
  }
}

void draw_multiplier_menu(Runtime& rt, double limit) {
  draw_button(rt, 16, 120, 80, 150);
  rt.colour(6);
  rt.print_at(4, 7, SJ("戻る"));
  if (limit > 10)
    draw_large_grid(rt, limit);
  else
    draw_small_grid(rt, limit);
}

// A multiplier clicked on the grid, 0 for none.
int grid_click(double limit, float x, float y) {
  // A small-grid click can name a multiplier above the limit, and multiplier_from_menu rejects it.
  if (limit <= 10) {
    if (x < 84 || x > 576 || y < 176 || y > 268) return 0;
    for (int c = 0; c <= 4; ++c)
      if (83 + 104 * c < x && x < 161 + 104 * c) return y > 222 ? c + 6 : c + 1;
    return 0;
  }
  if (x < 16 || x > 622 || y < 165 || y > 307) return 0;
  // x 60, y 200 gives r = 1 and c = 1, so multiplier 19. Cells past 100 give 0.
  const int r = to_int32(INT((y - 165) / 24.0));
  for (int c = 0; c <= 16; ++c)
    if (16 + 36 * c < x && x < 46 + 36 * c) return 17 * r + c > 99 ? 0 : 17 * r + c + 1;
  return 0;
}

// The multiplier from the menu; 0 when the player went back (`blanks` then
// says how far row 7 is blanked from column 21).
double multiplier_from_menu(Game& g, double limit, int& blanks) {
  for (;;) {
    const int k = wait_key_or_click(g);
    int m = 0;
    if (k == key::none) {
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // The back button goes back with 30 blanks, key 0 with 36. A is 10, and a value outside
      // 1..limit waits again.
      if (15 < x && x < 81 && 119 < y && y < 151) {
        blanks = 30;
        return 0;
      }
      m = grid_click(limit, x, y);
    } else if (k == 'A' || k == 'a') {
      m = 10;
    } else if (k == '0') {
      blanks = 36;
      return 0;
    } else {
      m = key_value(k);
    }
    if (m >= 1 && m <= limit) return m;
  }
}

// The typed multiplier, unrounded; 0 when the player went back.
double typed_multiplier(Game& g, double limit) {
  Runtime& rt = g.rt;
  for (;;) {
    rt.print_at(50, 7, std::string(10, ' '));
    rt.colour(6);
    rt.print_at(28, 10, "Input 1 -" + number_print(limit) + SJ("   (0 で戻る)"));
    rt.locate(51, 7);
    const double m = VAL(rt.line_input(""));
    // Below 1 goes back; above the limit asks again with the prompt redrawn.
    if (m < 1) return 0;
    if (m <= limit) return m;
  }
}

CommandStep multiplier_back(Game& g, Fight& f, int blanks) {
  Runtime& rt = g.rt;
  // Blanks the back label, the question row and the grid before leaving.
  rt.print_at(4, 7, "    ");
  rt.print_at(21, 7, std::string(static_cast<std::size_t>(blanks), ' '));
  rt.fill_box(0, 165, 639, 235, 0, 0);
  return using_an_item(g, f) ? CommandStep::cancel_spell_command : CommandStep::spell_school_choice;
}

CommandStep store_multiplier(Game& g, Fight& f, double multiplier) {
  g.rt.fill_box(16, 120, 80, 150, 0, 0);
  g.rt.fill_box(13, 155, 630, 307, 0, 0);
  // The slot and the multiplier are packed into one value: roster slot 3 with multiplier 7 stores
  // 3007. A typed fraction stays in it.
  g.member_record(asked_row(f), mr::pending_cast) = to_single(1000.0 * asked_slot(g, f) + multiplier);
  return CommandStep::member_command_done;
}

}  // namespace

// asked_position counts from 1, and member_record rows count from 0.
int asked_row(const Fight& f) { return f.asked_position - 1; }

int asked_slot(const GameTables& t, const Fight& f) { return party_member_slot(t, f.asked_position); }

bool using_an_item(const GameTables& t, const Fight& f) {
  const float command = t.member_record(asked_row(f), mr::combat_command);
  // 34 is slot 3's item, while 40 and 85 are not.
  return command >= 14 && command <= 84 && MOD(command, 10) == 4;
}

CommandStep group_target_choice(Game& g, Fight& f) {
  const int row = asked_row(f);
  const float command = g.member_record(row, mr::combat_command);
  int chosen = 1;
  // With group 1 empty no menu is shown and chosen stays 1, that is group 0.
  if (!(g.enemy_group_count[1] < 1)) {
    const int n = groups_present(g);
    draw_group_rows(g, n, command);
    chosen = group_answer(g, f, n);
    g.rt.print_at(77, 17 + f.asked_position, print_using("##", {chosen}));
    g.rt.fill_box(134, 138, 500, 311, 0, 0);
  }
  const int group = chosen - 1;
  // Each group keeps a cursor so that successive members target its monsters in turn. In group 1,
  // cursor 2 gives target 12, then the cursor becomes 3 and wraps to 0 when the group holds 3.
  float& cursor = f.group_target_cursor[static_cast<std::size_t>(group)];
  g.member_record(row, mr::combat_target) = to_single(10.0 * group + cursor);
  cursor = to_single(cursor + 1.0);
  if (!(cursor < g.enemy_group_count[group])) cursor = 0;
  // Only members of level 100 and up who are not dispelling get an extra-attack target, their
  // target + 100. Only their spells go on to the multiplier.
  if (command == dispel_command || g.character_wide(asked_slot(g, f), wide::char_level) < 100)
    return CommandStep::member_command_done;
  g.member_record(row, mr::extra_attack_target) = to_single(g.member_record(row, mr::combat_target) + 100.0);
  if (command != spell_command_kind) return CommandStep::member_command_done;
  return CommandStep::multiplier_check;
}

CommandStep multiplier_check(Game& g, Fight& f) {
  const SpellFacts sp = spell_facts(g, f);
  if (!multiplier_offered(g, f, sp)) return CommandStep::member_command_done;
  const double limit = target_multiplier_limit(sp);
  // A limit of 1 stores multiplier 1 without asking.
  if (limit == 1) return store_multiplier(g, f, 1);

  Runtime& rt = g.rt;
  rt.print_at(19, 9, std::string(50, ' '));
  rt.print_at(19, 12, std::string(50, ' '));
  rt.print_at(1, 6, std::string(70, ' '));
  rt.colour(6);
  // These are hints for spells 24 and 60. Spell 60's longer list shows only with more than 99
  // maximum points.
  if (sp.spell == 24) rt.print_at(25, 8, SJ("ＨＰ回復は１ＭＰにつき１００００までです"));
  if (sp.spell == 60)
    rt.print_at(21, 8, SJ("２匹倒すには４倍、３匹は９倍") + (sp.max_points > 99 ? SJ("、４匹は１６倍、５匹は２５倍") : std::string()));
  rt.fill_box(1, 163, 638, 319, 0, 0);
  rt.colour(7);
  rt.print_at(21, 7, SJ("呪文の効果は何倍にしますか ?"));

  // Typed entry is used after a key choice or when option_digits() is 1. Going back from it blanks
  // 36 columns.
  if (f.choice_by_key == 1 || g.option_digits() == 1) {
    const double m = typed_multiplier(g, limit);
    if (m < 1) return multiplier_back(g, f, 36);
    return store_multiplier(g, f, m);
  }
  draw_multiplier_menu(rt, limit);
  int blanks = 0;
  const double m = multiplier_from_menu(g, limit, blanks);
  if (m < 1) return multiplier_back(g, f, blanks);
  return store_multiplier(g, f, m);
}

}  // namespace kal
