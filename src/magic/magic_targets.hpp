#pragma once
// Whom the magic school's effects take, and the small pieces their messages
// share. A member's spell walks the enemy groups 0..3 (a slot without a group
// is passed over; below scope 3 only the group aimed at) and, inside each,
// the living monsters 0..8 (scope 1: only the monster aimed at). A monster's
// spell walks the party positions 1..party_size (scope 1: only the position
// aimed at), never the member gone mad.
#include <string>

#include "magic/spell_routines.hpp"

namespace kal {

class Game;

// The spell's target scope code (column 3).
float spell_scope(const Game& g, const SpellCast& c);
// Whether a member's spell takes group grp, and monster m of it (living;
// the one aimed at under scope 1 when `one_monster_test`).
bool spell_takes_group(const Game& g, const SpellCast& c, int grp);
bool spell_takes_monster(const Game& g, const SpellCast& c, int grp, int m, bool one_monster_test = true);
// Whether a monster's spell takes the member at party position p: not the
// member gone mad, the one aimed at under scope 1, and a status not above
// `status_above`.
bool monster_spell_takes_member(const Game& g, const SpellCast& c, int p, float status_above);

// Monster m of group grp resists when its spell resistance (percent) is
// above RND x scale.
bool resists_spell_roll(Game& g, int grp, int m, double scale);

// Calls fn(m) for every monster a member's spell takes, effect_index
// holding its group; on_group(grp) runs first for every group taken. A
// callback that returns false ends the walk (and the spell). Returns false
// when ended so.
template <class GroupFn, class MonsterFn>
bool walk_monsters(Game& g, SpellCast& c, bool one_monster_test, GroupFn on_group, MonsterFn fn) {
  for (int grp = 0; grp <= 3; ++grp) {
    if (!spell_takes_group(g, c, grp)) continue;
    c.effect_index = grp;
    if (!on_group(grp)) return false;
    for (int m = 0; m <= 8; ++m)
      if (spell_takes_monster(g, c, grp, m, one_monster_test) && !fn(m)) return false;
  }
  return true;
}
template <class MonsterFn>
void walk_monsters(Game& g, SpellCast& c, MonsterFn fn) {
  walk_monsters(g, c, true, [](int) { return true; }, [&](int m) {
    fn(m);
    return true;
  });
}

// The shown name of the group being worked on, and the member's name at
// the position being worked on.
const std::string& target_group_name(const Game& g, const SpellCast& c);
const std::string& target_member_name(const Game& g, const SpellCast& c);
// A monster's spell on one member: the result line blanked, then its lines
// in magenta.
void start_member_line(Game& g);

}  // namespace kal
