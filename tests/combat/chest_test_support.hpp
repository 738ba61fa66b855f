#pragma once
// The treasure chest on the fight fixture: a party of three (M0, M1, M2) on
// floor 12 after a won fight whose first group had level 7 (13 gold each), trap names TRAP0..TRAP14, and a view of both
// screen layers at every pause (a message's TMWAIT pauses one tick, a trap
// going off 100) besides the views of every wait.
#include <fstream>
#include <string>
#include <vector>

#include "../support/solid_bitmap.hpp"
#include "combat/chest.hpp"
#include "command_phase_test_support.hpp"
#include "rules/chest_trap.hpp"
#include "state/item_words.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {

struct ChestFixture : CommandPhaseFixture {
  ChestFixture() {
    fill_spell_table(g);
    fill_item_words(g);
    party({5, 5, 5});
    for (int t = 0; t < 15; ++t) g.trap_names[t] = "TRAP" + std::to_string(t);
    g.party_table[pt::current_floor] = 12;
    g.game_state[gs::message_wait] = 20;
    f.able_member_count = 3;
    f.enemy_group_start_level[0] = 7;
    f.reward_class = 2;
    backend.on_pause = [this](int ticks) { pauses.push_back({ticks, {rt.text(), rt.graphics().pixels()}}); };
  }

  // The current dexterity and luck of position p, as the rolls read them.
  float& dexterity(int p) { return record(p, mr::current_attribute(5)); }
  float& luck(int p) { return record(p, mr::current_attribute(6)); }
  // The class of roster slot s.
  void set_class(int s, int c) { g.field(s, fld::character_identity_code) = static_cast<float>(c); }
  std::vector<std::string> commands() { return rt.music().record(); }
  // KALDER-T.BMP in the game directory, all of one palette colour.
  void chest_picture(int colour) {
    std::ofstream(dir.path() / "KALDER-T.BMP", std::ios::binary) << solid_bitmap(colour);
  }
  // The text from (col, row) to the end of the row, trailing blanks cut.
  static std::string line_from(const ScreenView& v, int col, int row) {
    std::string s = v.at(col, row, kTextColumns - col);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // The messages at (col, row) at each message pause (one tick), in order.
  std::vector<std::string> messages(int col, int row) const {
    std::vector<std::string> out;
    for (const Pause& p : pauses)
      if (p.ticks == 1) out.push_back(line_from(p.view, col, row));
    return out;
  }
  void fresh() {
    pauses.clear();
    views.clear();
  }

  struct Pause {
    int ticks;
    ScreenView view;
  };
  std::vector<Pause> pauses;
};

}  // namespace kal::testing
