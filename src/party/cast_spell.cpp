// The character menu's cast, first half: the spell chosen from the list or
// typed by name, the level-cost question, whether the spell may be cast here
// and at whom. The loop that runs the steps is here as well.
#include "party/cast_spell.hpp"

#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "magic/level_cost_question.hpp"
#include "magic/spell_list.hpp"
#include "magic/spell_lookup.hpp"
#include "party/character_menu_ops.hpp"
#include "rules/cast_rules.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "ui/character_sheet.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

// SPS leaves this value in spell_school when the school choice is backed out of, and cast_start
// then returns to the menu without a spell.
constexpr int school_back = 9;

// The roster slot of the acting member, read from game_state as an integer.
int current_slot(const GameTables& t) { return to_int32(t.game_state[gs::current_character]); }

// The list position of a key: 1..9 and "A".."U" (either case) for 10..30.
int list_key_position(int k) {
  // Letters are tested before key_value, so "C" or "c" gives 'C' - 'A' + 10 = 12, while "7" gives
  // 7 through key_value; letters past "U" and any key whose value is below 1 give 0, which callers
  // treat as no position.
  if (k >= 'A' && k <= 'U') return k - 'A' + 10;
  if (k >= 'a' && k <= 'u') return k - 'a' + 10;
  const int v = key_value(k);
  return v >= 1 ? v : 0;
}

// A refused spell goes back to where it was chosen: the typed prompt again, or the list's question
// redrawn.
CastStep back_to_choice(const CastState& c) {
  return c.typed ? CastStep::typed_spell_prompt : CastStep::spell_choice_question;
}

// SPK on the position; the spell goes on to its level-cost test.
CastStep look_up_position(Game& g, CastState& c, int position) {
  // SPK reads the list position from spell_choice and leaves the spell number there, or 0 when the
  // position holds no usable spell; on 0 the input loop resumes without redrawing the question.
  // Clearing `typed` makes a later refusal return to the list.
  g.game_state[gs::spell_choice] = static_cast<float>(position);
  SPK(g);
  const int s = to_int32(g.game_state[gs::spell_choice]);
  if (s == 0) return CastStep::spell_choice_input;
  c.chosen_spell = s;
  c.typed = false;
  return CastStep::spell_chosen;
}

}  // namespace

void clear_rows_13_to_23(Runtime& rt) {
  for (int row = 13; row <= 22; ++row) blanks(rt, 0, row, 80);
  // Row 23 gets 79 blanks, one fewer than the rows above it.
  blanks(rt, 0, 23, 79);
}

// --- the spell ------------------------------------------------------------

int spell_list_place(double x, double y) {
  // The 30 places fill columns of 8 from the top: j / 8 picks the column, j % 8 the row. For x =
  // 200, y = 275, j = 9 gives column 1 (x 181..310) and row 1 (y 270..286), so position 10. The
  // last column holds only positions 25..30.
  for (int j = 0; j < 30; ++j) {
    const int b = j / 8, r = j % 8;
    if (x >= 160 * b + 21 && x <= 160 * b + 150 && y >= 252 + 18 * r && y <= 268 + 18 * r) return j + 1;
  }
  return 0;
}

CastStep cast_start(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  // With option_digits 1 the list is skipped and the spell is typed by name.
  if (g.option_digits() == 1) return CastStep::typed_spell_prompt;
  clear_rows_13_to_23(rt);
  g.game_state[gs::spell_school] = 16;
  g.game_state[gs::spell_list_row] = 15;
  SPS(g);
  // After SPS, spell_school holds the school chosen or school_back, and spell_list_row holds the
  // number of spells listed.
  if (g.game_state[gs::spell_school] == school_back) {
    clear_rows_13_to_23(rt);
    LOOK(g);
    return CastStep::character_menu_top;
  }
  rt.colour(6);
  c.cast_school = to_int32(g.game_state[gs::spell_school]);
  c.listed_spell_count = to_int32(g.game_state[gs::spell_list_row]);
  return CastStep::spell_choice_question;
}

