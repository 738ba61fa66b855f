// hit party L A STR HB P: the hit chance of a member of level L with 体力 STR
// and hit bonus HB at a monster of armour class A, with the hit penalty P,
// by the simple and by the high-level formula. hit monster L AC D: the same
// for a monster of level L at a member of armour class AC with the defence
// modifier D. One line "simple C1 high C2".
#include <cstdio>

#include "inspect/commands.hpp"
#include "rules/hit_chance.hpp"

namespace kal::inspect {

namespace {

void print_chances(Invocation& in, float simple, float high) {
  char line[200];
  std::snprintf(line, sizeof line, "simple %.0f high %.0f\n", static_cast<double>(simple), static_cast<double>(high));
  in.out << line;
}

}  // namespace

int hit_command(Invocation& in) {
  if (in.take_flag("party")) {
    in.expect_count(5);
    double v[5];
    for (std::size_t i = 0; i < 5; ++i) v[i] = static_cast<double>(in.number(i));
    print_chances(in, party_hit_chance_simple(v[0], v[1], v[2], v[3], v[4]),
                  party_hit_chance_high(v[0], v[1], v[2], v[3], v[4]));
    return 0;
  }
  if (in.take_flag("monster")) {
    in.expect_count(3);
    double v[3];
    for (std::size_t i = 0; i < 3; ++i) v[i] = static_cast<double>(in.number(i));
    print_chances(in, monster_hit_chance(v[0], v[1], v[2], false), monster_hit_chance(v[0], v[1], v[2], true));
    return 0;
  }
  throw BadOperands{};
}

}  // namespace kal::inspect
