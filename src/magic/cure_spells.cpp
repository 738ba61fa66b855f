#include "magic/cure_spells.hpp"

#include <string>

#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_routines.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

inline constexpr int cure_health = 1;  // attribute 1, 健康
inline constexpr int cure_faith = 3;   // attribute 3, 信仰
inline constexpr double cure_dead = 20000;
inline constexpr double soul = 25000;
inline constexpr double cure_lost = 30000;
inline constexpr double cure_living_limit = 12000;
inline constexpr double hp_per_multiple = 10000;
inline constexpr int first_revival_kind = 8;
inline constexpr int revival_roll_range = 70;

enum CureKind {
  poison = 1,
  cure_paralysis = 2,
  stone = 3,
  sleep = 4,
  sleep_and_paralysis = 5,
  every_condition = 6,
  full_restoration = 7,
  revive_dead = 8,
  revive_dead_or_soul = 9,
};

// The digit of a status code at `place` (10 sleep, 100 paralysis, 1000
// poison, 10000 stone) is 1.
bool has(double st, double place) { return MOD(INT(st / place), 10) == 1; }

// The status a cure of `kind` (1..6) leaves; `st` itself when the member
// does not have the condition.
double cured_status(int kind, double st) {
  switch (kind) {
    case poison:
      return has(st, 1000) ? INT(st / 10000) * 10000 + MOD(st, 1000) : st;
    case cure_paralysis:
      return has(st, 100) ? INT(st / 1000) * 1000 + MOD(st, 100) : st;
    case stone:
      return has(st, 10000) ? MOD(st, 10000) : st;
    case sleep:
      return has(st, 10) ? INT(st / 100) * 100 + 1 : st;
    case sleep_and_paralysis:
      return has(st, 100) || has(st, 10) ? INT(st / 1000) * 1000 + 1 : st;
    case every_condition:
      return st > 1 ? 1 : st;
    default:
      return st;
  }
}

// Kind 7's HP: the missing HP, at most 10000 per multiple.
void restore_hp(Game& g, int slot) {
  double& hp = g.character_wide(slot, wide::char_hp);
  const double missing = g.character_wide(slot, wide::char_max_hp) - hp;
  double amount = missing;
  if (amount > hp_per_multiple) amount = hp_per_multiple;
  amount *= g.game_state[gs::spell_multiplier];
  if (amount > missing) amount = missing;
  hp += amount;
}

void say_recovered(Game& g, const SpellCast& c, int slot) {
  g.rt.colour(5);
  g.rt.print(g.character_names[slot] + SJ(" は回復した"));
  refresh_member_hp(g, c);
  TMWAIT(g);
}

// The revival roll of kind 8 (the dead) or 9 (the dead and souls) for the
// member at party position effect_index, roster slot `slot`. The faith F and
// health H are the roster's values; one draw for every member tried, whatever
// the faith. True when the member was revived; a failure is announced and
// moves him one step towards lost.
bool revival(Game& g, const SpellCast& c, int kind, int slot) {
  float& st = g.field(slot, fld::status_code);
  if (st != cure_dead && !(kind == revive_dead_or_soul && st >= cure_dead && st <= soul)) return false;
  const double f = MOD(g.field(c.cast_caster, fld::attribute(cure_faith)), 100);
  float& roster_health = g.field(slot, fld::attribute(cure_health));
  const double h = MOD(roster_health, 100);
  const double roll = static_cast<double>(g.rng.rnd()) * revival_roll_range;
  const double sum = 2 * f + h;
  const bool revived = kind == revive_dead ? f >= 2 && sum > roll : !(f < 2 || sum < roll);
  if (!revived) {
    g.rt.colour(3);
    g.rt.print(g.character_names[slot] + SJ(" は復活に失敗した !"));
    TMWAIT(g);
    st = st >= soul ? static_cast<float>(cure_lost) : static_cast<float>(soul);
    return false;
  }
  st = 1;
  g.character_wide(slot, wide::char_hp) = 1;
  if (h > 1) {
    roster_health = to_single(roster_health - 1.0);
    float& current = g.member_record(c.effect_index - 1, mr::current_attribute(cure_health));
    current = to_single(current - 1.0);
  }
  return true;
}

// The kind's effect on the member at effect_index; true when he is to be
// named as recovered.
bool cure_member(Game& g, SpellCast& c, int kind, int slot) {
  if (kind >= first_revival_kind) return revival(g, c, kind, slot);
  float& st = g.field(slot, fld::status_code);
  if (kind == full_restoration) {
    st = 1;
    restore_hp(g, slot);
    return true;
  }
  const double after = cured_status(kind, st);
  if (after == st) return false;
  st = to_single(after);
  return true;
}

void cure_and_revive(Game& g, SpellCast& c) {
  const float scope = g.spell_table(c.cast_spell, spl::target_scope);
  const int kind = to_int32(g.spell_table(c.cast_spell, spl::value));
  const double request = g.game_state[gs::spell_request];
  for (int i = 1; i <= party_size(g); ++i) {
    c.effect_index = i;
    const int slot = party_member_slot(g, i);
    if (scope < 3 && slot != c.cast_target) continue;
    place_spell_cursor(g);
    g.rt.print(std::string(50, ' '));
    g.rt.locate(24, request < 100 ? 16 : 10);
    // The revivals act only outside combat; the other cures pass over the
    // dead, souls and the lost.
    if (request >= 100 && kind >= first_revival_kind) continue;
    if (g.field(slot, fld::status_code) > cure_living_limit && kind < first_revival_kind) continue;
    if (cure_member(g, c, kind, slot)) say_recovered(g, c, slot);
  }
}

// Every lost member leaves the party: his level (with its saved chunks),
// recorded floor and position become 0, his status and HP stay. The members
// behind move up with their rows (spell_exit finds the caster's row by his
// roster slot, so a caster who moved up has his own pending_cast cleared).
void remove_lost_members_after_cure(Game& g) {
  for (int k = first_lost_position(g); k != 0; k = first_lost_position(g)) {
    const int slot = party_member_slot(g, k);
    g.character_wide(slot, wide::char_level) = 0;
    g.field(slot, fld::level_low) = 0;
    g.field(slot, fld::level_high) = 0;
    g.field(slot, fld::character_left_floor) = 0;
    g.field(slot, fld::character_left_position) = 0;
    take_out_of_party(g, k);
  }
}

}  // namespace

void holy_cure_effects(Game& g, SpellCast& c) {
  cure_and_revive(g, c);
  remove_lost_members_after_cure(g);
}

}  // namespace kal
