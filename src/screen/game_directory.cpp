#include "screen/game_directory.hpp"

#include <cstdlib>
#include <string>

namespace kal {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::filesystem::path default_game_dir() {
  if (std::string dir = environment("KALDERON_DIR"); !dir.empty()) return dir;
  std::string data_home = environment("XDG_DATA_HOME");
  if (data_home.empty()) data_home = environment("HOME") + "/.local/share";
  return std::filesystem::path(data_home) / "kalderon";
}

}  // namespace kal
