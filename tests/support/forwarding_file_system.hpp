#pragma once
// A file system for tests that passes every call to the real one: a test
// overrides the calls it wants to watch.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screen/file_system.hpp"

namespace kal::testing {

struct ForwardingFileSystem : FileSystem {
  PosixFileSystem inner;
  int read_all(const std::filesystem::path& f, std::string& out) override { return inner.read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override { return inner.create_new(f, h); }
  int write_all(Handle h, std::string_view b) override { return inner.write_all(h, b); }
  int sync(Handle h) override { return inner.sync(h); }
  int close(Handle h) override { return inner.close(h); }
  int rename(const std::filesystem::path& a, const std::filesystem::path& b) override { return inner.rename(a, b); }
  int sync_dir(const std::filesystem::path& d) override { return inner.sync_dir(d); }
  int unlink(const std::filesystem::path& f) override { return inner.unlink(f); }
  bool exists(const std::filesystem::path& f) override { return inner.exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return inner.list_dir(d, names);
  }
};

}  // namespace kal::testing
