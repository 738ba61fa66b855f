#include "random_player.hpp"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "app/run_game.hpp"
#include "files/explored_file.hpp"
#include "files/play_log.hpp"
#include "files/save_file.hpp"
#include "files/wide_values.hpp"
#include "floor/floor_encoding.hpp"
#include "game/game.hpp"
#include "inspect/file_checks.hpp"
#include "party/ranking_writer.hpp"
#include "state/finite_cells.hpp"
#include "screen/file_system.hpp"
#include "screen/game_directory.hpp"
#include "screen/headless_backend.hpp"
#include "screen/png.hpp"
#include "screen/runtime.hpp"
#include "screen/scripted_faults.hpp"
#include "screen/window_closed.hpp"
#include "state/encodings.hpp"
#include "state/game_error.hpp"
#include "state/sjis.hpp"
#include "stuck_watch.hpp"

// A hang ends by SIGABRT sent to the game's thread: AddressSanitizer then
// prints that thread's stack.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }

namespace kal {

namespace fs = std::filesystem;

namespace {

// A finding: ends the run through the game's stack (no handler catches it).
struct Finding {
  std::string why;
};

constexpr long kStuckEvents = 5000;
constexpr int kHangSeconds = 20;
constexpr int kCloseOneIn = 2000;
constexpr int kFaultOneIn = 500;
// The script runner's clock starts at 2026-12-01 10:00:00; the first event
// moves it to the last hour of the year.
constexpr long long kToYearsEnd = 30LL * 86400 + 13 * 3600;

const char* const kHostileLines[] = {
    "", "   ", "0", "-1", "0.5", "-0", "9999", "32767", "32768", "2147483647", "2147483648", "1E+38",
    "1E+39", "1E+308", "1E+309", "1D5", "&H7FFF", " 12 ", "\"a,b\"", "a,b", "a:b", "ABCDEFGHIJKL",
    "ABCDEFGHIJKLM", "アイウエオカキクケコ", "ｱｲｳｴｵｶｷｸｹｺ",
};
const char kMenuLetters[] = "ABCDEFGHIJKLMNOPRSTUVWYZ";
const char* const kKanaTexts[] = {"ア", "カナ", "ｱ", "ｶﾅ", "花子", "ー", "・"};

long long wall_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Processor time of this thread (user and system).
long long cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

bool write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream o(p, std::ios::binary | std::ios::trunc);
  o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(o);
}

// One script line for an event (parse_script reads it back as the same event).
std::string script_line(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Key:
      switch (e.key) {
        case key::enter: return "key ENTER";
        case key::right: return "key RIGHT";
        case key::left: return "key LEFT";
        case key::up: return "key UP";
        case key::down: return "key DOWN";
        case key::backspace: return "key BACKSPACE";
        case ' ': return "key SPACE";
        case 27: return "key ESC";
        default: return std::string("key ") + static_cast<char>(e.key);
      }
    case K::Text: return "keys " + e.text;
    case K::Click: return "click " + std::to_string(e.x) + " " + std::to_string(e.y);
    case K::Line: return "line " + e.text;
    case K::Shot: return "shot " + e.text;
    case K::Clock: return "clock " + std::to_string(e.seconds);
    case K::Close: return "close";
    case K::Fault: return "fault " + std::to_string(e.x) + " " + std::to_string(e.y);
    case K::Idle: return "idle " + e.text + " " + std::to_string(e.seconds);
  }
  return {};
}

ScriptEvent key_event(int k) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Key;
  e.key = k;
  return e;
}

// --- the buttons of the screen: regions of graphics colour 1 with an outline
// of colour 15 around them.
struct Fill {
  int x0, y0, x1, y1;
  std::vector<int> pixels;  // y * width + x
};

std::vector<Fill> button_fills(const Frame& f) {
  const Rgb grey = kPalette[1], white = kPalette[15];
  std::vector<unsigned char> seen(f.px.size(), 0);
  std::vector<Fill> fills;
  std::vector<int> stack;
  for (int start = 0; start < static_cast<int>(f.px.size()); ++start) {
    if (seen[start] || f.px[start] != grey) continue;
    Fill fill{kScreenWidth, kScreenHeight, -1, -1, {}};
    bool outlined = true;
    stack.assign(1, start);
    seen[start] = 1;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      int x = p % kScreenWidth, y = p / kScreenWidth;
      fill.pixels.push_back(p);
      fill.x0 = std::min(fill.x0, x), fill.x1 = std::max(fill.x1, x);
      fill.y0 = std::min(fill.y0, y), fill.y1 = std::max(fill.y1, y);
      const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
      for (int i = 0; i < 4; ++i) {
        if (nx[i] < 0 || ny[i] < 0 || nx[i] >= kScreenWidth || ny[i] >= kScreenHeight) {
          outlined = false;
          continue;
        }
        int q = ny[i] * kScreenWidth + nx[i];
        if (f.px[q] == grey) {
          if (!seen[q]) seen[q] = 1, stack.push_back(q);
        }
      }
    }
    if (!outlined || fill.pixels.size() < 12) continue;
    // The outline: colour 15 just outside the middle of each side.
    const int mx = (fill.x0 + fill.x1) / 2, my = (fill.y0 + fill.y1) / 2;
    auto white_at = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight && f.at(x, y) == white;
    };
    if (white_at(fill.x0 - 1, my) && white_at(fill.x1 + 1, my) && white_at(mx, fill.y0 - 1) &&
        white_at(mx, fill.y1 + 1))
      fills.push_back(std::move(fill));
  }
  return fills;
}

