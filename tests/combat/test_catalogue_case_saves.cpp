// The checked-in saves of the monster catalogue's end-to-end cases are what
// their generator makes.
#include "catalogue_case_saves.hpp"
#include "support/fixture_file.hpp"

namespace kal::testing {
namespace {

TEST(CatalogueCaseSaves, CheckedInFilesAreWhatTheGeneratorMakes) {
  for (const CatalogueCase& c : catalogue_cases())
    expect_fixture_file(catalogue_case_path(c.folder), save_bytes_of(catalogue_case_state(c)));
}

}  // namespace
}  // namespace kal::testing
