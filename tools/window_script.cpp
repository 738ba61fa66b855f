#include "window_script.hpp"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "game/game.hpp"
#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "screen/sdl_keymap.hpp"
#include "screen/sdl_window.hpp"
#include "screen/window_closed.hpp"
#include "state/game_error.hpp"

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

namespace kal {
namespace {

// Longest the game may go without taking the next event of the script.
constexpr auto kNoProgressLimit = std::chrono::seconds(60);

struct ScriptFailure {
  std::string why;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The time of day stands still except for the game's pauses, as in the
// headless runner, so that the generator's seed and every date the game
// writes are the same on every loop; the pacing of the screen uses real time.
class LoopClock final : public Clock {
 public:
  explicit LoopClock(LocalTime start) : time_of_day_(start) {}
  LocalTime now() override { return time_of_day_.now(); }
  void advance_ticks(std::int64_t ticks) override { time_of_day_.advance_ticks(ticks); }
  std::int64_t monotonic_ms() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
  void restart(LocalTime start) { time_of_day_.set(start); }

 private:
  ManualClock time_of_day_;
};

// The names in `dir`; a folder that cannot be read to its end fails the run.
std::vector<std::string> listed(const fs::path& dir) {
  std::vector<std::string> names;
  if (const int e = system_file_system().list_dir(dir, names))
    throw ScriptFailure{"cannot list " + dir.string() + ": " + std::strerror(e)};
  return names;
}

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The game directory's own files as they were at the start, put back before
// each loop. RECORD.DAT is left to grow as a long session's play log does;
// folders (the tunes) are not touched.
class DirectorySnapshot {
 public:
  explicit DirectorySnapshot(const fs::path& dir) : dir_(dir) {
    for (const std::string& name : listed(dir)) {
      if (is_file(dir / name) && !kept(name)) files_[name] = read_file(dir / name);
    }
  }
  void restore() const {
    std::vector<fs::path> extra;
    for (const std::string& name : listed(dir_)) {
      if (is_file(dir_ / name) && !kept(name) && !files_.count(name)) extra.push_back(dir_ / name);
    }
    for (const fs::path& p : extra) fs::remove(p);
    for (const auto& [name, bytes] : files_) {
      std::ofstream o(dir_ / name, std::ios::binary | std::ios::trunc);
      o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!o) throw ScriptFailure{"cannot restore " + (dir_ / name).string()};
    }
  }