// --- checks of the game's state


// Where the tables a save loaded to (`a`) differ from the game's (`b`), or "".
// The save holds the settings packed in option_digits, which the start-up
// unpacks: only its units digit stays in the cell.
template <class Range>
std::string first_difference(const char* name, const Range& a, const Range& b) {
  auto ia = a.begin();
  auto ib = b.begin();
  for (int i = 0; ia != a.end(); ++ia, ++ib, ++i)
    if (!(*ia == *ib)) return std::string(name) + " element " + std::to_string(i);
  return {};
}

std::string saved_difference(const GameTables& loaded, const GameTables& game) {
  auto a = std::make_unique<GameTables>(loaded);
  a->option_digits() = std::fmod(a->option_digits(), 10.0f);
  std::string d;
  if (d.empty()) d = first_difference("character_names", a->character_names, game.character_names);
  if (d.empty()) d = first_difference("character_fields", a->character_fields.raw(), game.character_fields.raw());
  if (d.empty()) d = first_difference("character_wide", a->character_wide.raw(), game.character_wide.raw());
  if (d.empty()) d = first_difference("party_table", a->party_table, game.party_table);
  if (d.empty()) d = first_difference("game_state", a->game_state, game.game_state);
  if (d.empty()) d = first_difference("adventure_totals", a->adventure_totals, game.adventure_totals);
  if (d.empty()) d = first_difference("monster_kill_flags", a->monster_kill_flags, game.monster_kill_flags);
  if (d.empty()) d = first_difference("item_stock_digits", a->item_stock_digits, game.item_stock_digits);
  if (d.empty()) d = first_difference("music_paths", a->music_paths, game.music_paths);
  return d;
}

struct Options {
  unsigned long long seed = 0;
  bool random = false;
  std::string replay;
  long events = 3000;
  fs::path dir, out;
  bool faults = false;
  bool goal = false;  // --goal: walk towards what is not reached yet
  int hang_seconds = kHangSeconds;  // no input wait for this long is a hang
  int hang_cpu_seconds = 0;  // nor for this much processor time of the game (0: not judged)
  long stuck_events = kStuckEvents;  // events on at most two screens before the escape set
};

class Player {
 public:
  Player(const Options& o, HeadlessBackend& backend, ScriptedFaultFileSystem& files, std::ofstream& played)
      : o_(o), rng_(o.seed), backend_(backend), files_(files), played_(played), stuck_(o.stuck_events) {}

  // A game started (or ended): a new start is a change of place.
  void attach(Game* g) {
    if (game_) draws_ += game_->rng.draws(), rng_state_ = game_->rng.state();
    game_ = g;
    last_ = Reach::count;
    if (g) g->reach_watch = [this](Reach r) {
      ++reached_[static_cast<std::size_t>(r)];
      last_ = r;
    };
    fill_cache_.reset();
    stuck_.restart();
  }
  long events() const { return events_; }
  long long released() const { return static_cast<long long>(backend_.position()); }
  // When the game last made progress: wall time and the game thread's processor time.
  std::atomic<long long>& progress() { return progress_ms_; }
  std::atomic<long long>& progress_cpu() { return progress_cpu_ms_; }

  // After every event: the checks, then (random mode) the stuck watch.
  void after_event() {
    progress_ms_ = wall_ms();
    progress_cpu_ms_ = cpu_ms();
    fill_cache_.reset();
    if (!pending_.empty()) throw Finding{pending_};
    Runtime& rt = game_->rt;
    if (rt.fatal_shown())
      throw Finding{"the unexpected-error screen (error " + std::to_string(rt.fatal_number()) + ")"};
    std::string screen = rt.text_dump_utf8();
    if (screen.find("ＤＡＴＡが違います") != std::string::npos) throw Finding{"the data error screen"};
    std::string bad = first_non_finite_cell(*game_);
    if (!bad.empty()) throw Finding{"a cell of " + bad + " is NaN or infinite"};
    if (o_.random) screen_ = screen_id(screen);
  }

