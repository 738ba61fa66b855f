#include <gtest/gtest.h>

#include <stdlib.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "screen/file_system.hpp"
#include "screen/game_directory.hpp"
#include "screen/sdl_window.hpp"
#include "support/scoped_environment.hpp"

namespace kal {
namespace {

TEST(GameDirectory, KalderonDirElseTheDataHomeElseHome) {
  using V = std::optional<std::string>;
  struct Case {
    V kalderon_dir, xdg_data_home, home;
    const char* dir;
  } cases[] = {
      {"/games/kal", "/data", "/home/p", "/games/kal"},
      {std::nullopt, "/data", "/home/p", "/data/kalderon"},
      {"", "/data", "/home/p", "/data/kalderon"},
      {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/kalderon"},
      {"", "", "/home/p", "/home/p/.local/share/kalderon"},
      {"rel", "/data", "/home/p", "rel"},
      // A relative XDG_DATA_HOME is no place: as if unset.
      {std::nullopt, "relative/dir", "/home/p", "/home/p/.local/share/kalderon"},
      {std::nullopt, "~/data", "/home/p", "/home/p/.local/share/kalderon"},
  };
  for (const Case& c : cases) {
    test::ScopedEnvironment env;
    env.set("KALDERON_DIR", c.kalderon_dir);
    env.set("XDG_DATA_HOME", c.xdg_data_home);
    env.set("HOME", c.home);
    EXPECT_EQ(default_game_dir(), std::filesystem::path(c.dir)) << c.dir;
  }
}

namespace fs = std::filesystem;
using namespace std::string_literals;

// Every file under `dir` with its bytes, by path relative to `dir`.
std::map<std::string, std::string> contents(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), dir).string()] =
        e.is_directory() ? "<dir>" : std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

void write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A scratch folder with an installed program (inst/bin/kalderon, its data in
// inst/share/kalderon) and a built one (build/kalderon, build/share/kalderon).
class PrepareGameDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kal-prepare-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    installed = root / "inst/bin/kalderon";
    built = root / "build/kalderon";
    for (const char* data : {"inst/share/kalderon", "build/share/kalderon"}) {
      write(root / data / "KALDER-S.DAT", "text table\r\n\x1a"s);
      write(root / data / "KAL95-U.DAT", "save\0\r\n"s + data);
      write(root / data / "KALDER-T.BMP", "BM picture");
    }
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path root, installed, built;
};

TEST_F(PrepareGameDir, AMissingDirectoryIsMadeWithACopyOfTheShippedDataBesideTheProgram) {
  for (const fs::path& program : {installed, built}) {
    const fs::path dir = root / "home" / program.parent_path().filename() / ".local/share/kalderon";
    GameDirLock lock;
    EXPECT_EQ(prepare_game_dir(dir, program, lock), "");
    const fs::path shipped = program.parent_path().filename() == "bin" ? root / "inst/share/kalderon"
                                                                        : root / "build/share/kalderon";
    EXPECT_EQ(find_shipped_data(program), shipped);
    EXPECT_EQ(contents(dir), contents(shipped));
    // Nothing but the game directory beside it: no temporary left.
    EXPECT_EQ(contents(dir.parent_path()).size(), contents(shipped).size() + 1);
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::owner_all, fs::perms::owner_all);
  }
}

TEST_F(PrepareGameDir, AnExistingDirectoryIsThePlayersAndStaysAsItIs) {
  // A save of the player's, and no text table: the game shows its own
  // message for the missing file, the directory is not filled up.
  const fs::path dir = root / "game";
  write(dir / "KAL95-U.DAT", std::string("the player's save\r\n\x1a"));
  write(dir / "RPGBGM/1-CITY.MID", "MThd");
  const auto before = contents(dir);
  for (const fs::path& spelled : {dir, fs::path(dir.string() + "/")}) {
    GameDirLock lock;
    EXPECT_EQ(prepare_game_dir(spelled, installed, lock), "");
    EXPECT_EQ(contents(dir), before);
  }
}

