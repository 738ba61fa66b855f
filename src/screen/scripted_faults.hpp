#pragma once
// A file system that passes everything to another one and fails writes on
// the order of a script (the "fault N CODE" event of the headless runner):
// the Nth write from the arming fails with the game's error code CODE (67,
// 72 or 73) after writing half of its bytes, and every later write fails the
// same way until the runner releases its next event, the player's answer to
// the game's disk message. It also tells an observer about every rename that
// succeeded (the random runner checks each file the game completes).
#include <cstddef>
#include <filesystem>
#include <functional>

#include "screen/file_system.hpp"

namespace kal {

class ScriptedFaultFileSystem final : public FileSystem {
 public:
  // `events_released` gives the runner's count of released events.
  ScriptedFaultFileSystem(FileSystem& inner, std::function<std::size_t()> events_released)
      : inner_(inner), released_(std::move(events_released)) {}

  void arm(int nth_write, int code);
  void on_renamed(std::function<void(const std::filesystem::path& to)> f) { renamed_ = std::move(f); }
  long long writes() const { return writes_; }
  long long faults_fired() const { return fired_; }

  // The errno a file system reports for the game's error code.
  static int errno_for(int code);

  int read_all(const std::filesystem::path& file, std::string& out) override { return inner_.read_all(file, out); }
  int create_new(const std::filesystem::path& file, Handle& handle) override {
    return inner_.create_new(file, handle);
  }
  int write_all(Handle handle, std::string_view bytes) override;
  int sync(Handle handle) override { return inner_.sync(handle); }
  int close(Handle handle) override { return inner_.close(handle); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int sync_dir(const std::filesystem::path& dir) override { return inner_.sync_dir(dir); }
  int unlink(const std::filesystem::path& file) override { return inner_.unlink(file); }
  bool exists(const std::filesystem::path& file) override { return inner_.exists(file); }
  int list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) override {
    return inner_.list_dir(dir, names);
  }

 private:
  FileSystem& inner_;
  std::function<std::size_t()> released_;
  std::function<void(const std::filesystem::path&)> renamed_;
  int countdown_ = 0, code_ = 0;
  bool failing_ = false;
  std::size_t failing_since_ = 0;
  long long writes_ = 0, fired_ = 0;
};

}  // namespace kal