  // More events for the script (random mode): false ends the run.
  bool more(std::vector<ScriptEvent>& script) {
    if (!o_.random) return false;
    if (events_ >= o_.events) return false;
    std::vector<ScriptEvent> add;
    if (events_ == 0 && first_) {
      first_ = false;
      ScriptEvent c;
      c.kind = ScriptEvent::Kind::Clock;
      c.seconds = kToYearsEnd + static_cast<long long>(rng_() % 3600);
      add.push_back(c);
    } else if (std::uint64_t step = clock_step()) {
      ScriptEvent c;
      c.kind = ScriptEvent::Kind::Clock;
      c.seconds = static_cast<long long>(step);
      add.push_back(c);
    }
    if (o_.faults && files_.faults_fired() > fired_seen_) {
      fired_seen_ = files_.faults_fired();
      fault_armed_ = false;
      completed_since_fault_ = false;
    }
    if (o_.faults && !fault_armed_ && completed_since_fault_) {
      fault_armed_ = true;
      ScriptEvent f;
      f.kind = ScriptEvent::Kind::Fault;
      f.x = 1 + static_cast<int>(rng_() % (2 * kFaultOneIn - 1));
      const int codes[3] = {67, 72, 73};
      f.y = codes[rng_() % 3];
      add.push_back(f);
    }
    next_input(add);
    for (ScriptEvent& e : add) {
      played_ << script_line(e) << "\n";
      using K = ScriptEvent::Kind;
      if (e.kind != K::Clock && e.kind != K::Fault && e.kind != K::Shot) ++events_;
      script.push_back(std::move(e));
    }
    played_.flush();
    return true;
  }

  // A file the game completed is checked as kalderon-inspect checks it:
  // saves and explored-cell files also load back to what the game holds.
  void renamed(const fs::path& to) {
    completed_since_fault_ = true;
    if (!game_ || !pending_.empty()) return;
    const std::string name = to.filename().string();
    // The processor time the checks take, for the summary.
    struct Took {
      long long& ms;
      long long start;
      ~Took() { ms += cpu_ms() - start; }
    } took{check_ms_, cpu_ms()};
    int lab = 0;
    if (name == save::save_file_name) {
      ++saves_;
      check_save(to);
    } else if (inspect::explored_file_labyrinth(name, lab)) {
      ++explored_;
      check_explored(to, lab);
    } else if (name == play_log_file_name) {
      ++logs_;
      // The lines and their end only: JIKAN's sums over a log of 10,000 runs
      // would cost more than the rest of the run (the fuzzer covers them).
      if (inspect::FileCheck c = inspect::check_log_file(to, inspect::LogSums::without); !c.ok)
        pending_ = name + " fails check-log: " + verdict(c);
    } else if (name == ranking_file_name) {
      ++rankings_;
      if (inspect::FileCheck c = inspect::check_ranking_file(to); !c.ok)
        pending_ = name + " fails check-ranking: " + verdict(c);
    }
  }

  // Each screen and cell event with the times the run reached it, zeros
  // included: "name=N name=N ...".
  std::string reached() const {
    std::string out;
    for (int i = 0; i < reach_count; ++i) {
      const std::string_view name = reach_name(static_cast<Reach>(i));
      if (name.empty()) continue;
      if (!out.empty()) out += ' ';
      out += std::string(name) + "=" + std::to_string(reached_[static_cast<std::size_t>(i)]);
    }
    return out;
  }

  // The generator's draws over every start of the game, and its state at the
  // last end: one draw more or fewer anywhere the run went changes them.
  std::string draws() const {
    return std::to_string(draws_) + " (the generator's state at the end " + std::to_string(rng_state_) + ")";
  }

  void note_restart() { played_ << "close\n", played_.flush(); }
  // What the run checked, for its summary.
  std::string summary() const {
    return std::to_string(saves_) + " saves, " + std::to_string(explored_) + " explored-cell files, " +
           std::to_string(logs_) + " play logs and " + std::to_string(rankings_) + " rankings read back, " +
           std::to_string(stuck_.escapes()) + " escape sets (the file checks took " + std::to_string(check_ms_) + " ms of processor time)";
  }

 private:
  static std::string verdict(const inspect::FileCheck& c) { return c.text.substr(0, c.text.find('\n')); }

  std::uint64_t below(std::uint64_t n) { return rng_() % n; }
  bool one_in(std::uint64_t n) { return below(n) == 0; }

  std::uint64_t clock_step() {
    std::uint64_t r = below(1000);
    if (r < 500) return 0;
    if (r < 950) return 1 + below(60);
    if (r < 995) return 1 + below(3600);
    return 1 + below(172800);
  }

  // The screen for the stuck watch: its text and its graphics, where the
  // game draws many of its questions and buttons. Every eighth row of the
  // graphics is enough to see a text or a button change (a character is 16
  // rows high) at an eighth of the cost for each event.
  std::size_t screen_id(const std::string& text) const {
    const Frame& g = game_->rt.graphics().pixels();
    std::size_t h = std::hash<std::string>{}(text);
    for (int y = 0; y < kScreenHeight; y += 8) {
      const std::string_view row(reinterpret_cast<const char*>(&g.px[static_cast<std::size_t>(y) * kScreenWidth]),
                                 kScreenWidth * sizeof g.px[0]);
      h = h * 31 + std::hash<std::string_view>{}(row);
    }
    return h;
  }

