#pragma once
// A Game on the headless backend with a pinned clock, real files in the
// temporary directory and no music: what the benchmarks of whole screens
// and fights stand on.
#include <filesystem>
#include <memory>
#include <vector>

#include "game/game.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"

namespace kal::bench {

struct HeadlessScene {
  HeadlessBackend backend{std::vector<ScriptEvent>{}};
  ManualClock clock{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, std::filesystem::temp_directory_path()}};
  std::unique_ptr<Game> game = std::make_unique<Game>(rt);
};

}  // namespace kal::bench
