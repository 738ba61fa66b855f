// The magic school's status and protection effects: sleep, paralysis and
// stoning (type 7), sealing (type 8), armour class raised (type 9) and the
// party's spell resistance raised (type 13).
#include <algorithm>
#include <string>

#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/magic_school.hpp"
#include "magic/magic_targets.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr double status_monster_spell_from = 180;
inline constexpr double ac_monster_spell_from = 190;
inline constexpr float status_struck_up_to = 12000;
inline constexpr float any_status = 1e30f;
inline constexpr float sleep_resistant_above = 9999;
inline constexpr int monster_sleep_margin_cap = 18;
inline constexpr int member_sleep_margin_cap = 55;
inline constexpr int seal_margin_cap = 20;
inline constexpr double monster_ac_cap = 32000;
inline constexpr double member_ac_cap = 10000;
inline constexpr float resistance_bonus_step = 20;
inline constexpr float resistance_bonus_cap = 80;

// The kind of a status spell: column 4 itself below 4, else a draw of 1 to
// column 4 - 2 (1 sleep, 2 paralysis, 3 and above stoning).
int status_kind(Game& g, float p4) {
  if (p4 < 4) return to_int32(p4);
  return to_int32(INT(static_cast<double>(g.rng.rnd()) * (p4 - 2.0)) + 1);
}

const std::string& kind_text(int kind) {
  if (kind == 1) return SJ(" は眠ってしまった");
  if (kind == 2) return SJ(" は麻痺してしまった");
  return SJ(" は石化してしまった");
}

void status_on_monsters(Game& g, SpellCast& c) {
  const float p4 = g.spell_table(c.cast_spell, spl::value);
  const float p5 = g.spell_table(c.cast_spell, spl::count);
  const bool one_monster = spell_scope(g, c) == 1;
  const int aimed = MOD(c.cast_target, 10);
  // Every living monster of a group taken has the line blanked, the one
  // aimed at or not.
  walk_monsters(g, c, false, [](int) { return true; }, [&](int m) {
    const int grp = c.effect_index;
    clear_spell_line(g);
    if (one_monster && m != aimed) return true;
    bool resists = resists_spell_roll(g, grp, m, 100);
    int kind = 0;
    if (!resists) {
      kind = status_kind(g, p4);
      resists = kind == 1 && g.enemy_group_record(grp, egr::sleep_resistance) > sleep_resistant_above;
    }
    if (!resists) {
      monster_resist_margin(g, c);
      const int margin = std::min(c.resist_margin, monster_sleep_margin_cap);
      resists = (20 - margin) * static_cast<double>(p5) < static_cast<double>(g.rng.rnd()) * 1000;
    }
    if (resists) {
      report_monster_resisted(g, c);
    } else {
      g.enemy_monster_state(grp, m, ems::monster_condition) = kind == 1 ? 1.0f : 2.0f;
      g.rt.print(target_group_name(g, c) + kind_text(kind));
    }
    TMWAIT(g);
    return true;
  });
}

// Asleep sets the tens digit, paralysed the hundreds, stoned the
// ten-thousands; the other digits stay.
float member_status_after(float s, int kind) {
  if (kind == 1) return to_single(INT(s / 100.0) * 100 + 11);
  if (kind == 2) return to_single(INT(s / 1000.0) * 1000 + 100 + MOD(s, 100));
  return to_single(MOD(s, 10000) + 10000.0);
}

void status_on_members(Game& g, SpellCast& c) {
  const float p4 = g.spell_table(c.cast_spell, spl::value);
  for (int p = 1; p <= party_size(g); ++p) {
    if (!monster_spell_takes_member(g, c, p, status_struck_up_to)) continue;
    c.effect_index = p;
    start_member_line(g);
    party_spell_resistance(g, c);
    if (c.member_resistance > static_cast<double>(g.rng.rnd()) * 100) {
      report_member_resisted(g, c);
      continue;
    }
    member_resist_margin(g, c);
    const int margin = std::min(c.resist_margin, member_sleep_margin_cap);
    if (margin + 40 > static_cast<double>(g.rng.rnd()) * 100) {
      report_member_resisted(g, c);
      continue;
    }
    const int kind = status_kind(g, p4);
    float& status = g.field(party_member_slot(g, p), fld::status_code);
    status = member_status_after(status, kind);
    g.rt.print(target_member_name(g, c) + kind_text(kind));
    TMWAIT(g);
  }
}