TEST_F(PrepareGameDir, WhatCannotBeDoneIsOneLineNamingThePath) {
  write(root / "a-file", "x");
  fs::remove(root / "build/share/kalderon/KAL95-U.DAT");  // not a full data folder
  struct Case {
    fs::path dir, program;
    std::vector<std::string> says;
  } cases[] = {
      {root / "a-file/game", installed, {"\"" + (root / "a-file/game").string() + "\"", "KALDERON_DIR"}},
      {root / "a-file", installed, {"\"" + (root / "a-file").string() + "\" is not a directory"}},
      {root / "new/game", root / "elsewhere/kalderon",
       {"\"" + (root / "new/game").string() + "\"", "\"" + (root / "share/kalderon").string() + "\"",
        "\"" + (root / "elsewhere/share/kalderon").string() + "\"", "reinstall"}},
      {root / "new/game", built, {"\"" + (root / "build/share/kalderon").string() + "\"", "reinstall"}},
  };
  for (const Case& c : cases) {
    const auto before = contents(root);
    GameDirLock lock;
    const std::string said = prepare_game_dir(c.dir, c.program, lock);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    for (const std::string& part : c.says) EXPECT_NE(said.find(part), std::string::npos) << said << " / " << part;
    EXPECT_EQ(contents(root), before) << said;  // nothing made, no temporary left
  }
}

// The directory prepare_game_dir made or found is held by its lock, made or
// found, from then on: another lock (another process, or another object here)
// is refused with one line naming it, and gets it once the first is dropped.
TEST_F(PrepareGameDir, TheDirectoryIsLockedFromTheMomentItIsThere) {
  write(root / "existing/KAL95-U.DAT", "the player's save");
  for (const fs::path& dir : {root / "new/game", root / "existing"}) {
    GameDirLock first;
    ASSERT_EQ(prepare_game_dir(dir, installed, first), "");
    EXPECT_TRUE(first.held());
    const auto before = contents(dir);

    GameDirLock second;
    const std::string said = prepare_game_dir(dir, installed, second);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    EXPECT_NE(said.find("\"" + dir.string() + "\" is in use"), std::string::npos) << said;
    EXPECT_EQ(second.take(dir), said);
    EXPECT_EQ(contents(dir), before);

    GameDirLock moved = std::move(first);  // the lock goes with the object
    EXPECT_NE(second.take(dir), "");
    moved.release();
    EXPECT_EQ(second.take(dir), "");
    EXPECT_TRUE(second.held());
  }
  // A directory that cannot be opened is no lock, and no refusal.
  GameDirLock none;
  EXPECT_EQ(none.take(root / "nowhere"), "");
  EXPECT_FALSE(none.held());
}

// A first start that ended while it filled its temporary left it beside the
// game directory: the next start removes it, unless a start still holds it.
// Only folders named exactly as this directory's temporary go; a link of
// that name is not followed.
TEST_F(PrepareGameDir, LeftoverTemporariesThatNoStartHoldsAreRemoved) {
  for (const bool exists : {false, true}) {
    const fs::path beside = root / (exists ? "existing" : "missing");
    const fs::path dir = beside / "game";
    if (exists) write(dir / "KAL95-U.DAT", "the player's save");
    write(beside / ".game.new-Ab12Cd/KAL95-U.DAT", "half a copy");
    write(beside / ".game.new-0zZ9aA/KALDER-S.DAT", "");
    write(beside / ".game.new-Held99/KAL95-U.DAT", "a start is filling this one");
    write(beside / ".game.new-short/x", "");
    write(beside / ".game.new-Ab12Cd7/x", "");
    write(beside / ".game.new-AB_CDE/x", "");
    write(beside / ".gamex.new-AAAAAA/x", "");
    write(beside / "game.new-AAAAAA/x", "");
    write(beside / ".game.new-FILE12", "a file, not a folder");
    write(beside / "target/kept", "behind a link");
    fs::create_directory_symlink("target", beside / ".game.new-LINK12");
    GameDirLock filling;
    ASSERT_TRUE(filling.take_new(beside / ".game.new-Held99"));
    // A listing without a folder and what it holds.
    auto without = [](std::map<std::string, std::string> listing, const std::string& folder) {
      std::erase_if(listing, [&](const auto& e) { return e.first == folder || e.first.rfind(folder + "/", 0) == 0; });
      return listing;
    };
    const auto before = without(without(contents(beside), ".game.new-Ab12Cd"), ".game.new-0zZ9aA");

    GameDirLock lock;
    ASSERT_EQ(prepare_game_dir(dir, installed, lock), "");
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(exists ? contents(beside) : without(contents(beside), "game"), before) << beside;
    EXPECT_TRUE(fs::is_symlink(beside / ".game.new-LINK12"));
  }
}

