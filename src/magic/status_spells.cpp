#include "magic/status_spells.hpp"

#include <string>

#include "game/fight_state.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr int status_paralysis = 8;
inline constexpr int death = 9;
inline constexpr int silence = 10;
inline constexpr int resistance_lowering = 12;
inline constexpr int identify = 13;
inline constexpr int status_return_to_town = 14;
inline constexpr int light = 16;

inline constexpr int status_monster_colour = tcol::magenta;
inline constexpr float cannot_be_struck_above = 18000;
inline constexpr float resistance_lowered_by = 45;

// The odds of one status spell. A member's cast counts as one while
// spell_request is at most `member_cast_up_to`. A monster resists when RND x
// 100 is below slope x v + base, v (the group's level margin) held at its
// cap; a member when RND x 100 is below w + base, w held at its cap.
struct StatusOdds {
  double member_cast_up_to;
  int monster_cap, monster_slope, monster_base;
  int member_cap, member_base;
};

StatusOdds odds_of(int type) {
  switch (type) {
    case status_paralysis: return {180, 25, 2, 25, 60, 30};
    case death: return {180, 13, 4, 43, 50, 40};
    default: return {190, 10, 2, 20, 40, 30};
  }
}

const std::string& struck_text(int type) {
  switch (type) {
    case status_paralysis: return SJ(" は麻痺してしまった");
    case death: return SJ(" は倒れた");
    default: return SJ(" は呪文を封じられた");
  }
}

float scope_of(const Game& g, const SpellCast& c) { return g.spell_table(c.cast_spell, spl::target_scope); }

double status_rnd(Game& g) { return static_cast<double>(g.rng.rnd()); }

// Every monster a member's spell on monsters reaches, group by group: one
// monster (scope 1), the target group (2) or every group (3); monsters
// without HP are passed over. effect_index holds the group.
template <typename Act>
void for_each_target_monster(Game& g, SpellCast& c, Act act) {
  const float scope = scope_of(g, c);
  const int target_group = to_int32(INT(c.cast_target / 10.0));
  const int target_monster = MOD(c.cast_target, 10);
  for (int grp = 0; grp <= 3; ++grp) {
    if (g.enemy_group_source[grp] < 0 || (scope < 3 && grp != target_group)) continue;
    c.effect_index = grp;
    for (int m = 0; m <= 8; ++m) {
      if (g.enemy_monster_state(grp, m, ems::monster_hp) < 1 || (scope == 1 && m != target_monster)) continue;
      act(grp, m);
    }
  }
}

// Whether monster m of group effect_index shakes off the member's spell. Each
// roll is made only while the ones before it failed; the paralysis-proof
// group's test draws its RND x 20 whether or not the group has the flag.
bool monster_resists(Game& g, SpellCast& c, int type, int m) {
  const int grp = c.effect_index;
  if (status_rnd(g) * 100 < g.enemy_monster_state(grp, m, ems::monster_spell_resistance)) return true;
  if (type == status_paralysis) {
    const bool proof = g.enemy_group_record(grp, egr::sleep_resistance) > 9999;
    const double roll = status_rnd(g) * 20;
    if (proof && roll > 1) return true;
  }
  const StatusOdds o = odds_of(type);
  monster_resist_margin(g, c);
  const int v = c.resist_margin < o.monster_cap ? c.resist_margin : o.monster_cap;
  return o.monster_slope * v + o.monster_base > status_rnd(g) * 100;
}

void status_strike_monster(Game& g, const SpellCast& c, int type, int m) {
  const int grp = c.effect_index;
  switch (type) {
    case status_paralysis: g.enemy_monster_state(grp, m, ems::monster_condition) = 1; break;
    case death:
      g.enemy_monster_state(grp, m, ems::monster_hp) = 0;
      count_slain_monster(g, c);
      break;
    default: {
      float& seals = g.enemy_monster_state(grp, m, ems::monster_seals);
      seals = to_single(INT(seals / 10.0) * 10 + 1);
    }
  }
  g.rt.print(group_display_name(g, grp) + struck_text(type));
}

