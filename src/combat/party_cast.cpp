// A member's spell, dispel or item use when the countdown reaches him.
#include "combat/party_cast.hpp"

#include <cmath>

#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/miracle_choice.hpp"
#include "magic/spell_payment.hpp"
#include "magic/spell_frame.hpp"
#include "magic/miracles.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

constexpr int faith = 3;         // the current attribute 信仰
constexpr int undead_type = 9;   // the monster type the dispel works on
constexpr float cast_miracle_effect = 15;

// The spell indices (INT(v / 20) MOD 50) of the scrolls cast once whatever
// their grade.
constexpr int single_scrolls[] = {1, 5, 6, 10, 12, 16, 18, 20, 22, 23, 30, 31, 39, 40, 43, 45, 46, 48, 49};

void draw_panel_frame(Game& g) {
  g.rt.box(0, 320, 639, 431, 15);
  g.rt.line(1, 376, 638, 376, 14, true);
}

bool party_has_left(const GameTables& t) {
  const float r = t.game_state[gs::spell_request];
  return r == 2000 || r == 2500;
}

ActionEnd command_done(Game& g, int m) {
  g.member_record(m, mr::combat_command) = 0;
  return ActionEnd::countdown_done;
}

// Ordered steps: for a miracle the cast line and its choice come first, then the caster, spell,
// multiplier and row go into game_state before SPU. Only then is the nullification cell checked,
// so a stopped cast has still been paid and still forgets a one-use spell below. Ordinary party
// spells are requested as s + 100; a monster's use s + 200.
ActionEnd fight_cast_spell(Game& g, Fight& f) {
  const int m = f.acting_index;
  const float s = g.member_record(m, mr::combat_spell);
  note_reach(g, s > 30 ? Reach::fight_spell_second_school : Reach::fight_spell_first_school);
  const bool miracle = g.spell_table(s, spl::effect_type) == cast_miracle_effect;
  if (miracle) member_casts_miracle(g, f);
  g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, m + 1));
  g.game_state[gs::spell_request] = s;
  // The multiplier is the low three digits of pending_cast; for example 2003 gives 3.
  g.game_state[gs::spell_multiplier] = static_cast<float>(MOD(g.member_record(m, mr::pending_cast), 1000));
  g.game_state[gs::caster_slot] = static_cast<float>(m);
  // Paid before anything can stop the cast, and never given back.
  SPU(g);
  const float caster = g.game_state[gs::current_character];
  if (!on_nullification_cell(g, f)) {
    g.game_state[gs::spell_target] = to_single(caster * 100.0 + g.member_record(m, mr::combat_target));
    if (miracle) {
      g.game_state[gs::miracle_member] = 0;
      MIRACLE(g);
      draw_panel_frame(g);
    } else if (g.zone_state[zone::nullification] != 1) {
      g.game_state[gs::spell_request] = to_single(s + 100.0);
      SPL(g, &f);
    }
  }
  // A learn_code of 20000 or more makes the spell single-use. Spell s lives in known field INT((s
  // - 1) / 5) at decimal place 10^((s - 1) MOD 5). For s = 13 that is field first_known_spells +
  // 2, place 100, so a value of 4321 loses its 3 and becomes 4021.
  if (g.spell_table(s, spl::learn_code) >= 20000) {
    // The spell's known digit becomes 0, the other digits stay.
    const double c = g.game_state[gs::current_character];
    float& known = g.character_fields(c, fld::first_known_spells + INT((s - 1) / 5.0));
    const double place = std::pow(10.0, MOD(s - 1, 5));
    known = to_single(known - MOD(INT(known / place), 10) * place);
  }
  // When the party has left, the command is not cleared.
  if (party_has_left(g)) return ActionEnd::party_left;
  return command_done(g, m);
}

