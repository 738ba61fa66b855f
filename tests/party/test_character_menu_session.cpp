// The character menu played from the start-up on the e2e cases' save: gold
// and an item given and items discarded in the pub reach the save file.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../app/app_test_support.hpp"
#include "app/place_loop.hpp"
#include "app/start_up.hpp"
#include "files/wide_values.hpp"
#include "party_case_saves.hpp"
#include "town/town_hub.hpp"
#include "town/town_music.hpp"

namespace kal::testing {
namespace {

void play(Session& s) { run_places(s.g, Place::StartUp); }

TEST(CharacterMenuSession, GoldGivenAndItemsGivenOrDiscardedInThePubAreSaved) {
  GameDir dir;
  dir.write("KAL95-U.DAT", save_bytes_of(character_menu_state({0, 1, 2})));
  {
    Session s(dir);
    long n = 0;
    const auto keys = [&](const std::string& ks) {
      for (char k : ks) s.key(k, n += 3);
    };
    const auto line = [&](const std::string& text) {
      s.backend.add({text_event(text)}, n += 3);
      s.key(key::enter, n += 3);
    };
    keys("1");                // the pub
    s.press(400, 106, n += 3);  // ALMA's name: her menu
    keys("g3" "2");           // give gold to CAROL, an amount
    line("-5");
    line("1e999");
    line("0.5");
    keys("t3" "2" "0");       // give slot 2 to CAROL, then back
    keys("0");                // back to the pub
    s.press(400, 142, n += 3);  // BORIS: discard the DAGGER (YES), then the broken item
    keys("d" "2" "5" "2" "0");
    keys("0" "0" "9");        // back to the pub, out, save and quit
    s.press(300, 420, n + 10);
    play(s);
    EXPECT_TRUE(s.backend.done());
  }
  Session next(dir);
  next.key('#', 1);
  play(next);
  GameTables& t = next.g;
  EXPECT_EQ(t.character_wide(0, wide::char_gold), 999.5);
  EXPECT_EQ(t.character_wide(2, wide::char_gold), 20.5);
  GameTables split = t;
  split_wide_values(split);
  for (int f : {fld::gold_0, fld::gold_1, fld::gold_2})
    for (int c : {0, 2}) EXPECT_EQ(t.field(c, f), split.field(c, f)) << c << " field " << f;
  const std::vector<float> alma{112, 9, 1107, 111, 14, 15, 16, 17, 21, 7249, 1699, 18, 0, 0, 0, 0};
  const std::vector<float> boris{110, 11, 12, 13, 14, 15, 16, 17, 1, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<float> carol{112, 113, 14, 10113, 14, 15, 16, 17, 2, 3, 50, 50, 0, 0, 0, 0};
  for (int f = 6; f <= 21; ++f) {
    EXPECT_EQ(t.field(0, f), alma[f - 6]) << "ALMA field " << f;
    EXPECT_EQ(t.field(2, f), carol[f - 6]) << "CAROL field " << f;
    EXPECT_EQ(t.field(1, f), boris[f - 6]) << "BORIS field " << f;
  }
}

}  // namespace
}  // namespace kal::testing
