#pragma once
// A Game in a temporary game directory for the floor build, the explored-cell
// files and the return to town: labyrinth 0's random table, a file system
// that fails on purpose, keys scheduled by the game's empty polls, and
// readers of the files and the text screen. The explored tables to write are
// in ../files/test_explored_support.hpp.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../files/test_explored_support.hpp"
#include "../files/test_save_support.hpp"
#include "../ui/ui_test_support.hpp"
#include "floor/explored_archive.hpp"
#include "game/game.hpp"
#include "screen/faulty_file_system.hpp"
#include "screen/window_closed.hpp"
#include "test_floor_support.hpp"

namespace kal::testing {

struct ArchiveGame : OwnGameDir, ScriptedGame<ScriptedBackend, FaultyFileSystem> {
  explicit ArchiveGame(int labyrinth = 0) : ScriptedGame(dir.path()) {
    g.global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
    g.fixed_random_table = test::labyrinth_table(labyrinth);
    g.zone_state[zone::floor_seed] = 1;
    backend.give_up_after = 100000;
  }

  bool has(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }
  std::string file(const std::string& name) const { return dir.read(name); }
  // The lines of a game file (CR LF ends, the 0x1A dropped).
  std::vector<std::string> lines(const std::string& name) const {
    std::string bytes = file(name);
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      out.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  void write_lines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    dir.write(name, bytes + '\x1A');
  }
};

}  // namespace kal::testing