// Works only on a group of undead type that has monsters left and is identified; the group is the
// tens of combat_target. Each living monster escapes outright on one draw in 20. Otherwise it is
// destroyed with e + 2 * (faith - 10) percent, where e = min(INT(level / 5), 3000) + 5 - monster
// level, floored at -10. For example, level 50 against monster level 8 with faith 15 gives 10 + 5
// - 8 = 7, so 7 + 10 = 17 %.
ActionEnd dispel(Game& g, Fight& f) {
  const int m = f.acting_index;
  const int slot = party_member_slot(g, m + 1);
  const int group = to_int32(INT(g.member_record(m, mr::combat_target) / 10));
  Runtime& rt = g.rt;
  rt.colour(5);
  rt.print_at(24, 8, g.character_names[slot] + SJ(" は "));
  rt.print_at(26, 10, group_display_name(g, group) + SJ(" の 解呪を行った"));
  int n = 0;
  if (INT(g.enemy_group_record(group, egr::monster_type_code) / 1000) == undead_type &&
      !(g.enemy_group_count[group] < 1) && g.enemy_group_unidentified[group] != 1) {
    const double faith_value = g.member_record(m, mr::current_attribute(faith));
    for (int i = 0; i < 9; ++i) {
      float& hp = g.enemy_monster_state(group, i, ems::monster_hp);
      if (hp < 1) continue;
      if (fight_rnd(g) * 20 > 19) continue;
      double d = INT(g.character_wide(slot, wide::char_level) / 5);
      if (d > 3000) d = 3000;
      double e = d + 5 - g.enemy_group_record(group, egr::monster_level);
      if (e < -10) e = -10;
      if (fight_rnd(g) * 100 <= e + 2 * (faith_value - 10)) {
        hp = 0;
        g.enemy_group_count[group] = to_single(g.enemy_group_count[group] - 1.0);
        ++n;
      }
    }
  }
  // The message counts the monsters destroyed and uses the group's name cell 0.
  if (n > 0)
    rt.print_at(26, 12, number_print(n) + SJ(" 匹の ") + g.enemy_group_names(group, 0) + SJ(" の呪いを解いた"));
  else
    rt.print_at(30, 12, SJ("しかし　効果は無かった"));
  TMWAIT(g);
  rt.colour(6);
  return command_done(g, m);
}

// The item's slot is the tens of combat_command: command 54 uses slot 5, while the units digit
// sent it here.
ActionEnd fight_use_item(Game& g, Fight& f) {
  const int m = f.acting_index;
  const int slot = party_member_slot(g, m + 1);
  const int k = to_int32(INT(g.member_record(m, mr::combat_command) / 10));
  g.game_state[gs::current_character] = static_cast<float>(slot);
  g.game_state[gs::spell_request] = static_cast<float>(k);
  g.game_state[gs::item_code] = g.character_fields(slot, fld::item_slot(k));
  ICAL(g);
  // A broken item casts all the same.
  if (fight_rnd(g) * 100 < INT(g.item_props[ip::scroll_code] / 100)) break_item(g, slot, k);
  // The break roll comes before the nullification check, so on such a cell the item can break
  // without casting.
  if (on_nullification_cell(g, f)) return command_done(g, m);
  g.game_state[gs::spell_target] = to_single(slot * 100.0 + g.member_record(m, mr::combat_target));
  const float spell = g.member_record(m, mr::combat_spell);
  if (g.spell_table(spell, spl::effect_type) == cast_miracle_effect) {
    member_casts_miracle(g, f);
    g.game_state[gs::miracle_member] = 0;
    MIRACLE(g);
  } else {
    // No points and no levels: the scroll pays.
    g.game_state[gs::spell_multiplier] = static_cast<float>(scroll_multiplier(g.game_state[gs::item_code]));
    g.game_state[gs::spell_request] = to_single(spell + 100.0);
    SPL(g, &f);
    g.game_state[gs::spell_multiplier] = 1;
  }
  if (party_has_left(g)) return ActionEnd::party_left;
  return command_done(g, m);
}

}  // namespace

// For item 3121, v = 3120 and the index is 156 MOD 50 = 6, which is listed, so the result is 1.
// For item 2041, v = 2040 and the index is 102 MOD 50 = 2, not listed, so the result is INT(2.04)
// + 1 = 3.
int scroll_multiplier(double item) {
  const int v = MOD(item - 1, 10000);
  const int spell_index = MOD(INT(v / 20.0), 50);
  for (int single : single_scrolls)
    if (spell_index == single) return 1;
  return to_int32(INT(v / 1000.0)) + 1;
}

void member_casts_miracle(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int slot = party_member_slot(g, f.acting_index + 1);
  const float spell = g.member_record(f.acting_index, mr::combat_spell);
  rt.colour(5);
  rt.print_at(24, 8, g.character_names[slot] + SJ(" は ") + g.spell_names[spell] + SJ(" を唱えた"));
  TMWAIT(g);
  // The lower screen is cleared before MRCH and again after it, then the frame is redrawn so the
  // panel is whole again for CCHEC2.
  rt.fill_box(1, 209, 639, 430, 0, 0);
  rt.colour(6);
  g.game_state[gs::miracle_spell] = spell;
  MRCH(g);
  for (int row = 7; row <= 15; ++row) rt.print_at(12, row, std::string(56, ' '));
  rt.fill_box(1, 209, 639, 430, 0, 0);
  draw_panel_frame(g);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

// Dispatch is on the units digit of combat_command: 2 casts, 3 dispels, and any other digit is
// treated as an item use.
ActionEnd party_cast_resolution(Game& g, Fight& f) {
  switch (MOD(g.member_record(f.acting_index, mr::combat_command), 10)) {
    case 2:
      return fight_cast_spell(g, f);
    case 3:
      return dispel(g, f);
    default:
      return fight_use_item(g, f);
  }
}

}  // namespace kal