 private:
  static bool kept(const fs::path& name) { return name == "RECORD.DAT"; }
  fs::path dir_;
  std::map<fs::path, std::string> files_;
};

// The process as the soak measures it.
struct ProcessFigures {
  long rss_kib = 0;
  long threads = 0;
  long descriptors = 0;
  long heap_kib = 0;  // in use by malloc (glibc's count; not checked)
};

ProcessFigures process_figures() {
  ProcessFigures f;
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> f.rss_kib;
    else if (key == "Threads:") status >> f.threads;
    status.ignore(4096, '\n');
  }
  f.descriptors = static_cast<long>(listed("/proc/self/fd").size());
  const struct mallinfo2 m = mallinfo2();
  f.heap_kib = static_cast<long>((m.uordblks + m.hblkhd) / 1024);
  return f;
}

// User and system CPU time of the whole process so far, in seconds.
double cpu_seconds() {
  const std::string stat = read_file("/proc/self/stat");
  // The fields after the command name, which is in parentheses.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The window, with the script's events pushed into SDL's queue whenever the
// game waits for input (the headless runner's release rule: more than 100
// empty polls in a row; a click only while click events are on, typed text
// only while a line is being typed).
class ScriptedWindow final : public Backend {
 public:
  ScriptedWindow(SdlWindowBackend& window, std::vector<ScriptEvent> script, std::vector<ScriptEvent> idle_script,
                 int pause_percent)
      : window_(window),
        loop_script_(std::move(script)),
        idle_script_(std::move(idle_script)),
        pause_percent_(pause_percent) {}

  std::function<void()> at_town;                     // the first wait of a loop
  std::function<void()> settle;                      // before an idle measurement
  std::function<void(const std::string&)> on_shot;   // a shot of the script
  std::function<void(const std::string& name, double cpu_percent, double seconds, long presents)> on_idle_end;

  // play: the script is played after the first wait; otherwise the idle
  // script is (each of its idle events lasting idle_seconds) and the window
  // is then closed, or without an idle script the town menu is left alone
  // for idle_seconds.
  void begin_loop(bool play, int idle_seconds) {
    play_ = play;
    script_ = play ? &loop_script_ : &idle_script_;
    idle_seconds_ = idle_seconds;
    next_ = 0;
    idle_ = 0;
    at_town_ = false;
    measuring_ = false;
    closing_ = false;
    last_progress_ = SteadyClock::now();
  }
  bool script_done() const { return next_ >= script_->size(); }

  void pump(std::vector<InputEvent>& out) override { window_.pump(out); }
  // The script's next event goes into SDL's queue before the window may
  // block, so that the block ends at once and the script runs at the pace of
  // the game, not of the window's waits.
  void idle_poll() override {
    step();
    window_.idle_poll();
  }
  void busy_poll() override {
    step();
    window_.busy_poll();
  }
  // While the script plays, each empty poll counts towards the release of
  // the next event; while the game is left alone it sleeps as in the real
  // window, woken at the end of the measure at the latest.
  long idle_wait(long max_polls) override {
    step();
    if (!measuring_) {
      window_.idle_poll();
      return 1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          idle_start_ + std::chrono::seconds(idle_length_) - SteadyClock::now())
                          .count();
    const long cap = std::max<long>(1, static_cast<long>(left) * kWaitPollsPerSecond / 1000 + 1);
    return window_.idle_wait(std::min(max_polls, cap));
  }
  void pause_ticks(int ticks) override {
    // Rounded up to whole ticks.
    window_.pause_ticks(ticks > 0 ? (ticks * pause_percent_ + 99) / 100 : ticks);
    last_progress_ = SteadyClock::now();
  }
  void present(const Frame& frame) override {
    ++presents_;
    window_.present(frame);
  }
  void text_input(bool on, int x, int y) override {
    text_on_ = on;
    window_.text_input(on, x, y);
  }
  void click_events(bool on) override {
    clicks_on_ = on;
    window_.click_events(on);
  }

 private:
  void step() {
    if (++idle_ <= HeadlessBackend::kReleaseAfter || closing_) return;
    const auto now = SteadyClock::now();
    if (!at_town_) {
      at_town_ = true;
      if (at_town) at_town();
      released(now);
      return;
    }
    if (measuring_) {
      if (now - idle_start_ < std::chrono::seconds(idle_length_)) return;
      measuring_ = false;
      const double wall = std::chrono::duration<double>(now - idle_start_).count();
      if (on_idle_end)
        on_idle_end(idle_name_, (cpu_seconds() - idle_cpu_) / wall * 100.0, wall, presents_ - idle_presents_);
      if (!play_ && idle_script_.empty()) {
        push_close();
        closing_ = true;
        return;
      }
      ++next_;
      released(now);
      return;
    }
    if (!play_ && (idle_script_.empty() || idle_seconds_ <= 0)) {
      idle_script_.clear();
      measure("town", idle_seconds_, now);
      return;
    }
    if (next_ >= script_->size()) {
      if (!play_) {
        push_close();
        closing_ = true;
        return;
      }
      stalled(now, "the script is used up but the game goes on waiting");
      return;
    }
    const ScriptEvent& e = (*script_)[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::Shot:
        if (on_shot) on_shot(e.text);
        break;
      case ScriptEvent::Kind::Key:
        push_key(e.key);
        break;
      case ScriptEvent::Kind::Click:
        if (!clicks_on_) return stalled(now, "the game never switched click events on for this click", &e);
        push_click(e.x, e.y);
        break;
      case ScriptEvent::Kind::Text:
      case ScriptEvent::Kind::Line:
        if (!text_on_) return stalled(now, "the game is not reading a line", &e);
        push_text(e.text);
        if (e.kind == ScriptEvent::Kind::Line) push_key(key::enter);
        break;
      case ScriptEvent::Kind::Idle:
        // In the idle phase each lasts the run's idle seconds; a loop does
        // not stop for them.
        if (!play_) {
          measure(e.text, idle_seconds_, now);
          return;
        }
        break;
      case ScriptEvent::Kind::Clock:
      case ScriptEvent::Kind::Close:
      case ScriptEvent::Kind::Fault:
        // Events of replayed random play: the window's clock and files are
        // the real ones, so they have no meaning here.
        throw ScriptStuck{"script line " + std::to_string(e.source_line) +
                          ": clock, close and fault events are played by the headless runner only"};
    }
    ++next_;
    released(now);
  }

  // The game is left alone from now on for `seconds`, its CPU time measured.
  void measure(const std::string& name, int seconds, SteadyClock::time_point now) {
    if (settle) {
      settle();
      now = SteadyClock::now();
    }
    measuring_ = true;
    idle_name_ = name;
    idle_length_ = seconds;
    idle_start_ = now;
    idle_cpu_ = cpu_seconds();
    idle_presents_ = presents_;
  }

  void released(SteadyClock::time_point now) {
    idle_ = 0;
    last_progress_ = now;
  }

  void stalled(SteadyClock::time_point now, const std::string& why, const ScriptEvent* e = nullptr) {
    if (now - last_progress_ < kNoProgressLimit) return;
    throw ScriptStuck{(e ? "script line " + std::to_string(e->source_line) + ": " : std::string()) + why};
  }

  void push(SDL_Event& e) {
    if (SDL_PushEvent(&e) < 0) throw ScriptFailure{std::string("SDL_PushEvent: ") + SDL_GetError()};
  }

  void push_key(int byte) {
    // During line input the window takes characters as text from the input
    // method and only the editing keys as key presses.
    if (text_on_ && game_edit_key_byte(edit_sym(byte)) < 0) {
      push_text(std::string(1, static_cast<char>(byte)));
      return;
    }
    SDL_Keycode sym = 0;
    Uint16 mod = KMOD_NONE;
    if (!key_for(byte, sym, mod)) throw ScriptFailure{"no key types byte " + std::to_string(byte)};
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_.window_id();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    push(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    push(e);
  }

  static SDL_Keycode edit_sym(int byte) {
    switch (byte) {
      case key::enter: return SDLK_RETURN;
      case key::backspace: return SDLK_BACKSPACE;
      case key::right: return SDLK_RIGHT;
      case key::left: return SDLK_LEFT;
      case key::up: return SDLK_UP;
      case key::down: return SDLK_DOWN;
      default: return SDLK_UNKNOWN;
    }
  }

  // The key and modifiers that the window reads as this byte.
  static bool key_for(int byte, SDL_Keycode& sym, Uint16& mod) {
    const SDL_Keycode specials[] = {SDLK_RETURN, SDLK_BACKSPACE, SDLK_RIGHT, SDLK_LEFT, SDLK_UP,
                                    SDLK_DOWN,   SDLK_ESCAPE,    SDLK_TAB};
    for (const SDL_Keycode s : specials) {
      if (game_key_byte(s, KMOD_NONE) == byte) {
        sym = s;
        mod = KMOD_NONE;
        return true;
      }
    }
    for (const Uint16 m : {Uint16{KMOD_NONE}, Uint16{KMOD_LSHIFT}}) {
      for (SDL_Keycode s = 0x20; s <= 0x7E; ++s) {
        if (game_key_byte(s, m) == byte) {
          sym = s;
          mod = m;
          return true;
        }
      }
    }
    return false;
  }

  void push_click(int gx, int gy) {
    // The centre of the game pixel in the window, so that the window's own
    // mapping of the press runs.
    const SdlWindowBackend::Placement p = window_.placement();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = window_.window_id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = p.x + gx * p.scale + p.scale / 2;
    e.button.y = p.y + gy * p.scale + p.scale / 2;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    push(e);
  }

  // Committed text in pieces that fit an SDL text event, split between characters.
  void push_text(const std::string& utf8) {
    constexpr std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t i = 0; i < utf8.size();) {
      std::size_t n = std::min(room, utf8.size() - i);
      while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) --n;
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      e.text.windowID = window_.window_id();
      utf8.copy(e.text.text, n, i);
      push(e);
      i += n;
    }
  }

  void push_close() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_.window_id();
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    push(e);
  }

