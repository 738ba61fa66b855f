#pragma once
// Casts of the magic school in a fight built by hand: enemy groups of
// named monsters, the party of the spell fixture (grown to six when asked),
// and a Fight for the member gone mad. Spell names are their numbers
// ("S37"), so the cast lines are short and plain.
#include <string>
#include <vector>

#include "combat/fight.hpp"
#include "magic/spell_frame.hpp"
#include "rules/combat_values.hpp"
#include "spell_test_support.hpp"

namespace kal::testing {

struct MagicFixture : SpellFixture {
  Fight fight;

  MagicFixture() {
    for (int grp = 0; grp < 4; ++grp) g.enemy_group_source[grp] = -1;
    for (int s = 31; s <= 60; ++s) g.spell_names[s] = "S" + std::to_string(s);
    // Recorded floor 0: the margins come from the monsters' levels alone.
    for (int s = 0; s < 6; ++s) g.field(s, fld::character_left_floor) = 0;
  }

  // Group grp: `count` monsters of `hp` each, named `name`, of a level, a
  // monster type and a spell resistance (percent).
  void group(int grp, const std::string& name, int count, float hp, float level = 1, float type = 0,
             float resistance = 0) {
    g.enemy_group_source[grp] = 7;
    g.enemy_group_names(grp, 0) = name;
    g.enemy_group_unidentified[grp] = 0;
    g.enemy_group_record(grp, egr::monster_level) = level;
    g.enemy_group_record(grp, egr::monster_type_code) = type * 1000 + resistance;
    g.enemy_group_record(grp, egr::monster_exp_low) = 5;
    g.enemy_group_count[grp] = static_cast<float>(count);
    for (int m = 0; m < count; ++m) {
      g.enemy_monster_state(grp, m, ems::monster_max_hp) = hp;
      g.enemy_monster_state(grp, m, ems::monster_hp) = hp;
      g.enemy_monster_state(grp, m, ems::monster_spell_resistance) = resistance;
    }
  }
  float& monster(int grp, int m, int field) { return g.enemy_monster_state(grp, m, field); }
  float hp(int grp, int m) { return g.enemy_monster_state(grp, m, ems::monster_hp); }

  // A party of six: ALICE, BORIS, then M2 .. M5 in roster slots 2 .. 5.
  void party_of_six() {
    for (int s = 2; s <= 5; ++s) join(s, 5);
    for (int s = 0; s <= 5; ++s) {
      g.character_wide(s, wide::char_hp) = 100;
      g.character_wide(s, wide::char_max_hp) = 100;
    }
  }
  // The member at position p has gone mad (kept by roster slot).
  void mad(int p) {
    g.game_state[gs::mad_member] = static_cast<float>(p);
    fight.mad_member_slot = party_member_slot(g, p);
  }

  // A member's cast in combat: roster slot `caster` at `target` (group x 10
  // + monster, or a roster slot).
  void member_cast(int spell, int caster, int target, float multiplier = 1) {
    g.game_state[gs::spell_request] = static_cast<float>(spell + 100);
    g.game_state[gs::spell_target] = static_cast<float>(caster * 100 + target);
    g.game_state[gs::spell_multiplier] = multiplier;
    SPL(g, &fight);
  }
  // Monster 0 of group grp casts at party position `target` (0 for a spell
  // on the whole party).
  void monster_cast(int spell, int grp, int target = 0) {
    g.game_state[gs::spell_request] = static_cast<float>(spell + 200);
    g.game_state[gs::spell_target] = static_cast<float>(grp * 100 + target);
    SPL(g, &fight);
  }

  // The rows of every pause after the cast line's own, the cast line left
  // out of each.
  std::vector<std::string> results() const {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < pauses.size(); ++i) {
      std::string s;
      for (const auto& r : pauses[i])
        if (r.rfind("8,", 0) != 0) s += (s.empty() ? "" : " | ") + r;
      out.push_back(s);
    }
    return out;
  }
};

}  // namespace kal::testing
