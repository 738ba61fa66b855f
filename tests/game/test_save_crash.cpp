// A crash at any moment of a save leaves either the old save or the new one,
// complete and loadable, and the next save works.
#include <cerrno>
#include <set>

#include "../files/test_save_support.hpp"
#include "../support/crashing_file_system.hpp"
#include "files/save_file.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/rng.hpp"

namespace kal::save::testing {
namespace {

using kal::testing::Crash;
using kal::testing::CrashingFileSystem;

TEST(SaveCrash, ACrashAtAnyStepLeavesTheOldOrTheNewSave) {
  auto tables = std::make_unique<GameTables>(game_in_play());
  Rng rng;
  const SaveImage old_image = prepare_save(*tables, rng, shop_display);
  tables->character_wide(4, wide::char_gold) += 1000;
  const SaveImage new_image = prepare_save(*tables, rng, shop_display);
  const std::string old_bytes = save_file_bytes(old_image.lines);
  const std::string new_bytes = save_file_bytes(new_image.lines);

  // create, 5,766 lines, the 0x1A, sync, close, rename, directory sync
  const int operations = 1 + lines_with_tail + 1 + 1 + 1 + 1 + 1;
  std::set<int> points;
  for (int k = 0; k < 12; ++k) points.insert(k);
  for (int k = operations - 12; k <= operations; ++k) points.insert(k);
  for (int k = 0; k < operations; k += 193) points.insert(k);  // a sample of the lines between

  PosixFileSystem posix;
  for (int survive : points) {
    SCOPED_TRACE("operations before the crash: " + std::to_string(survive));
    TempDir dir;
    dir.write("KAL95-U.DAT", old_bytes);
    {
      CrashingFileSystem crashing(posix, survive);
      GameFiles files(dir.path(), crashing);
      try {
        write_save_file(files, new_image);
        EXPECT_EQ(survive, operations) << "only the last point lets the save finish";
      } catch (const Crash&) {
      }
    }
    const std::string after = dir.read("KAL95-U.DAT");
    // Up to the rename the old save stands; from the rename on the new one.
    const bool renamed = survive >= operations - 1;
    EXPECT_EQ(after, renamed ? new_bytes : old_bytes);
    auto loaded = std::make_unique<GameTables>();
    EXPECT_TRUE(read_save_bytes(after, *loaded).ok());

    // The next save replaces whatever the crash left beside the save.
    GameFiles files(dir.path(), posix);
    write_save_file(files, new_image);
    EXPECT_EQ(dir.read("KAL95-U.DAT"), new_bytes);
  }
}

}  // namespace
}  // namespace kal::save::testing