  SdlWindowBackend& window_;
  std::vector<ScriptEvent> loop_script_, idle_script_;
  const std::vector<ScriptEvent>* script_ = &loop_script_;
  int pause_percent_ = 100;
  std::size_t next_ = 0;
  long idle_ = 0;
  bool play_ = false;
  int idle_seconds_ = 0;
  bool at_town_ = false;
  bool measuring_ = false;
  std::string idle_name_;
  int idle_length_ = 0;
  bool closing_ = false;
  bool text_on_ = false;
  bool clicks_on_ = false;
  double idle_cpu_ = 0;
  long presents_ = 0, idle_presents_ = 0;
  SteadyClock::time_point idle_start_, last_progress_;
};

void write_text(const fs::path& p, const std::string& text) {
  std::ofstream o(p, std::ios::binary | std::ios::trunc);
  o << text;
}

}  // namespace

int run_window_script(const WindowScriptOptions& options) {
  std::vector<ScriptEvent> script, idle_script;
  try {
    script = parse_script(read_file(options.script));
    if (!options.idle_script.empty()) idle_script = parse_script(read_file(options.idle_script));
  } catch (const std::exception& e) {
    std::cerr << "kalderon-headless: " << e.what() << "\n";
    return 2;
  }
  if (!options.out.empty()) fs::create_directories(options.out);

  const LocalTime start{2026, 12, 1, 10, 0, 0};
  std::string failure;
  try {
    const DirectorySnapshot snapshot(options.dir);
    SdlWindowBackend window("kalderon", options.scale);
    ScriptedWindow backend(window, std::move(script), std::move(idle_script), options.pause_percent);
    LoopClock clock(start);
    PosixFileSystem files;
    auto music = make_mixer_device();
    Runtime rt({backend, clock, files, *music, fs::absolute(options.dir)});

    int loop = 0;
    std::string town_text;
    // The figures and the CPU left alone are taken once the music device
    // has done what the game asked of it (it reads a tune on its own thread).
    backend.settle = [&] { music->settle(); };
    backend.at_town = [&] {
      music->settle();
      const ProcessFigures p = process_figures();
      const RuntimeCounters c = rt.counters();
      std::printf(
          "loop %d rss_kib %ld fds %ld threads %ld pictures %d surfaces %ld tunes_open %d "
          "tunes_loaded %d files_open %d heap_kib %ld\n",
          loop, p.rss_kib, p.descriptors, p.threads, c.pictures_held, c.surfaces, c.tunes_open,
          c.tunes_loaded, c.files_open, p.heap_kib);
      std::fflush(stdout);
      // Every loop comes back to the very screen the first one started from.
      const std::string text = rt.text_dump_utf8();
      if (loop == 0) town_text = text;
      else if (text != town_text)
        throw ScriptFailure{"loop " + std::to_string(loop) + " did not end at the town menu:\n" + text};
    };
    backend.on_shot = [&](const std::string& name) {
      if (!options.out.empty() && loop == 0) write_text(options.out / (name + ".txt"), rt.text_dump_utf8());
    };
    backend.on_idle_end = [](const std::string& name, double percent, double seconds, long presents) {
      std::printf("idle %s cpu_percent %.3f seconds %.1f presents %ld\n", name.c_str(), percent, seconds, presents);
      std::fflush(stdout);
    };

    const auto began = SteadyClock::now();
    bool playing = true;
    for (;; ++loop) {
      snapshot.restore();
      clock.restart(start);
      playing = playing && (loop < options.loops ||
                            SteadyClock::now() - began < std::chrono::seconds(options.min_seconds));
      const bool play = playing;
      backend.begin_loop(play, options.idle_seconds);
      Game game(rt);
      try {
        run_game(game);
      } catch (const WindowClosed&) {
        if (play) failure = "the window closed in loop " + std::to_string(loop);
        break;
      }
      if (rt.fatal_shown()) {
        failure = "the game stopped on its error screen (" + std::to_string(rt.fatal_number()) + ")";
        break;
      }
      if (!play || !backend.script_done()) {
        failure = "the game ended before the script did in loop " + std::to_string(loop);
        break;
      }
    }
  } catch (const ScriptStuck& s) {
    failure = s.why;
  } catch (const ScriptFailure& f) {
    failure = f.why;
  } catch (const GameError& e) {
    failure = std::string("unhandled game error: ") + e.what();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    std::cerr << "kalderon-headless: " << failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace kal
