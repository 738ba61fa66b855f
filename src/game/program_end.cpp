/*
 * Ends the program: the play log's end lines are written under the error handler, then the run
 * exits at once or first shows the closing notice until its button is clicked. closing_notice_due
 * decides from three cells, and on_close_button tests the click against the button
 * draw_closing_notice draws.
 */
#include "game/program_end.hpp"

#include <string>
#include <vector>

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "files/play_log.hpp"
#include "state/sjis.hpp"
#include "game/button.hpp"

namespace kal {

Place log_play_end(Game& g) {
  // Date and time are read once, before the file is opened: a retried append
  // writes the same lines.
  const std::vector<std::string> lines = play_end_lines(
      g.game_state[gs::quit_unsaved], g.party_table[pt::deepest_floor], g.rt.date(), g.rt.time_of_day());
  run_handled(g, where::play_log_end, [&] { append_play_log(g.rt.files(), lines); });
  if (!closing_notice_due(g)) return program_exit(g);
  return closing_notice(g);
}

bool closing_notice_due(const GameTables& t) {
  // For example, deepest floor 40, quit_unsaved 0 and labyrinth_number 0 meet none of the three
  // tests, so the notice is due; a deepest floor of 100 alone rules it out.
  return !(t.party_table[pt::deepest_floor] > 99 || t.game_state[gs::quit_unsaved] == 1 ||
           t.global_record(gr::labyrinth_number) > 0);
}

bool on_close_button(double x, double y) { return x > 269 && x < 371 && y > 392; }

void draw_closing_notice(Runtime& rt) {
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 12, 12);
  rt.gtext(128, 24, SJ("バグに関する情報  および"), 15, 2, 2);
  rt.gtext(96, 92, SJ("バージョンアップのお知らせは"), 15, 2, 2);
  rt.gtext(96, 164, SJ("ＫＡＬＤＥＲＯＮプロジェクトの"), 15, 2, 2);
  rt.gtext(96, 236, SJ("ホームページをご覧ください"), 15, 2, 2);
  rt.colour(7);
  rt.locate(20, 17);
  rt.print(project_address);
  rt.colour(6);
  rt.locate(16, 20);
  rt.print(SJ("（この画面は地下１００階に到達するまで表示されます）"));
  draw_button(rt, 270, 392, 370, 431);
  rt.gtext(296, 404, SJ("閉じる"), 13, 1, 1);
}

Place closing_notice(Game& g) {
  draw_closing_notice(g.rt);
  for (;;) {
    // Re-armed on every pass because the handler switches click events off after each press; a
    // click outside the button just loops back here.
    g.game_state[gs::mouse_clicked] = 0;
    g.rt.click_events(true);
    while (g.game_state[gs::mouse_clicked] == 0) g.rt.pump_wait();
    if (on_close_button(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y])) break;
  }
  return program_exit(g);
}

Place program_exit(Game& g) {
  g.rt.cls();
  return Place::Exit;
}

}  // namespace kal