void status_spell_on_monsters(Game& g, SpellCast& c, int type) {
  for_each_target_monster(g, c, [&](int, int m) {
    clear_spell_line(g);
    if (monster_resists(g, c, type, m)) {
      report_monster_resisted(g, c);
    } else {
      status_strike_monster(g, c, type, m);
    }
    TMWAIT(g);
    if (type == death) clear_spell_area(g);
  });
}

// Whether the member at effect_index shakes off the monster's spell: his own
// resistance first, then his level margin against the casting group.
bool member_resists(Game& g, SpellCast& c, int type) {
  party_spell_resistance(g, c);
  if (c.member_resistance > status_rnd(g) * 100) return true;
  const StatusOdds o = odds_of(type);
  member_resist_margin(g, c);
  const int w = c.resist_margin < o.member_cap ? c.resist_margin : o.member_cap;
  return w + o.member_base > status_rnd(g) * 100;
}

void strike_member(Game& g, int slot, int p, int type) {
  float& status = g.character_fields(slot, fld::status_code);
  switch (type) {
    case status_paralysis:
      // The hundreds digit becomes 1, the other digits stay.
      status = to_single(INT(status / 1000.0) * 1000 + 100 + MOD(status, 100));
      break;
    case death:
      status = 20000;
      g.character_wide(slot, wide::char_hp) = 0;
      break;
    default: g.member_record(p - 1, mr::silence) = 1;
  }
}

// A monster's status spell on the party: the one member at cast_target
// (scope 1) or everyone; the dead, souls and the lost are passed over, and
// the member gone mad, who fights on the monsters' side, escapes death and
// silence (not paralysis).
void status_spell_on_members(Game& g, SpellCast& c, int type) {
  const float scope = scope_of(g, c);
  const int mad = type == status_paralysis ? 0 : mad_member_position(g, c);
  for (int p = 1; p <= party_size(g); ++p) {
    const int slot = party_member_slot(g, p);
    if (g.character_fields(slot, fld::status_code) > cannot_be_struck_above) continue;
    if ((scope == 1 && p != c.cast_target) || p == mad) continue;
    c.effect_index = p;
    clear_spell_line(g);
    g.rt.colour(status_monster_colour);
    if (member_resists(g, c, type)) {
      report_member_resisted(g, c);
      continue;
    }
    strike_member(g, slot, p, type);
    g.rt.print(g.character_names[slot] + struck_text(type));
    TMWAIT(g);
  }
}

void status_spell(Game& g, SpellCast& c, int type) {
  // The death spell has no hold over copies of the party, on either side.
  if (type == death && g.game_state[gs::mirror_fight] == 1) return;
  if (g.game_state[gs::spell_request] <= odds_of(type).member_cast_up_to) {
    status_spell_on_monsters(g, c, type);
  } else {
    status_spell_on_members(g, c, type);
  }
}

// No roll and no side of the monsters: every target monster loses 45 of its
// spell resistance, down to 0.
void lower_resistance(Game& g, SpellCast& c) {
  for_each_target_monster(g, c, [&](int grp, int m) {
    clear_spell_line(g);
    g.rt.print(group_display_name(g, grp) + SJ(" は呪文抵抗力を減らされた"));
    float& r = g.enemy_monster_state(grp, m, ems::monster_spell_resistance);
    r = to_single(r - resistance_lowered_by);
    if (r < 0) r = 0;
    TMWAIT(g);
  });
}

}  // namespace

void holy_status_effects(Game& g, SpellCast& c) {
  const int type = to_int32(c.cast_effect);
  switch (type) {
    case status_paralysis:
    case death:
    case silence: return status_spell(g, c, type);
    case resistance_lowering: return lower_resistance(g, c);
    case identify: return identify_spell(g, c);
    case status_return_to_town: return return_to_town_spell(g, c);
    case light: return light_spell(g, c);
    default: return;  // types 7, 11 and above 16: no effect
  }
}

}  // namespace kal
