/*
 * Runs the save loader under the error handler, then either shows the data error screen for a
 * failed load or finishes the start-up steps in a fixed order, drawing a title banner after each.
 */
#include "app/load_saved_game.hpp"

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "game/program_end.hpp"
#include "game/title_banner.hpp"
#include "files/save_file.hpp"
#include "files/save_older_formats.hpp"
#include "files/wide_values.hpp"
#include "state/fixed_random_table.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {
// The data error screen's prompt counter restarts once it passes 29999.
constexpr int data_error_wrap_above = 29999;
}  // namespace

bool load_saved_game(Game& g) {
  save::SaveReadResult result;
  run_handled(
      g, where::save_load,
      [&] {
        // The loader calls this callback between its parts, so the banners advance while it reads.
        result = save::load_save_file(g.rt.files(), g, [&g](int step) { show_title_banner(g, step); });
      },
      MissingFile::wait_for_it);
  if (!result.ok()) {
    data_error_screen(g, result.error_type());
    return false;
  }

  rebuild_wide_values(g);
  clamp_old_format_values(g);
  show_title_banner(g, 9);
  repair_item_stock(g);
  show_title_banner(g, 7);
  // The table is drawn from g.rng before seed_from_clock reseeds it, so moving the seeding earlier
  // changes the table.
  build_fixed_random_table(g, g.rng);
  show_title_banner(g, 5);
  seed_from_clock(g.rng, g.rt.now().second);
  return true;
}

Place data_error_screen(Game& g, int error_type) {
  Runtime& rt = g.rt;
  rt.locate(28, 5);
  rt.colour(7);
  rt.print(SJ("   ＤＡＴＡが違います"));
  rt.locate(32, 7);
  rt.print("Error Type " + number_print(error_type));
  g.input_key = wait_with_prompt(g, 32, 10, data_error_wrap_above);
  // The screen never returns to the game: it ends in program_exit whatever key or click ended the
  // wait.
  return program_exit(g);
}

}  // namespace kal
