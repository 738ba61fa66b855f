// Arbitrary bytes as an explored-cell file, read as the loader before a floor
// build reads it and as the floor-map viewer reads another group. After any
// load every explored value (rows 0..19 of every slot) lies in 0..11111; a
// load, MWRIT and a second load give the same rows 0..19 and row 20 numbers
// 1 to 3, so no value is ever left scrambled.
//
// The input: one byte for the labyrinth number (0..69), two for the floor
// (1..30000), then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/explored_file.hpp"
#include "floor/explored_archive.hpp"
#include "fuzz_support.hpp"
#include "state/game_tables.hpp"

namespace {

using namespace kal;

void require_digits_in_range(const ExploredTable& t) {
  for (int s = 0; s < explored::slots; ++s)
    for (int y = 0; y < explored::header_row; ++y)
      for (int z = 0; z < explored::numbers; ++z) {
        const float v = t(s, y, z);
        fuzz::require(v >= 0 && v <= explored::max_digits);
      }
}

bool same_kept_values(const ExploredTable& a, const ExploredTable& b) {
  for (int s = 0; s < explored::slots; ++s)
    for (int y = 0; y <= explored::header_row; ++y)
      for (int z = y == explored::header_row ? 1 : 0; z < explored::numbers; ++z)
        if (a(s, y, z) != b(s, y, z)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes in(data, size);
  const int labyrinth = in.byte() % 70;
  const int floor = 1 + in.u16() % 30000;
  const std::string_view file = in.rest();

  fuzz::GameRig rig;
  Game& g = *rig.game;
  g.global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  const std::string name = explored_file_name_for(floor, labyrinth);
  rig.put(name, file);

  // The floor-map viewer's read of another group.
  if (read_explored_file(g, floor, g.explored_loaded) == ExploredRead::ok) require_digits_in_range(g.explored_loaded);
  fuzz::require(!rig.rt.files().is_open());

  // The loader before a floor build, coming from town.
  g.party_table[pt::current_floor] = static_cast<float>(floor);
  g.party_table[pt::deepest_floor] = 30000;
  g.game_state[gs::floor_left] = 0;
  load_explored_archive(g);
  require_digits_in_range(g.explored_archive);

  // MWRIT on leaving, then the same load again.
  g.game_state[gs::floor_left] = static_cast<float>(floor);
  MWRIT(g);
  fuzz::require(!rig.rt.files().is_open());
  auto written = std::make_unique<ExploredTable>(g.explored_archive);
  g.game_state[gs::floor_left] = 0;
  load_explored_archive(g);
  fuzz::require(same_kept_values(*written, g.explored_archive));
  return 0;
}