  const std::vector<Fill>& fills() {
    if (!fill_cache_) fill_cache_ = std::make_unique<std::vector<Fill>>(button_fills(game_->rt.graphics().pixels()));
    return *fill_cache_;
  }

  ScriptEvent random_click() {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Click;
    const auto& f = fills();
    if (!f.empty() && one_in(2)) {
      const Fill& b = f[below(f.size())];
      int p = b.pixels[below(b.pixels.size())];
      e.x = p % kScreenWidth, e.y = p / kScreenWidth;
    } else {
      e.x = static_cast<int>(below(kScreenWidth));
      e.y = static_cast<int>(below(kScreenHeight));
    }
    return e;
  }

  ScriptEvent random_key() {
    // Of the six keys in ten: digits 25, menu letters 15, Enter 5, cursor
    // keys 10, any other printable byte 5 (in hundredths of all events).
    std::uint64_t r = below(60);
    if (r < 25) return key_event('0' + static_cast<int>(below(10)));
    if (r < 40) {
      int c = kMenuLetters[below(sizeof kMenuLetters - 1)];
      return key_event(one_in(2) ? c : c - 'A' + 'a');
    }
    if (r < 45) return key_event(key::enter);
    if (r < 55) return key_event(key::right + static_cast<int>(below(4)));
    return key_event(0x20 + static_cast<int>(below(0x5F)));
  }

  // A typed line: a hostile text, a spell or trap name, or characters typed
  // one by one with backspaces among them.
  void random_line(std::vector<ScriptEvent>& add) {
    std::uint64_t r = below(3);
    ScriptEvent line;
    line.kind = ScriptEvent::Kind::Line;
    if (r == 0) {
      std::string t = kHostileLines[below(std::size(kHostileLines))];
      if (below(std::size(kHostileLines) + 1) == 0) t = std::string(200, static_cast<char>('A' + below(26)));
      if (!t.empty() && t.find_first_not_of(' ') == std::string::npos) {
        for (char c : t) add.push_back(key_event(c));
        add.push_back(key_event(key::enter));
        return;
      }
      line.text = t;
      add.push_back(line);
      return;
    }
    if (r == 1) {
      std::string name = one_in(3) ? game_->trap_names[below(15)] : game_->spell_names[1 + below(60)];
      line.text = utf8_from_sjis(name);
      if (line.text.find_first_not_of(' ') == std::string::npos) line.text = "0";
      add.push_back(line);
      return;
    }
    std::uint64_t n = 1 + below(16);
    for (std::uint64_t i = 0; i < n; ++i) {
      std::uint64_t k = below(10);
      if (k == 0) {
        add.push_back(key_event(key::backspace));
      } else if (k == 1) {
        ScriptEvent t;
        t.kind = ScriptEvent::Kind::Text;
        t.text = kKanaTexts[below(std::size(kKanaTexts))];
        add.push_back(t);
      } else if (k < 5) {
        add.push_back(key_event('0' + static_cast<int>(below(10))));
      } else {
        add.push_back(key_event(0x20 + static_cast<int>(below(0x5F))));
      }
    }
    add.push_back(key_event(key::enter));
  }

  bool unreached(Reach r) const { return reached_[static_cast<std::size_t>(r)] == 0; }
  bool camp_spells_unreached() const {
    return unreached(Reach::camp_spell_first_school) || unreached(Reach::camp_spell_second_school);
  }

