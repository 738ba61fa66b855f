// kalderon-headless: plays the real game from a script, without a window.
//   kalderon-headless --help | --version
//   kalderon-headless --dir DIR --script FILE --out OUTDIR [--kill-at-write NAME:N]
// Writes OUTDIR/NAME.txt (the text layer) and OUTDIR/NAME.png (the screen) for
// each "shot NAME", the shot "end" when the script is used up, and
// OUTDIR/music.txt (the music commands sent: all of them, or the last 1000 at
// least in a run that sends more), and for each "idle NAME S" a line of
// OUTDIR/idle.txt: "NAME seconds S rounds R frames F waited W", the runtime's
// loop rounds, frames presented and empty polls over those S seconds of the
// game's virtual time. Exit status 0 when the script
// ran to its end. A "close" event closes the window and the game starts again
// in the same directory. --random SEED plays random events instead
// (random_player.hpp).
//   kalderon-headless --backend sdl --dir DIR --script FILE --out OUTDIR [--loops N] [--seconds S] [--scale S] [--idle SECONDS] [--pause-percent P]
// plays the script in the real window instead (tools/window_script.hpp).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/game.hpp"
#include "app/run_game.hpp"
#include "screen/file_system.hpp"
#include "screen/game_directory.hpp"
#include "screen/headless_backend.hpp"
#include "screen/kill_file_system.hpp"
#include "screen/png.hpp"
#include "screen/scripted_faults.hpp"
#include "random_player.hpp"
#include "screen/runtime.hpp"
#include "screen/window_closed.hpp"
#include "state/game_error.hpp"
#include "state/sjis.hpp"
#include "window_script.hpp"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: kalderon-headless --dir DIR --script FILE --out OUTDIR [--kill-at-write NAME:N]\n"
    "       kalderon-headless --backend sdl [--loops N] [--seconds S] [--scale S] [--idle SECONDS]\n"
    "                         [--idle-script FILE] [--pause-percent P] --dir DIR --script FILE --out OUTDIR\n"
    "       kalderon-headless --random SEED --events N --dir DIR [--out OUTDIR] [--faults] [--goal] [CHECKS]\n"
    "       kalderon-headless --replay SCRIPT --dir DIR [--out OUTDIR] [CHECKS]\n"
    "       kalderon-headless --help | --version\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

void print_help() {
  std::cout
      << kUsage
      << "\n"
         "Plays the real game of DUNGEON of KALDERON from a script of events, without a\n"
         "window, in the game directory DIR (which must exist; its files are played on).\n"
         "The script has one event a line (keys, clicks, typed lines, \"shot NAME\", ...;\n"
         "see docs/TOOLS.md). Each \"shot NAME\" writes OUTDIR/NAME.txt (the text layer)\n"
         "and OUTDIR/NAME.png (the screen); the shot \"end\" is taken when the script is\n"
         "used up, and OUTDIR/music.txt holds the music commands sent.\n"
         "\n"
         "  --kill-at-write NAME:N  kill the program just before write point N of file NAME\n"
         "  --backend sdl           play the script in the real window instead (a soak):\n"
         "                          --loops N times, more while under --seconds S, at\n"
         "                          --scale S (2), the window sleeping --pause-percent P of\n"
         "                          the game's pauses, then --idle SECONDS at the town menu\n"
         "  --random SEED           play N random events and check the game's files after each\n"
         "                          (--faults: writes fail now and then; --goal: walk towards\n"
         "                          what the run has not reached yet)\n"
         "  --replay SCRIPT         play a script with the checks of the random player\n"
         "  CHECKS                  [--hang-seconds S (20)] [--hang-cpu-seconds S (off)]\n"
         "                          [--stuck-events N (5000)]\n"
         "  --help, --version       print this help or the version and exit\n"
         "\n"
         "One game at a time plays in a game directory: while a kalderon or another\n"
         "kalderon-headless runs on DIR, kalderon-headless says so and exits with 1.\n"
         "\n"
         "Exit status: 0 when the script ran to its end, 1 when the game failed or DIR is\n"
         "in use, 2 for a wrong command line or an unreadable script.\n";
}

