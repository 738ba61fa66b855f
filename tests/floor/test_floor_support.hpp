#pragma once
// Shared fixtures of the floor tests: the tables of real labyrinths, crafted
// tables whose n-th draw of a floor's stream is chosen, and a walled-in floor
// build to run single stages on.
#include <map>
#include <memory>

#include "floor/floor_build.hpp"
#include "floor/floor_reset.hpp"
#include "state/fixed_random_table.hpp"
#include "state/rng.hpp"

namespace kal::test {

// The fixed random table of labyrinth L, built once per test program.
inline const RandomTable& labyrinth_table(int labyrinth) {
  static std::map<int, std::unique_ptr<GameTables>> cache;
  auto& tables = cache[labyrinth];
  if (!tables) {
    tables = std::make_unique<GameTables>();
    tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
    Rng rng;
    build_fixed_random_table(*tables, rng);
  }
  return tables->fixed_random_table;
}

// A table holding `value` everywhere.
inline std::unique_ptr<RandomTable> filled_table(float value) {
  auto t = std::make_unique<RandomTable>();
  t->fill(value);
  return t;
}

// The table index read by the n-th draw (from 0) of floor f's stream.
inline int draw_index(int floor, int n) {
  const auto zero = filled_table(0.0f);
  FloorStream s(*zero, floor);
  for (int i = 0; i < n; ++i) s.draw();
  return s.index();
}

inline void set_draw(RandomTable& t, int floor, int n, float value) { t[draw_index(floor, n)] = value; }

// A floor build whose grid is reset (every cell walled in, empty, unmarked),
// on `table`, for floor `number`.
struct WalledBuild {
  WalledBuild(const RandomTable& table, int number) : build(floor, table, number) { reset_floor(build); }
  Floor floor;
  FloorBuild build;
};

// Sets the code of the edge between (x, y) and its neighbour in direction d.
inline void set_edge_code(Floor& f, int x, int y, int d, int code) {
  std::int32_t& e = f.edge(x, y, d);
  e = with_code(e, code);
}

}  // namespace kal::test
