#include "screen/game_directory.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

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

// The name a first start's temporary folder beside `dir` begins with; mkdtemp
// ends it with six letters and digits.
std::string temporary_name_prefix(const fs::path& dir) { return "." + dir.filename().string() + ".new-"; }

bool is_temporary_name(const std::string& name, const std::string& prefix) {
  constexpr std::size_t random_part = 6;
  return name.size() == prefix.size() + random_part && name.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A first start that ended while it filled its temporary (a kill, a crash, a
// power cut) left it beside the game directory. Each such folder that no
// running start holds is removed: only real folders (no link followed) whose
// name is exactly a temporary's of this directory, and only once their lock
// is had, so a start still filling one keeps it. Where the file system does
// not lock, nothing can tell a leftover from a folder being filled, and
// nothing is removed. The sweep is housekeeping: a folder around that
// cannot be read to its end (a failing disk, a network home gone stale)
// stops it, and its leftovers wait for a later start.
void remove_leftover_temporaries(FileSystem& files, const fs::path& dir) {
  const std::string prefix = temporary_name_prefix(dir);
  const fs::path parent = dir.parent_path();
  std::vector<std::string> names;
  if (files.list_dir(parent, names) != 0) return;
  std::error_code ec;
  std::vector<fs::path> found;
  for (const std::string& name : names) {
    if (is_temporary_name(name, prefix)) found.push_back(parent / name);
  }
  for (const fs::path& leftover : found) {
    const int fd = ::open(leftover.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(leftover.c_str(), &named) == 0 &&
        same_file(opened, named))
      fs::remove_all(leftover, ec);
    ::close(fd);
  }
}

// The quit signals that end the program at once (their default action),
// held off while a first start's temporary exists: the handler notes the
// signal, the copy stops at its next file and removes the temporary, and the
// signal is raised again, with its default action back, when the object
// goes. A signal that is ignored or handled by someone else is left alone.
volatile std::sig_atomic_t quit_signal_noted = 0;

extern "C" void note_quit_signal(int signal) { quit_signal_noted = signal; }

class HeldQuitSignals {
 public:
  HeldQuitSignals() {
    quit_signal_noted = 0;
    struct sigaction noting {};
    noting.sa_handler = note_quit_signal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (int s : kSignals) sigaddset(&noting.sa_mask, s);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction was {};
      held_[i] = ::sigaction(kSignals[i], nullptr, &was) == 0 && !(was.sa_flags & SA_SIGINFO) &&
                 was.sa_handler == SIG_DFL && ::sigaction(kSignals[i], &noting, nullptr) == 0;
    }
  }
  ~HeldQuitSignals() {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      if (held_[i]) ::sigaction(kSignals[i], &fallback, nullptr);
    if (const int signal = quit_signal_noted) {
      quit_signal_noted = 0;
      ::raise(signal);
    }
  }
  HeldQuitSignals(const HeldQuitSignals&) = delete;
  HeldQuitSignals& operator=(const HeldQuitSignals&) = delete;

  bool arrived() const { return quit_signal_noted != 0; }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  bool held_[std::size(kSignals)] = {};
};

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

bool GameDirLock::take_new(const fs::path& dir) {
  release();
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  int locked;
  do locked = ::flock(fd, LOCK_EX);  // a sweeping start holds it only while it removes it
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd);  // no locks on this file system: unguarded, as take() has it
    return true;
  }
  struct stat opened {}, named {};
  if (::fstat(fd, &opened) != 0 || opened.st_nlink == 0 || ::lstat(dir.c_str(), &named) != 0 ||
      !same_file(opened, named)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

std::string prepare_game_dir(const fs::path& dir_in, const fs::path& program, GameDirLock& lock) {
  return prepare_game_dir(dir_in, program, lock, system_file_system());
}

std::string prepare_game_dir(const fs::path& dir_in, const fs::path& program, GameDirLock& lock, FileSystem& files) {
  lock.release();
  std::error_code ec;
  fs::path dir = fs::absolute(dir_in, ec).lexically_normal();
  if (dir.has_relative_path() && !dir.has_filename()) dir = dir.parent_path();  // "a/b/"
  const std::string what_to_do = "; set KALDERON_DIR to a directory you can write";

  remove_leftover_temporaries(files, dir);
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

  // From before the temporary exists until it is gone or renamed, a quit
  // signal waits for the copy to stop (the signal then ends the program as
  // it would have, when `held` goes).
  HeldQuitSignals held;
  fs::path tmp;
  for (int tries = 0; tmp.empty(); ++tries) {
    std::string pattern = (parent / temporary_name_prefix(dir)).string() + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return cannot(std::strerror(errno));
    give_usual_mode(pattern);
    // A start sweeping leftovers may have taken this one in the moment
    // before it was locked; then another name is made. Should it still be
    // there (it could not be opened), it is empty and goes now.
    if (lock.take_new(pattern)) {
      tmp = pattern;
    } else {
      ::rmdir(pattern.c_str());
      if (tries == 9) return cannot("its temporary folder keeps vanishing");
    }
  }

  auto discard = [&] {
    fs::remove_all(tmp, ec);
    lock.release();
  };
  auto fail = [&](int e) {
    discard();
    return cannot(std::strerror(e));
  };
  // The shipped data that cannot be listed to its end, or one of whose
  // files cannot be looked at, would make a game directory that lacks files.
  auto unreadable = [&](int e) {
    discard();
    return "cannot create the game directory " + quoted(dir) + ": the data files that ship with the game, in " +
           quoted(shipped) + ", cannot be read: " + std::strerror(e);
  };
  std::vector<std::string> names;
  if (int e = files.list_dir(shipped, names)) return unreadable(e);
  std::vector<fs::path> sources;
  for (const std::string& name : names) {
    std::error_code looked;
    const fs::file_status s = fs::status(shipped / name, looked);
    if (looked && s.type() != fs::file_type::not_found) return unreadable(looked.value());
    if (fs::is_regular_file(s)) sources.push_back(shipped / name);
  }
  std::sort(sources.begin(), sources.end());
  for (const fs::path& from : sources) {
    if (int e = copy_durably(files, from, tmp / from.filename())) return fail(e);
    if (held.arrived()) return fail(EINTR);
  }
  if (int e = files.sync_dir(tmp)) return fail(e);
  if (held.arrived()) return fail(EINTR);
  if (int e = files.rename(tmp, dir)) {
    // Made at the same moment by another start: that one is the player's
    // now, and locked by that start for as long as it runs.
    if (fs::is_directory(dir, ec) && (e == EEXIST || e == ENOTEMPTY)) {
      discard();
      return lock.take(dir);
    }
    return fail(e);
  }
  files.sync_dir(parent);
  return "";
}

}  // namespace kal

#undef KALDERON_DATA_FROM_BIN
