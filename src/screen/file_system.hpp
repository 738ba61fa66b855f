#pragma once
// The few file operations the game's files are built on, errno-style: every
// operation returns 0 or the errno value of its failure, and
// error_code_from_errno() turns that into the game's error code in one place.
// PosixFileSystem is the real one; FaultyFileSystem (tests) wraps another and
// injects failures.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

// The errno map:
//   ENOENT, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP   -> 63 file not found
//   EEXIST                                         -> 64 file exists
//   ENOSPC, EIO, EDQUOT, EFBIG                     -> 67 disk full / write fault
//   ENXIO, ENOMEDIUM, ENODEV                       -> 72 drive not ready
//   EROFS, EACCES, EPERM, ETXTBSY                  -> 73 write-protected
//   anything else (EBADF, EINVAL, ENOMEM, ...)     -> 67, a write fault: the
//     game's handler then shows the disk message and retries, where a code it
//     does not know would end the game.
int error_code_from_errno(int e);

class FileSystem {
 public:
  using Handle = int;
  virtual ~FileSystem() = default;

  // The whole contents of a file into `out`.
  virtual int read_all(const std::filesystem::path& file, std::string& out) = 0;
  // Creates a new file for writing; fails with EEXIST when the name is taken.
  virtual int create_new(const std::filesystem::path& file, Handle& handle) = 0;
  // Writes all the bytes (short writes and interruptions are continued).
  virtual int write_all(Handle handle, std::string_view bytes) = 0;
  virtual int sync(Handle handle) = 0;
  // Releases the handle, also when it reports an error.
  virtual int close(Handle handle) = 0;
  // Replaces `to` with `from` in one step.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes a rename inside the directory durable.
  virtual int sync_dir(const std::filesystem::path& dir) = 0;
  virtual int unlink(const std::filesystem::path& file) = 0;
  // Whether a regular file (or a link to one) of this name exists.
  virtual bool exists(const std::filesystem::path& file) = 0;
  // The names in a directory, without "." and "..".
  virtual int list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;

  // The whole file as bytes; raises the game's error code on failure.
  std::vector<std::uint8_t> read_file(const std::filesystem::path& file);
};

class PosixFileSystem final : public FileSystem {
 public:
  int read_all(const std::filesystem::path& file, std::string& out) override;
  int create_new(const std::filesystem::path& file, Handle& handle) override;
  int write_all(Handle handle, std::string_view bytes) override;
  int sync(Handle handle) override;
  int close(Handle handle) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int sync_dir(const std::filesystem::path& dir) override;
  int unlink(const std::filesystem::path& file) override;
  bool exists(const std::filesystem::path& file) override;
  int list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) override;
};

// One PosixFileSystem for the whole program, for parts that are given only
// the game directory.
FileSystem& system_file_system();

}  // namespace kal
