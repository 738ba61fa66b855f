// The checked-in saves of the camp's end-to-end cases are what their
// generator makes.
#include <gtest/gtest.h>

#include "../support/fixture_file.hpp"
#include "camp_case_saves.hpp"

namespace kal::testing {
namespace {

TEST(CampCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  for (const auto& [folder, state] : camp_case_saves())
    expect_fixture_file(std::string(KAL_SOURCE_DIR) + "/tests/e2e/" + folder + "/files/KAL95-U.DAT",
                        save_bytes_of(state));
  expect_fixture_file(std::string(KAL_SOURCE_DIR) + "/tests/crash/group_change/files/KAL95-U.DAT",
                      save_bytes_of(group_change_state()));
}

}  // namespace
}  // namespace kal::testing
