#pragma once
// A file system for tests that passes everything to another one and fails
// chosen operations with a chosen errno: the Nth write, the write that ends
// with the 0x1A end byte, the fsync, the rename, and (for completeness) the
// create, the read, the close and the directory sync. Every armed fault fires
// once and is then disarmed, so a retry after it succeeds.
#include <filesystem>
#include <string>

#include "screen/file_system.hpp"

namespace kal {

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  // The nth write_all call from now (1-based) fails with `error` after
  // writing the first half of its bytes, as a disk that fills up would.
  void fail_nth_write(int n, int error);
  // The next write whose bytes end with 0x1A fails (nothing written).
  void fail_end_byte_write(int error);
  void fail_sync(int error);
  void fail_rename(int error);
  void fail_create(int error);
  void fail_read(int error);
  void fail_close(int error);
  void fail_dir_sync(int error);
  void disarm();

  // Counts of calls that reached this layer.
  int writes() const { return writes_; }
  int faults_fired() const { return fired_; }

  int read_all(const std::filesystem::path& file, std::string& out) override;
  int create_new(const std::filesystem::path& file, Handle& handle) override;
  int write_all(Handle handle, std::string_view bytes) override;
  int sync(Handle handle) override;
  int close(Handle handle) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int sync_dir(const std::filesystem::path& dir) override;
  int unlink(const std::filesystem::path& file) override { return inner_.unlink(file); }
  bool exists(const std::filesystem::path& file) override { return inner_.exists(file); }
  int list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) override {
    return inner_.list_dir(dir, names);
  }

 private:
  int fire(int& armed);

  FileSystem& inner_;
  int write_countdown_ = 0, write_error_ = 0;
  int end_byte_error_ = 0, sync_error_ = 0, rename_error_ = 0, create_error_ = 0;
  int read_error_ = 0, close_error_ = 0, dir_sync_error_ = 0;
  int writes_ = 0, fired_ = 0;
};

}  // namespace kal
