#pragma once
// The checks both save targets make on a save the loader read: the outcome is
// one of the loader's Error Types; a save that passed goes through the rest of
// the start-up without an error, and saved and loaded again holds the same
// cells; saving that again under the same key gives the same lines.
#include <cmath>
#include <memory>

#include "app/settings_restore.hpp"
#include "files/save_file.hpp"
#include "files/save_older_formats.hpp"
#include "files/save_prepare.hpp"
#include "files/save_reader.hpp"
#include "files/wide_values.hpp"
#include "fuzz_support.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal::fuzz {

using namespace kal::save;

inline bool same_saved_cells(const GameTables& a, const GameTables& b) {
  return a.character_names == b.character_names && a.character_fields == b.character_fields &&
         a.party_table == b.party_table && a.monster_kill_flags == b.monster_kill_flags &&
         a.item_stock_digits == b.item_stock_digits && a.game_state[gs::music_off] == b.game_state[gs::music_off] &&
         a.music_path_prefix() == b.music_path_prefix();
}

// Whether every number the file carries survives a six-digit line exactly
// under any key: whole and small enough that value plus offset keeps six digits.
inline bool exactly_savable(const GameTables& t) {
  const auto fits = [](float v) { return v >= -900000 && v <= 900000 && v == std::floor(v); };
  for (float v : t.character_fields.raw())
    if (!fits(v)) return false;
  for (float v : t.party_table)
    if (!fits(v)) return false;
  for (float v : t.item_stock_digits)
    if (!fits(v)) return false;
  for (float v : t.monster_kill_flags)
    if (!fits(v)) return false;
  return fits(t.game_state[gs::music_off]);
}

// The rest of the start-up after a save passed: it must raise nothing.
inline void finish_start_up(const GameTables& loaded) {
  auto t = std::make_unique<GameTables>(loaded);
  rebuild_wide_values(*t);
  clamp_old_format_values(*t);
  repair_item_stock(*t);
  Rng rng;
  float simple_shop_display = 0;
  restore_settings(*t, rng, simple_shop_display);
}

inline void save_again(const GameTables& loaded) {
  auto saved = std::make_unique<GameTables>(loaded);
  rebuild_wide_values(*saved);
  rebuild_adventure_count(*saved);
  Rng rng;
  const SaveImage image = prepare_save(*saved, rng, 0);
  auto again = std::make_unique<GameTables>();
  require(read_save_lines(image.lines, *again).ok());
  // The loaded cells are those saving wrote (option_digits packed, the rest
  // as the tables held them after the save).
  const float options = again->option_digits();
  again->option_digits() = static_cast<float>(MOD(options, 10));
  if (exactly_savable(*saved)) require(same_saved_cells(*saved, *again));

  // The second save of the same cells under the same key writes the same lines.
  again->option_digits() = options;
  rebuild_wide_values(*again);
  rebuild_adventure_count(*again);
  // The large values come back as the game held them (the total paid
  // excepted where its chunks spell one of the two no-total markers).
  if (exactly_savable(*saved)) {
    require(again->character_wide == saved->character_wide);
    require(again->adventure_totals[adv::adventure_count] == saved->adventure_totals[adv::adventure_count]);
    const double paid = saved->adventure_totals[adv::total_gold_paid];
    require(again->adventure_totals[adv::total_gold_paid] == paid || again->adventure_totals[adv::total_gold_paid] == 0);
  }
  prepare_tables_for_save(*again, 0);
  again->option_digits() = options;
  require(make_save_image(*again, image.key).lines == image.lines);
}

inline void on_load(const SaveReadResult& r, const GameTables& t) {
  require(r.error == SaveError::none || (r.error_type() >= 1 && r.error_type() <= 14));
  if (!r.ok()) return;
  finish_start_up(t);
  save_again(t);
}

}  // namespace kal::fuzz
