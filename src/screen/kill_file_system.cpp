/*
 * Turns a "NAME:N" argument into a file name and a write point, and wraps a file system so the
 * process raises SIGKILL when that file reaches that point.
 */
#include "screen/kill_file_system.hpp"

#include <csignal>
#include <charconv>

#include "screen/write_points.hpp"

namespace kal {

bool parse_kill_point(std::string_view argument, std::string& file, long& point) {
  // The last colon splits, so a name may hold colons; a leading colon leaves no name.
  const std::size_t colon = argument.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string_view number = argument.substr(colon + 1);
  const auto r = std::from_chars(number.data(), number.data() + number.size(), point);
  // The whole rest must be a number of at least 1: "A:0", "A:2x" and "A:" are refused.
  if (r.ec != std::errc() || r.ptr != number.data() + number.size() || point < 1) return false;
  file.assign(argument.substr(0, colon));
  for (char& c : file)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return true;
}

std::unique_ptr<FileSystem> make_kill_file_system(FileSystem& inner, std::string file, long point) {
  return std::make_unique<WritePointFileSystem>(inner, [file = std::move(file), point](const std::string& f, long n) {
    // SIGKILL cannot be caught, so the chosen pair never returns; the comparison is exact, against
    // the upper-cased name.
    if (f == file && n == point) std::raise(SIGKILL);
    return WritePointFileSystem::go_on;
  });
}

}  // namespace kal