  // --goal: three events in four, a key towards what the run has not reached
  // yet: from the town menu into the labyrinth (or the shop while its buy or
  // sell screen is unreached), through the entrance and out of the camp, and
  // in the exploration a step towards the nearest cell of an event kind not
  // reached (or the mystery shop). False leaves the event to chance.
  bool goal_input(std::vector<ScriptEvent>& add) {
    if (one_in(4)) return false;
    int k = 0;
    switch (last_) {
      case Reach::town:
        if (game_->party_table[pt::current_floor] > 0) k = '8';
        else k = (unreached(Reach::shop_buy) || unreached(Reach::shop_sell)) && one_in(2) ? '2' : '7';
        break;
      case Reach::shop:
        k = unreached(Reach::shop_buy) ? '1' : (unreached(Reach::shop_sell) ? '2' : 0);
        break;
      case Reach::labyrinth_entrance:
        k = '0';
        break;
      case Reach::camp:
        // A camp made for the spells: "1" (the member menu, the first
        // member, its casting, the first school, its first spell). Any other
        // camp is left.
        k = camping_for_spells_ && camp_spells_unreached() ? '1' : '0';
        break;
      case Reach::exploration:
        // Camp now and then while a school's camp spell is unreached, but
        // not while hunting chests (see chest_fights).
        camping_for_spells_ = camp_spells_unreached() && !chest_fights() && one_in(10);
        k = camping_for_spells_ ? 'Z' : step_towards_goal();
        break;
      case Reach::fight:
        // Fight or accept ("1"), cast ("2": then a school and a spell), flee
        // ("6"): deep fights left to chance last thousands of events.
        // Where a won fight's chest may hold any trap (the party four
        // levels above the floor) and a trap is unreached, fight on.
        k = chest_fights() ? '1' : "1126"[below(4)];
        break;
      default:
        // A chest with a trap: open it, disarm it, inspect it by skill or
        // by spell, disarm it by spell (each then asks for a member: the
        // digit picks one), so the traps go off and the checks run; now and
        // then "0", which leaves the chest or backs out of a question.
        if (last_ >= Reach::chest_trap_0 && last_ <= Reach::chest_no_trap) k = "11233450"[below(8)];
        break;
    }
    if (k == 0) return false;
    add.push_back(key_event(k));
    return true;
  }

  // The cell event of a content code as the report names it.
  static Reach cell_event_of(int code) {
    switch (code) {
      case content::pit: return Reach::cell_pit;
      case content::spinner: return Reach::cell_spinner;
      case content::nullification: return Reach::cell_nullification;
      case content::darkness: return Reach::cell_darkness;
      case content::stairs_up: return Reach::cell_stairs_up;
      case content::stairs_down: return Reach::cell_stairs_down;
      case content::teleporter: return Reach::cell_teleporter;
      case content::fountain: return Reach::cell_fountain;
      case content::fixed_fight: return Reach::cell_fixed_fight;
      case content::poison_fog: return Reach::cell_poison_fog;
      case content::light: return Reach::cell_light;
      case content::smell: return Reach::cell_smell;
      case content::power: return Reach::cell_power;
      case content::dizziness: return Reach::cell_dizziness;
      case content::final_cell: return Reach::cell_final;
      default: return Reach::count;
    }
  }

  // Hunting chests: a trap is unreached and the party is four levels above
  // the floor, so that a won fight's chest may hold any trap.
  bool chest_fights() const {
    const GameTables& t = *game_;
    double best = 0;
    for (int p = 1; p <= std::min(party_size(t), max_party_size); ++p) {
      const int slot = party_member_slot(t, p);
      if (slot >= 0 && slot < roster_slots) best = std::max(best, t.character_wide(slot, wide::char_level));
    }
    return best >= t.party_table[pt::current_floor] + 4 && chest_traps_unreached();
  }
  bool chest_traps_unreached() const {
    for (int trap = 0; trap <= 15; ++trap)
      if (!reach_name(chest_reach(trap)).empty() && unreached(chest_reach(trap))) return true;
    return false;
  }

