// The castle's level judgement at high levels: a rise to level L draws L - 1
// hit dice (again for each re-roll), which is what a judgement costs there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/game.hpp"
#include "bench_scene.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/name_tables.hpp"
#include "state/spell_table.hpp"
#include "town/castle.hpp"

namespace {

struct CastleScene : kal::bench::HeadlessScene {

  CastleScene() {
    kal::Game& g = *game;
    kal::fill_class_table(g);
    kal::fill_name_tables(g);
    kal::fill_spell_table(g);
    g.character_names[0] = "ANNA";
    // A fighter of the first race with every attribute at 10.
    g.field(0, kal::fld::character_identity_code) = 100;
    for (int k = 0; k < kal::attribute_count; ++k) g.field(0, kal::fld::attribute(k)) = 10;
    g.game_state[kal::gs::current_character] = 0;
  }
};

// One judgement of a fighter at level range(0): the rise to the next level
// with its range(0) dice, his maximum HP below every roll, so no re-roll.
// 99,999,998 is the highest level judged (10^8 dice). Reports the dice
// drawn per second.
void BM_CastleJudgement(benchmark::State& state) {
  CastleScene scene;
  kal::Game& g = *scene.game;
  const double level = static_cast<double>(state.range(0));
  for (auto _ : state) {
    g.character_wide(0, kal::wide::char_level) = level;
    g.character_wide(0, kal::wide::char_experience) = 1e15;
    g.character_wide(0, kal::wide::char_max_hp) = 1;
    kal::CastleVisit v;
    benchmark::DoNotOptimize(kal::level_judgement(g, v));
  }
  state.counters["dice"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * level, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_CastleJudgement)->Arg(1000000)->Arg(99999998)->Unit(benchmark::kMillisecond);
