#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screen/game_directory.hpp"
#include "support/scoped_environment.hpp"

namespace kal {
namespace {

TEST(GameDirectory, KalderonDirElseTheDataHomeElseHome) {
  using V = std::optional<std::string>;
  struct Case {
    V kalderon_dir, xdg_data_home, home;
    const char* dir;
  } cases[] = {
      {"/games/kal", "/data", "/home/p", "/games/kal"},
      {std::nullopt, "/data", "/home/p", "/data/kalderon"},
      {"", "/data", "/home/p", "/data/kalderon"},
      {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/kalderon"},
      {"", "", "/home/p", "/home/p/.local/share/kalderon"},
      {"rel", "/data", "/home/p", "rel"},
  };
  for (const Case& c : cases) {
    test::ScopedEnvironment env;
    env.set("KALDERON_DIR", c.kalderon_dir);
    env.set("XDG_DATA_HOME", c.xdg_data_home);
    env.set("HOME", c.home);
    EXPECT_EQ(default_game_dir(), std::filesystem::path(c.dir)) << c.dir;
  }
}

}  // namespace
}  // namespace kal