// Column 4 names what is sealed: 1 special attacks, 2 breath, 3 gaze, 4
// special attacks and breath, 5 special attacks and gaze, 6 breath and
// gaze, 7 all three.
float seals_after(float v, float p4) {
  if (p4 == 1 || p4 == 4 || p4 == 5 || p4 == 7) v = to_single(INT(v / 100.0) * 100 + 10 + MOD(v, 10));
  if (p4 == 2 || p4 == 4 || p4 > 5) v = to_single(INT(v / 1000.0) * 1000 + 100 + MOD(v, 100));
  if (p4 == 3 || p4 > 4) v = to_single(1000.0 + MOD(v, 1000));
  return v;
}

void ac_raise_on_monsters(Game& g, SpellCast& c) {
  const double p4 = g.spell_table(c.cast_spell, spl::value);
  const double m = g.game_state[gs::spell_multiplier];
  const double rise = m == 1 ? p4 : m <= 10 ? p4 * m * 10 : p4 * m * 100;
  walk_monsters(g, c, [&](int mon) {
    clear_spell_line(g);
    if (resists_spell_roll(g, c.effect_index, mon, 500)) {
      report_monster_resisted(g, c);
    } else {
      g.rt.print(target_group_name(g, c) + SJ(" はＡＣを上昇させられた"));
      float& ac = g.enemy_monster_state(c.effect_index, mon, ems::monster_current_ac);
      ac = to_single(std::min(static_cast<double>(ac) + rise, monster_ac_cap));
    }
    TMWAIT(g);
  });
}

void ac_raise_on_members(Game& g, SpellCast& c) {
  const double p4 = g.spell_table(c.cast_spell, spl::value);
  for (int p = 1; p <= party_size(g); ++p) {
    if (!monster_spell_takes_member(g, c, p, any_status)) continue;
    c.effect_index = p;
    start_member_line(g);
    party_spell_resistance(g, c);
    if (c.member_resistance > static_cast<double>(g.rng.rnd()) * 400) {
      report_member_resisted(g, c);
      continue;
    }
    g.rt.print(target_member_name(g, c) + SJ(" はＡＣを上昇させられた"));
    TMWAIT(g);
    float& ac = g.member_record(p - 1, mr::member_ac);
    ac = to_single(INT(std::min(static_cast<double>(ac) + p4 * c.monster_multiplier, member_ac_cap)));
  }
}

}  // namespace

void magic_status_effect(Game& g, SpellCast& c) {
  if (g.game_state[gs::spell_request] > status_monster_spell_from) return status_on_members(g, c);
  status_on_monsters(g, c);
}

// Past the spell resistance a seal holds with 70 - 2 x the margin (at most
// 20) percent.
void magic_seal_effect(Game& g, SpellCast& c) {
  const float p4 = g.spell_table(c.cast_spell, spl::value);
  walk_monsters(g, c, [&](int m) {
    const int grp = c.effect_index;
    clear_spell_line(g);
    bool resists = resists_spell_roll(g, grp, m, 100);
    if (!resists) {
      monster_resist_margin(g, c);
      const int margin = std::min(c.resist_margin, seal_margin_cap);
      resists = 2 * margin + 30 > static_cast<double>(g.rng.rnd()) * 100;
    }
    if (resists) {
      report_monster_resisted(g, c);
    } else {
      float& seals = g.enemy_monster_state(grp, m, ems::monster_seals);
      seals = seals_after(seals, p4);
      g.rt.print(target_group_name(g, c) + SJ(" は特殊能力を封じられた"));
    }
    TMWAIT(g);
  });
}

// A monster resists by a fifth of its spell resistance, a member by a
// quarter of his; the rise is held at 32000 for a monster, 10000 for a
// member.
void magic_ac_raise_effect(Game& g, SpellCast& c) {
  if (g.game_state[gs::spell_request] > ac_monster_spell_from) return ac_raise_on_members(g, c);
  ac_raise_on_monsters(g, c);
}

// No roll and no resistance: every member taken gets the line, and 20 more
// while below 80.
void magic_resistance_effect(Game& g, SpellCast& c) {
  const bool whole_party = spell_scope(g, c) >= 3;
  const int mad = mad_member_position(g, c);
  for (int p = 1; p <= party_size(g); ++p) {
    const int s = party_member_slot(g, p);
    if (!whole_party && s != c.cast_target) continue;
    if (p == mad) continue;
    c.effect_index = p;
    clear_spell_line(g);
    g.rt.print(g.character_names[s] + SJ(" は呪文への抵抗力が増した"));
    TMWAIT(g);
    float& bonus = g.member_record(p - 1, mr::spell_resist_bonus);
    if (bonus < resistance_bonus_cap) bonus = to_single(bonus + resistance_bonus_step);
  }
}

}  // namespace kal
