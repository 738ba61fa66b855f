#pragma once
// A party for the character menu's tests: member 1 (roster slot 0) a class-7
// caster carrying five items, member 2 (slot 1) dead with gold and unequipped
// items, member 3 (slot 2) of class 1 with a DAGGER, a MACE and an
// unidentified cursed LEATHER; the game on a backend that hands over one
// scripted event at each empty poll.
#include <string>
#include <vector>

#include "../town/test_guild_support.hpp"
#include "party/character_menu.hpp"
#include "party/character_menu_ops.hpp"
#include "state/encodings.hpp"
#include "state/item_words.hpp"

namespace kal::testing {

struct MenuFixture : GuildGame {
  MenuFixture() { fill_item_words(g); }

  void member(int slot, const char* name, float status, int identity, std::vector<float> fields,
              std::vector<float> items, double gold) {
    registered(slot, name, identity);
    g.character_fields(slot, fld::status_code) = status;
    const int p = static_cast<int>(g.party_table[pt::party_size]) + 1;
    g.party_table[pt::party_size] = static_cast<float>(p);
    g.party_table[pt::party_members(p)] = static_cast<float>(slot + 1);
    for (std::size_t i = 0; i < fields.size(); ++i) g.character_fields(slot, fld::item_flags(int(i) + 1)) = fields[i];
    for (std::size_t i = 0; i < items.size(); ++i) g.character_fields(slot, fld::item_slot(int(i) + 1)) = items[i];
    g.character_wide(slot, wide::char_gold) = gold;
  }
  // The party of three.
  void party_of_three() {
    member(0, "ALMA", 1, 1107, {112, 10109, 7, 1111, 114, 10, 10, 10}, {21, 50, 7249, 1699, 18}, 1000);
    g.character_fields(0, fld::max_spell_points(0, 1)) = 2;
    member(1, "BORIS", 20000, 1200, {101, 102, 13, 14, 15, 16, 17, 18}, {1, 2}, 500);
    member(2, "CAROL", 1, 2101, {111, 112, 13, 13, 14, 15, 16, 17}, {2, 3, 50}, 20);
  }
  std::vector<float> fields(int c) const {
    std::vector<float> v;
    for (int n = 1; n <= 8; ++n) v.push_back(g.character_fields(c, fld::item_flags(n)));
    return v;
  }
  std::vector<float> items(int c) const {
    std::vector<float> v;
    for (int n = 1; n <= 8; ++n) v.push_back(g.character_fields(c, fld::item_slot(n)));
    return v;
  }
  // Opens the menu from the pub for party position p.
  void open_from_pub(int p) {
    g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, p));
    g.game_state[gs::mouse_y] = static_cast<float>(p * 1000);
    CHARA(g);
  }
  Rgb px(int x, int y) const { return rt.graphics().pixels().at(x, y); }
};

inline constexpr Rgb black = 0x000000;
inline constexpr Rgb grey = 0x808080;

}  // namespace kal::testing
