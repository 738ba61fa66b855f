// The work of one whole combat round after the commands are given: the
// round's display with its initiative, the monsters' plans, the countdown
// that resolves every member's and monster's action with its messages and
// the party panel, the extra attacks and the round end. Six members of
// level 150 (the front rank fights, the back rank fights too and strikes in
// the extra attacks) against four groups of nine, message_wait 0. The fight
// is put back as it was after every round, outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "combat/encounter_setup.hpp"
#include "combat/fight.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/monster_records.hpp"
#include "bench_scene.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "state/class_table.hpp"
#include "state/monster_words.hpp"
#include "state/name_tables.hpp"

namespace {

struct FightScene : kal::bench::HeadlessScene {
  std::unique_ptr<kal::GameTables> start;
  kal::Fight fight;

  FightScene() {
    kal::Game& g = *game;
    kal::fill_class_table(g);
    kal::fill_name_tables(g);
    kal::fill_monster_words(g);
    g.global_record(kal::gr::labyrinth_number) = 1;
    g.game_state[kal::gs::message_wait] = 0;
    g.game_state[kal::gs::music_off] = 2;
    g.game_state[kal::gs::pictures_off] = 1;
    g.game_state[kal::gs::screen_mode] = 2;
    g.party_table[kal::pt::party_size] = 6;
    for (int s = 0; s < 6; ++s) {
      g.party_table[kal::pt::party_members(s + 1)] = static_cast<float>(s + 1);
      g.character_names[s] = "MEMBER";
      g.character_fields(s, kal::fld::status_code) = 1;
      g.character_fields(s, kal::fld::character_identity_code) = 0;
      for (int k = 0; k < 8; ++k) g.character_fields(s, kal::fld::attribute(k)) = 15;
      g.character_wide(s, kal::wide::char_level) = 150;
      g.character_wide(s, kal::wide::char_hp) = 1e9;
      g.character_wide(s, kal::wide::char_max_hp) = 1e9;
      g.saved_party_order[s] = static_cast<float>(s + 1);
    }
    kal::CCHEC3(g);
    for (int slot = 0; slot < 4; ++slot) {
      kal::Rng rng;
      kal::generate_monster_record(g, rng, slot, 20 + slot);
      g.enemy_group_source[slot] = static_cast<float>(20 + slot);
      g.enemy_group_count[slot] = 9;
      g.enemy_group_unidentified[slot] = 0;
      kal::create_group_monsters(g, fight, slot);
      for (int m = 0; m < 9; ++m) {
        g.enemy_monster_state(slot, m, kal::ems::monster_max_hp) = 1e9f;
        g.enemy_monster_state(slot, m, kal::ems::monster_hp) = 1e9f;
      }
    }
    for (int p = 1; p <= 6; ++p) {
      const float target = static_cast<float>(10 * ((p - 1) % 4));
      g.member_record(p - 1, kal::mr::combat_command) = 1;
      g.member_record(p - 1, kal::mr::command_copy) = 1;
      g.member_record(p - 1, kal::mr::combat_target) = target;
      g.member_record(p - 1, kal::mr::extra_attack_target) = target + 100;
    }
    start = std::make_unique<kal::GameTables>(static_cast<const kal::GameTables&>(g));
  }

  void reset() {
    static_cast<kal::GameTables&>(*game) = *start;
    fight = kal::Fight{};
  }
};

void BM_CombatRoundAfterCommands(benchmark::State& state) {
  FightScene scene;
  kal::Game& g = *scene.game;
  for (auto _ : state) {
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
    kal::combat_round_display(g, scene.fight);
    kal::monster_planning(g, scene.fight);
    kal::action_loop(g, scene.fight);
    kal::extra_attack_phase(g, scene.fight);
    benchmark::DoNotOptimize(kal::combat_round_end(g, scene.fight));
  }
}
BENCHMARK(BM_CombatRoundAfterCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
