/*
 * Draws the labyrinth entrance and waits for a key or a click while a row of monster pictures
 * refreshes during the wait's idle looks. wait_for_entrance_choice builds a PictureRow and hands
 * the wait two callbacks: one says how many polls the wait may sleep, and the other is the look
 * that may draw a picture. Keys and clicks map to the same EntranceChoice. Choosing the message
 * time returns LabyrinthEntrance so the screen redraws itself, while Normal or Expert sets
 * expert_mode and leads to the expedition start.
 */
#include "labyrinth/entrance_screen.hpp"

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/monster_kinds.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/entrance_page.hpp"
#include "ui/message_time_dialog.hpp"

namespace kal {

namespace {

constexpr int entrance_text_colour = tcol::yellow;
constexpr int picture_size = 96;
constexpr int no_seconds_digit = 999;
constexpr int picture_location = where::place_base + static_cast<int>(Place::LabyrinthEntrance);

void draw_entrance(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(entrance_text_colour);
  const float labyrinth = g.global_record(gr::labyrinth_number);
  if (labyrinth == 0) {
    rt.print_at(31, 2, SJ("パーティーは"));
  } else {
    rt.print_at(25, 2, SJ("パーティーは、第") + number_print(labyrinth + 1) + SJ("の"));
  }
  rt.print_at(25, 5, SJ("｢カルデロンの迷宮｣ に入っていきます"));
  // resume_flag is subtracted so that a resumed adventure shows the number it was already counted
  // under. With a count of 4, a new adventure shows 5 (expedition_start then adds 1), and a
  // resumed one with flag 1 shows 4.
  const double number = g.adventure_totals[adv::adventure_count] + 1 - g.resume_flag;
  rt.print_at(29, 8, number_print(number) + SJ("回目の冒険です"));
  HYOJI7(g);
}

// The row of monster pictures at the top of the screen.
struct PictureRow {
  int slot = 0;
  bool full = false;
  // no_seconds_digit means no clock digit has been seen yet. The first comparison after the row
  // fills always differs from it, so the fifth picture is drawn at the very next look.
  int last_seconds_digit = no_seconds_digit;

  // How long the wait may sleep before the next look. The first four
  // pictures come one a poll, and the fifth at the poll after them (no
  // seconds digit seen yet); then one whenever the clock's seconds digit
  // changes, looked at four times a second. A sleep may only skip looks that
  // would draw nothing: each picture draws a random number.
  long polls_to_next(const Game& g) const {
    // When pictures are off, next_picture does nothing, so the wait may sleep without limit.
    if (g.game_state[gs::pictures_off] == 1) return kNoPollLimit;
    return full && last_seconds_digit != no_seconds_digit ? kWaitPollsPerSecond / 4 : 1;
  }

  void next_picture(Game& g) {
    if (g.game_state[gs::pictures_off] == 1) return;
    if (full) {
      // Once the row is full, a picture is drawn only when the seconds' units digit differs from
      // the one last seen.
      const int digit = g.rt.now().second % 10;
      if (digit == last_seconds_digit) return;
      last_seconds_digit = digit;
    }
    // With rnd below 1, this picks a monster picture from 1 to 50, using one random draw per drawn
    // picture.
    const int n = to_int32(INT(static_cast<double>(g.rng.rnd()) * 50)) + 1;
    const int x = entrance_picture_x[slot];
    // slot wraps after the fourth place, so the places fill in the order 0, 1, 2, 3 and then 0
    // again; full marks the end of the first pass.
    if (++slot == 4) {
      slot = 0;
      full = true;
    }
    Runtime& rt = g.rt;
    // picture_loading is raised only around the load and draw, which run under run_handled with
    // picture_location as their place.
    g.picture_loading = 1;
    run_handled(g, picture_location, [&] {
      rt.picture_load(monster_picture_file(n));
      rt.picture_draw(x, 0, x + picture_size - 1, picture_size - 1);
      rt.files().close_all();
      rt.picture_free();
    });
    // The picture is freed again after run_handled, which also covers a handled block that stopped
    // before reaching its own picture_free.
    rt.picture_free();
    g.picture_loading = 0;
  }
};

enum class EntranceChoice { none, message_time, normal, expert };

EntranceChoice entrance_click_choice(const Game& g, int x, int y) {
  if (message_time_button.contains(x, y)) return EntranceChoice::message_time;
  if (play_button.contains(x, y)) return EntranceChoice::normal;
  // The Expert button counts only while expert_mode_offered holds; otherwise the click yields none
  // and the wait continues.
  if (expert_mode_offered(g) && expert_mode_button.contains(x, y)) return EntranceChoice::expert;
  return EntranceChoice::none;
}

EntranceChoice entrance_key_choice(const Game& g, int k) {
  switch (k) {
    case '1':
    case 'C':
    case 'c':
      return EntranceChoice::message_time;
    case '0':
    case 'P':
    case 'p':
      return EntranceChoice::normal;
    case '9':
    case 'E':
    case 'e':
      return expert_mode_offered(g) ? EntranceChoice::expert : EntranceChoice::none;
    default:
      return EntranceChoice::none;
  }
}

EntranceChoice wait_for_entrance_choice(Game& g) {
  PictureRow pictures;
  const WaitLook look{[&] { return pictures.polls_to_next(g); }, [&] { pictures.next_picture(g); }};
  for (;;) {
    const int k = wait_key_or_click(g, look);
    // input_key records every result, and a click is recorded as key::none.
    g.input_key = k;
    const EntranceChoice c = k == key::none ? entrance_click_choice(g, to_int32(g.game_state[gs::mouse_x]),
                                                   to_int32(g.game_state[gs::mouse_y]))
                                    : entrance_key_choice(g, k);
    if (c != EntranceChoice::none) return c;
  }
}

}  // namespace

Place labyrinth_entrance_screen(Game& g) {
  draw_entrance(g);
  switch (wait_for_entrance_choice(g)) {
    case EntranceChoice::message_time:
      // Clears the strip (412,120)-(639,140) before the dialog opens.
      g.rt.fill_box(412, 120, 639, 140, 0, 0);
      message_time_dialog(g);
      return Place::LabyrinthEntrance;
    case EntranceChoice::expert:
      g.game_state[gs::expert_mode] = 1;
      return Place::ExpeditionStart;
    // The wait never returns none, so this branch is normal play and clears expert_mode.
    default:
      g.game_state[gs::expert_mode] = 0;
      return Place::ExpeditionStart;
  }
}

}  // namespace kal
