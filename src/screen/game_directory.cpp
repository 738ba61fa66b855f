#include "screen/game_directory.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "screen/file_system.hpp"

// The install layout's path from the programs' folder to the shipped data
// (CMakeLists.txt sets it from GNUInstallDirs).
#ifndef KALDERON_DATA_FROM_BIN
#define KALDERON_DATA_FROM_BIN "../share/kalderon"
#endif

namespace kal {

namespace fs = std::filesystem;

namespace {

// The files without which the game cannot start: a shipped data folder must
// hold both.
constexpr const char* kShippedFiles[] = {"KALDER-S.DAT", "KAL95-U.DAT"};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

bool holds_shipped_files(const fs::path& dir) {
  std::error_code ec;
  return std::all_of(std::begin(kShippedFiles), std::end(kShippedFiles),
                     [&](const char* name) { return fs::is_regular_file(dir / name, ec); });
}

// Copies `from` to the new file `to` and makes it durable; 0 or an errno value.
int copy_durably(FileSystem& files, const fs::path& from, const fs::path& to) {
  std::string bytes;
  if (int e = files.read_all(from, bytes)) return e;
  FileSystem::Handle h = -1;
  if (int e = files.create_new(to, h)) return e;
  int e = files.write_all(h, bytes);
  if (!e) e = files.sync(h);
  const int closed = files.close(h);
  return e ? e : closed;
}

// Makes the new directory `tmp` (0700 from mkdtemp) as open as a directory
// made by mkdir would be.
void give_usual_mode(const fs::path& tmp) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(tmp.c_str(), 0777 & ~mask);
}

}  // namespace

fs::path default_game_dir() {
  if (std::string dir = environment("KALDERON_DIR"); !dir.empty()) return dir;
  std::string data_home = environment("XDG_DATA_HOME");
  // The XDG rules: a relative value is invalid and ignored.
  if (!data_home.empty() && data_home.front() != '/') data_home.clear();
  if (data_home.empty()) {
    const std::string home = home_directory();
    if (home.empty()) return {};
    data_home = home + "/.local/share";
  }
  return fs::path(data_home) / "kalderon";
}

std::string home_directory() {
  if (std::string home = environment("HOME"); !home.empty()) return home;
  // Without HOME (a service, a cron job, env -i) the password database
  // knows where the user lives.
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string no_game_dir_problem() {
  return "no game directory: HOME is not set (or empty) and the password database gives no home directory for user " +
         std::to_string(::getuid()) + "; set KALDERON_DIR to a directory you can write";
}

fs::path program_path(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self;
  return fs::absolute(argv0 ? argv0 : "", ec);
}

std::vector<fs::path> shipped_data_candidates(const fs::path& program) {
  const fs::path bin = program.parent_path();
  return {(bin / KALDERON_DATA_FROM_BIN).lexically_normal(), (bin / "share" / "kalderon").lexically_normal()};
}

fs::path find_shipped_data(const fs::path& program) {
  for (const fs::path& candidate : shipped_data_candidates(program)) {
    if (holds_shipped_files(candidate)) return candidate;
  }
  return {};
}

GameDirLock::~GameDirLock() { release(); }

GameDirLock::GameDirLock(GameDirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

GameDirLock& GameDirLock::operator=(GameDirLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void GameDirLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string GameDirLock::take(const fs::path& dir) {
  release();
  // Read-only is all a directory opens as, and all flock needs. Close-on-exec:
  // a program started from here must not hold the lock after this one ends.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "";
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    fd_ = fd;
    return "";
  }
  const int e = errno;
  ::close(fd);
  if (e != EWOULDBLOCK) return "";
  return "the game directory " + quoted(dir) +
         " is in use by another kalderon that is running; one game at a time plays in a directory";
}

std::string prepare_game_dir(const fs::path& dir_in, const fs::path& program, GameDirLock& lock) {
  lock.release();
  std::error_code ec;
  fs::path dir = fs::absolute(dir_in, ec).lexically_normal();
  if (dir.has_relative_path() && !dir.has_filename()) dir = dir.parent_path();  // "a/b/"
  const std::string what_to_do = "; set KALDERON_DIR to a directory you can write";

  const fs::file_status status = fs::status(dir, ec);
  if (fs::is_directory(status)) return lock.take(dir);
  if (fs::exists(status)) return "the game directory " + quoted(dir) + " is not a directory" + what_to_do;

  const fs::path shipped = find_shipped_data(program);
  if (shipped.empty()) {
    std::string looked;
    for (const fs::path& candidate : shipped_data_candidates(program))
      looked += (looked.empty() ? "" : " or ") + quoted(candidate);
    return "the game directory " + quoted(dir) + " is missing and the data files that ship with the game (" +
           kShippedFiles[0] + ", " + kShippedFiles[1] + ") are not in " + looked +
           "; reinstall kalderon, or create the directory with those files in it";
  }

  auto cannot = [&](const std::string& why) {
    return "cannot create the game directory " + quoted(dir) + ": " + why + what_to_do;
  };
  const fs::path parent = dir.parent_path();
  fs::create_directories(parent, ec);
  if (ec) return cannot(ec.message());

  std::string pattern = (parent / ("." + dir.filename().string() + ".new-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return cannot(std::strerror(errno));
  const fs::path tmp = pattern;
  give_usual_mode(tmp);
  // Nobody knows the temporary's name yet: this lock is always had, and it
  // comes along with the rename.
  lock.take(tmp);

  FileSystem& files = system_file_system();
  auto fail = [&](int e) {
    lock.release();
    fs::remove_all(tmp, ec);
    return cannot(std::strerror(e));
  };
  std::vector<fs::path> sources;
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec)) {
    if (entry.is_regular_file(ec)) sources.push_back(entry.path());
  }
  if (ec) return fail(ec.value());
  std::sort(sources.begin(), sources.end());
  for (const fs::path& from : sources) {
    if (int e = copy_durably(files, from, tmp / from.filename())) return fail(e);
  }
  if (int e = files.sync_dir(tmp)) return fail(e);
  if (int e = files.rename(tmp, dir)) {
    // Made at the same moment by another start: that one is the player's
    // now, and locked by that start for as long as it runs.
    if (fs::is_directory(dir, ec) && (e == EEXIST || e == ENOTEMPTY)) {
      lock.release();
      fs::remove_all(tmp, ec);
      return lock.take(dir);
    }
    return fail(e);
  }
  files.sync_dir(parent);
  return "";
}

}  // namespace kal

#undef KALDERON_DATA_FROM_BIN
