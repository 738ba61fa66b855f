/*
 * Rewrites the tables into the form the save file stores, before the lines are made. It packs the
 * option settings into option_digits, caps and splits the wide values, and stamps each member's
 * floor and position. It then fills the global record's marker, version, zone, trap-map and
 * exploration cells. prepare_save sets option_digits back to its units digit afterwards, so the
 * packing below always starts from that single digit.
 */
#include "files/save_prepare.hpp"

#include <algorithm>

#include "files/wide_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal::save {

void prepare_tables_for_save(GameTables& t, float simple_shop_display) {
  const auto cell = [&t](int i) -> double { return t.game_state[i]; };

  // The units digit is kept, and simple_shop_display, discard_confirm_off, screen_mode and
  // pictures_off go into the tens to ten-thousands. A units digit of 3 with every flag 1 gives
  // 11113.
  t.option_digits() = to_single(MOD(t.option_digits(), 10) + 10.0 * simple_shop_display +
                                100 * cell(gs::discard_confirm_off) + 1000 * cell(gs::screen_mode) +
                                10000 * cell(gs::pictures_off));

  double& paid = t.adventure_totals[adv::total_gold_paid];
  if (paid > gold_paid_limit) paid = gold_paid_limit;
  split_wide_values(t);

  // The members' floor and position. A damaged party size never reaches
  // beyond the six member cells.
  const double size = std::min<double>(t.party_table[pt::party_size], max_party_size);
  // Member cells hold slot + 1, so a member value of 0 matches no slot and its row is left alone.
  for (int p = 1; p <= size; ++p) {
    const double member = t.party_table[pt::party_members(p)];
    for (int c = 0; c < roster_slots; ++c) {
      if (member - 1 == c) {
        t.field(c, fld::character_left_floor) = t.party_table[pt::current_floor];
        t.field(c, fld::character_left_position) = t.party_table[pt::party_position];
      }
    }
  }

  t.party_table[pt::deepest_floor_check] = deepest_floor_check_for(t.party_table[pt::deepest_floor]);
  t.party_table[pt::saved_message_wait] = t.game_state[gs::message_wait];

  t.global_record(gr::marker_1444) = gr::marker_0_value;
  t.global_record(gr::memory_charges) = t.game_state[gs::memory_charges];
  t.global_record(gr::marker_3410_a) = gr::marker_3410_value;
  t.global_record(gr::marker_222_a) = gr::marker_222_value;
  t.global_record(gr::marker_222_b) = gr::marker_222_value;
  t.global_record(gr::marker_3410_b) = gr::marker_3410_value;
  t.global_record(gr::save_format_version) = gr::current_format_version;

  // A nullification state of 1 is stored as 2; other states are packed as they are.
  if (t.zone_state[zone::nullification] == 1) t.zone_state[zone::nullification] = 2;
  t.global_record(gr::zone_record) = pack_zone_record(t.zone_state[zone::floor_seed], t.zone_state[zone::nullification]);

  // Only a negative trap_map_floor is recorded, as its magnitude; otherwise the record keeps its
  // previous value.
  if (t.game_state[gs::trap_map_floor] < 0) t.global_record(gr::trap_map_floor) = -t.game_state[gs::trap_map_floor];
  t.global_record(gr::unused_17) = 0;

  double steps = cell(gs::blind_steps);
  if (cell(gs::music_format) == 1) steps += 500;
  float& digits = t.global_record(gr::exploration_digits);
  // This is dizzy × 10000 + steps × 10 + the old units digit. With blind_steps 12, music_format 1,
  // dizzy 0 and units 4, steps becomes 512 and the cell 5124.
  digits = to_single(10000 * cell(gs::dizzy) + 10 * steps + MOD(digits, 10));
}

}  // namespace kal::save
