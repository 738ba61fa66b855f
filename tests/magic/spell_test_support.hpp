#pragma once
// Casts on the fight fixture's party (ALICE at position 1, BORIS at 2) with
// the built spell table: every message pause records the message rows as
// they stand then, so a test sees each line of a cast that spell_exit
// blanks afterwards.
#include <string>
#include <vector>

#include "../combat/fight_test_support.hpp"
#include "magic/spell_frame.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

struct SpellFixture : FightFixture {
  // One entry per pause: "row,col,colour:text" for every text row 7..23
  // that is not blank (col the first non-blank column, colour that cell's).
  std::vector<std::vector<std::string>> pauses;

  SpellFixture() {
    fill_spell_table(g);
    g.game_state[gs::message_wait] = 20;
    backend.on_pause = [this](int) { pauses.push_back(message_rows()); };
    backend.on_idle = nullptr;
  }
  void TestBody() override {}

  std::vector<std::string> message_rows() const {
    std::vector<std::string> rows;
    for (int row = 7; row <= 23; ++row) {
      int first = -1, last = -1;
      for (int c = 0; c < kTextColumns; ++c)
        if (rt.text().cell(c, row).byte != ' ') {
          if (first < 0) first = c;
          last = c;
        }
      if (first < 0) continue;
      rows.push_back(std::to_string(row) + "," + std::to_string(first) + "," +
                     std::to_string(rt.text().cell(first, row).colour) + ":" + text(first, row, last - first + 1));
    }
    return rows;
  }
  // Every pause's rows, one string each, rows joined by " | ".
  std::vector<std::string> seen() const {
    std::vector<std::string> out;
    for (const auto& p : pauses) {
      std::string s;
      for (const auto& r : p) s += (s.empty() ? "" : " | ") + r;
      out.push_back(s);
    }
    return out;
  }
  // A member's cast: roster slot `caster` at target `target`.
  void cast(int spell, int caster, int target, float multiplier, bool in_combat = true) {
    g.game_state[gs::spell_request] = static_cast<float>(spell + (in_combat ? 100 : 0));
    g.game_state[gs::spell_target] = static_cast<float>(caster * 100 + target);
    g.game_state[gs::spell_multiplier] = multiplier;
    SPL(g);
  }
};

}  // namespace kal::testing
