// The checked-in saves of the combat rounds' end-to-end cases are what their
// generator makes.
#include "combat_case_saves.hpp"
#include "support/fixture_file.hpp"
#include "support/solid_bitmap.hpp"

namespace kal::testing {
namespace {

TEST(CombatCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  // Each combat case builds its state from its own option_digits. The magic, holy and miracle
  // cases below use fixed states under index 0.
  for (const CombatCaseSave& c : combat_case_saves())
    expect_fixture_file(combat_case_path(c), save_bytes_of(combat_case_state(c.option_digits)));
  expect_fixture_file(combat_case_path({"combat_magic", 0}), save_bytes_of(magic_case_state()));
  expect_fixture_file(combat_case_path({"combat_holy", 0}), save_bytes_of(holy_case_state()));
  expect_fixture_file(combat_case_path({"combat_miracle", 0}), save_bytes_of(miracle_case_state()));
  for (const CombatCaseSave& c : travel_case_saves())
    expect_fixture_file(combat_case_path(c), save_bytes_of(travel_case_state()));
  // Both folders in each of these pairs are compared with the same generated state, so they hold
  // identical saves.
  for (const char* folder : {"chest_open", "chest_picture"})
    expect_fixture_file(combat_case_path({folder, 0}), save_bytes_of(chest_case_state()));
  for (const char* folder : {"chest_flight", "chest_defeat"})
    expect_fixture_file(combat_case_path({folder, 0}), save_bytes_of(lone_case_state()));
  expect_fixture_file(combat_case_path({"chest_mad", 0}), save_bytes_of(mad_case_state()));
  // The chest picture: palette colour 12 wherever it is drawn.
  expect_fixture_file(std::string(KAL_SOURCE_DIR) + "/tests/e2e/chest_picture/files/KALDER-T.BMP", solid_bitmap(12));
}

}  // namespace
}  // namespace kal::testing
