// The end of every round: fallen monsters leave their groups, the survivors
// regenerate, emptied groups leave the list, sleepers may wake, the members'
// upkeep runs, the timed effects of casters who cannot act end, and the fight
// goes on, is lost or is won.
#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "ui/hp_upkeep_cells.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

constexpr int groups = 4;
constexpr int monsters = 9;
constexpr int end_health = 1;  // the current attributes 健康 and 幸運
constexpr int end_luck = 6;

// Able, or held only by sleep (below 100): still standing against the
// monsters.
bool standing(float status) { return status < 100 || status == 1001; }

float hp(const GameTables& t, int g, int m) { return t.enemy_monster_state(g, m, ems::monster_hp); }

void copy_monster(GameTables& t, int g_to, int m_to, int g_from, int m_from) {
  for (int k = 0; k < ems::field_count; ++k)
    t.enemy_monster_state(g_to, m_to, k) = t.enemy_monster_state(g_from, m_from, k);
}
void clear_monster(GameTables& t, int g, int m) {
  for (int k = 0; k < ems::field_count; ++k) t.enemy_monster_state(g, m, k) = 0;
}

// One pass over group g: each dead monster examined is dropped and the ones
// behind it move up; the monster that moves into the slot just examined is
// not looked at again in this pass. Agility stays with the slot number.
void drop_dead_pass(GameTables& t, int g) {
  for (int m = 0; m < monsters; ++m) {
    if (hp(t, g, m) > 0) continue;
    for (int k = m; k < monsters - 1; ++k) copy_monster(t, g, k, g, k + 1);
    clear_monster(t, g, monsters - 1);
  }
}

bool dead_before_living(const GameTables& t, int g) {
  for (int m = 0; m < monsters - 1; ++m) {
    if (!(hp(t, g, m) < 1)) continue;
    for (int k = m + 1; k < monsters; ++k)
      if (hp(t, g, k) > 0) return true;
  }
  return false;
}

void drop_dead_monsters(GameTables& t) {
  for (int g = 0; g < groups; ++g) {
    if (t.enemy_group_source[g] < 0) continue;
    do drop_dead_pass(t, g);
    while (dead_before_living(t, g));
  }
}

void regenerate(GameTables& t, int g) {
  const double regeneration = t.enemy_group_record(g, egr::monster_regeneration);
  for (int m = 0; m < monsters; ++m) {
    if (!(hp(t, g, m) > 0)) continue;
    float& h = t.enemy_monster_state(g, m, ems::monster_hp);
    h = to_single(h + regeneration);
    const float max = t.enemy_monster_state(g, m, ems::monster_max_hp);
    if (h > max) h = max;
  }
}

// Group slot k takes everything of slot k + 1. The copied member's roster
// slot moves with its copy, so the copy keeps following its member.
void move_group_down(GameTables& t, Fight& f, int k) {
  const int from = k + 1;
  for (int n = 0; n < 2; ++n) t.enemy_group_names(k, n) = t.enemy_group_names(from, n);
  for (int e = 0; e < egr::field_count; ++e) t.enemy_group_record(k, e) = t.enemy_group_record(from, e);
  t.enemy_group_source[k] = t.enemy_group_source[from];
  t.enemy_group_unidentified[k] = t.enemy_group_unidentified[from];
  t.enemy_group_count[k] = t.enemy_group_count[from];
  f.group_starting_slot[k] = t.enemy_group_source[k] < 0 ? -1 : f.group_starting_slot[from];
  for (int m = 0; m < monsters; ++m) {
    t.enemy_monster_agility(k, m) = t.enemy_monster_agility(from, m);
    copy_monster(t, k, m, from, m);
  }
  for (int school = 0; school < 2; ++school)
    for (int l = 0; l < 8; ++l) t.enemy_group_mp(k, school, l) = t.enemy_group_mp(from, school, l);
  t.game_state[gs::mirror_member(k)] = t.game_state[gs::mirror_member(from)];
}

// Slot 3 emptied; its names and record fields keep their old values.
void clear_last_group(GameTables& t, Fight& f) {
  constexpr int last = groups - 1;
  t.enemy_group_source[last] = -1;
  t.enemy_group_unidentified[last] = 0;
  t.enemy_group_count[last] = 0;
  f.group_starting_slot[last] = -1;
  for (int m = 0; m < monsters; ++m) {
    t.enemy_monster_agility(last, m) = 0;
    clear_monster(t, last, m);
  }
  for (int school = 0; school < 2; ++school)
    for (int l = 0; l < 8; ++l) t.enemy_group_mp(last, school, l) = 0;
}

