#pragma once
// kalderon-headless --backend sdl: the real game in its SDL window, played
// from a script through the window's own event path (key, text and mouse
// events pushed into SDL's queue at window pixels), looped for a soak.
#include <filesystem>

namespace kal {

struct WindowScriptOptions {
  std::filesystem::path dir, script, out;
  int loops = 1;
  // More loops while the loops so far have taken less than this.
  int min_seconds = 0;
  int scale = 2;
  // After the last loop, the town menu is left alone this long and the CPU
  // time the process used meanwhile is reported; with an idle script, that
  // script is played instead and each of its idle events lasts this long
  // (a line "idle NAME cpu_percent P seconds S presents N" each).
  int idle_seconds = 0;
  std::filesystem::path idle_script;
  // The window sleeps this share of each of the game's pauses; the game's
  // clock still moves by the whole pause. Below 100 the loops run faster
  // than a player sees them, down the same code paths.
  int pause_percent = 100;
};

// Each loop starts the game on the game directory as it was when the run
// began (the save, explored cells and ranking put back; RECORD.DAT keeps
// growing), with the clock at the same time of day, so that every loop
// meets the same fights; the script ends each loop by the town's save and
// quit. At the town menu before the first loop and after each loop, prints
// one line: the resident set, open descriptors, threads and the runtime's
// counters. After the last one the window is closed. Returns the exit status.
int run_window_script(const WindowScriptOptions& options);

}  // namespace kal
