#pragma once
// The member's target, multiplier and spell choices on the fight fixture: a
// party whose member at position 1 is asked, enemy groups with names and
// counts, the built-in spell table with short names, and a look at the
// screen while the game waits.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/rounds.hpp"
#include "combat/spell_command.hpp"
#include "fight_test_support.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

struct ChoiceFixture : FightFixture {
  ChoiceFixture() {
    fill_spell_table(g);
    for (int s = 1; s <= 60; ++s) g.spell_names[s] = "S" + std::to_string(s);
    groups({2});
    f.asked_position = 1;
  }
  // Enemy groups 0.. with these counts, named G1, G2 ...; the rest empty.
  void groups(std::initializer_list<int> counts) {
    int slot = 0;
    for (int n : counts) {
      g.enemy_group_source[slot] = 7;
      g.enemy_group_count[slot] = static_cast<float>(n);
      g.enemy_group_unidentified[slot] = 0;
      g.enemy_group_names(slot, 0) = "G" + std::to_string(slot + 1);
      ++slot;
    }
    for (; slot < 4; ++slot) {
      g.enemy_group_source[slot] = -1;
      g.enemy_group_count[slot] = 0;
    }
  }
  // Current and maximum points of roster slot s, school c, level L.
  void points(int s, int c, int level, float current, float maximum) {
    g.field(s, fld::spell_points(c, level)) = current;
    g.field(s, fld::max_spell_points(c, level)) = maximum;
  }
  void know(int s, std::initializer_list<int> spells) {
    for (int n : spells) learn_spell(g, s, n);
  }
  // The asked member's command (member_record field 0) and spell.
  void command(float c, int spell = 0) {
    record(f.asked_position, mr::combat_command) = c;
    f.chosen_spell = spell;
  }
  // A line typed into the next line input, then Enter.
  void line(const std::string& ascii) {
    keys(ascii);
    key(key::enter);
  }
  // The click at {x, y}, or the key k when `at` is empty.
  void key_or_click(const std::vector<int>& at, int k) {
    if (at.empty())
      key(k);
    else
      click(at[0], at[1]);
  }
  // Events in order, each {key} or {x, y}.
  void give(const std::vector<std::vector<int>>& events) {
    for (const std::vector<int>& e : events) {
      if (e.size() == 1)
        key(e[0]);
      else
        click(e[0], e[1]);
    }
  }
  // `look` runs once, at the first poll that finds no input.
  void at_first_wait(std::function<void()> look) {
    backend.on_idle = [look, done = false]() mutable {
      if (done) return;
      done = true;
      look();
    };
  }
  int text_colour(int col, int row) const { return rt.text().cell(col, row).colour; }

  Fight f;
};

}  // namespace kal::testing
