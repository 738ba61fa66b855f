/*
 * Implements the game's file operations on POSIX calls, each returning 0 or an errno, and maps
 * those errnos to the game's error codes in one switch. read_file is the raising wrapper: it calls
 * the virtual read_all and turns a failure into the mapped game error, with the file's name as the
 * message. system_file_system hands out one PosixFileSystem made on first use.
 */
#include "screen/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "state/game_error.hpp"

namespace kal {

int error_code_from_errno(int e) {
  switch (e) {
    case ENOENT:
    case EISDIR:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return err::file_not_found;
    case EEXIST:
      return err::file_exists;
    case ENOSPC:
    case EIO:
    case EDQUOT:
    case EFBIG:
      return err::disk_full;
    case ENXIO:
    case ENOMEDIUM:
    case ENODEV:
      return err::drive_not_ready;
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return err::write_protected;
    default:
      return err::disk_full;
  }
}

std::vector<std::uint8_t> FileSystem::read_file(const std::filesystem::path& file) {
  std::string bytes;
  if (int e = read_all(file, bytes)) raise_error(error_code_from_errno(e), file.string());
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

int PosixFileSystem::read_all(const std::filesystem::path& file, std::string& out) {
  out.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Reads in 64 KiB chunks until read returns 0; EINTR retries the same read, and any other error
  // empties out so a caller never sees part of a file.
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      out.clear();
      return e;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

int PosixFileSystem::create_new(const std::filesystem::path& file, Handle& handle) {
  // With O_CREAT, O_EXCL fails with EEXIST when anything already has the name, a dangling link
  // included, instead of opening or truncating it.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

int PosixFileSystem::write_all(Handle handle, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // write may take fewer bytes than asked; the loop moves past what it took until nothing is left.
  while (left > 0) {
    ssize_t n = ::write(handle, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;  // no progress on a regular file: treat as a write fault
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

int PosixFileSystem::sync(Handle handle) {
  // fsync is retried only on EINTR; any other errno is returned at once.
  while (::fsync(handle) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int PosixFileSystem::close(Handle handle) {
  // Linux releases the descriptor even when close reports an error, so it is
  // never retried (EINTR included).
  if (::close(handle) != 0 && errno != EINTR) return errno;
  return 0;
}

int PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  return 0;
}

int PosixFileSystem::sync_dir(const std::filesystem::path& dir) {
  // An empty path stands for the current directory.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int e = 0;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // Some file systems cannot sync a directory; there is nothing more to do.
    if (errno != EINVAL) e = errno;
    break;
  }
  ::close(fd);
  return e;
}

int PosixFileSystem::unlink(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0) return errno;
  return 0;
}

bool PosixFileSystem::exists(const std::filesystem::path& file) {
  struct stat st;
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int PosixFileSystem::list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return errno;
  // readdir returns null both at the end and on an error; errno is zeroed before each call so that
  // a nonzero value after the loop is a real read error.
  errno = 0;
  while (struct dirent* ent = ::readdir(d)) {
    std::string_view name = ent->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
    errno = 0;
  }
  int e = errno;
  ::closedir(d);
  return e;
}

FileSystem& system_file_system() {
  // A function-local static: built on the first call, with its start safe across threads, and the
  // same object on every call.
  static PosixFileSystem fs;
  return fs;
}

}  // namespace kal
