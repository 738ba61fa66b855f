#pragma once
// A file system for tests that dies at a chosen write point of a chosen game
// file (screen/write_points.hpp): that write and every later operation that
// would touch the disk do nothing and report success, as if the process had
// been killed there. Nothing is renamed, deleted or rolled back afterwards;
// the game goes on unknowing until the test throws it away and starts a
// fresh one on the directory. Handles still open are released without
// touching the files when the file system goes, as the system does for a
// killed process.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/file_system.hpp"
#include "screen/write_points.hpp"

namespace kal::testing {

class CrashingFileSystem final : public FileSystem {
 public:
  // Dies just before write point `point` (1-based) of `file` ("KAL95-U.DAT").
  CrashingFileSystem(FileSystem& inner, std::string file, long point)
      : inner_(inner), counted_(inner, [this, file = std::move(file), point](const std::string& f, long n) {
          if (f != file || n != point) return WritePointFileSystem::go_on;
          frozen_ = true;
          return WritePointFileSystem::skip;
        }) {}
  ~CrashingFileSystem() override {
    for (Handle h : open_) inner_.close(h);
  }

  bool crashed() const { return frozen_; }
  long points(const std::string& file) const { return counted_.points(file); }

  int read_all(const std::filesystem::path& f, std::string& out) override { return counted_.read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override {
    if (frozen_) {
      h = --fake_handle_;
      return 0;
    }
    const int e = counted_.create_new(f, h);
    if (e == 0) open_.insert(h);
    return e;
  }
  int write_all(Handle h, std::string_view bytes) override { return frozen_ ? 0 : counted_.write_all(h, bytes); }
  int sync(Handle h) override { return frozen_ ? 0 : counted_.sync(h); }
  int close(Handle h) override {
    if (frozen_) return 0;  // the handle is released when the file system goes
    open_.erase(h);
    return counted_.close(h);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return frozen_ ? 0 : counted_.rename(from, to);
  }
  int sync_dir(const std::filesystem::path& d) override { return frozen_ ? 0 : counted_.sync_dir(d); }
  int unlink(const std::filesystem::path& f) override { return frozen_ ? 0 : counted_.unlink(f); }
  bool exists(const std::filesystem::path& f) override { return counted_.exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return counted_.list_dir(d, names);
  }

 private:
  FileSystem& inner_;
  WritePointFileSystem counted_;
  bool frozen_ = false;
  Handle fake_handle_ = -1000;
  std::set<Handle> open_;
};

}  // namespace kal::testing
