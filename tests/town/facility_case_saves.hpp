#pragma once
// The save files of the temple's and the hotel's end-to-end cases
// (tests/e2e/temple_*, tests/e2e/hotel_*), written by the
// project's save writer.
// kalderon-fixtures writes them (tests/fixtures).
//
// The party (slots 0..2, in party order):
//   ANNA  fighter, level 1, HP 35 of 40, 100 gold; carries an equipped
//         DAGGER, a broken item, an unidentified STAFF (fee 15) and a MACE.
//   BERT  priest, level 2, HP 10 of 40, 120 gold, holy points 0 of 4 at
//         level 1 and magic points 1 of 2 at level 3; carries a RING of
//         SILVER (fee 150), a LANCE (fee 50), a broken item and an equipped,
//         cursed AXE.
//   CORA  mage, level 3, HP 40 of 40, 150 gold; carries a RING of SILVER.
// The roster behind it, each with HP 20 of 40: slots 3..8 with the statuses
// 1001, 1101, 11000, 20000, 25000 and 30000 at levels 5, 1, 4, 6, 7 and 8,
// and JON (dead, level 9) left on floor 7 at p = 21304 (facing south, x 13,
// y 4). The list variant has twelve in need in slots 3..14 instead (level =
// slot), then the lost one and JON. message_wait 10000, so every message
// waits for a key.
#include <string>
#include <vector>

#include "files/save_prepare.hpp"
#include "files/save_starting_state.hpp"
#include "files/save_writer.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

struct FacilityCaseSave {
  const char* folder;  // under tests/e2e
  int party_size;
  bool twelve_in_need;
};

inline const FacilityCaseSave facility_case_saves[] = {
    {"temple_cures", 3, false},
    {"temple_uncurse_three", 3, false},
    {"temple_uncurse_one", 1, false},
    {"temple_twelve", 3, true},
    {"hotel_stays", 3, false},
};

inline GameTables facility_case_state(const FacilityCaseSave& c) {
  GameTables t = save::starting_game_state();
  const auto character = [&t](int s, const char* name, int class_number, float status, double level) {
    t.character_names[s] = name;
    t.field(s, fld::status_code) = status;
    t.field(s, fld::character_identity_code) = identity_code({class_number, 1 + s % 3, 0});
    for (int k = 0; k < attribute_count; ++k) t.field(s, fld::attribute(k)) = static_cast<float>(10 + k);
    t.character_wide(s, wide::char_level) = level;
    t.character_wide(s, wide::char_hp) = s < 3 ? 40 : 20;
    t.character_wide(s, wide::char_max_hp) = 40;
  };
  const auto give = [&t](int s, int n, float item, float flags) {
    t.field(s, fld::item_slot(n)) = item;
    t.field(s, fld::item_flags(n)) += flags;
  };
  constexpr int id = slot_flag::identified;

  character(0, "ANNA", 0, 1, 1);
  t.character_wide(0, wide::char_hp) = 35;
  t.character_wide(0, wide::char_gold) = 100;
  give(0, 1, 2, id + slot_flag::equipped);
  give(0, 2, 0, id);
  give(0, 3, 1, 0);
  give(0, 4, 3, id);

  character(1, "BERT", 1, 1, 2);
  t.character_wide(1, wide::char_hp) = 10;
  t.character_wide(1, wide::char_gold) = 120;
  t.field(1, fld::max_spell_points(0, 1)) = 4;
  t.field(1, fld::spell_points(1, 3)) = 1;
  t.field(1, fld::max_spell_points(1, 3)) = 2;
  give(1, 1, 19, id);
  give(1, 2, 7, id);
  give(1, 3, 0, id);
  give(1, 4, 6, id + slot_flag::equipped + slot_flag::cursed);

  character(2, "CORA", 2, 1, 3);
  t.character_wide(2, wide::char_gold) = 150;
  give(2, 1, 19, id);

  int s = 3;
  if (c.twelve_in_need) {
    const float statuses[] = {1001, 1101, 11000, 20000, 25000, 11, 100, 10000, 1000, 21000, 15000, 1100};
    for (float status : statuses) {
      const std::string name = std::string("C") + (s < 9 ? "0" : "") + std::to_string(s + 1);
      character(s, name.c_str(), s % 8, status, s);
      ++s;
    }
  } else {
    const char* names[] = {"DAN", "EVE", "FAY", "GUS", "HAL"};
    const float statuses[] = {1001, 1101, 11000, 20000, 25000};
    const double levels[] = {5, 1, 4, 6, 7};
    for (int i = 0; i < 5; ++i, ++s) character(s, names[i], s % 8, statuses[i], levels[i]);
  }
  character(s++, "IDA", 5, 30000, 8);
  character(s, "JON", 6, 20000, 9);
  t.field(s, fld::character_left_floor) = 7;
  t.field(s, fld::character_left_position) = 21304;

  t.party_table[pt::party_size] = static_cast<float>(c.party_size);
  for (int p = 1; p <= c.party_size; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  t.game_state[gs::message_wait] = 10000;
  return t;
}

inline std::string facility_case_bytes(const FacilityCaseSave& c) {
  GameTables t = facility_case_state(c);
  save::prepare_tables_for_save(t, 0);
  return save::save_file_bytes(save::make_save_image(t, 4321).lines);
}

}  // namespace kal::testing
