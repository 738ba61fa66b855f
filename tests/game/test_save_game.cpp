// Saving from the town: disk errors show their message, wait and write the
// same save again; the old save is whole at every moment.
#include <cerrno>

#include "game/save_game.hpp"
#include "../app/app_test_support.hpp"
#include "files/save_file.hpp"
#include "files/save_number_line.hpp"

namespace kal::testing {
namespace {

// Save and quit from the town of a fresh start; `arm` runs once the town is
// reached. Returns the saved file.
struct SaveRun {
  GameDir dir;
  // This is read before any run, so it holds the shipped save that the file seen during the error
  // wait is compared against.
  std::string shipped = dir.read("KAL95-U.DAT");
  std::string message, save_during_wait;
  std::string run(const std::function<void(FaultyFileSystem&)>& arm) {
    Session s(dir);
    // The fault is armed only when the banner reaches step 1, not at the start of the session.
    s.on_banner = [&](int step) {
      if (step == 1 && arm) arm(s.fs);
    };
    s.on_poll = [&](long idle) {
      // Poll 40 falls inside the error message's wait, before the key at poll 50 answers it, so
      // both the message and the untouched old file can be read mid-wait.
      if (idle == 40) {
        message = s.text(22, 23, 28);
        save_during_wait = dir.read("KAL95-U.DAT");
      }
    };
    s.key('9');
    // Only fault runs need an answering key, because the clean run shows no error message.
    if (arm) s.key('k', 50);
    // (300, 420) lies inside the area on_close_button accepts, so this press ends the run.
    s.press(300, 420, 100);
    s.run();
    EXPECT_TRUE(s.backend.done());
    return dir.read("KAL95-U.DAT");
  }
};

TEST(SaveGame, DiskErrorsShowTheirMessageAndTheRetriedSaveIsTheSaveWithoutFault) {
  SaveRun reference;
  const std::string clean = reference.run({});
  // Pinning the count at 5766 lines makes a truncated or padded write fail here as well as in the
  // byte comparison below.
  ASSERT_EQ(save::split_save_lines(clean).size(), 5766u);

  struct Case {
    const char* what;
    std::function<void(FaultyFileSystem&)> arm;
    const char* message;
  } cases[] = {
      {"no disk at the open", [](FaultyFileSystem& f) { f.fail_create(ENXIO); }, "ＤＩＳＫがセットされてません"},
      {"disk full at line 100", [](FaultyFileSystem& f) { f.fail_nth_write(100, ENOSPC); },
       "ＤＩＳＫにスペースがないです"},
      {"disk full at the end byte", [](FaultyFileSystem& f) { f.fail_end_byte_write(ENOSPC); },
       "ＤＩＳＫにスペースがないです"},
      {"write fault at the sync", [](FaultyFileSystem& f) { f.fail_sync(EIO); }, "ＤＩＳＫにスペースがないです"},
      {"write-protected at the open", [](FaultyFileSystem& f) { f.fail_create(EROFS); },
       "ＤＩＳＫが書き込み禁止です　"},
      {"write-protected at the rename", [](FaultyFileSystem& f) { f.fail_rename(EROFS); },
       "ＤＩＳＫが書き込み禁止です　"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveRun r;
    const std::string saved = r.run(c.arm);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.save_during_wait, r.shipped) << "the old save stays whole";
    EXPECT_EQ(saved, clean) << "one key draw, the same lines written again";
  }
}

TEST(SaveGame, SavingKeepsTheTablesAndRecordsTheKey) {
  GameDir dir;
  Session s(dir);
  s.key('#');
  s.run();
  Game& g = s.g;
  g.option_digits() = 1;
  g.simple_shop_display = 1;
  // This copy of the tables is taken before saving, so the stock digits can be checked as
  // unchanged afterward.
  const auto before = std::make_unique<GameTables>(g);
  save_game(g);
  EXPECT_EQ(g.game_state[gs::file_activity], 1);
  EXPECT_EQ(g.option_digits(), 1);
  for (int i = 0; i < stock::digit_elements; ++i) ASSERT_EQ(g.item_stock_digits[i], before->item_stock_digits[i]);

  auto loaded = std::make_unique<GameTables>();
  const save::SaveReadResult r = save::read_save_bytes(dir.read("KAL95-U.DAT"), *loaded);
  ASSERT_TRUE(r.ok()) << r.error_type();
  EXPECT_EQ(loaded->option_digits(), 11) << "simple_shop_display in the tens digit";
  const std::vector<std::string> lines = save::split_save_lines(dir.read("KAL95-U.DAT"));
  // Entry 1720 holds the key less 181, while entry 1738 holds the check value unchanged.
  EXPECT_EQ(*save::parse_number_line(lines[1720]), g.save_key - 181) << "the key line";
  EXPECT_EQ(*save::parse_number_line(lines[1738]), g.save_check_value);
}

}  // namespace
}  // namespace kal::testing