// Groups with monsters regenerate; an emptied group leaves and the ones
// behind it move down. A group that has just moved into slot g is neither
// regenerated nor examined in this pass.
void regenerate_and_remove(GameTables& t, Fight& f) {
  for (int g = 0; g < groups; ++g) {
    if (t.enemy_group_count[g] >= 1) {
      regenerate(t, g);
      continue;
    }
    for (int k = g; k < groups - 1; ++k) move_group_down(t, f, k);
    clear_last_group(t, f);
  }
}

// Counts and sources made to agree; true while an empty slot stands before
// a group of a monster number above 0.
bool gap_before_group(GameTables& t) {
  for (int j = 0; j < groups; ++j) {
    if (t.enemy_group_count[j] < 1) t.enemy_group_source[j] = -1;
    if (t.enemy_group_source[j] == -1) t.enemy_group_count[j] = 0;
  }
  for (int j = 0; j < groups - 1; ++j) {
    if (!(t.enemy_group_source[j] < 0)) continue;
    for (int k = j + 1; k < groups; ++k)
      if (t.enemy_group_source[k] > 0) return true;
  }
  return false;
}

void tidy_enemy_side(GameTables& t, Fight& f) {
  drop_dead_monsters(t);
  do regenerate_and_remove(t, f);
  while (gap_before_group(t));
}

// One draw per member in marching order, asleep or not.
void wake_roll(Game& g) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const double r = fight_rnd(g);
    const double chance = 3.0 * g.member_record(p - 1, mr::current_attribute(end_health)) +
                          g.member_record(p - 1, mr::current_attribute(end_luck));
    float& status = g.character_fields(party_member_slot(g, p), fld::status_code);
    if (chance > r * 120 && MOD(INT(status / 10.0), 10) == 1) status = to_single(status - 10.0);
  }
}

void upkeep(Game& g) {
  CCHEC(g);
  CCHEC4(g);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

// The light, protection and identify of a caster who cannot act end. An
// effect cell of 0 names roster slot 0, so it is tested as well.
void end_effects_of_disabled_casters(GameTables& t) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(t, p);
    if (able(t.character_fields(s, fld::status_code))) continue;
    if (s == INT(t.party_table[pt::light_effect] / 1000)) t.party_table[pt::light_effect] = 0;
    if (s == INT(t.party_table[pt::protection_effect] / 1000)) {
      t.party_table[pt::protection_effect] = 0;
      for (int q = 1; q <= size; ++q) t.character_fields(party_member_slot(t, q), fld::ac_modifier) = 0;
    }
    if (s == INT(t.party_table[pt::identify_effect] / 1000)) t.party_table[pt::identify_effect] = 0;
  }
}

bool defeated(const Game& g, const Fight& f) {
  const int size = party_size(g);
  const int mad = mad_position(g, f);
  for (int p = 1; p <= size; ++p)
    if (p != mad && standing(g.character_fields(party_member_slot(g, p), fld::status_code))) return false;
  return true;
}

// The fight against a member gone mad ends when only one member, the mad
// one included, still stands.
bool mad_fight_over(const Game& g) {
  if (g.game_state[gs::mad_member] == 0) return false;
  const int size = party_size(g);
  int n = 0;
  for (int p = 1; p <= size; ++p)
    if (standing(g.character_fields(party_member_slot(g, p), fld::status_code))) ++n;
  return n == 1;
}

bool monsters_remain(const GameTables& t) {
  bool living = false;
  for (int g = 0; g < groups; ++g)
    for (int m = 0; m < monsters; ++m)
      if (hp(t, g, m) > 0) living = true;
  bool group = false;
  for (int g = 0; g < groups; ++g)
    if (t.enemy_group_count[g] > 0 && t.enemy_group_source[g] > -1) group = true;
  return living && group;
}

}  // namespace

RoundOutcome combat_round_end(Game& g, Fight& f) {
  tidy_enemy_side(g, f);
  wake_roll(g);
  upkeep(g);
  end_effects_of_disabled_casters(g);
  if (defeated(g, f) || mad_fight_over(g)) {
    CCHEC2(g);
    return RoundOutcome::defeat;
  }
  return monsters_remain(g) ? RoundOutcome::next_round : RoundOutcome::victory;
}

}  // namespace kal
