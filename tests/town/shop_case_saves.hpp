#pragma once
// The save files of the shop's end-to-end cases (tests/e2e/shop_*),
// written by the project's save writer.
// kalderon-fixtures writes them (tests/fixtures).
//
// The roster: ANNA (fighter, 100,000 gold, nothing carried), BERT (six items:
// an equipped DAGGER, an unidentified ROBE, a broken item, a LANCE, a MACE and
// an unidentified LEATHER; 1,000 gold) and CORA (a scroll, item 238, and
// 2,999,999,999,990 gold). Deepest floor 3,700, so the loader's stock repair
// keeps every item up to 7,401. Stock: item 41 and 7249 one each, 7229 two,
// ring 79 unlimited (digit 5), items 100..399 three each, item 7 none; the
// loader adds items 1..5, 6, 9, 10, 18 and 618, unlimited. message_wait 10000,
// so every message waits for a key.
#include <string>

#include "files/save_prepare.hpp"
#include "files/save_starting_state.hpp"
#include "files/save_writer.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

struct ShopCaseSave {
  const char* folder;  // under tests/e2e
  int party_size;
  float simple_shop_display;
};

inline const ShopCaseSave shop_case_saves[] = {
    {"shop_visit", 3, 0},
    {"shop_simple_display", 1, 1},
};

inline constexpr double cora_gold = 2999999999990.0;

inline GameTables shop_case_state(const ShopCaseSave& c) {
  GameTables t = save::starting_game_state();
  const char* names[] = {"ANNA", "BERT", "CORA"};
  const double golds[] = {100000, 1000, cora_gold};
  for (int s = 0; s < 3; ++s) {
    t.character_names[s] = names[s];
    t.field(s, fld::status_code) = 1;
    t.field(s, fld::character_identity_code) = identity_code({s, s + 1, 0});
    for (int k = 0; k < attribute_count; ++k) t.field(s, fld::attribute(k)) = static_cast<float>(10 + k);
    t.character_wide(s, wide::char_level) = 1;
    t.character_wide(s, wide::char_hp) = 10;
    t.character_wide(s, wide::char_max_hp) = 10;
    t.character_wide(s, wide::char_gold) = golds[s];
  }
  const auto give = [&t](int s, int n, float item, float flags) {
    t.field(s, fld::item_slot(n)) = item;
    t.field(s, fld::item_flags(n)) += flags;
  };
  give(1, 1, 2, slot_flag::identified + slot_flag::equipped);
  give(1, 2, 9, 0);
  give(1, 3, 0, slot_flag::identified);
  give(1, 4, 7, slot_flag::identified);
  give(1, 5, 3, slot_flag::identified);
  give(1, 6, 10, 0);
  give(2, 1, 238, slot_flag::identified);

  t.party_table[pt::party_size] = static_cast<float>(c.party_size);
  for (int p = 1; p <= c.party_size; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.party_table[pt::deepest_floor] = 3700;
  t.game_state[gs::message_wait] = 10000;

  for (int e = 1; e < stock::digit_elements; ++e) t.item_stock_digits[e] = stock::no_digits;
  set_item_stock(t, 41, 1);
  set_item_stock(t, 79, 5);
  set_item_stock(t, 7229, 2);
  set_item_stock(t, 7249, 1);
  for (int n = 100; n <= 399; ++n) set_item_stock(t, n, 3);
  return t;
}

inline std::string shop_case_bytes(const ShopCaseSave& c) {
  GameTables t = shop_case_state(c);
  save::prepare_tables_for_save(t, c.simple_shop_display);
  return save::save_file_bytes(save::make_save_image(t, 4321).lines);
}

inline std::string shop_case_path(const ShopCaseSave& c, const std::string& file) {
  return std::string(KAL_SOURCE_DIR) + "/tests/e2e/" + c.folder + "/" + file;
}

}  // namespace kal::testing
