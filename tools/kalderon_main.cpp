// kalderon: the game in its window, in the player's game directory
// (screen/game_directory.hpp). The game itself takes no command line: the
// options here are the program's, read before the game starts.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "game/game.hpp"
#include "app/run_game.hpp"
#include "screen/file_system.hpp"
#include "screen/game_directory.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"
#include "screen/sdl_window.hpp"
#include "screen/window_closed.hpp"

namespace {

// Upper bound for --scale; parse_scale checks against it and print_help and the error message
// quote it, so changing it here changes all three.
constexpr int kMaxScale = 16;

const char* const kUsage =
    "usage: kalderon [--scale N]\n"
    "       kalderon --help | --version\n";

// The program path is passed in only so that the help can report where the shipped data would be
// found for this binary.
void print_help(const std::filesystem::path& program) {
  std::cout << kUsage
            << "\n"
               "DUNGEON of KALDERON, a single-player Japanese dungeon role-playing game, in a\n"
               "window of 640 x 432 pixels shown at a whole multiple of that size.\n"
               "\n"
               "options:\n"
               "  --scale N   open the window at N times 640 x 432 (1 to "
            << kMaxScale
            << "); by default at the\n"
               "              largest multiple that fits the screen. The window can be resized.\n"
               "  --help      print this help and exit\n"
               "  --version   print the version and exit\n"
               "\n"
               "environment:\n"
               "  KALDERON_DIR     the game directory\n"
               "  XDG_DATA_HOME    without KALDERON_DIR the game directory is\n"
               "  HOME             $XDG_DATA_HOME/kalderon when that is an absolute path, else\n"
               "                   ~/.local/share/kalderon; ~ is HOME, else the home directory\n"
               "                   in the password database\n"
               "  DISPLAY          the X display or the Wayland display the window opens on;\n"
               "  WAYLAND_DISPLAY  when neither can be reached, kalderon says so and exits\n"
               "  SDL_VIDEODRIVER  SDL's video driver, taken as it is even when it shows\n"
               "                   nothing (offscreen: the game runs without a window)\n"
               "\n"
               "The game keeps its files in the game directory: the save KAL95-U.DAT, the\n"
               "text table KALDER-S.DAT, the play log RECORD.DAT, RANKING.TXT, the explored\n"
               "floors and the music folders. When the directory does not exist, kalderon\n"
               "creates it and copies the data files that ship with the game into it; a\n"
               "directory that exists is left as it is. One game at a time plays in a game\n"
               "directory: a kalderon started on one that another kalderon plays in says so\n"
               "and exits. Now:\n";
  // Both paths are looked up at the moment --help runs, so the help shows the directory a game
  // started now would use; an empty path is reported in words rather than printed blank.
  const std::filesystem::path dir = kal::default_game_dir();
  std::cout << "  game directory  " << (dir.empty() ? "(none: no home directory; set KALDERON_DIR)" : dir.string())
            << "\n";
  const std::filesystem::path shipped = kal::find_shipped_data(program);
  std::cout << "  shipped data    " << (shipped.empty() ? "(not found)" : shipped.string()) << "\n"
            << "\n"
               "Exit status: 0 when the window is closed or the game ends; 1, with one line\n"
               "on standard error, when there is no display to open the window on, the game\n"
               "directory cannot be prepared or is in use, or the window cannot open; 2 for\n"
               "a wrong command line. Until the window is open, SIGINT (Ctrl-C) and SIGTERM\n"
               "end kalderon; then they close the window as its close box does.\n";
}

// The program cannot run: one line on stderr, status 1.
int cannot_run(const std::string& why) {
  std::cerr << "kalderon: " << why << "\n";
  return 1;
}

// A wrong command line gets the reason, the usage and a hint to --help, and exits with 2, apart
// from the status 1 of cannot_run.
int bad_command_line(const std::string& why) {
  std::cerr << "kalderon: " << why << "\n" << kUsage << "Try 'kalderon --help' for more.\n";
  return 2;
}

// A whole number 1..kMaxScale, else 0.
int parse_scale(const std::string& text) {
  // The two-character cap keeps std::stoi from ever overflowing. For example "07" gives 7, "17" is
  // read but fails the range check, "123" and "" fail on length, and "+3" or "-1" fail the digit
  // check; every failure returns 0.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int n = std::stoi(text);
  return n >= 1 && n <= kMaxScale ? n : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0] may be absent when argc is 0, so a null pointer is passed in that case.
  const std::filesystem::path program = kal::program_path(argc > 0 ? argv[0] : nullptr);
  int scale = 0;  // the window's choice
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Arguments are handled left to right, so a bad argument before --help ends the program with 2
    // before --help is seen.
    if (a == "--help") {
      print_help(program);
      return 0;
    }
    if (a == "--version") {
      std::cout << "kalderon " << KALDERON_VERSION << "\n";
      return 0;
    }
    // Both "--scale 3" and "--scale=3" are accepted; when --scale is given more than once, the
    // last value wins.
    if (a == "--scale" || a.rfind("--scale=", 0) == 0) {
      const bool joined = a != "--scale";
      if (!joined && i + 1 >= argc) return bad_command_line("--scale needs a number");
      // "--scale=" with nothing after it yields an empty value, which parse_scale rejects, so the
      // message quotes ''.
      const std::string value = joined ? a.substr(std::strlen("--scale=")) : argv[++i];
      scale = parse_scale(value);
      if (scale == 0) return bad_command_line("--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" +
                                                 value + "'");
      continue;
    }
    return bad_command_line("unknown argument '" + a + "'");
  }

  // SDL's video first: where no window can be seen, the program stops before
  // it makes or touches the game directory.
  std::optional<kal::SdlVideo> video;
  try {
    // Constructing the video subsystem may throw; its message becomes the single line on standard
    // error with status 1.
    video.emplace();
  } catch (const std::exception& e) {
    return cannot_run(e.what());
  }
  // no_display returns an empty string when a display can be reached.
  if (const std::string problem = video->no_display(); !problem.empty()) return cannot_run(problem);

  const std::filesystem::path dir = kal::default_game_dir();
  if (dir.empty()) return cannot_run(kal::no_game_dir_problem());
  kal::GameDirLock lock;  // held until the program ends
  // The lock must outlive the game, so it lives in main's scope; a non-empty problem means the
  // directory could not be prepared or is in use.
  if (const std::string problem = kal::prepare_game_dir(dir, program, lock); !problem.empty())
    return cannot_run(problem);
  try {
    // Window, clock, files and music are declared before rt, which refers to them, so they are
    // destroyed after it. A WindowClosed thrown from anywhere in the game counts as a normal exit
    // with 0.
    kal::SdlWindowBackend window("kalderon", scale);
    kal::SystemClock clock;
    kal::PosixFileSystem files;
    auto music = kal::make_mixer_device();
    kal::Runtime rt({window, clock, files, *music, dir});
    kal::Game game(rt);
    kal::run_game(game);
  } catch (const kal::WindowClosed&) {
    return 0;
  } catch (const std::exception& e) {
    return cannot_run(e.what());
  }
  // The game returned by itself without the window being closed.
  return 0;
}