bool write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream o(p, std::ios::binary | std::ios::trunc);
  o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(o);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help") {
      print_help();
      return 0;
    }
    if (std::string(argv[i]) == "--version") {
      std::cout << "kalderon-headless " << KALDERON_VERSION << "\n";
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--random" || std::string(argv[i]) == "--replay") return kal::random_play_main(argc, argv);
  fs::path dir, script_path, out;
  std::string kill_file;  // --kill-at-write: SIGKILL just before write point kill_point of kill_file
  long kill_point = 0;
  kal::WindowScriptOptions window;
  bool sdl = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    if (a == "--dir") dir = argv[++i];
    else if (a == "--script") script_path = argv[++i];
    else if (a == "--out") out = argv[++i];
    else if (a == "--kill-at-write") { if (!kal::parse_kill_point(argv[++i], kill_file, kill_point)) return usage(); }
    else if (a == "--backend") sdl = std::string(argv[++i]) == "sdl";
    else if (a == "--loops") window.loops = std::atoi(argv[++i]);
    else if (a == "--scale") window.scale = std::atoi(argv[++i]);
    else if (a == "--idle") window.idle_seconds = std::atoi(argv[++i]);
    else if (a == "--idle-script") window.idle_script = argv[++i];
    else if (a == "--seconds") window.min_seconds = std::atoi(argv[++i]);
    else if (a == "--pause-percent") window.pause_percent = std::atoi(argv[++i]);
    else return usage();
  }
  if (dir.empty() || script_path.empty() || out.empty()) return usage();
  kal::GameDirLock lock;  // held across the game's restarts, until the program ends
  if (const std::string problem = lock.take(fs::absolute(dir)); !problem.empty()) {
    std::cerr << "kalderon-headless: " << problem << "\n";
    return 1;
  }
  if (sdl) {
    window.dir = dir, window.script = script_path, window.out = out;
    return kal::run_window_script(window);
  }

  std::ifstream in(script_path, std::ios::binary);
  if (!in) {
    std::cerr << "kalderon-headless: cannot read " << script_path << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<kal::ScriptEvent> script;
  try {
    script = kal::parse_script(text.str());
  } catch (const std::exception& e) {
    std::cerr << "kalderon-headless: " << e.what() << "\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(dir)) {
    std::cerr << "kalderon-headless: no game directory " << dir << "\n";
    return 2;
  }

  kal::HeadlessBackend backend(std::move(script));
  kal::ManualClock clock(kal::LocalTime{2026, 12, 1, 10, 0, 0});
  kal::PosixFileSystem posix;
  const auto killing = kill_file.empty() ? nullptr : kal::make_kill_file_system(posix, kill_file, kill_point);
  kal::FileSystem& below = killing ? *killing : posix;
  kal::ScriptedFaultFileSystem files(below, [&backend] { return backend.position(); });
  backend.on_clock([&clock](long long s) { clock.advance_ticks(s * 100); });
  backend.on_fault([&files](int n, int code) { files.arm(n, code); });
  kal::SilentMusicDevice music;
  int status = 0;
  std::string failure;
  std::string record;
  std::string idle_lines;
  for (bool again = true; again && failure.empty();) {
    again = false;
    backend.click_events(false);  // a new window: no click events yet
    kal::Runtime rt({backend, clock, files, music, fs::absolute(dir)});
    bool shot_failed = false;
    backend.on_shot([&](const std::string& name) {
      kal::Frame f = rt.compose_frame();
      auto png = kal::encode_png(f);
      if (!write_bytes(out / (name + ".txt"), rt.text_dump_utf8()) ||
          !write_bytes(out / (name + ".png"), std::string(png.begin(), png.end())))
        shot_failed = true;
    });
    kal::PollCounters idle_from;
    backend.on_idle([&](const std::string& name, double seconds, bool end) {
      const kal::PollCounters now = rt.poll_counters();
      if (!end) {
        idle_from = now;
        return;
      }
      char line[256];
      std::snprintf(line, sizeof line, " seconds %.1f rounds %llu frames %llu waited %llu\n", seconds,
                    static_cast<unsigned long long>(now.rounds - idle_from.rounds),
                    static_cast<unsigned long long>(now.frames - idle_from.frames),
                    static_cast<unsigned long long>(now.waited - idle_from.waited));
      idle_lines += name + line;
    });
    kal::Game game(rt);
    try {
      kal::run_game(game);
      // The game ended by itself: fine when it had read the whole script.
      if (backend.take_restart())
        again = true;
      else if (backend.position() < backend.script().size())
        failure = "the game ended before the script did (at event " + std::to_string(backend.position()) + ")";
      else if (!backend.script_finished())
        backend.finish();
    } catch (const kal::WindowClosed&) {
      if (backend.take_restart()) again = true;
      else if (!backend.script_finished()) failure = "the window closed before the script ended";
    } catch (const kal::ScriptStuck& s) {
      failure = s.why;
    } catch (const kal::GameError& e) {
      failure = std::string("unhandled game error: ") + e.what();
    }
    if (failure.empty() && rt.fatal_shown())
      failure = "the game stopped on its error screen (" + std::to_string(rt.fatal_number()) + ")";
    if (shot_failed && failure.empty()) failure = "a shot could not be written to " + out.string();
    for (const std::string& c : rt.music().record()) record += kal::utf8_from_sjis(c) + "\n";
    backend.on_shot({});
    backend.on_idle({});
  }
  write_bytes(out / "music.txt", record);
  if (!idle_lines.empty()) write_bytes(out / "idle.txt", idle_lines);
  if (!failure.empty()) {
    std::cerr << "kalderon-headless: " << failure << "\n";
    status = 1;
  }
  return status;
}
