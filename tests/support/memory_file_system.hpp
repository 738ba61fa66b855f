#pragma once
// A file system in memory for the crash sweeps, which write a file thousands
// of times: the files are a map from path to bytes, a write appends to the
// file at once (as the system's write does), sync does nothing.
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screen/file_system.hpp"

namespace kal::testing {

class MemoryFileSystem final : public FileSystem {
 public:
  std::map<std::filesystem::path, std::string> files;

  // The names of the files in `dir`.
  std::vector<std::string> names(const std::filesystem::path& dir) const {
    std::vector<std::string> out;
    for (const auto& [p, bytes] : files)
      if (p.parent_path() == dir) out.push_back(p.filename().string());
    return out;
  }

  int read_all(const std::filesystem::path& f, std::string& out) override {
    const auto it = files.find(f);
    if (it == files.end()) return ENOENT;
    out = it->second;
    return 0;
  }
  int create_new(const std::filesystem::path& f, Handle& h) override {
    if (files.count(f)) return EEXIST;
    h = next_++;
    std::string& bytes = files[f];
    bytes = std::move(spare_);  // the room of a file gone, so a sweep's thousands of writes allocate little
    bytes.clear();
    handles_[h] = {f, &bytes};
    return 0;
  }
  int write_all(Handle h, std::string_view bytes) override {
    const auto it = handles_.find(h);
    if (it == handles_.end()) return EBADF;
    if (it->second.bytes) it->second.bytes->append(bytes);  // a file unlinked while open takes the bytes nowhere
    return 0;
  }
  int sync(Handle h) override { return handles_.count(h) ? 0 : EBADF; }
  int close(Handle h) override { return handles_.erase(h) ? 0 : EBADF; }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return ENOENT;
    std::string bytes = std::move(it->second);
    files.erase(it);
    const bool replaced = files.count(to) != 0;
    std::string& target = files[to];
    if (replaced && !open_path(to)) spare_ = std::move(target);
    std::string* moved = &(target = std::move(bytes));
    for (auto& [h, open] : handles_) {
      if (open.path == to) open.bytes = nullptr;  // the replaced file lives on only for its handles
      if (open.path == from) open = {to, moved};
    }
    return 0;
  }
  int sync_dir(const std::filesystem::path&) override { return 0; }
  int unlink(const std::filesystem::path& f) override {
    const auto it = files.find(f);
    if (it == files.end()) return ENOENT;
    if (open_path(f)) {
      for (auto& [h, open] : handles_)
        if (open.path == f) open.bytes = nullptr;
    } else {
      spare_ = std::move(it->second);
    }
    files.erase(it);
    return 0;
  }
  bool exists(const std::filesystem::path& f) override { return files.count(f) != 0; }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& out) override {
    out = names(d);
    return 0;
  }

 private:
  struct OpenFile {
    std::filesystem::path path;
    std::string* bytes;  // the file's bytes in `files`; null once it is unlinked or replaced
  };
  bool open_path(const std::filesystem::path& f) const {
    for (const auto& [h, open] : handles_)
      if (open.path == f) return true;
    return false;
  }
  std::map<Handle, OpenFile> handles_;
  std::string spare_;
  Handle next_ = 3;
};

}  // namespace kal::testing
