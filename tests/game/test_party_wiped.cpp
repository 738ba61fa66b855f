// The whole party fallen: the members marked and recorded, the party
// dissolved, the game saved, and on to the town.
#include "game/party_wiped.hpp"

#include "../app/app_test_support.hpp"
#include "files/save_file.hpp"

namespace kal::testing {
namespace {

TEST(PartyWiped, MarksRecordsDissolvesAndSaves) {
  GameDir dir;
  Session s(dir);
  s.key('#');
  s.run();  // a game loaded from the shipped save
  Game& g = s.g;
  g.game_state[gs::message_wait] = 0;

  // Three members: able, stoned, lost; the party on floor 23.
  const float statuses[] = {1, 10000, 30000};
  const float expected[] = {20000, 20000, 30000};
  const int slots[] = {4, 9, 2};
  for (int i = 0; i < 3; ++i) {
    g.field(slots[i], fld::status_code) = statuses[i];
    g.field(slots[i], fld::character_identity_code) = 1102;  // class 2, alignment 1, race 1
    g.party_table[pt::party_members(i + 1)] = static_cast<float>(slots[i] + 1);
  }
  g.party_table[pt::party_size] = 3;
  g.party_table[pt::current_floor] = 23;
  g.party_table[pt::party_position] = 10512;
  g.party_table[pt::light_effect] = 5;
  g.party_table[pt::deepest_floor] = 25;
  g.party_table[pt::spare_17] = 4;
  for (int r = 0; r < max_party_size; ++r)
    for (int f = 0; f < 37; ++f) g.member_record(r, f) = 7;
  const float untouched_left_floor = g.field(0, fld::character_left_floor);

  std::string message, prompt;
  s.on_poll = [&](long idle) {
    if (idle == 150) {
      message = s.text(29, 11, 20);
      prompt = s.text(30, 14, 17);
    }
  };
  s.key('a');       // typed before the wait: thrown away
  s.key('b', 200);  // ends the wait
  EXPECT_EQ(party_wiped(g), Place::TownMusic);
  EXPECT_TRUE(s.backend.done()) << "the second key ended the wait";
  EXPECT_EQ(message, "全員倒れてしまった !");
  EXPECT_EQ(prompt, "Click Left Button");

  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.field(slots[i], fld::status_code), expected[i]);
    EXPECT_EQ(g.field(slots[i], fld::character_left_floor), 23);
    EXPECT_EQ(g.field(slots[i], fld::character_left_position), 10512);
  }
  EXPECT_EQ(g.field(0, fld::character_left_floor), untouched_left_floor);
  for (int i = 0; i <= 13; ++i) EXPECT_EQ(g.party_table[i], 0) << i;
  EXPECT_EQ(g.party_table[pt::deepest_floor], 25);
  EXPECT_EQ(g.party_table[pt::deepest_floor_check], 25 - 349);
  EXPECT_EQ(g.party_table[pt::spare_17], 4);
  for (int r = 0; r < max_party_size; ++r) {
    for (int f = 0; f < 36; ++f) ASSERT_EQ(g.member_record(r, f), 0) << r << "," << f;
    EXPECT_EQ(g.member_record(r, 36), 7);
  }
  EXPECT_EQ(s.rt.music().record().back(), "CLOSE WAVE1");  // the town found no tune and switched to WAVE
  EXPECT_EQ(s.rt.graphics().pixels().at(320, 200), kPalette[10]);

  // The save holds exactly this state.
  auto loaded = std::make_unique<GameTables>();
  const save::SaveReadResult read = save::read_save_bytes(dir.read("KAL95-U.DAT"), *loaded);
  ASSERT_TRUE(read.ok()) << read.error_type() << " " << read.detail;
  for (int c = 0; c < roster_slots; ++c)
    for (int f = 0; f <= 3; ++f) EXPECT_EQ(loaded->field(c, f), g.field(c, f)) << c << "," << f;
  for (int i = 0; i < party_cells; ++i) EXPECT_EQ(loaded->party_table[i], g.party_table[i]) << i;
}

}  // namespace
}  // namespace kal::testing
