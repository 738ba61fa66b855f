#pragma once
// The write points of the game's files: the moments at which a crash could
// break off a write. A file written through GameFiles has, in its order, a
// point for every write of its temporary (an append's copy of the old
// contents, each line, the 0x1A), one for the fsync and one for the rename
// over the target: KAL95-U.DAT has 5,766 lines, so 5,769 points. Points are
// counted per file name (the target's name in upper case, "KAL95-U.DAT")
// from 1, over the whole life of the file system: a second save of a run
// goes on from the first one's last point. A file created under its own name
// (written in place, which the game never does) counts its writes and fsync
// under that name, so a crash test sees such a write too.
//
// WritePointFileSystem passes every operation on to another file system and
// asks its watcher before each write point whether the point goes ahead. The
// crash tests freeze the disk there, the headless runner's --kill-at-write
// ends the process there, the fault tests fail it with an errno.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "screen/file_system.hpp"

namespace kal {

class WritePointFileSystem final : public FileSystem {
 public:
  // What a watcher answers for a write point.
  static constexpr int go_on = 0;
  static constexpr int skip = -1;  // the operation is not done and reports success
  // Any other answer is an errno: the operation is not done and fails with it.
  using Watcher = std::function<int(const std::string& file, long point)>;

  WritePointFileSystem(FileSystem& inner, Watcher watcher) : inner_(inner), watcher_(std::move(watcher)) {}

  // The points of `file` passed so far (including one skipped or failed).
  long points(const std::string& file) const;

  int read_all(const std::filesystem::path& f, std::string& out) override { return inner_.read_all(f, out); }
  int create_new(const std::filesystem::path& f, Handle& h) override;
  int write_all(Handle h, std::string_view bytes) override;
  int sync(Handle h) override;
  int close(Handle h) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int sync_dir(const std::filesystem::path& d) override { return inner_.sync_dir(d); }
  int unlink(const std::filesystem::path& f) override { return inner_.unlink(f); }
  bool exists(const std::filesystem::path& f) override { return inner_.exists(f); }
  int list_dir(const std::filesystem::path& d, std::vector<std::string>& names) override {
    return inner_.list_dir(d, names);
  }

 private:
  using Count = std::map<std::string, long>::value_type;  // a file's name and its points so far
  // The watcher's answer for the next point of a file.
  int point(Count& count) { return watcher_(count.first, ++count.second); }

  FileSystem& inner_;
  Watcher watcher_;
  std::map<std::string, long> counts_;
  std::map<Handle, Count*> handles_;  // open temporaries and their target's count
};

// The target name a path counts its points under: a temporary's target, in
// upper case ("KAL95-U.DAT" for ".~kal-kal95-u.dat.tmp"); "" for a path that
// is no temporary.
std::string write_point_file_name(const std::filesystem::path& temp);

}  // namespace kal
