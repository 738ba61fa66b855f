// The settings restored after loading.
#include "app/settings_restore.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/rng.hpp"

namespace kal {
namespace {

// Fresh tables, an Rng and a shop flag for each case; shop starts at -1, so a case that expects 0
// shows that restore_settings wrote it.
struct Restored {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();
  Rng rng;
  float shop = -1;
  void run() { restore_settings(*t, rng, shop); }
};

// The cases fix how option_digits is split: for 1234567 the digits above the thousands (123) go to
// pictures_off, then 4 to screen_mode, 5 to discard_confirm_off and 6 to the shop flag, and only
// the units digit 7 stays in option_digits.
TEST(SettingsRestore, OptionDigits) {
  struct Case {
    float o;
    float pictures_off, screen_mode, discard_confirm_off, simple_shop, units;
  } cases[] = {
      {12011, 1, 2, 0, 1, 1},
      {21000, 2, 1, 0, 0, 0},
      {0, 0, 0, 0, 0, 0},
      {1234567, 123, 4, 5, 6, 7},
  };
  for (const Case& c : cases) {
    Restored r;
    r.t->option_digits() = c.o;
    r.run();
    EXPECT_EQ(r.t->game_state[gs::pictures_off], c.pictures_off) << c.o;
    EXPECT_EQ(r.t->game_state[gs::screen_mode], c.screen_mode) << c.o;
    EXPECT_EQ(r.t->game_state[gs::discard_confirm_off], c.discard_confirm_off) << c.o;
    EXPECT_EQ(r.shop, c.simple_shop) << c.o;
    EXPECT_EQ(r.t->option_digits(), c.units) << c.o;
  }
}

// A zone record of 7342 gives nullification 2 (its last digit) and seed (734 + 0.5 × 1000) % 1000
// = 234; 12345 with draw 0 gives 5 and 1234 % 1000 = 234. A saved time of 30003 or -1 leaves
// message_wait at 777, takes no draw and leaves both zone values at 0.
TEST(SettingsRestore, MessageTimeAndZoneState) {
  struct Case {
    float saved_wait, zone_record, draw;
    float message_wait, nullification, seed;
    bool draws;
  } cases[] = {
      {0, 7342, 0.5f, 0, 2, (734 + 500) % 1000, true},
      {10000, 0, 0.25f, 10000, 0, 250, true},
      {30002, 12345, 0.0f, 30002, 5, 234, true},
      {30003, 7342, 0.5f, 777, 0, 0, false},
      {-1, 7342, 0.5f, 777, 0, 0, false},
  };
  for (const Case& c : cases) {
    Restored r;
    r.t->party_table[pt::saved_message_wait] = c.saved_wait;
    r.t->global_record(gr::zone_record) = c.zone_record;
    // With high 3 and low 17, the rebuilt count is 3 × 10000 + 17 = 30017.
    r.t->global_record(gr::adventure_count_high) = 3;
    r.t->global_record(gr::adventure_count_low) = 17;
    r.rng.script({c.draw});
    r.run();
    EXPECT_EQ(r.t->game_state[gs::message_wait], c.message_wait) << c.saved_wait;
    EXPECT_EQ(r.t->zone_state[zone::nullification], c.nullification) << c.saved_wait;
    EXPECT_EQ(r.t->zone_state[zone::floor_seed], c.seed) << c.saved_wait;
    EXPECT_EQ(r.rng.script_done(), c.draws) << "one draw, only with a valid time";
    EXPECT_EQ(r.t->party_table[pt::saved_message_wait], c.saved_wait) << "the saved time itself stays";
    EXPECT_EQ(r.t->adventure_totals[adv::adventure_count], 30017) << "rebuilt in every case";
  }
}

// Only HP above its maximum changes: 120 of 100 becomes 100, while 100 and 80 stay as they are.
TEST(SettingsRestore, HpAboveItsMaximumIsLowered) {
  Restored r;
  const double hp[][2] = {{120, 100}, {100, 100}, {80, 100}};
  for (int c = 0; c < 3; ++c) {
    r.t->character_wide(c, wide::char_hp) = hp[c][0];
    r.t->character_wide(c, wide::char_max_hp) = hp[c][1];
  }
  r.t->party_table[pt::saved_message_wait] = 0;
  r.run();
  EXPECT_EQ(r.t->character_wide(0, wide::char_hp), 100);
  EXPECT_EQ(r.t->character_wide(1, wide::char_hp), 100);
  EXPECT_EQ(r.t->character_wide(2, wide::char_hp), 80);
}

}  // namespace
}  // namespace kal
