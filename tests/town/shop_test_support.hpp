#pragma once
// The town shop's tests: a party of three in town (ANNA, BERT, CORA), the kind
// words of the shipped text table file, and an empty stock that each test
// fills with the items it lists.
#include <string>
#include <vector>

#include "rules/item_slots.hpp"
#include "state/item_words.hpp"
#include "state/encodings.hpp"
#include "town_test_support.hpp"

namespace kal::testing {

struct ShopFixture : TownFixture {
  ShopFixture() {
    fill_item_words(g);
    const char* kinds[] = {"武器", "鎧", "兜", "盾", "小手", "靴", "装身具", "道具"};
    for (int i = 0; i < 8; ++i) g.facility_texts[6 + i] = sjis_from_utf8(kinds[i]);
    const char* names[] = {"ANNA", "BERT", "CORA"};
    for (int s = 0; s < 3; ++s) {
      character(s, names[s], good);
      join(s);
      for (int k = 0; k < attribute_count; ++k) g.field(s, fld::attribute(k)) = static_cast<float>(10 + k);
    }
    for (int e = 0; e < stock::digit_elements; ++e) g.item_stock_digits[e] = stock::no_digits;
  }
  void stock_of(int n, int d) { set_item_stock(g, n, d); }
  void stock_all(int d) {
    for (int n = 1; n <= 10000; ++n) stock_of(n, d);
  }
  void gold(int s, double v) { g.character_wide(s, wide::char_gold) = v; }
  double gold(int s) const { return g.character_wide(s, wide::char_gold); }
  void item(int s, int slot, float number, float flags) { give_item(g, s, slot, number, flags); }
  float item(int s, int slot) const { return g.field(s, fld::item_slot(slot)); }
  float flags(int s, int slot) const { return g.field(s, fld::item_flags(slot)); }
  void shopper(int s) { g.game_state[gs::current_character] = static_cast<float>(s); }
  std::string row_text(int r) const { return text(0, r, kTextColumns); }
};

}  // namespace kal::testing
