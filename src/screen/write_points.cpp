/*
 * Counts write points per upper-case target name: create_new ties each new handle to its name's
 * count, write_all and sync spend one point per call on a tied handle, and rename spends one for a
 * temporary's target. Before each point the watcher decides whether the operation goes ahead, is
 * skipped as a success, or fails with its errno.
 */
#include "screen/write_points.hpp"

#include <cerrno>
#include <filesystem>

#include "screen/game_path.hpp"

namespace kal {

namespace {

std::string upper(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

std::string write_point_file_name(const std::filesystem::path& temp) {
  std::string name = temp.filename().string();
  constexpr std::string_view suffix = ".tmp";
  // The length check keeps the substr below from underflowing on a name shorter than the prefix
  // and ".tmp" together.
  if (!is_temp_file_name(name) || name.size() < temp_file_prefix.size() + suffix.size() ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return {};
  return upper(name.substr(temp_file_prefix.size(), name.size() - temp_file_prefix.size() - suffix.size()));
}

long WritePointFileSystem::points(const std::string& file) const {
  const auto it = counts_.find(file);
  return it == counts_.end() ? 0 : it->second;
}

int WritePointFileSystem::create_new(const std::filesystem::path& f, Handle& h) {
  const int e = inner_.create_new(f, h);
  if (e == 0) {
    // A file written in place (no temporary) counts under its own name.
    std::string name = write_point_file_name(f);
    if (name.empty()) name = upper(f.filename().string());
    // try_emplace keeps an existing count, so a later file for the same target goes on from it;
    // std::map nodes never move, so the stored pointer stays valid.
    handles_[h] = &*counts_.try_emplace(std::move(name), 0).first;
  }
  return e;
}

int WritePointFileSystem::write_all(Handle h, std::string_view bytes) {
  if (const auto it = handles_.find(h); it != handles_.end()) {
    const int answer = point(*it->second);
    if (answer == skip) return 0;
    if (answer != go_on) return answer;
  }
  return inner_.write_all(h, bytes);
}

int WritePointFileSystem::sync(Handle h) {
  if (const auto it = handles_.find(h); it != handles_.end()) {
    const int answer = point(*it->second);
    if (answer == skip) return 0;
    if (answer != go_on) return answer;
  }
  return inner_.sync(h);
}

int WritePointFileSystem::close(Handle h) {
  // Dropping the handle first keeps a reused handle value from reaching this file's count.
  handles_.erase(h);
  return inner_.close(h);
}

int WritePointFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Renaming a path that is no temporary passes no point.
  if (std::string name = write_point_file_name(from); !name.empty()) {
    const int answer = point(*counts_.try_emplace(name, 0).first);
    if (answer == skip) return 0;
    if (answer != go_on) return answer;
  }
  return inner_.rename(from, to);
}

}  // namespace kal