// A file system that sends the process a signal while the first file's copy
// is made durable, as a player's Ctrl-C during a slow first start would.
class SignalDuringSync final : public FileSystem {
 public:
  explicit SignalDuringSync(int signal) : signal_(signal) {}
  int read_all(const fs::path& f, std::string& out) override { return posix_.read_all(f, out); }
  int create_new(const fs::path& f, Handle& h) override { return posix_.create_new(f, h); }
  int write_all(Handle h, std::string_view bytes) override { return posix_.write_all(h, bytes); }
  int sync(Handle h) override {
    std::raise(signal_);
    return posix_.sync(h);
  }
  int close(Handle h) override { return posix_.close(h); }
  int rename(const fs::path& from, const fs::path& to) override { return posix_.rename(from, to); }
  int sync_dir(const fs::path& d) override { return posix_.sync_dir(d); }
  int unlink(const fs::path& f) override { return posix_.unlink(f); }
  bool exists(const fs::path& f) override { return posix_.exists(f); }
  int list_dir(const fs::path& d, std::vector<std::string>& names) override { return posix_.list_dir(d, names); }

 private:
  int signal_;
  PosixFileSystem posix_;
};

// SIGINT, SIGTERM or SIGHUP during the first start's copy end the program
// with that signal once the temporary is removed: nothing is left beside.
// An ignored signal stays ignored and the copy ends.
TEST_F(PrepareGameDir, AQuitSignalDuringTheFirstCopyLeavesNoTemporary) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works in this test's folder
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const fs::path beside = root / ("signal" + std::to_string(signal));
    fs::create_directories(beside);
    SignalDuringSync files(signal);
    EXPECT_EXIT(
        {
          GameDirLock lock;
          prepare_game_dir(beside / "game", installed, lock, files);
        },
        ::testing::KilledBySignal(signal), "");
    EXPECT_TRUE(fs::is_empty(beside)) << signal;
  }
  struct sigaction ignore {}, was {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGINT, &ignore, &was), 0);
  SignalDuringSync files(SIGINT);
  GameDirLock lock;
  EXPECT_EQ(prepare_game_dir(root / "ignored/game", installed, lock, files), "");
  struct sigaction now {};
  sigaction(SIGINT, &was, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  EXPECT_EQ(contents(root / "ignored/game"), contents(root / "inst/share/kalderon"));
}

TEST(WindowScale, TheLargestWholeMultipleOf640By432ThatFits) {
  struct Case {
    int width, height, scale;
  } cases[] = {
      {0, 0, 1},       {-5, 100, 1},    {639, 431, 1},    {640, 432, 1},    {1279, 864, 1},
      {1280, 863, 1},  {1280, 864, 2},  {1366, 728, 1},   {1920, 1048, 2},  {1920, 1200, 2},
      {1920, 1295, 2}, {1920, 1296, 3}, {2560, 1400, 3},  {3840, 2120, 4},  {5120, 2840, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(window_scale_for(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace kal
