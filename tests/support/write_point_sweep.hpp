#pragma once
// The crash sweeps of the game's files, in memory so that a write point costs
// little: a directory given as name -> bytes, one write of one file run again
// and again with a crash (a freeze, crashing_file_system.hpp) or a handled
// disk error at each of its write points in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "memory_file_system.hpp"
#include "crashing_file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "screen/game_path.hpp"
#include "screen/write_points.hpp"

namespace kal::testing {

using DirFiles = std::map<std::string, std::string>;  // name -> bytes

inline const std::filesystem::path sweep_dir = "/game";

inline void load_dir(MemoryFileSystem& fs, const DirFiles& files) {
  // The files of the same names keep their room: a sweep loads one directory
  // thousands of times.
  for (auto it = fs.files.begin(); it != fs.files.end();)
    it = files.count(it->first.filename().string()) ? std::next(it) : fs.files.erase(it);
  for (const auto& [name, bytes] : files) fs.files[sweep_dir / name].assign(bytes);
}

inline DirFiles dir_of(const MemoryFileSystem& fs) {
  DirFiles out;
  for (const auto& [path, bytes] : fs.files) out[path.filename().string()] = bytes;
  return out;
}

inline std::string temp_name_of(const std::string& file) {
  return temp_path_for(sweep_dir / file).filename().string();
}


// Whether the directory in `fs` is `before` but for the temporary of `file`.
inline bool unchanged_but_temp(const MemoryFileSystem& fs, const DirFiles& before, const std::string& file) {
  const std::string temp = temp_name_of(file);
  std::size_t seen = 0;
  for (const auto& [path, bytes] : fs.files) {
    const std::string name = path.filename().string();
    if (name == temp) continue;
    const auto it = before.find(name);
    if (it == before.end() || it->second != bytes) return false;
    ++seen;
  }
  return seen == before.size();
}

// The points of `file` a crash sweep runs the whole crash for: the first
// three, about forty spread between and the last four (the last write of a
// line, the 0x1A, the fsync, the rename).
inline bool frozen_run_point(long point, long points) {
  return point <= 3 || point > points - 4 || point % std::max(1L, points / 40) == 0;
}

// A write over the file system it is given: a writer of the game's files, or
// a whole game step (handled_write.hpp's SweptGame).
using DiskOp = std::function<void(FileSystem&)>;

// Runs `op` once without a crash from `before`: the directory it leaves.
inline DirFiles unfailed_run(const DirFiles& before, const DiskOp& op) {
  MemoryFileSystem fs;
  load_dir(fs, before);
  op(fs);
  return dir_of(fs);
}

// The crash sweep of one write of `file` from the directory `before`.
//
// Every write point: a crash there leaves the disk as it is at the moment the
// point is reached, so one run of `op` looks at the directory at each of
// its points: every file byte for byte as it was, the only new name the
// file's temporary.
//
// At the points of frozen_run_point the crash is also run whole: `op`
// again over a CrashingFileSystem that freezes at that point (no clean-up
// after it); then the same look, `after_crash` on the directory left, and the
// next run of `op` (no crash), which must write the file again and leave the
// directory an unfailed run leaves, without a temporary.
//
// Returns the number of points (the write points of one unfailed run).
inline long sweep_crash_points(const DirFiles& before, const std::string& file, const DiskOp& op,
                               const std::function<void(const DirFiles&, long point)>& after_crash = {}) {
  const DirFiles after = unfailed_run(before, op);
  long points = 0, bad_point = 0;
  {
    MemoryFileSystem memory;
    load_dir(memory, before);
    WritePointFileSystem watched(memory, [&](const std::string& f, long point) {
      if (f == file && bad_point == 0 && !unchanged_but_temp(memory, before, file)) bad_point = point;
      return WritePointFileSystem::go_on;
    });
    op(watched);
    points = watched.points(file);
  }
  if (bad_point != 0) ADD_FAILURE() << "a crash at point " << bad_point << " of " << file << " leaves a changed directory";

  long frozen_runs = 0;
  MemoryFileSystem memory;
  for (long point = 1; point <= points; ++point) {
    if (!frozen_run_point(point, points)) continue;
    ++frozen_runs;
    load_dir(memory, before);
    {
      CrashingFileSystem crashing(memory, file, point);
      op(crashing);
      if (!crashing.crashed()) ADD_FAILURE() << file << " point " << point << " was never reached";
    }
    if (after_crash) after_crash(dir_of(memory), point);
    if (!unchanged_but_temp(memory, before, file)) {
      ADD_FAILURE() << "a crash at point " << point << " of " << file << " changed the directory";
      return points;
    }
    WritePointFileSystem next(memory, [](const std::string&, long) { return WritePointFileSystem::go_on; });
    op(next);
    if (next.points(file) != points || dir_of(memory) != after) {
      ADD_FAILURE() << "the write after a crash at point " << point << " of " << file
                    << " did not leave the directory of an unfailed write";
      return points;
    }
  }
  std::printf("crash points tested: %ld of %s (%ld of them crashed whole with the next write)\n", points,
              file.c_str(), frozen_runs);
  return points;
}

// A writer of the game's files as a DiskOp.
inline DiskOp files_op(const std::function<void(GameFiles&)>& write) {
  return [write](FileSystem& fs) {
    GameFiles files(sweep_dir, fs);
    write(files);
    files.close_all();  // the game would go on; after a crash the disk is frozen anyway
  };
}

// Runs `write` once without a crash from `before`: the directory it leaves.
inline DirFiles unfailed_write(const DirFiles& before, const std::function<void(GameFiles&)>& write) {
  return unfailed_run(before, files_op(write));
}

inline long sweep_crash_points(const DirFiles& before, const std::string& file,
                               const std::function<void(GameFiles&)>& write,
                               const std::function<void(const DirFiles&, long point)>& after_crash = {}) {
  return sweep_crash_points(before, file, files_op(write), after_crash);
}

// The disk errors the game's handler knows (67, 72, 73), as the errnos that
// give them.
inline constexpr int handled_errnos[] = {ENOSPC, ENXIO, EROFS};

// A disk error at every write point of one write of `file` (of the points p
// with p MOD shards = shard: a long sweep is split over several tests), the
// three codes in turn: the write raises the error's code and leaves the
// directory as it was, without a temporary, ready for the handler's retry.
// Returns the number of points of one unfailed write.
inline long sweep_failure_points(const DirFiles& before, const std::string& file,
                                 const std::function<void(GameFiles&)>& write, int shard = 0, int shards = 1) {
  MemoryFileSystem memory;
  long points = 0;
  {
    load_dir(memory, before);
    WritePointFileSystem counted(memory, [](const std::string&, long) { return WritePointFileSystem::go_on; });
    GameFiles files(sweep_dir, counted);
    write(files);
    points = counted.points(file);
  }
  long tested = 0;
  for (long point = 1; point <= points; ++point) {
    if (point % shards != shard) continue;
    load_dir(memory, before);
    const int error = handled_errnos[point % 3];
    WritePointFileSystem failing(memory, [&](const std::string& f, long n) {
      return f == file && n == point ? error : WritePointFileSystem::go_on;
    });
    int raised = 0;
    try {
      GameFiles files(sweep_dir, failing);
      write(files);
    } catch (const GameError& e) {
      raised = e.code();
    }
    if (raised != error_code_from_errno(error) || !unchanged_but_temp(memory, before, file) ||
        memory.files.count(sweep_dir / temp_name_of(file))) {
      ADD_FAILURE() << "a disk error at point " << point << " of " << file << " raised " << raised
                    << " or left the directory changed";
      break;
    }
    ++tested;
  }
  std::printf("disk error points tested: %ld of the %ld of %s\n", tested, points, file.c_str());
  return points;
}

}  // namespace kal::testing
