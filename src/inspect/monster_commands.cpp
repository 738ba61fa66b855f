// monster N [--labyrinth L]: one line for monster number N (0..29999): the 37
// fields of enemy_group_record as generate_monster_record leaves them, whole
// numbers separated by single blanks; a TAB, the true name; a TAB, the
// unidentified name; a TAB, the number of draws the generator used. Each
// monster is generated from the generator's start state, unseeded, so its
// line does not depend on the monsters before it.
// monsters A B [--labyrinth L]: the lines of A..B (A <= B) in turn.
// --labyrinth L sets labyrinth_number (default 0).
// plan-scores N CASTERS [--labyrinth L]: what a freshly created monster of
// that record weighs when it plans (outside the mirror fight, not ambushing
// the party, not on a nullification cell): "melee M", then "s score" for each
// spell s it may consider, in ascending order; CASTERS is the party's caster
// count.
#include <memory>
#include <string>

#include "inspect/commands.hpp"
#include "rules/monster_plan_scores.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/monster_words.hpp"
#include "state/rng.hpp"
#include "state/spell_table.hpp"

namespace kal::inspect {

namespace {

inline constexpr long long largest_monster_code = 29999;

long long take_labyrinth(Invocation& in) {
  return in.take_number_option("--labyrinth", 0, 0, largest_labyrinth_number);
}

int print_monsters(Invocation& in, long long labyrinth, long long first, long long last) {
  auto tables = std::make_unique<GameTables>();
  fill_monster_words(*tables);
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  constexpr int slot = 0;
  for (long long n = first; n <= last; ++n) {
    Rng rng;  // the start state, 204
    generate_monster_record(*tables, rng, slot, static_cast<int>(n));
    for (int f = 0; f < egr::field_count; ++f) {
      if (f > 0) in.out << ' ';
      in.out << to_int32(tables->enemy_group_record(slot, f));
    }
    // The names are ASCII: the same bytes in UTF-8.
    in.out << '\t' << tables->enemy_group_names(slot, 0) << '\t' << tables->enemy_group_names(slot, 1) << '\t'
           << rng.draws() << '\n';
    in.out.pass_on();
  }
  return 0;
}

}  // namespace

int monster_command(Invocation& in) {
  const long long labyrinth = take_labyrinth(in);
  in.expect_count(1);
  const long long n = in.number(0, 0, largest_monster_code);
  return print_monsters(in, labyrinth, n, n);
}

int monsters_command(Invocation& in) {
  const long long labyrinth = take_labyrinth(in);
  in.expect_count(2);
  const long long first = in.number(0, 0, largest_monster_code);
  const long long last = in.number(1, first, largest_monster_code);
  return print_monsters(in, labyrinth, first, last);
}

int plan_scores_command(Invocation& in) {
  const long long labyrinth = take_labyrinth(in);
  in.expect_count(2);
  const long long n = in.number(0, 0, largest_monster_code);
  const long long casters = in.number(1, 0, max_party_size);
  auto tables = std::make_unique<GameTables>();
  fill_monster_words(*tables);
  fill_spell_table(*tables);
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  constexpr int slot = 0, first = 0;
  Rng rng;  // the start state, as for monster N
  generate_monster_record(*tables, rng, slot, static_cast<int>(n));
  // The casts the monster is created with.
  const double digits = tables->enemy_group_record(slot, egr::attack_digits);
  set_monster_spell_slots(*tables, slot, first, digit(digits, 3), ems::holy_casts);
  set_monster_spell_slots(*tables, slot, first, digit(digits, 2), ems::magic_casts);
  in.out << "melee " << melee_estimate(*tables, slot) << '\n';
  for (int s = 1; s <= 60; ++s) {
    const SpellScore sc = monster_spell_score(*tables, rng, slot, first, s, static_cast<int>(casters));
    if (sc.admitted) in.out << s << ' ' << sc.score << '\n';
  }
  return 0;
}

}  // namespace kal::inspect
