// Real disk faults, as root: a full 64 KiB tmpfs and a read-only bind mount,
// each inside a private mount namespace of a child process, so that nothing
// is mounted for the rest of the machine.
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

// This is the child's status when the namespace cannot be set up, and the parent turns it into a
// skip. A body that ran exits with 0 on success, 1 when it returns a message, and 2 if the message
// could not be sent.
constexpr int skip_status = 77;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A missing file reads as "".
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string listing(const fs::path& dir) {
  std::string names;
  // Each name is followed by a space, so a directory holding only SAVE.DAT lists exactly "SAVE.DAT
  // ".
  for (const auto& e : fs::directory_iterator(dir)) names += e.path().filename().string() + " ";
  return names;
}

int code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const GameError& e) {
    return e.code();
  }
  return 0;
}

class RealFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip comes before mkdtemp and leaves dir_ empty, which TearDown checks before removing
    // anything.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount";
    std::string tmpl = (fs::temp_directory_path() / "kal-faults-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Runs `body` in a child with a private mount namespace; the body returns
  // "" when all went well, else what went wrong.
  void in_mount_namespace(const std::function<std::string()>& body) {
    // The pipe carries the child's message to the parent. Each side closes the end it does not
    // use, so the parent's read loop ends only when the child exits and no write end remains open.
    int pipe_fd[2];
    ASSERT_EQ(pipe(pipe_fd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipe_fd[0]);
      int status = skip_status;
      std::string message;
      // unshare gives the child its own mount table, and making "/" recursively private stops the
      // body's mounts from reaching the parent's namespace.
      if (unshare(CLONE_NEWNS) != 0) {
        message = std::string("unshare: ") + std::strerror(errno);
      } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        message = std::string("make-rprivate: ") + std::strerror(errno);
      } else {
        // Exceptions are caught here, so they end as a message and status 1 instead of unwinding
        // through the forked copy of the test runner.
        try {
          message = body();
        } catch (const std::exception& e) {
          message = std::string("exception: ") + e.what();
        }
        status = message.empty() ? 0 : 1;
      }
      if (!message.empty() && ::write(pipe_fd[1], message.data(), message.size()) < 0) status = 2;
      // _exit skips the atexit handlers and stream flushes that belong to the parent's copy of the
      // process.
      _exit(status);
    }
    ::close(pipe_fd[1]);
    std::string message;
    char buf[512];
    // The whole message is read before waitpid, so a child writing a long message cannot block on
    // a full pipe while the parent waits.
    for (ssize_t n; (n = ::read(pipe_fd[0], buf, sizeof buf)) > 0;) message.append(buf, static_cast<std::size_t>(n));
    ::close(pipe_fd[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child died: " << status;
    if (WEXITSTATUS(status) == skip_status) GTEST_SKIP() << message;
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
  }

  fs::path dir_;
};

// Each line is 1002 bytes with its CR LF, so 200 of them need about 200 KB against a 64 KiB tmpfs.
// The disk must fill up in both output and append.
TEST_F(RealFaults, FullDiskRaises67AndKeepsTheOldFile) {
  in_mount_namespace([&]() -> std::string {
    fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
      return std::string("mount tmpfs: ") + std::strerror(errno);
    PosixFileSystem posix;
    GameFiles files(disk, posix);
    // The first save goes through GameFiles, so old holds exactly the bytes it writes,
    // "OLD\r\n\x1A".
    files.open("SAVE.DAT", FileMode::Output);
    files.write_line("OLD");
    files.close();
    const std::string old = slurp(disk / "SAVE.DAT");

    const std::string line(1000, 'x');
    for (FileMode mode : {FileMode::Output, FileMode::Append}) {
      int code = code_of([&] {
        files.open("SAVE.DAT", mode);
        for (int i = 0; i < 200; ++i) files.write_line(line);  // 200 KB into 64 KiB
        files.close();
      });
      // close_all drops the failed file, so the next mode's open is not refused because a file is
      // still open.
      files.close_all();
      if (code != err::disk_full) return "expected 67, got " + std::to_string(code);
      if (slurp(disk / "SAVE.DAT") != old) return "the old file changed";
      if (listing(disk) != "SAVE.DAT ") return "left behind: " + listing(disk);
    }
    // The space is free again: a save that fits goes through.
    files.open("SAVE.DAT", FileMode::Append);
    files.write_line("NEW");
    files.close();
    if (slurp(disk / "SAVE.DAT") != "OLD\r\nNEW\r\n\x1A") return "append after the full disk failed";
    return "";
  });
}

TEST_F(RealFaults, ReadOnlyMountRaises73AndStillReads) {
  in_mount_namespace([&]() -> std::string {
    fs::path src = dir_ / "src", ro = dir_ / "ro";
    fs::create_directory(src);
    fs::create_directory(ro);
    std::ofstream(src / "SAVE.DAT", std::ios::binary) << "OLD\r\n\x1A";
    // The bind mount and the switch to read-only take two calls; the second remounts the bind with
    // MS_RDONLY.
    if (mount(src.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr) != 0)
      return std::string("bind mount: ") + std::strerror(errno);
    if (mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      return std::string("remount read-only: ") + std::strerror(errno);
    PosixFileSystem posix;
    GameFiles files(ro, posix);
    for (FileMode mode : {FileMode::Output, FileMode::Append}) {
      int code = code_of([&] { files.open("SAVE.DAT", mode); });
      // Both writing modes must raise write_protected at open and leave no file open.
      if (code != err::write_protected) return "open for writing: expected 73, got " + std::to_string(code);
      if (files.is_open()) return "a failed open left a file open";
    }
    int code = code_of([&] { files.remove("SAVE.DAT"); });
    if (code != err::write_protected) return "remove: expected 73, got " + std::to_string(code);
    // Reading must still work on the read-only mount.
    files.open("SAVE.DAT", FileMode::Input);
    if (files.read_line() != "OLD") return "cannot read the read-only file";
    files.close();
    // Neither the refused opens nor the refused remove left anything beside SAVE.DAT.
    if (listing(ro) != "SAVE.DAT ") return "left behind: " + listing(ro);
    return "";
  });
}

}  // namespace
}  // namespace kal
