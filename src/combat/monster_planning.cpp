// The monsters' plans of a round. Every monster that can act builds three
// candidate plans with fresh draws (a later plan may not repeat an earlier
// plan's kind or spell where the rule says so), then picks one of them by
// chance, plan 0 most often; a plan whose damage spell is weaker than an
// earlier plan's loses its turn and the pick is drawn again.
#include <array>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/monster_plan_scores.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// The kinds of monster_action (units digit); the tens are the target.
namespace act {
inline constexpr int melee = 0;
inline constexpr int spell = 1;
inline constexpr int breath = 2;
inline constexpr int call = 3;
inline constexpr int flee = 4;
inline constexpr int gaze = 5;
inline constexpr int nothing = 6;
}  // namespace act

// Cells 0..2: the monster_action of plans 0..2; cells 3..5: their spells.
using Plans = std::array<int, 6>;

int kind_of(int action) { return MOD(action, 10); }

// Whether plan p may take kind k: no earlier plan of the same kind.
bool allows_kind(const Plans& c, int p, int k) {
  for (int q = 0; q < p; ++q)
    if (kind_of(c[q]) == k) return false;
  return true;
}

// Whether plan p may take spell s: no earlier plan is a spell, or s differs
// from the spell cell of every earlier plan (whatever that plan's kind).
bool allows_spell(const Plans& c, int p, int s) {
  bool any_spell = false, repeats = false;
  for (int q = 0; q < p; ++q) {
    any_spell = any_spell || kind_of(c[q]) == act::spell;
    repeats = repeats || c[3 + q] == s;
  }
  return !any_spell || !repeats;
}

constexpr int known_spells_31_to_35 = fld::first_known_spells + 6;   // field 38
constexpr int holy_level_1_maximum = fld::spell_points(0, 1) + 8;     // field 52

// The party's caster count: positions whose member is not silenced and knows
// a magic spell of 31..35 or has holy points at level 1; status is not asked.
int count_casters(const GameTables& t) {
  int n = 0;
  for (int p = 1; p <= party_size(t); ++p) {
    const int slot = party_member_slot(t, p);
    if (t.member_record(p - 1, mr::silence) != 0) continue;
    if (t.character_fields(slot, known_spells_31_to_35) > 0 || t.character_fields(slot, holy_level_1_maximum) > 0)
      ++n;
  }
  return n;
}

struct Planner {
  Game& g;
  Fight& f;
  int casters;
  int melee_target_cursor = 1;

  double rnd() { return fight_rnd(g); }
  float& state(int grp, int m, int field) { return g.enemy_monster_state(grp, m, field); }
  double rec(int grp, int field) const { return g.enemy_group_record(grp, field); }

  // A random party position; a member beyond 12000 is drawn again with
  // 99 % (the test's draw is made whatever the status).
  int random_target() {
    const int size = party_size(g);
    for (;;) {
      const int t = to_int32(INT(rnd() * size + 1));
      const bool gone = g.character_fields(party_member_slot(g, t), fld::status_code) > 12000;
      const bool again = rnd() * 100 > 1;
      if (!(gone && again)) return t;
    }
  }

  // Plan p's spell choice: the best-scoring spell the duplicate rule allows;
  // an equal score keeps the earlier spell.
  std::int32_t choose_spell(int grp, int m, Plans& c, int p) {
    std::int32_t best = 0;
    if (f.surprise_state == 2 || on_nullification_cell(g, f)) return best;
    for (int s = 1; s <= 60; ++s) {
      const SpellScore sc = monster_spell_score(g, g.rng, grp, m, s, casters);
      if (!sc.admitted) continue;
      if (sc.score > best && allows_spell(c, p, s)) {
        c[3 + p] = s;
        best = sc.score;
      }
    }
    return best;
  }

