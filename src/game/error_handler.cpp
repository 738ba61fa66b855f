#include "game/error_handler.hpp"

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

Outcome handle(Game& g, int code, int location, MissingFile missing, bool& tune_closed) {
  Runtime& rt = g.rt;
  rt.files().close_all();
  if (g.picture_loading == 1) {
    g.picture_loading = 0;
    g.game_state[gs::pictures_off] = 1;
    return Outcome::give_up;
  }
  const std::string_view disk = disk_message(code);
  const bool wait_for_file =
      code == err::file_not_found && missing == MissingFile::wait_for_it && g.game_state[gs::file_activity] == 0;
  if (disk.empty() && !wait_for_file) unexpected_error_screen(g, code, location);

  rt.locate(22, 23);
  rt.colour(message_colour);
  if (!tune_closed) {
    close_tune(g);
    tune_closed = true;
  }
  if (wait_for_file) {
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
  bool tune_closed = false;
  for (;;) {
    try {
      op();
      return true;
    } catch (const GameError& e) {
      Outcome outcome;
      try {
        outcome = handle(g, e.code(), location, missing, tune_closed);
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
  throw UnhandledError{code, location};
}

}  // namespace kal
