/*
 * Applies the restore steps to the tables in place, drawing from rng only when the saved message
 * wait is in range.
 */
#include "app/settings_restore.hpp"

#include "files/wide_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/rng.hpp"

namespace kal {

void restore_settings(GameTables& t, Rng& rng, float& simple_shop_display) {
  for (int c = 0; c < roster_slots; ++c) {
    double& hp = t.character_wide(c, wide::char_hp);
    const double max_hp = t.character_wide(c, wide::char_max_hp);
    if (hp > max_hp) hp = max_hp;
  }

  const OptionSettings o = unpack_option_digits(t.option_digits());
  t.game_state[gs::pictures_off] = to_single(o.pictures_off);
  t.game_state[gs::screen_mode] = static_cast<float>(o.screen_mode);
  t.game_state[gs::discard_confirm_off] = static_cast<float>(o.discard_confirm_off);
  simple_shop_display = static_cast<float>(o.simple_shop_display);
  t.option_digits() = static_cast<float>(o.typed_names);

  const float saved_wait = t.party_table[pt::saved_message_wait];
  // Both bounds are inclusive: 0 and 30002 are kept, while -1 or 30003 give 777 and leave
  // zone_state as it was.
  if (saved_wait < 0 || saved_wait > max_message_wait) {
    t.game_state[gs::message_wait] = fallback_message_wait;
  } else {
    t.game_state[gs::message_wait] = saved_wait;
    const double z = t.global_record(gr::zone_record);
    // For example, a zone record of 1234 gives nullification 4 and, before the shift, seed 123.
    t.zone_state[zone::nullification] = static_cast<float>(MOD(z, 10));
    float& seed = t.zone_state[zone::floor_seed];
    seed = to_single(INT(z / 10));
    // Continuing the example, a draw of 0.5 gives MOD(INT(123 + 500), 1000) = 623.
    seed = static_cast<float>(MOD(INT(static_cast<double>(seed) + static_cast<double>(rng.rnd()) * 1000), 1000));
  }

  rebuild_adventure_count(t);
}

}  // namespace kal
