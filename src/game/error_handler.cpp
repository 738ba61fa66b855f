/*
 * Turns a GameError from a file operation into a message and a retry. run_handled loops over op,
 * handle decides what each failure does, and unexpected_error_screen ends the run with
 * UnhandledError. HandlerState lives for one run_handled call, so within that call the tune is
 * closed only once and each missing file is noted once.
 */
#include "game/error_handler.hpp"

#include <filesystem>
#include <string>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "screen/colours.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {

enum class Outcome { retry, give_up };

constexpr int message_colour = tcol::yellow;
constexpr int missing_colour = tcol::magenta;


void wait_for_disk(Game& g, std::string_view message) {
  Runtime& rt = g.rt;
  rt.print(message);
  rt.locate(33, 14);
  rt.print(SJ("準備ができたら"));
  g.input_key = wait_with_prompt(g, 32, 15);
}

void show_missing_file(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(missing_colour);
  rt.locate(57, 20);
  rt.print(SJ("シナリオデ―タがありません"));
  rt.pump();
  rt.pause(missing_file_pause_ticks);
}

// Tells whoever started the program, once for each file that goes missing,
// what the window's message does not say: which file, where, and that no key
// is wanted. `missing` is the path the file layer failed to open.
void note_missing_file(Game& g, const std::string& missing, std::string& noted) {
  // Repeated retries of the same file stay silent; a different path replaces the one remembered.
  if (missing == noted) return;
  noted = missing;
  const std::filesystem::path path(missing);
  // A bare file name is reported against the game directory.
  const std::filesystem::path dir =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(g.rt.files().game_dir());
  g.rt.note(path.filename().string() + " is missing from " + dir.string() +
            "; the game waits for it and goes on by itself once it is there");
}

struct HandlerState {
  bool tune_closed = false;
  std::string noted_missing;  // the missing file told of last
};

Outcome handle(Game& g, const GameError& error, int location, MissingFile missing, HandlerState& state) {
  Runtime& rt = g.rt;
  const int code = error.code();
  rt.files().close_all();
  // This is checked before anything else, so a picture failure never shows a disk message or the
  // error screen.
  if (g.picture_loading == 1) {
    g.picture_loading = 0;
    g.game_state[gs::pictures_off] = 1;
    return Outcome::give_up;
  }
  const std::string_view disk = disk_message(code);
  // Code 63 is waited for only when the caller asked for it and file_activity is 0; otherwise it
  // goes to the error screen like any code without a disk message.
  const bool wait_for_file =
      code == err::file_not_found && missing == MissingFile::wait_for_it && g.game_state[gs::file_activity] == 0;
  // This call never returns, so the lines below run only for a disk message or a file that is
  // waited for.
  if (disk.empty() && !wait_for_file) unexpected_error_screen(g, code, location);

  rt.locate(22, 23);
  rt.colour(message_colour);
  if (!state.tune_closed) {
    close_tune(g);
    state.tune_closed = true;
  }
  if (wait_for_file) {
    note_missing_file(g, error.what(), state.noted_missing);
    show_missing_file(g);
  } else {
    wait_for_disk(g, disk);
  }
  return Outcome::retry;
}

}  // namespace

std::string_view disk_message(int code) {
  switch (code) {
    case err::disk_not_ready:
    case err::drive_not_ready:
      return SJ("ＤＩＳＫがセットされてません");
    case err::disk_full:
      return SJ("ＤＩＳＫにスペースがないです");
    case err::write_protected:
      return SJ("ＤＩＳＫが書き込み禁止です　");
    default:
      return {};
  }
}

bool run_handled(Game& g, int location, const std::function<void()>& op, MissingFile missing) {
  HandlerState state;
  for (;;) {
    try {
      op();
      return true;
    } catch (const GameError& e) {
      Outcome outcome;
      // An error inside the handler leaves as UnhandledError, which neither catch takes, so the
      // retry loop ends there.
      try {
        outcome = handle(g, e, location, missing, state);
      } catch (const GameError& inner) {
        throw UnhandledError{inner.code(), location};
      }
      if (outcome == Outcome::give_up) return false;
    }
  }
}

void unexpected_error_screen(Game& g, int code, int location) {
  Runtime& rt = g.rt;
  try {
    rt.files().close_all();
    rt.locate(22, 23);
    rt.colour(message_colour);
    close_tune(g);
    rt.locate(60, 15);
    rt.print(number_print(code) + number_print(location));
    rt.mark_fatal(code);
    wait_key_or_click(g);
    rt.cls();
  } catch (const GameError& inner) {
    throw UnhandledError{inner.code(), location};
  }
  // This is also reached after the screen completes normally: the run ends with the original code,
  // not with one raised while the screen was shown.
  throw UnhandledError{code, location};
}

}  // namespace kal
