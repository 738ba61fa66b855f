// The checked-in saves of the encounter's end-to-end cases are what their
// generator makes.
#include "encounter_case_saves.hpp"
#include "support/fixture_file.hpp"

namespace kal::testing {
namespace {

TEST(EncounterCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  const std::string bytes = save_bytes_of(encounter_case_state());
  for (const char* folder : encounter_case_folders) expect_fixture_file(encounter_case_path(folder), bytes);
}

}  // namespace
}  // namespace kal::testing
