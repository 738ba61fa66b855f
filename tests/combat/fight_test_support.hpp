#pragma once
// A fight's set-up on the exploration fixture's party of two (ALICE and
// BORIS on floor 1, music off): helpers for the member values the set-up
// reads, and scripted draws with their count.
#include <initializer_list>
#include <vector>

#include "combat/encounter_setup.hpp"
#include "combat/fight.hpp"
#include "labyrinth/test_exploration_support.hpp"
#include "rules/combat_values.hpp"
#include "state/monster_words.hpp"

namespace kal::testing {

struct FightFixture : ExplorationFixture {
  FightFixture() {
    fill_monster_words(g);
    for (int s = 0; s < 2; ++s) g.character_wide(s, wide::char_level) = 5;
    g.game_state[gs::pictures_off] = 1;
    g.game_state[gs::message_wait] = 0;
  }

  // The next draws; `draws()` counts from here.
  void script(std::vector<float> fractions) {
    start = g.rng.draws();
    g.rng.script(std::move(fractions));
  }
  long draws() const { return static_cast<long>(g.rng.draws() - start); }

  // Roster slot s joins with a level (and the member_record row of his
  // position cleared).
  void join(int s, double level, float identity = 0, float status_code = 1) {
    add_member(g, s, status_code, identity);
    g.character_wide(s, wide::char_level) = level;
    g.character_wide(s, wide::char_hp) = 10;
    g.character_names[s] = "M" + std::to_string(s);
  }
  // A fresh party of the given levels in roster slots 0, 1, ...
  void party(std::initializer_list<double> levels) {
    for (int p = 1; p <= max_party_size; ++p) g.party_table[pt::party_members(p)] = 0;
    g.party_table[pt::party_size] = 0;
    int s = 0;
    for (double level : levels) join(s++, level);
  }
  float& record(int p, int field) { return g.member_record(p - 1, field); }

  std::size_t start = 0;
};

}  // namespace kal::testing
