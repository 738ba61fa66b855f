/*
 * Runs the game's start once, in a fixed order: the play-log line, the text tables and the saved
 * game, each read between title-banner steps, then the name, monster, item, class and spell
 * tables, then the restored settings. A saved game that fails to load returns Place::Exit before
 * any table is filled; otherwise the result is Place::Town.
 */
#include "app/start_up.hpp"

#include <string>

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "app/load_saved_game.hpp"
#include "app/settings_restore.hpp"
#include "game/title_banner.hpp"
#include "files/play_log.hpp"
#include "files/text_table_file.hpp"
#include "state/class_table.hpp"
#include "state/item_words.hpp"
#include "state/monster_words.hpp"
#include "state/name_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {

Place start_up(Game& g) {
  Runtime& rt = g.rt;
  rt.click_events(false);

  // The date and time are read once: a retried append writes the same line.
  const std::string start_line = play_start_line(rt.date(), rt.time_of_day());
  run_handled(g, where::play_log_start, [&] { append_play_log(rt.files(), {start_line}); });

  g.game_state[gs::file_activity] = 0;
  rt.cls();
  show_title_banner(g, 23);
  run_handled(g, where::text_tables, [&] { read_text_tables(rt.files(), g); }, MissingFile::wait_for_it);

  show_title_banner(g, 21);
  if (!load_saved_game(g)) return Place::Exit;

  fill_name_tables(g);
  fill_monster_words(g);
  fill_item_words(g);
  // The class table fill gets a callback that draws banner step 3, so the banner's last step comes
  // from inside that fill.
  fill_class_table(g, [&g] { show_title_banner(g, 3); });
  fill_spell_table(g);
  restore_settings(g, g.rng, g.simple_shop_display);
  return Place::Town;
}

}  // namespace kal
