// The reliability fixtures: the game reads each of them as meant (their
// bytes are pinned by tests/fixtures/fixtures.sha256).
#include <algorithm>
#include <sstream>

#include "../files/test_save_support.hpp"
#include "reliability_fixtures.hpp"
#include "files/save_reader.hpp"

namespace kal::testing {
namespace {

// What each save loads to: the loader's own tests pass, and the states hold
// what the runs rely on.
TEST(ReliabilityFixtures, SavesLoadAsMeant) {
  for (const ReliabilityFixture& f : reliability_fixtures()) {
    GameTables t;
    const save::SaveReadResult r = save::read_save_bytes(f.save, t);
    ASSERT_TRUE(r.ok()) << f.name << ": Error Type " << r.error_type() << " " << r.detail;
    EXPECT_EQ(r.tail_read, f.name != "version_150") << f.name;
    EXPECT_EQ(t.party_table[pt::deepest_floor], f.deepest) << f.name;
  }
  // The step forward from renewal_step's cell enters the deepest part.
  const Position at = renewal_step_position();
  const Floor f = fixture_floor(0, 30000);
  const int dx[] = {0, 1, 0, -1}, dy[] = {1, 0, -1, 0};
  EXPECT_EQ(f.content_code(at.x + dx[at.facing], at.y + dy[at.facing]), 50);
  // Each cell fixture's party stands on a cell of its kind.
  const Floor deep = fixture_floor(0, cell_events_floor);
  for (const auto& [name, code] : cell_fixture_kinds()) {
    const Position p = unpack_position(on_cell_state(code, 0).party_table[pt::party_position]);
    EXPECT_EQ(deep.content_code(p.x, p.y), code) << name;
  }
}

TEST(ReliabilityFixtures, ExploredFilesAndPlayLogReadBack) {
  for (const ReliabilityFixture& f : reliability_fixtures())
    for (const auto& [labyrinth, group] : f.explored) {
      save::testing::TempDir dir;
      const std::string name = explored_file_name_for(10 * group, labyrinth);
      dir.write(name, explored_file(labyrinth, group, f.deepest));
      GameFiles files(dir.path(), system_file_system());
      ExploredTable t{};
      EXPECT_EQ(load_explored_file(files, 10 * group, labyrinth, t), ExploredRead::ok) << f.name << " " << name;
      const int last = std::min(10 * group, f.deepest);
      EXPECT_EQ(t(explored_slot(last), explored::header_row, explored::floor_number), last) << name;
    }
  const std::string log = play_log_of_runs();
  std::istringstream lines(log);
  int starts = 0;
  for (std::string l; std::getline(lines, l);) starts += l.rfind(SJ("開始"), 0) == 0;
  EXPECT_EQ(starts, 10000);
  EXPECT_EQ(log.back(), '\x1A');
}

}  // namespace
}  // namespace kal::testing
