#pragma once
// The save of the castle's end-to-end case (tests/e2e/castle_judgement),
// written by the project's save writer: ANNA, BERT and CORA, three fighters of
// the first race in town as a party of three, at level 1 with 10 HP; BERT has
// 2,628 experience, enough for levels 2, 3 and 4 and 100 more (level 5 needs
// 4,019).
// kalderon-fixtures writes them (tests/fixtures).
#include <string>

#include "files/save_prepare.hpp"
#include "files/save_starting_state.hpp"
#include "files/save_writer.hpp"
#include "state/encodings.hpp"

namespace kal::testing {

inline constexpr double castle_case_experience = 2628;

inline GameTables castle_case_state() {
  GameTables t = save::starting_game_state();
  const char* names[] = {"ANNA", "BERT", "CORA"};
  for (int s = 0; s < 3; ++s) {
    t.character_names[s] = names[s];
    t.field(s, fld::status_code) = 1;
    t.field(s, fld::character_identity_code) = identity_code({0, 1, 0});
    for (int k = 0; k < attribute_count; ++k) t.field(s, fld::attribute(k)) = 10;
    t.character_wide(s, wide::char_level) = 1;
    t.character_wide(s, wide::char_hp) = 10;
    t.character_wide(s, wide::char_max_hp) = 10;
  }
  t.character_wide(1, wide::char_experience) = castle_case_experience;
  t.party_table[pt::party_size] = 3;
  for (int p = 1; p <= 3; ++p) t.party_table[pt::party_members(p)] = static_cast<float>(p);
  return t;
}

inline std::string castle_case_bytes() {
  GameTables t = castle_case_state();
  save::prepare_tables_for_save(t, 0);
  return save::save_file_bytes(save::make_save_image(t, 4321).lines);
}

inline std::string castle_case_path(const std::string& file) {
  return std::string(KAL_SOURCE_DIR) + "/tests/e2e/castle_judgement/" + file;
}

}  // namespace kal::testing
