// The group pictures beside the group list, the fight's error handler,
// which turns a picture that cannot be loaded into its fall-back, and the
// message-time dialog of the command menu.
#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "rules/monster_kinds.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "ui/message_time_dialog.hpp"

namespace kal {

namespace {

// The four picture slots: slots 0 and 2 sit at the left edge, 1 and 3 at the right, with 0 and 1
// on the upper row and 2 and 3 on the lower.
constexpr int group_picture_x[4] = {5, 537, 5, 537};
constexpr int group_picture_y[4] = {104, 104, 210, 210};
constexpr int group_picture_size = 96;
constexpr int fatal_stop_ticks = 500;

// Clears the screen, shows the error code beside the fight-pictures place and pauses, then throws
// UnhandledError with that code; if any of these screen steps throws, the inner error's code is
// thrown instead.
[[noreturn]] void fatal_stop(Game& g, int code) {
  Runtime& rt = g.rt;
  try {
    rt.cls();
    rt.locate(34, 12);
    rt.print(number_print(code) + number_print(where::fight_pictures));
    rt.mark_fatal(code);
    rt.pause(fatal_stop_ticks);
  } catch (const GameError& inner) {
    throw UnhandledError{inner.code(), where::fight_pictures};
  }
  throw UnhandledError{code, where::fight_pictures};
}

}  // namespace

// `next` is written only when the load fails: it is set to the handler's choice of what to try
// next.
bool load_fight_picture(Game& g, Fight& f, int n, PictureFallback& next) {
  try {
    g.rt.picture_load(monster_picture_file(n));
    return true;
  } catch (const GameError& e) {
    next = fight_error_handler(g, f, e);
    return false;
  }
}

double fight_rnd(Game& g) { return static_cast<double>(g.rng.rnd()); }

// Files are closed before deciding. State 2 means the group's own picture failed, so the kind
// picture is tried next (state 1). A failure in state 1, or a missing file or unready disk or
// drive, ends the group picture quietly. Any other error stops the game through fatal_stop, which
// never returns.
PictureFallback fight_error_handler(Game& g, Fight& f, const GameError& e) {
  g.rt.files().close_all();
  switch (f.picture_state) {
    case 77:
      f.picture_state = 78;
      return PictureFallback::kind_picture;
    case 78:
      f.picture_state = 0;
      return PictureFallback::after_small_picture;
    case 2:
      f.picture_state = 1;
      return PictureFallback::kind_picture;
    default:
      break;
  }
  const int code = e.code();
  if (code == err::file_not_found || code == err::disk_not_ready || code == err::drive_not_ready ||
      f.picture_state == 1)
    return PictureFallback::end_of_group_picture;
  fatal_stop(g, code);
}

void draw_group_picture(Game& g, Fight& f, int slot) {
  const float source = g.enemy_group_source[slot];
  // A negative source marks an empty slot; mirror fights show no group pictures.
  if (source < 0 || g.game_state[gs::mirror_fight] > 0) return;
  const int own = to_int32(source) + 1;
  // Example: source 73 gives own picture 74 and kind picture 24 (73 mod 50 + 1).
  const int kind = MOD(source, 50) + 1;
  PictureFallback next = PictureFallback::end_of_group_picture;
  bool loaded = false;
  if (g.enemy_group_unidentified[slot] == 1) {
    f.picture_state = 1;
    loaded = load_fight_picture(g, f, kind, next);
  } else {
    f.picture_state = 2;
    loaded = load_fight_picture(g, f, own, next);
    if (!loaded && next == PictureFallback::kind_picture) loaded = load_fight_picture(g, f, kind, next);
  }
  if (loaded) {
    const int x = group_picture_x[slot], y = group_picture_y[slot];
    g.rt.picture_draw(x, y, x + group_picture_size - 1, y + group_picture_size - 1);
    g.rt.picture_free();
  }
  // Reset so that later errors are not handled as failed loads of this picture.
  f.picture_state = 0;
}

// The dialog paints over the picture band, so the pictures come back after it.
void combat_message_time(Game& g, Fight& f) {
  TCH(g);
  if (g.game_state[gs::pictures_off] > 0) return;
  for (int slot = 0; slot < 4; ++slot) {
    // picture_group names the slot being drawn, set before each draw.
    f.picture_group = slot;
    draw_group_picture(g, f, slot);
  }
}

}  // namespace kal