CastStep spell_choice_question(Game& g, CastState& c, bool redraw) {
  Runtime& rt = g.rt;
  if (redraw) {
    rt.gtext(150, 404, SJ("どの呪文を唱えますか ?"), 15);
    draw_button(rt, 416, 399, 480, 427);
    rt.gtext(400, 404, SJ("0   戻る"), 13);
  }
  for (;;) {
    // key::none means a click. The click's coordinates come from game_state and chosen_by_key
    // becomes 0. A click outside the back button and the list is ignored, and the wait repeats.
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      c.chosen_by_key = 0;
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x >= 416 && x <= 480 && y >= 399 && y <= 427) return CastStep::leave_spell_choice;
      const int p = spell_list_place(x, y);
      if (p > 0) return look_up_position(g, c, p);
      continue;
    }
    c.chosen_by_key = 1;
    if (k == '0') return CastStep::leave_spell_choice;
    // Enter opens two-digit entry only when more than 9 spells are listed. Any other key is mapped
    // by list_key_position; positions past the listed count still go to SPK, which can refuse
    // them.
    if (k == key::enter && c.listed_spell_count > 9) return CastStep::two_digit_spell_entry;
    const int p = list_key_position(k);
    if (p > 0) return look_up_position(g, c, p);
  }
}

CastStep two_digit_spell_entry(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  rt.colour(6);
  for (int i = 0; i < c.listed_spell_count; ++i)
    rt.print_at(20 * (i / 8), 14 + i % 8, i < 9 ? std::string("  ") : print_using("##", {i + 1}));
  rt.print_at(12, 13, SJ("マウスは使えません　（選択には１０以上の数字を入力してください）"));
  const int first = key_value(wait_key(g));
  // Only 1..3 can begin a position from 10 to 30. For "2" then "5", the position is 10 * 2 + 5 =
  // 25. Anything past 30 leaves the choice like "0".
  if (first < 1 || first > 3) return CastStep::leave_spell_choice;
  const int position = 10 * first + key_value(wait_key(g));
  if (position > 30) return CastStep::leave_spell_choice;
  blanks(rt, 12, 13, 66);
  return look_up_position(g, c, position);
}

CastStep typed_spell_prompt(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  const int slot = current_slot(g);
  for (;;) {
    blanks(rt, 19, 22, 32);
    rt.colour(6);
    rt.print_at(10, 23, SJ("中止のときは何も入力せずに Enter Key を押す"));
    rt.colour(7);
    rt.locate(19, 22);
    const std::string line = rt.line_input(SJ("何の呪文を唱えますか ?  "));
    if (line.empty()) return CastStep::character_menu_top;
    c.chosen_by_key = 1;
    // typed_spell_number gives 0 for a name that names no spell of this character, and the prompt
    // is blanked and asked again.
    const int s = typed_spell_number(g, slot, line);
    if (s == 0) continue;
    c.chosen_spell = s;
    c.typed = true;
    return CastStep::spell_chosen;
  }
}

CastStep leave_spell_choice(Game& g) {
  // The pixel box over the list and the text rows are cleared before LOOK redraws the sheet.
  g.rt.fill_box(0, 102, 639, 431, 0, 0);
  clear_rows_13_to_23(g.rt);
  LOOK(g);
  return CastStep::character_menu_top;
}

// --- the level-cost question -------------------------------------------------

CastStep level_cost_confirmation(Game& g) {
  // Rows 6..13 are blanked for the question. A "no" redraws the sheet with LOOK and restarts the
  // whole cast at cast_spell.
  for (int row = 6; row <= 13; ++row) blanks(g.rt, 0, row, 80);
  draw_level_cost_question(g.rt);
  if (level_cost_answer(g)) return CastStep::spell_usability;
  LOOK(g);
  return CastStep::cast_spell;
}

// --- usability and target ---------------------------------------------------------

