#pragma once
// The player's game directory, where the game keeps its data files and its
// save: $KALDERON_DIR when set, else ${XDG_DATA_HOME:-~/.local/share}/kalderon
// (an empty variable counts as unset), ~ the home directory
// (home_directory); a relative XDG_DATA_HOME counts as unset, as the XDG
// base directory rules say. kalderon prepares it before its window opens
// (prepare_game_dir) and holds it for itself while it runs (GameDirLock).
#include <filesystem>
#include <string>
#include <vector>

namespace kal {

// The game directory; an empty path when it lies in a home directory that
// neither HOME nor the password database gives (no_game_dir_problem says so).
std::filesystem::path default_game_dir();

// The user's home directory: $HOME when set and not empty, else the home
// directory of the user's entry in the password database; "" when neither
// gives one.
std::string home_directory();

// The one line that says why default_game_dir() is empty and what to do.
std::string no_game_dir_problem();

// The path of the running program (/proc/self/exe, else argv[0]).
std::filesystem::path program_path(const char* argv0);

// Where the data files that ship with the game may be, relative to the
// program, in the order they are tried: <program dir>/../share/kalderon in an
// install (the install layout's own relative path), <program dir>/share/kalderon
// in the build tree.
std::vector<std::filesystem::path> shipped_data_candidates(const std::filesystem::path& program);

// The first candidate that holds the shipped data files, or an empty path.
std::filesystem::path find_shipped_data(const std::filesystem::path& program);

// One game at a time in a game directory: the game has one save, and a
// second copy saving over the first's would lose the first one's character.
// The lock is flock(2) on the directory itself, held through a descriptor
// that lives as long as the object: the system drops it however the process
// ends (a kill leaves nothing to clean up) and no file is added for it.
class GameDirLock {
 public:
  GameDirLock() = default;
  ~GameDirLock();
  GameDirLock(GameDirLock&& other) noexcept;
  GameDirLock& operator=(GameDirLock&& other) noexcept;

  // Locks the existing directory `dir` for this object. Returns "" when it
  // holds the lock now, and also when the directory cannot be opened or its
  // file system does not lock directories (some network file systems): the
  // game then plays unguarded, as it always could. Returns one line that
  // names the directory when another process (or another lock object) holds
  // it.
  std::string take(const std::filesystem::path& dir);
  // Locks the directory `dir` that this process has just made, waiting while
  // a start that sweeps leftovers holds it. False when it is no longer there
  // under its name (that start removed it). True also where its file system
  // does not lock directories.
  bool take_new(const std::filesystem::path& dir);
  bool held() const { return fd_ >= 0; }
  // Drops the lock (if any).
  void release();

 private:
  int fd_ = -1;
};

class FileSystem;

// Makes sure the game directory `dir` is there before the game starts and
// locks it in `lock` (GameDirLock::take) before anything in it changes. A
// directory that exists is the player's and is left as it is, whatever it
// holds. A missing one is made with a copy of every file of the shipped data
// found beside `program`: filled under a temporary name next to it and then
// renamed into place, so a failed copy leaves no half-filled directory behind.
// The temporary is locked before it is filled, so the directory is locked
// from the moment it appears under its name: of two first starts at once,
// the one whose rename comes second finds the other's directory, locked, and
// is refused.
// A temporary left by a first start that ended while it filled it (a kill,
// a crash) is removed by the next start, once no start holds it. SIGINT,
// SIGTERM and SIGHUP (where they would end the program) wait while the
// temporary exists: the copy stops at its next file and the temporary is
// removed, then the signal ends the program as usual.
// Returns "" when the directory is ready (and locked, where its file system
// can), else one line that names the path, says why and, where the player
// can do something, what to do. The copy goes through `files` (the system's
// by default).
std::string prepare_game_dir(const std::filesystem::path& dir, const std::filesystem::path& program,
                             GameDirLock& lock);
std::string prepare_game_dir(const std::filesystem::path& dir, const std::filesystem::path& program,
                             GameDirLock& lock, FileSystem& files);

}  // namespace kal
