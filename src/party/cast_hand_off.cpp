// The character menu's cast, second half: the effect multiplier, the payment
// and the hand-off to the spell procedures, the map memory spell and the
// cast's common end.
#include <string>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "magic/level_cost_question.hpp"
#include "magic/miracle_choice.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_payment.hpp"
#include "magic/miracles.hpp"
#include "party/cast_spell.hpp"
#include "rules/cast_rules.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "state/val.hpp"
#include "ui/character_sheet.hpp"

namespace kal {

namespace {

// The map memory spell skips SPL in spell_hand_off and continues in map_memory_cast.
constexpr int hand_off_map_memory_spell = 59;
constexpr float hand_off_teleport_effect = 14;
constexpr double memory_charges_limit = 30000;

// The acting member's pending cast stores current_character*1000 plus the multiplier.
// spell_hand_off takes the multiplier back out with MOD 1000.
float& pending_cast(GameTables& g, const CastState& c) { return g.member_record(c.acting_position - 1, mr::pending_cast); }

// Sets the spell and the caster's zero-based position, the cells read by the SPU payment.
void settle_payment_cells(Game& g, const CastState& c) {
  g.game_state[gs::spell_request] = static_cast<float>(c.chosen_spell);
  g.game_state[gs::caster_slot] = static_cast<float>(c.acting_position - 1);
}

// --- the multiplier's screen --------------------------------------------------------

void draw_small_target_grid(Runtime& rt, double limit) {
  for (int v = 1; v <= limit && v <= 10; ++v) {
    const int i = v - 1, c = i % 5, r = i / 5;
    draw_button(rt, 84 + 104 * c, 310 + 48 * r, 160 + 104 * c, 354 + 48 * r);
    if (v < 10) {
      rt.gtext(65 + 104 * c, 323 + 48 * r, number_str(v), 13);
      rt.gtext(98 + 104 * c, 314 + 48 * r, number_str(v), 13, 2, 2);
    } else {
      rt.gtext(73 + 104 * c, 323 + 48 * r, "A", 13);
      rt.gtext(90 + 104 * c, 314 + 48 * r, number_str(v), 13, 2, 2);
    }
  }
}

// Draws seventeen columns, up to 100 values. Example: v=20 gives c=2, r=1, a button at x 88..118,
// y 313..335.
void draw_large_target_grid(Runtime& rt, double limit) {
  for (int v = 1; v <= limit && v <= 100; ++v) {
    const int i = v - 1, c = i % 17, r = i / 17;
    draw_button(rt, 16 + 36 * c, 289 + 24 * r, 46 + 36 * c, 311 + 24 * r);
    const int x = v < 10 ? 20 + 36 * c : v < 100 ? 16 + 36 * c : 12 + 36 * c;
    rt.gtext(x, 292 + 24 * r, number_str(v), 13);
  }
}

// The answer on the buttons; 0 for back.
double multiplier_from_buttons(Game& g, double limit) {
  Runtime& rt = g.rt;
  draw_button(rt, 16, 246, 80, 276);
  rt.print_at(4, 14, SJ("戻る"));
  if (limit > 10)
    draw_large_target_grid(rt, limit);
  else
    draw_small_target_grid(rt, limit);
  for (;;) {
    const int k = wait_key_or_click(g);
    int v = 0;
    if (k == key::none) {
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      if (x >= 16 && x <= 80 && y >= 246 && y <= 276) return 0;
      v = multiplier_click(limit, x, y);
    } else if (k == 'A' || k == 'a') {
      v = 10;
    } else {
      v = key_value(k);
    }
    if (v >= 1 && v <= limit) return v;
  }
}

// The typed answer, unrounded; below 1 for back. A value past the double
// range reads as the largest double (VAL) and is asked again.
double multiplier_typed(Game& g, double limit) {
  Runtime& rt = g.rt;
  for (;;) {
    blanks(rt, 50, 14, 5);
    rt.colour(6);
    rt.print_at(25, 17, "Input 1 -" + number_print(limit) + SJ("   (0 で戻る)"));
    rt.locate(51, 14);
    const double v = VAL(rt.line_input(""));
    // The negated test also sends a non-numeric, NaN result back as 0.
    if (!(v >= 1)) return 0;
    if (!(v > limit)) return v;
  }
}

void show_target_hp(Game& g, const CastState& c) {
  const int slot = party_member_slot(g, c.chosen_target);
  g.rt.print_at(55, 14,
                print_using("##########@", {g.character_wide(slot, wide::char_hp), " /"}) +
                    number_print(g.character_wide(slot, wide::char_max_hp)));
}

// Spells 1, 14, 18 and 24 show the target's HP next to the question.
bool shows_target_hp(int s) { return s == 1 || s == 14 || s == 18 || s == 24; }

}  // namespace

// In the small grid, column c takes x 84+104c..160+104c; y up to 356 gives c+1 and below that c+6.
// In the large grid, row r = floor((y-289)/24) and column c takes x 17+36c..45+36c. Example:
// x=100, y=320 gives r=1, c=2, value 20. Values past 100 give 0; the caller rejects values above
// the limit.
int multiplier_click(double limit, double x, double y) {
  if (limit <= 10) {
    if (x < 84 || x > 576 || y < 310 || y > 402) return 0;
    for (int c = 0; c <= 4; ++c)
      if (x >= 84 + 104 * c && x <= 160 + 104 * c) return y <= 356 ? c + 1 : c + 6;
    return 0;
  }
  if (x < 16 || x > 622 || y < 289 || y > 426) return 0;
  const int r = to_int32(INT((y - 289) / 24));
  for (int c = 0; c <= 16; ++c)
    if (x >= 17 + 36 * c && x <= 45 + 36 * c) return 17 * r + c > 99 ? 0 : 17 * r + c + 1;
  return 0;
}

// Hands the spell straight on with no question when there is no offer, when an HP offer would not
// heal past ten thousand, or when the pool's maximum is below 10. A limit of 1 also skips the
// screen and keeps multiplier 1.
CastStep effect_multiplier(Game& g, CastState& c) {
  Runtime& rt = g.rt;
  const int s = c.chosen_spell;
  const MultiplierOffer offer = multiplier_offer(g, s);
  if (offer == MultiplierOffer::no) return CastStep::spell_hand_off;
  if (offer == MultiplierOffer::hp) {
    const int slot = party_member_slot(g, c.chosen_target);
    if (!heals_past_ten_thousand(g.character_wide(slot, wide::char_hp), g.character_wide(slot, wide::char_max_hp)))
      return CastStep::spell_hand_off;
  }
  const int caster = to_int32(g.game_state[gs::current_character]);
  // The spell level MOD 10, together with the school, selects which spell-point pool is read.
  const int school = spell_school(s), level = MOD(g.spell_table(s, spl::level), 10);
  const float max_points = g.character_fields(caster, fld::max_spell_points(school, level));
  if (max_points < 10) return CastStep::spell_hand_off;
  c.multiplier_limit = multiplier_limit(max_points, g.character_fields(caster, fld::spell_points(school, level)));

  double chosen = 1;
  if (c.multiplier_limit != 1) {
    blanks(rt, 19, 14, 52);
    rt.fill_box(1, 235, 639, 431, 0, 0);
    rt.colour(7);
    rt.print_at(21, 14, SJ("呪文の効果は何倍にしますか ?"));
    rt.colour(6);
    if (s == 24) rt.print_at(23, 15, SJ("ＨＰ回復は１ＭＰにつき１００００までです"));
    const float charges = g.game_state[gs::memory_charges];
    if (s == hand_off_map_memory_spell && charges > 0) rt.print_at(23, 15, SJ("残り使用回数は") + number_print(charges) + SJ("です"));
    if (shows_target_hp(s)) show_target_hp(g, c);
    // chosen_by_key set to 1 means the typed answer; otherwise the answer comes from the buttons.
    // A value below 1 means back and returns to spell choice.
    chosen = c.chosen_by_key == 1 ? multiplier_typed(g, c.multiplier_limit) : multiplier_from_buttons(g, c.multiplier_limit);
    if (chosen < 1) {
      rt.fill_box(0, 235, 639, 431, 0, 0);
      clear_rows_13_to_23(rt);
      return CastStep::cast_spell;
    }
  }
  c.chosen_multiplier = chosen;
  rt.fill_box(1, 235, 639, 431, 0, 0);
  blanks(rt, 0, 14, 79);
  blanks(rt, 0, 15, 79);
  // Example: character 3 choosing multiplier 4 stores 3004.
  pending_cast(g, c) = to_single(g.game_state[gs::current_character] * 1000.0 + chosen);
  return CastStep::spell_hand_off;
}

// --- the hand-off -------------------------------------------------------------------

CastStep miracle_hand_off(Game& g, CastState& c) {
  note_reach(g, c.chosen_spell > 30 ? Reach::camp_spell_second_school : Reach::camp_spell_first_school);
  for (int row = 14; row <= 22; ++row) blanks(g.rt, 0, row, 80);
  g.game_state[gs::miracle_spell] = static_cast<float>(c.chosen_spell);
  MRCH(g);
  g.game_state[gs::spell_multiplier] = 1;
  settle_payment_cells(g, c);
  SPU(g);
  const float choice = g.game_state[gs::miracle_choice];
  // Choices 1, 2 and 6 act on monsters: outside a fight they are paid for
  // and do nothing.
  if (choice == 1 || choice == 2 || choice == 6) return CastStep::cast_finish;
  if (g.party_table[pt::current_floor] == 0 || !party_on_nullification_cell(g)) {
    g.game_state[gs::miracle_member] = 0;
    MIRACLE(g);
  }
  return CastStep::cast_finish;
}

CastStep spell_hand_off(Game& g, CastState& c) {
  note_reach(g, c.chosen_spell > 30 ? Reach::camp_spell_second_school : Reach::camp_spell_first_school);
  Runtime& rt = g.rt;
  clear_rows_13_to_23(rt);
  rt.fill_box(1, 235, 639, 431, 0, 0);
  // Reads back the multiplier that effect_multiplier stored, for example 4 from 3004.
  g.game_state[gs::spell_multiplier] = static_cast<float>(MOD(pending_cast(g, c), 1000));
  settle_payment_cells(g, c);
  SPU(g);
  // Paid first: a nullification cell keeps the payment and stops the rest,
  // spell 59's uses included.
  if (g.party_table[pt::current_floor] > 0 && party_on_nullification_cell(g)) {
    pending_cast(g, c) = 0;
    g.game_state[gs::spell_multiplier] = 0;
    return CastStep::cast_finish;
  }
  if (c.chosen_spell == hand_off_map_memory_spell) return CastStep::map_memory_cast;
  SPL(g);
  return CastStep::cast_finish;
}

int map_memory_click(double x, double y) {
  if (x < 215 || x > 381 || y < 320 || y > 358) return -1;
  if (x < 294) return 1;
  return x > 302 ? 0 : -1;
}

// Adds five charges per multiplier, capped at 30000. Example: 29990 + 5*3 = 30005, which becomes
// 30000. Either answer clears the pending cast and the multiplier before returning to the
// character menu.
CastStep map_memory_cast(Game& g, const CastState& c) {
  Runtime& rt = g.rt;
  double charges = g.game_state[gs::memory_charges] + 5.0 * g.game_state[gs::spell_multiplier];
  if (charges > memory_charges_limit) charges = memory_charges_limit;
  g.game_state[gs::memory_charges] = to_single(charges);
  rt.fill_box(1, 235, 639, 431, 0, 0);
  blanks(rt, 0, 14, 79);
  blanks(rt, 0, 15, 79);
  rt.colour(7);
  rt.print_at(23, 15, SJ("この場ですぐ使用しますか ?"));
  draw_button(rt, 215, 320, 293, 358);
  rt.gtext(230, 330, SJ("ＹＥＳ"), 13);
  draw_button(rt, 303, 320, 381, 358);
  rt.gtext(326, 330, SJ("ＮＯ"), 13);
  if (yes_no_answer(g, map_memory_click, false)) {
    // Answering YES sets map_view_request to 2 before SPL, so the stored charges are put to use
    // immediately.
    g.game_state[gs::map_view_request] = 2;
    SPL(g);
  }
  pending_cast(g, c) = 0;
  g.game_state[gs::spell_multiplier] = 0;
  LOOK(g);
  return CastStep::character_menu_top;
}

// A spell with the teleport effect ends the character menu when spell_request reads 1000 after the
// spell, or on floor 0. Every other cast redraws the sheet and returns to the menu's top.
CastStep cast_finish(Game& g, const CastState& c) {
  if (g.spell_table(c.chosen_spell, spl::effect_type) == hand_off_teleport_effect) {
    if (g.game_state[gs::spell_request] == 1000) return CastStep::chara_end;
    if (g.party_table[pt::current_floor] == 0) return CastStep::chara_end;
  }
  LOOK(g);
  return CastStep::character_menu_top;
}

}  // namespace kal