  // The key of the first step of a shortest walk (turns, forward, door key)
  // to the nearest goal cell, or 0. The walk keeps off rock; the stairs, which
  // leave the floor, are goals only when the floor holds no other. Hunting
  // chests, a fixed-fight cell (which stays after its fight) is a goal
  // before the stairs, and the cell beside it when the party stands on it:
  // off and on again is another fight and chest.
  int step_towards_goal() const {
    int k = step_towards_goal(Goal::events);
    if (k == 0 && chest_fights()) k = step_towards_goal(Goal::fights);
    return k != 0 ? k : step_towards_goal(Goal::stairs);
  }
  enum class Goal { events, fights, stairs };
  int step_towards_goal(Goal aim) const {
    const GameTables& t = *game_;
    if (t.game_state[gs::bonus_labyrinth_floor] != 0) return 0;
    const Position at = unpack_position(t.party_table[pt::party_position]);
    const auto code = [&](int x, int y, int l) { return value_code(static_cast<int>(t.floor_map(x, y, l))); };
    // The edge of cell (x, y) in direction d, stored as Floor::edge finds it.
    const auto edge = [&](int x, int y, int d) {
      return code(wrap20(x + (d == 1)), wrap20(y + (d == 0)), d % 2 == 0 ? layer::south : layer::west);
    };
    const bool shop = t.game_state[gs::mystery_shop_kind] != 0 && unreached(Reach::mystery_shop);
    const bool stairs = aim == Goal::stairs;
    const bool on_fight = code(at.x, at.y, layer::content) == content::fixed_fight;
    const auto goal = [&](int x, int y) {
      if (x == at.x && y == at.y) return false;
      const Reach r = cell_event_of(code(x, y, layer::content));
      if (aim == Goal::fights) return r == Reach::cell_fixed_fight || (on_fight && r != Reach::cell_rock);
      if (r == Reach::cell_stairs_up || r == Reach::cell_stairs_down) return stairs && unreached(r);
      if (r != Reach::count) return unreached(r);
      return shop && x == t.game_state[gs::mystery_shop_x] && y == t.game_state[gs::mystery_shop_y];
    };
    std::array<int, floor_size * floor_size> first{};  // the first step's direction + 1 (0: not seen)
    std::vector<int> queue{cell_index(at.x, at.y)};
    first[queue[0]] = 5;
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const int x = queue[i] / floor_size, y = queue[i] % floor_size;
      if (goal(x, y)) {
        const int d = first[queue[i]] - 1;
        if (d != at.facing) return "0624"[(d - at.facing + 4) % 4];  // right, around, left
        return see_edge(edge(at.x, at.y, d), d) == EdgeSight::open ? '8' : '9';
      }
      if (code(x, y, layer::content) == content::rock) continue;
      for (int d = 0; d < 4; ++d) {
        if (see_edge(edge(x, y, d), d) == EdgeSight::wall) continue;
        const int n = cell_index(wrap20(x + facing_dx[static_cast<std::size_t>(d)]), wrap20(y + facing_dy[static_cast<std::size_t>(d)]));
        if (first[n] != 0) continue;
        first[n] = first[queue[i]] == 5 ? d + 1 : first[queue[i]];
        queue.push_back(n);
      }
    }
    return 0;
  }

  bool releasable(const ScriptEvent& e) const {
    if (e.kind == ScriptEvent::Kind::Click) return backend_.clicks_on();
    if (e.kind == ScriptEvent::Kind::Line || e.kind == ScriptEvent::Kind::Text) return backend_.text_on();
    return true;
  }

  // The escape set of the screen shown: Enter, "0", "E", "N", each cursor
  // key, then one click in the middle of each button fill (its own fills:
  // the two screens of a place have their own buttons).
  static constexpr int kEscapeKeys[] = {key::enter, '0', 'E', 'N', key::up, key::down, key::left, key::right};
  std::size_t escape_size() { return std::size(kEscapeKeys) + fills().size(); }
  ScriptEvent escape_event(std::size_t i) {
    if (i < std::size(kEscapeKeys)) return key_event(kEscapeKeys[i]);
    const Fill& f = fills()[i - std::size(kEscapeKeys)];
    ScriptEvent c;
    c.kind = ScriptEvent::Kind::Click;
    c.x = (f.x0 + f.x1) / 2, c.y = (f.y0 + f.y1) / 2;
    return releasable(c) ? c : key_event(key::enter);
  }

  void next_input(std::vector<ScriptEvent>& add) {
    std::size_t index = 0;
    StuckWatch::Next next = stuck_.after(screen_, index);
    if (next == StuckWatch::Next::escape && index >= escape_size()) next = stuck_.used_up(screen_);
    switch (next) {
      case StuckWatch::Next::escape:
        burst_ = 0;
        add.push_back(escape_event(index));
        return;
      case StuckWatch::Next::stuck:
        throw Finding{"stuck: " + std::to_string(stuck_.same()) +
                      " events on at most two screens, and the escape set does not leave them"};
      case StuckWatch::Next::play:
        break;
    }
    // --goal: the goal's key before a burst goes on while hunting chests (a
    // burst of a turn or a cursor key would hold the party for hundreds of
    // events), after it otherwise.
    const bool goal_first = o_.goal && chest_fights();
    if (goal_first && !backend_.text_on() && goal_input(add)) return;
    if (burst_ > 0 && releasable(burst_event_)) {
      --burst_;
      add.push_back(burst_event_);
      return;
    }
    burst_ = 0;
    if (o_.goal && !goal_first && !backend_.text_on() && goal_input(add)) return;
    if (one_in(kCloseOneIn)) {
      ScriptEvent c;
      c.kind = ScriptEvent::Kind::Close;
      add.push_back(c);
      return;
    }
    if (backend_.text_on()) {
      random_line(add);
      return;
    }
    ScriptEvent e = (below(10) < 6 || !backend_.clicks_on()) ? random_key() : random_click();
    if (one_in(5)) {
      burst_event_ = e;
      burst_ = static_cast<int>(9 + below(191));
    }
    add.push_back(e);
  }

  void check_save(const fs::path& file) {
    auto loaded = std::make_unique<GameTables>(static_cast<const GameTables&>(*game_));
    if (inspect::FileCheck c = inspect::check_save_file(file, *loaded); !c.ok) {
      pending_ = "the save just written fails check-save: " + verdict(c);
      return;
    }
    rebuild_wide_values(*loaded);
    std::string diff = saved_difference(*loaded, *game_);
    if (!diff.empty()) pending_ = "the save just written loads to other tables than the game held: " + diff;
  }

  void check_explored(const fs::path& file, int lab) {
    const std::string name = file.filename().string();
    auto out = std::make_unique<ExploredTable>();
    if (inspect::FileCheck c = inspect::check_explored_file(file, lab, *out); !c.ok) {
      pending_ = "the explored-cell file " + name + " just written fails check-explored: " + verdict(c);
      return;
    }
    const ExploredTable& a = game_->explored_archive;
    for (int s = 0; s < explored::slots; ++s)
      for (int y = 0; y < explored::rows; ++y)
        for (int k = 0; k < explored::numbers; ++k) {
          if (y == explored::header_row && k == explored::key_number) continue;
          if ((*out)(s, y, k) != a(s, y, k)) {
            pending_ = "the explored-cell file " + name + " loads to other rows than the archive's (slot " +
                       std::to_string(s) + ", row " + std::to_string(y) + ", number " + std::to_string(k) + ")";
            return;
          }
        }
  }

  const Options& o_;
  std::mt19937_64 rng_;
  HeadlessBackend& backend_;
  ScriptedFaultFileSystem& files_;
  std::ofstream& played_;
  Game* game_ = nullptr;
  std::string pending_;
  long events_ = 0;
  std::array<long, reach_count> reached_{};
  unsigned long long draws_ = 0;
  std::uint32_t rng_state_ = 0;
  Reach last_ = Reach::count;  // the screen or event noted last
  bool camping_for_spells_ = false;  // --goal: the camp was made to cast
  long saves_ = 0, explored_ = 0, logs_ = 0, rankings_ = 0;
  long long check_ms_ = 0;
  bool first_ = true;
  bool fault_armed_ = false;
  long long fired_seen_ = 0;
  // After a fault the next one waits until the game has completed a file:
  // a save is 5,769 writes, and at one failure in 500 its retries would
  // never land.
  bool completed_since_fault_ = true;
  int burst_ = 0;
  ScriptEvent burst_event_;
  std::unique_ptr<std::vector<Fill>> fill_cache_;
  std::size_t screen_ = 0;
  StuckWatch stuck_;
  std::atomic<long long> progress_ms_{0};
  std::atomic<long long> progress_cpu_ms_{0};
};

