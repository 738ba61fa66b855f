#include "magic/spell_frame.hpp"

#include <algorithm>
#include <string>

#include "game/fight_state.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/cure_spells.hpp"
#include "magic/healing.hpp"
#include "magic/magic_school.hpp"
#include "magic/map_viewer.hpp"
#include "magic/protection_spells.hpp"
#include "magic/spell_routines.hpp"
#include "magic/miracles.hpp"
#include "magic/status_spells.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr int member_colour = tcol::cyan;
inline constexpr int frame_monster_colour = tcol::magenta;
inline constexpr int refusal_col = 24;
inline constexpr int refusal_row = 11;
inline constexpr int frame_miracle_effect = 15;
inline constexpr int frame_max_multiplier = 999;

// A copy in the mirror fight casts with the points it has left at the
// spell's school and level, limited as the party's multiplier is by the
// copied member's maximum points there, and pays them here.
int mirror_copy_multiplier(Game& g, int group, int spell) {
  const int school = spell > 30 ? 1 : 0;
  const int level = MOD(g.spell_table(spell, spl::level), 10);
  float& left = g.enemy_group_mp(group, school, level - 1);
  const float most = g.character_fields(g.game_state[gs::mirror_member(group)], fld::max_spell_points(school, level));
  double m = left;
  if (most < 10 && m > 1) m = 1;
  if (most < 100 && m > 10) m = 10;
  if (m > 100) m = 100;
  left = to_single(left - m);
  return to_int32(m);
}

// Holy spells of effect type 6 and magic spells of types 1 to 4 and 9 are
// cast by a monster several times at once.
bool takes_monster_multiplier(int spell, float effect) {
  if (spell <= 30) return effect == 6;
  return (effect >= 1 && effect <= 4) || effect == 9;
}

std::string times_text(double m) { return m > 1 ? SJ(" X") + number_str(m) : std::string(); }

void show_refusal(Game& g, const std::string& text) { g.rt.print_at(refusal_col, refusal_row, text); }

// The cast line with its refusals; false when the cast stops there.
bool announce_cast(Game& g, SpellCast& c) {
  Runtime& rt = g.rt;
  const double request = g.game_state[gs::spell_request];
  const double target = g.game_state[gs::spell_target];
  if (request <= 199) {
    c.multiplier_text = times_text(g.game_state[gs::spell_multiplier]);
    rt.colour(member_colour);
    rt.print_at(24, request > 90 ? 8 : 14,
                g.character_names[c.cast_caster] + SJ(" は ") + g.spell_names[c.cast_spell] + c.multiplier_text +
                    SJ(" を唱えた"));
  } else {
    if (takes_monster_multiplier(c.cast_spell, c.cast_effect)) {
      int m;
      if (g.game_state[gs::mirror_fight] == 1) {
        m = c.mirror_multiplier = mirror_copy_multiplier(g, c.cast_caster, c.cast_spell);
      } else {
        m = monster_level_multiplier(g.enemy_group_record(c.cast_caster, egr::monster_level));
      }
      c.monster_multiplier = std::min(m, frame_max_multiplier);
      c.multiplier_text = times_text(c.monster_multiplier);
    }
    rt.colour(frame_monster_colour);
    rt.print_at(19, 8,
                group_display_name(g, c.cast_caster) + SJ(" は ") + g.spell_names[c.cast_spell] + c.multiplier_text +
                    SJ(" を唱えた"));
  }
  // Lost in the zone: the message in the colour in use (yellow once the
  // pause waited for a key).
  if (g.zone_state[zone::nullification] > 0) {
    TMWAIT(g);
    show_refusal(g, SJ("しかし呪文は失われている"));
    TMWAIT(g);
    clear_spell_area(g);
    return false;
  }
  TMWAIT(g);
  if (request >= 200) {
    const int monster = to_int32(INT(target / 1000));
    if (MOD(g.enemy_monster_state(c.cast_caster, monster, ems::monster_seals), 10) == 1) {
      rt.colour(frame_monster_colour);
      show_refusal(g, SJ("しかし呪文は封じられている"));
      TMWAIT(g);
      return false;
    }
  } else if (request >= 100 && g.member_record(c.caster_row, mr::silence) > 0) {
    rt.colour(member_colour);
    show_refusal(g, SJ("しかし呪文は声にならない"));
    TMWAIT(g);
    clear_spell_area(g);
    return false;
  }
  return true;
}

// The miracle a type-15 spell passed to SPL works: the target part of
// spell_target, on no member in particular; what MIRACLE leaves in
// spell_request is the cast's result.
void miracle_hand_over(Game& g, const SpellCast& c) {
  g.game_state[gs::miracle_choice] = static_cast<float>(c.cast_target);
  g.game_state[gs::miracle_member] = 0;
  MIRACLE(g);
}

void dispatch(Game& g, SpellCast& c) {
  const float e = c.cast_effect;
  if (e == frame_miracle_effect) return miracle_hand_over(g, c);
  if (c.cast_spell > 30) return magic_school_entry(g, c);
  // Outside combat the holy spells of types 5 to 11 only show their line.
  if (g.game_state[gs::spell_request] < 90 && e >= 5 && e <= 11) return;
  if (e == 0 || e == 1) return healing_spell(g, c);
  if (e == 2) return holy_cure_effects(g, c);
  if (e == 3 || e == 4 || e == 6) return holy_protection_effects(g, c);
  if (e == 8 || e == 9 || e == 10 || e == 12 || e == 13 || e == 14 || e == 16) return holy_status_effects(g, c);
  // Types 5, 7, 11 and above 16 have no effect.
}

}  // namespace

int monster_level_multiplier(double level) {
  const double m = level < 100 ? INT(level / 30) + 1 : level < 1000 ? INT(level / 15) : INT((level - 1000) / 20) + 70;
  return to_int32(std::min(m, static_cast<double>(frame_max_multiplier)));
}

void SPL(Game& g, Fight* fight) {
  if (g.game_state[gs::map_view_request] > 0) return map_floor_choice(g);
  float& multiplier = g.game_state[gs::spell_multiplier];
  if (multiplier < 1) multiplier = 1;
  clear_spell_area(g);
  SpellCast c;
  c.fight = fight;
  const double request = g.game_state[gs::spell_request];
  const double target = g.game_state[gs::spell_target];
  c.cast_spell = to_int32(MOD(request, 100));
  c.cast_effect = g.spell_table(c.cast_spell, spl::effect_type);
  c.cast_target = to_int32(MOD(target, 100));
  c.cast_caster = request < 200 ? to_int32(INT(target / 100)) : to_int32(MOD(INT(target / 100), 10));
  if (request <= 180) {
    for (int p = 1; p <= party_size(g); ++p)
      if (party_member_slot(g, p) == c.cast_caster) {
        c.caster_row = p - 1;
        c.caster_found = true;
        break;
      }
  }
  if (announce_cast(g, c)) dispatch(g, c);
  spell_exit(g, c);
}

}  // namespace kal
