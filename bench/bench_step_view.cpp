// The cost of one step's picture: classify the walls, draw the exploration
// screen (view, labels, party panel, HP bars) and compose the frame the
// window shows. Positions cycle over the open cells and facings of a
// generated floor so that every kind of view is in the mix.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/game.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "floor/floor_generate.hpp"
#include "labyrinth/view_slots.hpp"
#include "labyrinth/wire_frame_view.hpp"
#include "bench_scene.hpp"
#include "screen/clock.hpp"
#include "screen/compose.hpp"
#include "screen/file_system.hpp"
#include "screen/fonts.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/fixed_random_table.hpp"
#include "state/name_tables.hpp"

namespace {

struct StepScene : kal::bench::HeadlessScene {
  std::vector<float> positions;

  explicit StepScene(int floor) {
    kal::Game& g = *game;
    kal::fill_class_table(g);
    kal::fill_name_tables(g);
    kal::Rng rng;
    kal::build_fixed_random_table(g, rng);
    const kal::Floor f = kal::generate_floor(g.fixed_random_table, floor);
    kal::store_floor(f, g);
    for (int x = 0; x < kal::floor_size; ++x)
      for (int y = 0; y < kal::floor_size; ++y)
        if (f.content_code(x, y) != kal::content::rock)
          for (int facing = 0; facing < 4; ++facing) positions.push_back(kal::pack_position({facing, x, y}));
    // A party of four, one of them poisoned and hurt, in screen mode 1 with
    // unlimited light: the fullest picture a step draws.
    for (int i = 0; i < 4; ++i) {
      g.party_table[kal::pt::party_size] = static_cast<float>(i + 1);
      g.party_table[kal::pt::party_members(i + 1)] = static_cast<float>(i + 1);
      g.character_names[i] = "MEMBER";
      g.character_fields(i, kal::fld::status_code) = i == 2 ? 1001.0f : 1.0f;
      g.character_wide(i, kal::wide::char_hp) = i == 2 ? 13 : 40;
      g.character_wide(i, kal::wide::char_max_hp) = 40;
    }
    g.party_table[kal::pt::light_effect] = kal::caster_effect(0, kal::unlimited_effect);
    g.game_state[kal::gs::screen_mode] = 1;
  }
};

void BM_StepClassifyOnly(benchmark::State& state) {
  StepScene scene(static_cast<int>(state.range(0)));
  kal::Game& g = *scene.game;
  std::size_t i = 0;
  for (auto _ : state) {
    g.party_table[kal::pt::party_position] = scene.positions[i++ % scene.positions.size()];
    for (int s = 0; s < kal::view_slot_count; ++s) kal::classify_view_slot(g, s);
    benchmark::DoNotOptimize(g.view_cells[19]);
  }
}
BENCHMARK(BM_StepClassifyOnly)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_StepRedraw(benchmark::State& state) {
  StepScene scene(static_cast<int>(state.range(0)));
  kal::Game& g = *scene.game;
  std::size_t i = 0;
  for (auto _ : state) {
    g.party_table[kal::pt::party_position] = scene.positions[i++ % scene.positions.size()];
    kal::redraw_exploration(g);
  }
}
BENCHMARK(BM_StepRedraw)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The whole step as the player sees it: classify, draw and compose.
void BM_StepRedrawAndCompose(benchmark::State& state) {
  StepScene scene(static_cast<int>(state.range(0)));
  kal::Game& g = *scene.game;
  kal::Frame frame;  // reused, as the window reuses its frame
  std::size_t i = 0;
  for (auto _ : state) {
    g.party_table[kal::pt::party_position] = scene.positions[i++ % scene.positions.size()];
    kal::redraw_exploration(g);
    kal::compose(scene.rt.graphics(), scene.rt.text(), kal::Fonts::shared(), frame);
    benchmark::DoNotOptimize(frame.px.data());
  }
}
BENCHMARK(BM_StepRedrawAndCompose)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