int usage() {
  std::cerr << "usage: kalderon-headless --random SEED --events N --dir DIR [--out OUTDIR] [--faults] [--goal] [CHECKS]\n"
               "       kalderon-headless --replay SCRIPT --dir DIR [--out OUTDIR] [CHECKS]\n"
               "CHECKS: [--hang-seconds S (20)] [--hang-cpu-seconds S (off)] [--stuck-events N (5000)]\n";
  return 2;
}

// The temporaries GameFiles writes beside the game's files.
std::vector<std::string> temporaries(const fs::path& dir) {
  std::vector<std::string> names, out;
  if (const int e = system_file_system().list_dir(dir, names))
    return {"(the game directory cannot be listed: " + std::string(std::strerror(e)) + ")"};
  for (const std::string& name : names)
    if (name.rfind(".~kal-", 0) == 0) out.push_back(name);
  return out;
}

}  // namespace

int random_play_main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--faults" || a == "--goal") {
      (a == "--faults" ? o.faults : o.goal) = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    std::string v = argv[++i];
    try {
      if (a == "--random") o.random = true, o.seed = std::stoull(v);
      else if (a == "--replay") o.replay = v;
      else if (a == "--events") o.events = std::stol(v);
      else if (a == "--hang-seconds") o.hang_seconds = std::stoi(v);
      else if (a == "--hang-cpu-seconds") o.hang_cpu_seconds = std::stoi(v);
      else if (a == "--stuck-events") o.stuck_events = std::stol(v);
      else if (a == "--dir") o.dir = v;
      else if (a == "--out") o.out = v;
      else return usage();
    } catch (const std::exception&) {
      return usage();
    }
  }
  if (o.dir.empty() || o.random == !o.replay.empty() || o.hang_seconds < 1 || o.hang_cpu_seconds < 0 ||
      o.stuck_events < 1)
    return usage();
  if (o.out.empty()) o.out = "random-out";
  if (!fs::is_directory(o.dir)) {
    std::cerr << "kalderon-headless: no game directory " << o.dir << "\n";
    return 2;
  }
  GameDirLock lock;  // held across the game's restarts, until the program ends
  if (const std::string problem = lock.take(fs::absolute(o.dir)); !problem.empty()) {
    std::cerr << "kalderon-headless: " << problem << "\n";
    return 1;
  }
  std::error_code ec;
  fs::create_directories(o.out, ec);

  std::vector<ScriptEvent> script;
  if (!o.replay.empty()) {
    std::ifstream in(o.replay, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      std::cerr << "kalderon-headless: cannot read " << o.replay << "\n";
      return 2;
    }
    try {
      script = parse_script(text.str());
    } catch (const std::exception& e) {
      std::cerr << "kalderon-headless: " << e.what() << "\n";
      return 2;
    }
  }

  std::ofstream played(o.random ? o.out / "played.script" : fs::path("/dev/null"), std::ios::trunc);
  if (o.random) played << "# kalderon-headless --random " << o.seed << " --events " << o.events
                       << (o.faults ? " --faults" : "") << (o.goal ? " --goal" : "") << "\n";
  HeadlessBackend backend(std::move(script));
  ManualClock clock(LocalTime{2026, 12, 1, 10, 0, 0});
  PosixFileSystem posix;
  ScriptedFaultFileSystem files(posix, [&backend] { return backend.position(); });
  SilentMusicDevice music;
  Player player(o, backend, files, played);
  backend.on_clock([&clock](long long s) { clock.advance_ticks(s * 100); });
  backend.on_fault([&files](int n, int code) { files.arm(n, code); });
  backend.on_wait([&player] { player.after_event(); });
  backend.on_more([&player](std::vector<ScriptEvent>& s) { return player.more(s); });
  files.on_renamed([&player](const fs::path& to) { player.renamed(to); });

  // The hang watchdog: no wait reached within kHangSeconds of wall time.
  std::atomic<Runtime*> live{nullptr};
  std::atomic<bool> done{false};
  player.progress() = wall_ms();
  player.progress_cpu() = cpu_ms();
  const pthread_t game_thread = pthread_self();
  // The game thread's processor clock: a loop without a wait burns it, while
  // a machine short of processors or a slow disk does not.
  clockid_t game_clock{};
  if (pthread_getcpuclockid(game_thread, &game_clock) != 0) o.hang_cpu_seconds = 0;
  auto game_cpu_ms = [&game_clock] {
    timespec t{};
    clock_gettime(game_clock, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
  };
  std::thread watchdog([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (done) continue;
      const bool by_cpu =
          o.hang_cpu_seconds > 0 && game_cpu_ms() - player.progress_cpu() >= o.hang_cpu_seconds * 1000LL;
      if (!by_cpu && wall_ms() - player.progress() < o.hang_seconds * 1000LL) continue;
      std::string why = "hang: no input wait within " +
                        (by_cpu ? std::to_string(o.hang_cpu_seconds) + " s of processor time"
                                : std::to_string(o.hang_seconds) + " s") +
                        " after event " +
                        std::to_string(player.released()) + "\n";
      std::cerr << "kalderon-headless: " << why;
      write_bytes(o.out / "failure.txt", why);
      played.flush();
      if (Runtime* rt = live.load()) {
        // Read while the game runs on: a best-effort picture of the hang.
        Frame f = rt->compose_frame();
        auto png = encode_png(f);
        write_bytes(o.out / "end.txt", rt->text_dump_utf8());
        write_bytes(o.out / "end.png", std::string(png.begin(), png.end()));
      }
      pthread_kill(game_thread, SIGABRT);
      return;
    }
  });

  std::string failure;
  long restarts = 0;
  for (bool again = true; again && failure.empty();) {
    again = false;
    ++restarts;
    backend.click_events(false);
    backend.text_input(false, 0, 0);
    Runtime rt({backend, clock, files, music, fs::absolute(o.dir)});
    Game game(rt);
    player.attach(&game);
    live = &rt;
    try {
      run_game(game);
      // An orderly end: no temporary is left; the game starts again.
      const bool restart = backend.take_restart();
      if (auto t = temporaries(o.dir); !t.empty()) failure = "a temporary file is left after the end: " + t.front();
      else if (o.random && player.events() < o.events) player.note_restart(), again = true;
      else if (!o.random && restart) again = true;
    } catch (const WindowClosed&) {
      if (backend.take_restart()) again = true;
    } catch (const Finding& f) {
      failure = f.why;
    } catch (const ScriptStuck& s) {
      failure = s.why;
    } catch (const GameError& e) {
      failure = std::string("the unexpected-error screen: ") + e.what();
    }
    if (failure.empty() && rt.fatal_shown())
      failure = "the unexpected-error screen (error " + std::to_string(rt.fatal_number()) + ")";
    if (!failure.empty() || !again) {
      Frame f = rt.compose_frame();
      auto png = encode_png(f);
      write_bytes(o.out / "end.txt", rt.text_dump_utf8());
      write_bytes(o.out / "end.png", std::string(png.begin(), png.end()));
    }
    live = nullptr;
    player.attach(nullptr);
  }
  done = true;
  watchdog.join();
  played.flush();
  const long events = o.random ? player.events() : static_cast<long>(backend.position());
  std::cout << "events played: " << events << "\n"
            << "checked: " << player.summary() << ", " << restarts << " starts, " << files.faults_fired()
            << " write faults\n"
            << "reached: " << player.reached() << "\n"
            << "draws: " << player.draws() << "\n";
  if (!failure.empty()) {
    std::cerr << "kalderon-headless: " << failure << "\n";
    write_bytes(o.out / "failure.txt", failure + "\n");
    return 1;
  }
  return 0;
}

}  // namespace kal