  void build_plan(int grp, int m, Plans& c, int p) {
    float& action = state(grp, m, ems::monster_action);
    float& spell = state(grp, m, ems::monster_spell);
    const float hp = state(grp, m, ems::monster_hp);
    const float max_hp = state(grp, m, ems::monster_max_hp);
    const double count = g.enemy_group_count[grp];
    enum class Next { record, melee, target };
    const Next next = [&] {
      std::int32_t B = 0;
      bool to_spells = false;
      if (digit(rec(grp, egr::attack_digits), 1) > 0) {
        B = to_int32(hp);
        const bool unhurt = max_hp <= B;
        if (rnd() * 10 > 9 || unhurt) to_spells = true;
      }
      if (!to_spells) {
        const bool gaze_roll = rnd() * 10 > 2;
        if (rec(grp, egr::gaze) > 9999 && gaze_roll && allows_kind(c, p, act::gaze)) {
          action = act::gaze;
          return Next::target;
        }
        const bool call_roll = rnd() * 14 > count + 3;
        if (count < 6 && INT(rec(grp, egr::calls_companions) / 10000) == 1 && call_roll &&
            allows_kind(c, p, act::call)) {
          action = act::call;
          return Next::record;
        }
        // The exact fifth of the single-precision product.
        const float fifth = max_hp * 0.2f;
        const bool weak = hp < fifth || f.party_best_level / rec(grp, egr::monster_level) > 2;
        if (weak && rec(grp, egr::flees) > 9999 && allows_kind(c, p, act::flee)) {
          action = act::flee;
          return Next::record;
        }
        bool any_casts = false;
        for (int k = ems::holy_casts; k <= ems::magic_casts + 1; ++k) any_casts = any_casts || state(grp, m, k) != 0;
        if (!any_casts) return Next::melee;
      }
      const std::int32_t best_score = choose_spell(grp, m, c, p);
      const std::int32_t M = melee_estimate(g, grp);
      if (g.game_state[gs::mirror_fight] > 0 || g.game_state[gs::mad_member] > 0) B = 0;
      const bool skip_roll = rnd() * 10 > 4;
      const bool breath_considered = !(B < 1 || (3.0 * B < 2.0 * M && skip_roll));
      if (breath_considered) {
        const bool breath_roll = rnd() * 10 > 5;
        const double b = B;
        if ((best_score < 2 * b || (best_score < 5 * b && (breath_roll || hp == max_hp))) &&
            allows_kind(c, p, act::breath)) {
          action = act::breath;
          return Next::record;
        }
      }
      const bool melee_roll = rnd() * 15 < 1;
      if (c[3 + p] == 0 || (melee_roll && allows_kind(c, p, act::melee))) return Next::melee;
      action = act::spell;
      spell = static_cast<float>(c[3 + p]);
      return g.spell_table(c[3 + p], spl::target_scope) > 1 ? Next::record : Next::target;
    }();
    if (next == Next::target) {
      const int t = random_target();
      action = static_cast<float>(10 * t + (action == act::gaze ? act::gaze : act::spell));
    } else if (next == Next::melee) {
      action = static_cast<float>(10 * melee_target_cursor);
      ++melee_target_cursor;
      if (melee_target_cursor > 3 || melee_target_cursor > f.living_count) melee_target_cursor = 1;
    }
    c[p] = to_int32(action);
    c[3 + p] = to_int32(spell);
  }

  bool plan_is_damage_spell(const Plans& c, int k) const {
    return kind_of(c[k]) == act::spell && is_damage_spell(g, c[3 + k]);
  }
  double power(const Plans& c, int k) const { return spell_power(g, c[3 + k]); }

  // Which of the three plans the monster carries out.
  int pick_plan(int grp, const Plans& c) {
    const bool mirror = g.game_state[gs::mirror_fight] > 0;
    for (;;) {
      if (rnd() * 100 > 35 + 3 * grp) return 0;
      const bool compare_1 = rnd() * 10 <= 9;
      if (compare_1 && plan_is_damage_spell(c, 0) && plan_is_damage_spell(c, 1) && !mirror &&
          power(c, 1) < power(c, 0))
        continue;
      for (;;) {
        if (rnd() * 100 > 24 + grp) return 1;
        const bool compare_2 = rnd() * 10 <= 9;
        if (mirror || !compare_2 || !plan_is_damage_spell(c, 0) || !plan_is_damage_spell(c, 2)) return 2;
        if (power(c, 2) < power(c, 0)) break;  // back to the first pick
        const bool compare_3 = rnd() * 10 <= 9;
        if (compare_3 && plan_is_damage_spell(c, 1) && power(c, 2) < power(c, 1)) continue;
        return 2;
      }
    }
  }
};

}  // namespace

void monster_planning(Game& g, Fight& f) {
  if (f.surprise_state == 1) {
    f.surprise_state = 0;
    for (int grp = 0; grp < 4; ++grp)
      for (int m = 0; m < 9; ++m) g.enemy_monster_state(grp, m, ems::monster_action) = act::nothing;
    return;
  }
  Planner planner{g, f, count_casters(g)};
  for (int grp = 0; grp < 4; ++grp) {
    if (g.enemy_group_source[grp] < 0) continue;
    planner.melee_target_cursor = 1;
    for (int m = 0; m < 9; ++m) {
      if (g.enemy_monster_state(grp, m, ems::monster_hp) < 1 ||
          g.enemy_monster_state(grp, m, ems::monster_condition) > 0)
        continue;
      Plans c{};
      for (int p = 0; p < 3; ++p) planner.build_plan(grp, m, c, p);
      const int k = planner.pick_plan(grp, c);
      g.enemy_monster_state(grp, m, ems::monster_action) = static_cast<float>(c[k]);
      g.enemy_monster_state(grp, m, ems::monster_spell) = static_cast<float>(c[3 + k]);
    }
  }
  if (f.surprise_state == 2) f.surprise_state = 0;
}

}  // namespace kal
