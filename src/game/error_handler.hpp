#pragma once
// The program-wide error handler: the failures the game expects become a
// message and a retry, everything else ends on the unexpected-error screen.
//
// File work runs inside run_handled(), which retries the whole operation
// (a file is always opened, written and closed again from its start; the file
// layer writes beside the old file, so a failed write never leaves half a
// file). On each failure, in this order:
//   - every open file is closed;
//   - while picture_loading is 1 (the labyrinth entrance's monster picture):
//     picture_loading 0, pictures_off 1, and the operation is given up
//     (run_handled returns false, the caller goes on at its key test);
//   - the current tune is closed;
//   - 60 or 72, 67, 73: the disk message at column 22, row 23 in yellow,
//     "準備ができたら" above the alternating key-or-click prompt, and after a
//     key or a click the operation runs again;
//   - 63 for one of the start-up's two data files while file_activity is 0:
//     "シナリオデ―タがありません" in magenta at column 57, row 20, and the
//     open is tried again until the file is there; between tries the window's
//     events are served (it can be closed) and the game sleeps briefly. The
//     first failure of each file is also noted on the standard error
//     (Runtime::note): the file, its folder and that the game goes on by
//     itself;
//   - any other error: the unexpected-error screen.
// The unexpected-error screen prints the error code and the location of the
// failed operation (column 60, row 15, yellow), waits for a key or a click,
// clears the screen and ends the run by throwing UnhandledError. An error
// raised while the handler itself runs is not handled again: it ends the run
// the same way, without a screen. WindowClosed is never caught.
#include <functional>
#include <string_view>

namespace kal {

class Game;

// Locations shown by the unexpected-error screen.
namespace where {
inline constexpr int play_log_start = 10;
inline constexpr int text_tables = 20;
inline constexpr int save_load = 30;
inline constexpr int save_write = 40;
inline constexpr int play_log_end = 50;
inline constexpr int explored_write = 60;  // MWRIT
inline constexpr int explored_return = 61;  // KIKAN
inline constexpr int fight_pictures = 70;  // FIGHT's own stop (fight_error_handler)
inline constexpr int ranking_write = 80;  // RANKING.TXT, written whole
inline constexpr int play_log_read = 81;  // JIKAN reading RECORD.DAT
// An error that no operation handled: 100 + the number of the place it left.
inline constexpr int place_base = 100;
}  // namespace where

// Ends the run after the unexpected-error screen (or an error inside the
// handler). Not a GameError, so no handler takes it.
struct UnhandledError {
  int code;
  int location;
};

// Whether a missing file (63) is waited for: only the start-up's data files.
enum class MissingFile { unexpected, wait_for_it };

// Runs `op` under the handler until it completes (true), or until a failure
// while picture_loading is 1 makes the caller go on without it (false).
bool run_handled(Game& g, int location, const std::function<void()>& op,
                 MissingFile missing = MissingFile::unexpected);

// The disk message of an error code (60, 72, 67, 73), empty for other codes.
std::string_view disk_message(int code);

// The ticks of 10 ms between two tries at a missing start-up file: four
// tries a second, each a wake-up of a program that otherwise sleeps.
inline constexpr int missing_file_pause_ticks = 25;

[[noreturn]] void unexpected_error_screen(Game& g, int code, int location);

}  // namespace kal
