// One monster catalogue entry page drawn with its kind's picture loaded from
// a file, stretched into its square and freed (the goal: under a millisecond).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "combat/catalogue_entry.hpp"
#include "game/game.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/monster_words.hpp"

namespace kal::bench {
namespace {

// A 24-bit bitmap of side x side pixels in a few stripes of colour.
std::string striped_bitmap(int side) {
  const int row_bytes = (side * 3 + 3) / 4 * 4;
  const std::uint32_t data = static_cast<std::uint32_t>(row_bytes * side);
  std::string b = "BM";
  auto le = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  le(54 + data, 4), le(0, 4), le(54, 4), le(40, 4), le(static_cast<std::uint32_t>(side), 4);
  le(static_cast<std::uint32_t>(side), 4), le(1, 2), le(24, 2), le(0, 4), le(data, 4), le(2835, 4), le(2835, 4);
  le(0, 4), le(0, 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) le(0x102030u * static_cast<std::uint32_t>((x / 16 + y / 16) % 8), 3);
    for (int p = side * 3; p < row_bytes; ++p) b += '\0';
  }
  return b;
}

struct PictureDir {
  std::filesystem::path path;
  PictureDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kal-bench-XXXXXX").string();
    path = ::mkdtemp(tmpl.data());
    std::ofstream(path / "31KAL.BMP", std::ios::binary) << striped_bitmap(128);
  }
  ~PictureDir() { std::filesystem::remove_all(path); }
};

void BM_CatalogueEntryWithPicture(benchmark::State& state) {
  PictureDir dir;
  HeadlessBackend backend{std::vector<ScriptEvent>{}};
  ManualClock clock{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt{RuntimeParts{backend, clock, fs, music, dir.path}};
  auto g = std::make_unique<Game>(rt);
  fill_monster_words(*g);
  g->party_table[pt::deepest_floor] = 30000;
  g->global_record(gr::exploration_digits) = 1;  // everything shown
  for (auto _ : state) {
    draw_catalogue_entry(*g, 29998);  // DEMON, 31KAL.BMP
    benchmark::DoNotOptimize(rt.text().cell(60, 23));
  }
}
BENCHMARK(BM_CatalogueEntryWithPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kal::bench
