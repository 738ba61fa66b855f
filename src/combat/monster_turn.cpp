// The start of every monster's turn in the countdown: the checks that let
// it act, the split of its plan into kind and target, and the hand-over to
// the melee attack or to the other kinds; and a member's death.
#include <string>

#include "combat/monster_melee.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

enum ActionKind { attack = 0, spell = 1, breath = 2, call_companions = 3, flight = 4, gaze = 5, nothing = 6 };

}  // namespace

void monster_turn(Game& g, Fight& f) {
  const int grp = f.acting_row - 1;
  const int m = f.acting_index;
  if (g.enemy_group_source[grp] < 0) return;
  if (g.enemy_monster_state(grp, m, ems::monster_hp) < 1 || g.enemy_monster_state(grp, m, ems::monster_condition) > 1)
    return;
  blank_action_messages(g);
  if (g.enemy_monster_state(grp, m, ems::monster_condition) == 1) {
    monster_wake_check(g, f);
    return;
  }
  const float action = g.enemy_monster_state(grp, m, ems::monster_action);
  f.action_target = to_int32(INT(action / 10.0));
  const int kind = MOD(action, 10);
  const int size = party_size(g);
  // An attack or a gaze on a position without a member is dropped; kinds 7
  // to 9, which attack too, alike (no member row to read there).
  const bool attacks = kind == attack || kind > nothing;
  if ((attacks || kind == gaze) && (f.action_target > size || f.action_target < 1)) return;
  // The roster slot at the target's position; a target the party table has
  // no cell for names nobody.
  f.work_index = f.action_target >= 0 && f.action_target < party_cells
                     ? to_int32(g.party_table[pt::party_members(f.action_target)] - 1.0)
                     : -1;
  switch (kind) {
    case spell: monster_casts_spell(g, f); return;
    case breath: monster_breathes(g, f); return;
    case call_companions: monster_calls_companions(g, f); return;
    case flight: monster_flees(g, f); return;
    case gaze: monster_gazes(g, f); return;
    case nothing: return;
    default: monster_melee_attack(g, f); return;  // 0, and 7..9 alike
  }
}

void clear_effect_line(Game& g) {
  g.rt.print_at(24, 14, std::string(45, ' '));
  g.rt.colour(3);
  g.rt.locate(24, 14);
}

void member_dies(Game& g, Fight& f) {
  const int s = f.work_index;
  g.character_wide(s, wide::char_hp) = 0;
  g.field(s, fld::status_code) = 20000;
  g.rt.print_at(24, 12, std::string(40, ' '));
  g.rt.print_at(24, 12, g.character_names[s] + SJ(" は死んだ"));
  TMWAIT(g);
  TMWAIT(g);
}

}  // namespace kal
