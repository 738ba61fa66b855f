/*
 * JIKAN reads the play log under the error handler and turns it into text lines, given the current
 * time of day. When write_ranking is set it only returns those lines; otherwise it draws them and
 * waits for a key or a click on the back button.
 */
#include "party/play_time_screen.hpp"

#include <array>

#include "files/play_time_record.hpp"
#include "game/error_handler.hpp"
#include "game/input_wait.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int text_x = 40;
// The y of each text; the last-save pair (82, 121) only when a save is logged.
constexpr std::array<int, 10> rows_with_save{2, 41, 82, 121, 162, 201, 242, 281, 322, 361};
constexpr std::array<int, 8> rows_without_save{2, 41, 162, 201, 242, 281, 322, 361};

void draw_play_time(Runtime& rt, const std::vector<std::string>& texts) {
  rt.cls();
  // Ten lines mean a save is logged; any other count is placed with the eight-row table.
  const bool saved = texts.size() == rows_with_save.size();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int y = saved ? rows_with_save.at(i) : rows_without_save.at(i);
    rt.gtext(text_x, y, texts[i], 15, 2, 2);
  }
  draw_button(rt, play_time_back_button);
  rt.gtext(322, 400, SJ("戻る"), 13, 1, 1);
}

}  // namespace

// The back area runs from x 294 to 382 and from y 390 down.
bool play_time_click_leaves(int x, int y) { return x >= 294 && x <= 382 && y >= 390; }

std::vector<std::string> JIKAN(Game& g) {
  std::vector<std::string> log;
  run_handled(g, where::play_log_read, [&] { log = read_play_log(g.rt.files()); });
  const std::vector<std::string> texts = play_time_lines(log, g.rt.time_of_day());
  if (g.game_state[gs::write_ranking] != 0) return texts;

  draw_play_time(g.rt, texts);
  // Any key leaves; a click leaves only inside the back area.
  while (wait_key_or_click(g) == key::none &&
         !play_time_click_leaves(static_cast<int>(g.game_state[gs::mouse_x]),
                                 static_cast<int>(g.game_state[gs::mouse_y]))) {
  }
  return texts;
}

}  // namespace kal
