// The line prompt sweep: each line prompt of the game, reached on the
// headless backend in-process from a reliability fixture loaded by the real
// start-up, takes every line of the hostile corpus. The game must stay in
// its own flow, raise no game error and keep every number finite; where the
// prompt's own rules say what a line does, that is checked too.
#include <cstdlib>
#include <deque>
#include <iostream>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "../files/test_save_support.hpp"
#include "../support/scripted_backend.hpp"
#include "../support/scripted_game.hpp"
#include "app/place_loop.hpp"
#include "combat/chest.hpp"
#include "combat/fight.hpp"
#include "combat/rounds.hpp"
#include "files/explored_file.hpp"
#include "floor/floor_read.hpp"
#include "labyrinth/mystery_shop.hpp"
#include "line_sweep_support.hpp"
#include "magic/spell_frame.hpp"
#include "reliability_fixtures.hpp"
#include "rules/combat_values.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"

namespace kal::testing {
namespace {

namespace fs = std::filesystem;

// One event at a time, each once the game has found no input twice; a
// press waits until click events are on. When the game waits with nothing
// left, SweepWaits says whether a line was being edited.
struct SweepBackend : ScriptedBackend {
  SweepBackend() {
    in_turn(2, Closed::hold);
    give_up_after = 100000;
    when_used_up = [this] { throw SweepWaits{text_on}; };
  }
};

// A game directory: the shipped data files under a reliability fixture.
class FixtureDir {
 public:
  explicit FixtureDir(const std::string& name) {
    for (const char* f : {"KALDER-S.DAT", "KAL95-U.DAT"})
      fs::copy_file(fs::path(KAL_SOURCE_DIR) / "data" / f, dir_.path() / f);
    fs::copy(reliability_fixture_dir(name), dir_.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  save::testing::TempDir dir_;
};

// One run of the game on a fixture's directory.
struct SweepGame : ScriptedGame<SweepBackend> {
  explicit SweepGame(const fs::path& dir) : ScriptedGame(dir, LocalTime{2026, 12, 31, 23, 59, 0}) {}

  void key(int k) { backend.key(k); }
  void keys(const std::string& ks) { backend.keys(ks); }
  void click(int x, int y) { backend.press(x, y); }
  void line(const std::string& utf8) {
    if (!utf8.empty()) backend.add({text_event(utf8)});
    key(key::enter);
  }
};

// The tables of a fixture as the start-up leaves them at its first wait,
// one start-up per fixture.
struct LoadedFixture {
  std::unique_ptr<FixtureDir> dir;
  GameTables tables;
  float simple_shop_display = 0;
  std::string screen;  // the text layer at the first wait
};

const LoadedFixture& loaded(const std::string& name) {
  static std::map<std::string, LoadedFixture> cache;
  LoadedFixture& l = cache[name];
  if (!l.dir) {
    l.dir = std::make_unique<FixtureDir>(name);
    SweepGame s(l.dir->path());
    try {
      run_places(s.g, Place::StartUp);
      ADD_FAILURE() << name << ": the start-up ended without a wait";
    } catch (const SweepWaits&) {
    }
    EXPECT_FALSE(s.rt_ptr->fatal_shown()) << name;
    EXPECT_EQ(s.rt_ptr->text_dump_utf8().find("Error Type"), std::string::npos) << name << ": the data error";
    l.screen = s.rt_ptr->text_dump_utf8();
    l.tables = s.g;
    l.simple_shop_display = s.g.simple_shop_display;
  }
  return l;
}

// Every fixture starts through the real start-up to a wait of the game, not
// to an error screen, with its save's tables.
TEST(ReliabilityFixtures, EachStartsToAWaitOfTheGame) {
  for (const ReliabilityFixture& f : reliability_fixtures()) {
    const LoadedFixture& l = loaded(f.name);
    EXPECT_EQ(l.tables.party_table[pt::deepest_floor], f.deepest) << f.name;
    if (std::getenv("KAL_SWEEP_SHOW")) std::cout << f.name << "\n" << l.screen << "\n";
  }
}

// A prompt of the sweep: the fixture it starts from, what gives the game its
// state and script up to the prompt, and the procedure that holds it.
struct Prompt {
  const char* name;
  const char* fixture;
  std::function<void(SweepGame&)> reach;  // set-up and the script before the line
  std::function<void(SweepGame&)> run;    // runs the screen holding the prompt
  // A check of what a line did, on top of the sweep's own checks.
  std::function<void(SweepGame&, const GameTables& before, const std::string& line, LineOutcome)> check = {};
};

void sweep(const Prompt& p) {
  const LoadedFixture& l = loaded(p.fixture);
  SweepLog log(p.name);
  for (const std::string& line : hostile_corpus()) {
    SweepGame s(l.dir->path());
    static_cast<GameTables&>(s.g) = l.tables;
    s.g.simple_shop_display = l.simple_shop_display;
    p.reach(s);
    const GameTables before = s.g;
    s.line(line);
    const LineOutcome o = sweep_line(p.name, line, s.g, [&] { p.run(s); });
    EXPECT_FALSE(s.rt_ptr->fatal_shown()) << p.name << " \"" << line << "\"";
    if (p.check) p.check(s, before, line, o);
    if (std::getenv("KAL_SWEEP_SHOW")) std::cout << "=== " << line << "\n" << s.rt_ptr->text_dump_utf8() << "\n";
    log.add(line, o);
  }
}

// --- the town ----------------------------------------------------------------------

void run_from(SweepGame& s, Place p) { run_places(s.g, p); }

// Spell 1 (a healing spell with a multiplier) known by the first member,
// with points, and spells typed by name.
void typed_caster(SweepGame& s) {
  Game& g = s.g;
  g.field(0, fld::character_identity_code) = 107;
  every_spell(g, 0);
  g.option_digits() = 1;
}

// The gold of two members only moves between them, within 0 and the
// largest purse.
void gold_moved(SweepGame& s, const GameTables& before, int giver, int receiver, const std::string& line) {
  const double a = s.g.character_wide(giver, wide::char_gold), b = s.g.character_wide(receiver, wide::char_gold);
  EXPECT_GE(a, 0) << line;
  EXPECT_LE(b, 3e12) << line;
  EXPECT_EQ(a + b, before.character_wide(giver, wide::char_gold) + before.character_wide(receiver, wide::char_gold))
      << line;
  if (line == "9999") {
    EXPECT_EQ(b, before.character_wide(receiver, wide::char_gold) + 9999);
  }
}

TEST(LinePromptSweep, GuildName) {
  sweep({"guild: name of a new character", "town_six", [](SweepGame& s) { s.key('1'); },
         [](SweepGame& s) { run_from(s, Place::Guild); },
         [](SweepGame& s, const GameTables&, const std::string& line, LineOutcome o) {
           // The name is cut to 12 bytes; an empty line asks again.
           EXPECT_LE(s.g.character_names[6].size(), 12u) << line;
           EXPECT_TRUE(whole_sjis(s.g.character_names[6])) << line;
           if (line == " 12 ") {
             EXPECT_EQ(s.g.character_names[6], "12");
           }
           if (line.empty()) {
             EXPECT_EQ(o, LineOutcome::asked_again);
           }
         }});
}

TEST(LinePromptSweep, GuildRename) {
  sweep({"guild: renaming", "town_six", [](SweepGame& s) { s.keys("211"); },
         [](SweepGame& s) { run_from(s, Place::Guild); },
         [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
           EXPECT_LE(s.g.character_names[0].size(), 12u) << line;
           EXPECT_TRUE(whole_sjis(s.g.character_names[0])) << line;
           if (line == "ABCDEFGHIJKLM") {
             EXPECT_EQ(s.g.character_names[0], "ABCDEFGHIJKL");
           }
           if (line.empty()) {
             EXPECT_EQ(s.g.character_names[0], before.character_names[0]);
           }
         }});
}

TEST(LinePromptSweep, GoldGiven) {
  sweep({"character menu: gold given", "town_six",
         [](SweepGame& s) {
           s.key('1');
           s.click(400, 106);  // the first member's menu
           s.keys("g22");      // gold to the second member, an amount
         },
         [](SweepGame& s) { run_from(s, Place::Town); },
         [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
           gold_moved(s, before, 0, 1, line);
         }});
  // The richest purse there is gives to a poor one.
  sweep({"character menu: gold given from 3,000,000,000,000", "full_roster",
         [](SweepGame& s) {
           s.key('1');
           s.click(400, 178);  // the third member's menu
           s.keys("g12");
         },
         [](SweepGame& s) { run_from(s, Place::Town); },
         [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
           gold_moved(s, before, 2, 0, line);
         }});
}

TEST(LinePromptSweep, CharacterMenuSpellName) {
  sweep({"character menu: spell name", "town_six",
         [](SweepGame& s) {
           typed_caster(s);
           s.key('1');
           s.click(400, 106);
           s.key('S');
         },
         [](SweepGame& s) { run_from(s, Place::Town); }});
}

TEST(LinePromptSweep, CharacterMenuMultiplier) {
  sweep({"character menu: multiplier", "town_six",
         [](SweepGame& s) {
           typed_caster(s);
           s.key('1');
           s.click(400, 106);
           s.key('S');
           s.line(utf8_from_sjis(s.g.spell_names[1]));
           s.key('2');  // on the second member
         },
         [](SweepGame& s) { run_from(s, Place::Town); },
         [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
           // Spell points are paid whole and never go below 0.
           const float left = s.g.field(0, fld::spell_points(0, 1));
           EXPECT_GE(left, 0) << line;
           EXPECT_LE(left, before.field(0, fld::spell_points(0, 1))) << line;
         }});
}

TEST(LinePromptSweep, MusicFolder) {
  sweep({"settings: music folder", "town_six", [](SweepGame& s) { s.keys("148&c3"); },
         [](SweepGame& s) { run_from(s, Place::Town); }});
}

// --- a fight ------------------------------------------------------------------------

struct FightPrompt {
  Fight f;
  void set_up(Game& g, int command, int spell) {
    for (int slot = 0; slot < 4; ++slot) {
      g.enemy_group_source[slot] = slot == 0 ? 7 : -1;
      g.enemy_group_count[slot] = slot == 0 ? 2 : 0;
      g.enemy_group_unidentified[slot] = 0;
    }
    g.enemy_group_names(0, 0) = "G1";
    f.asked_position = 1;
    f.choice_by_key = 1;
    f.chosen_spell = spell;
    f.able_member_count = 6;
    f.enemy_group_start_level[0] = 7;
    f.reward_class = 2;
    g.member_record(0, mr::combat_command) = static_cast<float>(command);
    g.option_digits() = 1;
  }
};

TEST(LinePromptSweep, FightMultiplier) {
  auto fight = std::make_shared<FightPrompt>();
  sweep({"fight: multiplier", "deep_floor",
         [fight](SweepGame& s) {
           *fight = {};
           fight->set_up(s.g, 2, 34);
         },
         [fight](SweepGame& s) { multiplier_check(s.g, fight->f); },
         [](SweepGame& s, const GameTables&, const std::string& line, LineOutcome) {
           // A stored cast is 1000 x the slot (0 here) + a multiplier of at
           // most 10.
           const float cast = s.g.member_record(0, mr::pending_cast);
           EXPECT_LE(cast, 10) << line;
         }});
}

TEST(LinePromptSweep, FightSpellName) {
  auto fight = std::make_shared<FightPrompt>();
  sweep({"fight: spell name", "deep_floor",
         [fight](SweepGame& s) {
           *fight = {};
           fight->set_up(s.g, 2, 0);
         },
         [fight](SweepGame& s) { spell_command(s.g, fight->f); }});
}

TEST(LinePromptSweep, ChestTrapName) {
  auto fight = std::make_shared<FightPrompt>();
  sweep({"chest: trap name", "deep_floor",
         [fight](SweepGame& s) {
           *fight = {};
           fight->set_up(s.g, 0, 0);
           fight->f.chest_trap = 6;
           s.g.party_table[pt::current_floor] = 12;
           s.key('1');
         },
         [fight](SweepGame& s) { disarm_chest(s.g, fight->f); }});
}

// --- the labyrinth --------------------------------------------------------------------

// The party's floor built as the expedition builds it.
void floor_built(SweepGame& s) {
  s.g.game_state[gs::floor_left] = 0;
  FLREAD(s.g);
}

// The teleport cast by the second member from the party's floor.
Prompt teleport_prompt(const char* name, const char* fixture) {
  return {name, fixture,
          [](SweepGame& s) {
            floor_built(s);
            Game& g = s.g;
            g.game_state[gs::spell_request] = 51;
            g.game_state[gs::spell_target] = 100;
            g.game_state[gs::spell_multiplier] = 1;
          },
          [](SweepGame& s) { SPL(s.g); },
          [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
            // Floor 0 is the way back to town; any other floor lies in the
            // offered range, never the deepest floor reached.
            const float floor = s.g.party_table[pt::current_floor];
            EXPECT_GE(floor, 0) << line;
            if (floor != before.party_table[pt::current_floor]) {
              EXPECT_LT(floor, before.party_table[pt::deepest_floor]) << line;
            }
          }};
}

TEST(LinePromptSweep, TeleportFloor) {
  sweep(teleport_prompt("teleport: floor", "deep_floor"));
  // Cast on floor 30,000, which lies beyond the highest floor offered.
  sweep(teleport_prompt("teleport: floor from floor 30,000", "renewal_step"));
}

TEST(LinePromptSweep, MapViewerFloor) {
  sweep({"floor map: another floor", "deep_floor",
         [](SweepGame& s) {
           floor_built(s);
           s.g.game_state[gs::map_view_request] = 2;
           s.g.game_state[gs::memory_charges] = 3;
           s.key('1');
         },
         [](SweepGame& s) { SPL(s.g); }});
}

TEST(LinePromptSweep, MysteryShopGoldToExperience) {
  sweep({"mystery shop: gold to experience", "deep_floor",
         [](SweepGame& s) {
           floor_built(s);
           s.g.game_state[gs::mystery_shop_kind] = 1;
           s.keys("1y");
         },
         [](SweepGame& s) { mystery_shop(s.g); },
         [](SweepGame& s, const GameTables& before, const std::string& line, LineOutcome) {
           const double gold = s.g.character_wide(0, wide::char_gold);
           EXPECT_GE(gold, 0) << line;
           if (line == "9999") {
             EXPECT_EQ(gold, before.character_wide(0, wide::char_gold) - 9999);
           }
           EXPECT_EQ(gold + s.g.character_wide(0, wide::char_experience),
                     before.character_wide(0, wide::char_gold) + before.character_wide(0, wide::char_experience))
               << line;
         }});
}

TEST(LinePromptSweep, MysteryShopSpellPoints) {
  sweep({"mystery shop: spell points", "deep_floor",
         [](SweepGame& s) {
           floor_built(s);
           s.g.field(0, fld::spell_points(0, 1)) = 0;
           s.g.game_state[gs::mystery_shop_kind] = 5;
           s.keys("1211");  // member, spell points, holy, level 1
         },
         [](SweepGame& s) { mystery_shop(s.g); },
         [](SweepGame& s, const GameTables&, const std::string& line, LineOutcome) {
           const float points = s.g.field(0, fld::spell_points(0, 1));
           EXPECT_GE(points, 0) << line;
           EXPECT_LE(points, 99) << line;
           EXPECT_EQ(points, INT(points)) << line;
           if (line == " 12 ") {
             EXPECT_EQ(points, 12);
           }
         }});
}

}  // namespace
}  // namespace kal::testing