CastStep spell_usability(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  const int s = c.chosen_spell;
  // The school is set again from the spell number: numbers above 30 are magic (1), the rest holy
  // (0).
  c.cast_school = s > 30 ? 1 : 0;
  if (!cast_usable(g, s, g.party_table[pt::current_floor] == 0)) return back_to_choice(c);
  clear_rows_13_to_23(rt);
  rt.fill_box(1, 235, 639, 431, 0, 0);
  const float caster = g.game_state[gs::current_character];
  switch (cast_route(g, s)) {
    case CastRoute::multiplier: return CastStep::effect_multiplier;
    case CastRoute::chooser: return CastStep::target_chooser;
    case CastRoute::miracle: return CastStep::miracle_hand_off;
    // spell_target packs the caster's roster slot into the hundreds and the target's slot below
    // them. For caster slot 3, route none gives 300 and route self gives 3 * 101 = 303, the same
    // as 300 plus the caster's own slot.
    case CastRoute::none: g.game_state[gs::spell_target] = to_single(caster * 100.0); break;
    case CastRoute::self: g.game_state[gs::spell_target] = to_single(caster * 101.0); break;
  }
  return CastStep::effect_multiplier;
}

int cast_target_click(double x, double y, int party_size) {
  // The back button is tested first. Member t's row spans y 270 + 18t to 287 + 18t, so member 1 is
  // at 288..305 and member 2 at 306..323, with no overlap.
  if (x >= 496 && x <= 560 && y >= 246 && y <= 276) return 0;
  for (int t = 1; t <= party_size; ++t)
    if (x >= 16 && x <= 152 && y >= 270 + 18 * t && y <= 287 + 18 * t) return t;
  return -1;
}

CastStep target_chooser(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  draw_target_chooser(g);
  int chosen = -1;
  // Only a back choice (0) or a member (1..size) ends the wait. A back click leaves chosen_by_key
  // as it was, and keys beyond the party size are ignored.
  while (chosen < 0) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      chosen = cast_target_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], size);
      if (chosen > 0) c.chosen_by_key = 0;
    } else if (k == '0') {
      chosen = 0;
    } else if (key_value(k) >= 1 && key_value(k) <= size) {
      chosen = key_value(k);
      c.chosen_by_key = 1;
    }
  }
  c.chosen_target = chosen;
  // Backing out of the target restarts the whole cast at cast_spell, not just the target choice.
  if (chosen == 0) {
    rt.fill_box(0, 235, 639, 431, 0, 0);
    clear_rows_13_to_23(rt);
    return CastStep::cast_spell;
  }
  g.game_state[gs::spell_target] =
      to_single(g.game_state[gs::current_character] * 100.0 + party_member_slot(g, chosen));
  return CastStep::effect_multiplier;
}

// --- the loop -------------------------------------------------------------------------

bool cast_spell(Game& g, const CharacterMenu& m) {
  // Each call starts a new CastState. Only character_menu_top and chara_end leave the loop;
  // chara_end reports that the character menu ends as well.
  CastState c;
  c.acting_position = m.acting_position;
  CastStep step = CastStep::cast_spell;
  for (;;) {
    switch (step) {
      case CastStep::cast_spell: step = cast_start(g, c); break;
      case CastStep::spell_choice_question: step = spell_choice_question(g, c, true); break;
      case CastStep::spell_choice_input: step = spell_choice_question(g, c, false); break;
      case CastStep::two_digit_spell_entry: step = two_digit_spell_entry(g, c); break;
      case CastStep::typed_spell_prompt: step = typed_spell_prompt(g, c); break;
      case CastStep::leave_spell_choice: step = leave_spell_choice(g); break;
      case CastStep::spell_chosen:
        // Spells whose learn_code is 10000 or more ask the level-cost question before the
        // usability test.
        step = g.spell_table(c.chosen_spell, spl::learn_code) >= 10000 ? CastStep::level_cost_confirmation
                                                                        : CastStep::spell_usability;
        break;
      case CastStep::level_cost_confirmation: step = level_cost_confirmation(g); break;
      case CastStep::spell_usability: step = spell_usability(g, c); break;
      case CastStep::target_chooser: step = target_chooser(g, c); break;
      case CastStep::effect_multiplier: step = effect_multiplier(g, c); break;
      case CastStep::miracle_hand_off: step = miracle_hand_off(g, c); break;
      case CastStep::spell_hand_off: step = spell_hand_off(g, c); break;
      case CastStep::map_memory_cast: step = map_memory_cast(g, c); break;
      case CastStep::cast_finish: step = cast_finish(g, c); break;
      case CastStep::character_menu_top: return false;
      case CastStep::chara_end: return true;
    }
  }
}

}  // namespace kal
