// The castle's end-to-end case played in the test's process: the judged
// member's record in the save.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../app/app_test_support.hpp"
#include "app/run_game.hpp"
#include "castle_case_save.hpp"
#include "files/save_reader.hpp"
#include "files/wide_values.hpp"
#include "screen/headless_backend.hpp"

namespace kal::testing {
namespace {

// Writes the castle case's save into the game directory and plays its recorded script through the
// whole game. It then reads back the save the game left and checks that slot 1 reached level 4
// with the case's experience, while slot 0 stayed at level 1.
TEST(CastleSession, ThreeLevelsRiseAndTheSaveHoldsThem) {
  GameDir dir;
  dir.write("KAL95-U.DAT", castle_case_bytes());
  std::ifstream script(castle_case_path("script"), std::ios::binary);
  HeadlessBackend backend(parse_script(std::string(std::istreambuf_iterator<char>(script), {})));
  ManualClock clock{LocalTime{2026, 12, 1, 10, 0, 0}};
  PosixFileSystem files;
  SilentMusicDevice music;
  {
    // The runtime and the game end with this inner scope, before the script position and the saved
    // file are checked.
    Runtime rt({backend, clock, files, music, dir.path()});
    Game game(rt);
    try {
      run_game(game);
    } catch (const WindowClosed&) {
    }
  }
  // Equal position and script size mean every scripted event was consumed, so the run did not stop
  // with input left over.
  EXPECT_EQ(backend.position(), backend.script().size());
  auto saved = std::make_unique<GameTables>();
  ASSERT_TRUE(save::read_save_bytes(dir.read("KAL95-U.DAT"), *saved).ok());
  // The checks below read only wide values, so these are rebuilt from the freshly read fields
  // first.
  rebuild_wide_values(*saved);
  EXPECT_EQ(saved->character_wide(1, wide::char_level), 4);
  EXPECT_GE(saved->character_wide(1, wide::char_max_hp), 13) << "at least one more per level";
  EXPECT_EQ(saved->character_wide(1, wide::char_experience), castle_case_experience);
  EXPECT_EQ(saved->character_wide(0, wide::char_level), 1);
}

}  // namespace
}  // namespace kal::testing
