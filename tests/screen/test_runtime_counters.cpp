// The runtime's counters, which the window soak compares between loops:
// each goes up while its thing is held and back to zero when it is let go,
// on the failing paths too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "fake_backend.hpp"
#include "screen/file_system.hpp"
#include "screen/runtime.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

class CountingDevice final : public MusicDevice {
 public:
  int load(const std::string&) override {
    tunes[++last] = true;
    return last;
  }
  void play_once(int) override {}
  bool playing(int) override { return false; }
  void stop_and_free(int h) override { tunes.erase(h); }
  std::size_t loaded() const override { return tunes.size(); }
  std::map<int, bool> tunes;
  int last = 0;
};

fs::path fresh_dir() {
  char tmpl[] = "/tmp/kal-counters-XXXXXX";
  return mkdtemp(tmpl) ? fs::path(tmpl) : fs::path();
}

class RuntimeCountersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.empty());
    fs::copy_file(fs::path(KAL_SOURCE_DIR) / "tests/screen/rle8_12x5.bmp", dir / "1KAL.BMP");
    std::ofstream(dir / "2KAL.BMP") << "BM cut short";
    fs::create_directories(dir / "RPGBGM");
    std::ofstream(dir / "RPGBGM/1-CITY.MID") << "x";
  }
  void TearDown() override { fs::remove_all(dir); }

  RuntimeCounters now() { return rt.counters(); }

  fs::path dir = fresh_dir();  // before the runtime, which keeps it
  testing::FakeBackend backend;
  ManualClock clock;
  PosixFileSystem files;
  CountingDevice device;
  Runtime rt{RuntimeParts{backend, clock, files, device, dir}};
};

TEST_F(RuntimeCountersTest, EachCountFallsBackWhenItsThingIsLetGo) {
  const auto zero = [](const RuntimeCounters& c) {
    return c.pictures_held == 0 && c.surfaces == 0 && c.tunes_open == 0 && c.tunes_loaded == 0 &&
           c.files_open == 0;
  };
  EXPECT_TRUE(zero(now()));

  rt.picture_load("1KAL.BMP");
  EXPECT_EQ(now().pictures_held, 1);
  EXPECT_EQ(now().surfaces, 0);  // the decoder keeps no surface
  rt.picture_free();
  EXPECT_TRUE(zero(now()));
  // A picture that fails to load leaves nothing held.
  EXPECT_THROW(rt.picture_load("2KAL.BMP"), GameError);
  EXPECT_TRUE(zero(now()));

  rt.mci("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  EXPECT_EQ(now().tunes_open, 1);
  EXPECT_EQ(now().tunes_loaded, 1);
  rt.mci("CLOSE MIDI1");
  EXPECT_TRUE(zero(now()));

  rt.files().open("RANKING.TXT", FileMode::Output);
  EXPECT_EQ(now().files_open, 1);
  rt.files().close();
  EXPECT_TRUE(zero(now()));
}

// A picture the game loads over one it never freed: the first stays counted,
// whatever comes after (a load that fails, a free of the second), so that a
// screen that forgets its free shows in the soak however later screens go.
TEST_F(RuntimeCountersTest, APictureReplacedUnfreedStaysCounted) {
  rt.picture_load("1KAL.BMP");
  rt.picture_load("1KAL.BMP");
  EXPECT_EQ(now().pictures_held, 2);
  rt.picture_free();
  EXPECT_EQ(now().pictures_held, 1);
  rt.picture_load("1KAL.BMP");
  EXPECT_THROW(rt.picture_load("2KAL.BMP"), GameError);
  EXPECT_EQ(now().pictures_held, 2);
  rt.picture_free();  // nothing loaded: nothing to let go
  EXPECT_EQ(now().pictures_held, 2);
}

}  // namespace
}  // namespace kal
