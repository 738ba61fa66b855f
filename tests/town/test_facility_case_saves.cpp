// The temple's and the hotel's end-to-end cases start from save files that
// the project's save writer makes; the checked-in files must be exactly that.
#include "facility_case_saves.hpp"
#include "support/fixture_file.hpp"

namespace kal::testing {
namespace {

TEST(FacilityCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  for (const FacilityCaseSave& c : facility_case_saves) expect_fixture_file(facility_case_path(c), facility_case_bytes(c));
}

}  // namespace
}  // namespace kal::testing
