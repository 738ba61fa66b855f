#pragma once
// A file system for tests that dies part way: the process "crashes" at a
// chosen operation and nothing after it reaches the disk.
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screen/file_system.hpp"

namespace kal::testing {

struct Crash {};

// Passes the first `survive` operations through; the next one dies half way
// (a write puts down half its bytes) and everything after it is lost: the
// process is gone, nothing is cleaned up.
class CrashingFileSystem final : public FileSystem {
 public:
  CrashingFileSystem(FileSystem& inner, int survive) : inner_(inner), left_(survive) {}
  int read_all(const std::filesystem::path& f, std::string& out) override { return inner_.read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override {
    step();
    return inner_.create_new(f, h);
  }
  int write_all(Handle h, std::string_view bytes) override {
    if (left_ == 0 && !dead_) inner_.write_all(h, bytes.substr(0, bytes.size() / 2));
    step();
    return inner_.write_all(h, bytes);
  }
  int sync(Handle h) override {
    step();
    return inner_.sync(h);
  }
  int close(Handle h) override {
    if (dead_) return EIO;  // the handle dies with the process
    step();
    return inner_.close(h);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    step();
    return inner_.rename(from, to);
  }
  int sync_dir(const std::filesystem::path& d) override {
    step();
    return inner_.sync_dir(d);
  }
  int unlink(const std::filesystem::path& f) override {
    if (dead_) return EIO;
    return inner_.unlink(f);
  }
  bool exists(const std::filesystem::path& f) override { return inner_.exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return inner_.list_dir(d, names);
  }

 private:
  void step() {
    if (dead_) throw Crash{};
    if (left_-- == 0) {
      dead_ = true;
      throw Crash{};
    }
  }
  FileSystem& inner_;
  int left_;
  bool dead_ = false;
};

}  // namespace kal::testing
