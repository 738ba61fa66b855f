// Lost in rock: the party is lost where it stands, the game saved, and play
// goes on in town.
#include "../app/app_test_support.hpp"
#include "files/save_file.hpp"
#include "labyrinth/cell_events.hpp"
#include "floor/floor_encoding.hpp"
#include "state/encodings.hpp"
#include "rules/combat_values.hpp"

namespace kal::testing {
namespace {

// A message wait of 100 ends the pause by itself, so one key is used. A wait of 10000 waits for a
// key, so two are used.
TEST(LostInRock, EveryMemberIsLostThePartyDissolvedAndTheGameSaved) {
  struct Case {
    float message_wait;
    int keys_needed;  // the pause's own wait, then the event's
  } cases[] = {{100, 1}, {10000, 2}};
  for (const Case& c : cases) {
    GameDir dir;
    Session s(dir);
    s.key('#');
    s.run();  // a game loaded from the shipped save
    Game& g = s.g;
    g.game_state[gs::message_wait] = c.message_wait;
    // Music is off, yet the test expects the MIDI close to be sent.
    g.game_state[gs::music_format] = 0;
    g.game_state[gs::music_off] = 2;

    // The statuses are mixed (normal, 20000, stoned, 1101) and the slots are not adjacent. Every
    // one of them ends lost.
    const float statuses[] = {1, 20000, 10000, 1101};
    const int slots[] = {3, 8, 12, 0};
    // With the party size at 0, add_member builds the party from empty in the order of slots.
    g.party_table[pt::party_size] = 0;
    for (int i = 0; i < 4; ++i) {
      add_member(g, slots[i], statuses[i], 1102);
      g.character_names[slots[i]] = "R" + std::to_string(i);
    }
    g.party_table[pt::current_floor] = 41;
    g.party_table[pt::party_position] = 20713;
    g.party_table[pt::previous_floor] = 40;
    g.party_table[pt::light_effect] = 3005;
    g.party_table[pt::deepest_floor] = 44;
    g.game_state[gs::dizzy] = 1;
    g.game_state[gs::blind_steps] = 7;
    // Each member record is set to 3 so that it shows what the event clears: the moving fields
    // drop to 0 and command_copy keeps 3.
    for (int r = 0; r < max_party_size; ++r)
      for (int f = 0; f < mr::fields; ++f) g.member_record(r, f) = 3;
    g.floor_map(7, 13, layer::content) = content::rock;
    g.cell_x = 7;
    g.cell_y = 13;
    g.cell_code = content::rock;

    std::string message, prompt;
    const long t0 = s.backend.idle_polls;
    // At idle poll t0 + 150 the rock message and its prompt are on screen.
    s.on_poll = [&](long idle) {
      if (idle == t0 + 150) {
        message = s.text(31, 11, 15);
        prompt = s.text(30, 14, 17);
      }
    };
    if (c.keys_needed == 2)
      s.key('b', t0 + 100);  // ends the message pause
    else
      s.key('a', t0);  // typed during the pause: read away before the event's own wait
    // 'c' answers the event's own wait in both cases.
    s.key('c', t0 + 200);
    EXPECT_EQ(lost_in_rock_event(g), CellEventEnd::leave(Place::TownMusic));
    EXPECT_TRUE(s.backend.done()) << c.message_wait;
    EXPECT_EQ(message, "岩の中にいる !!") << c.message_wait;
    EXPECT_EQ(prompt, "Click Left Button");

    for (int slot : slots) {
      EXPECT_EQ(g.field(slot, fld::status_code), status::lost) << slot;
      EXPECT_EQ(g.field(slot, fld::character_left_floor), 41);
      EXPECT_EQ(g.field(slot, fld::character_left_position), 20713);
    }
    // The party table is zeroed up to identify_effect. deepest_floor keeps 44, and its check field
    // holds deepest_floor − 349 = −305.
    for (int i = 0; i <= pt::identify_effect; ++i) EXPECT_EQ(g.party_table[i], 0) << i;
    EXPECT_EQ(g.party_table[pt::deepest_floor], 44);
    EXPECT_EQ(g.party_table[pt::deepest_floor_check], 44 - 349);
    EXPECT_EQ(g.game_state[gs::dizzy], 1);
    EXPECT_EQ(g.game_state[gs::blind_steps], 7);
    for (int r = 0; r < max_party_size; ++r) {
      for (int f = 0; f < mr::moving_fields; ++f) ASSERT_EQ(g.member_record(r, f), 0) << r << "," << f;
      EXPECT_EQ(g.member_record(r, mr::command_copy), 3);
    }
    EXPECT_EQ(s.rt.music().record().back(), "CLOSE MIDI1") << "sent with music off too";
    EXPECT_EQ(s.rt.graphics().pixels().at(320, 200), kPalette[10]);

    auto loaded = std::make_unique<GameTables>();
    // The save on disk is read back. Fields 0..3 of each lost member and the party table up to
    // deepest_floor must match memory, so the save was written after the changes.
    const save::SaveReadResult read = save::read_save_bytes(dir.read("KAL95-U.DAT"), *loaded);
    ASSERT_TRUE(read.ok()) << read.detail;
    for (int slot : slots)
      for (int f = 0; f <= 3; ++f) EXPECT_EQ(loaded->field(slot, f), g.field(slot, f)) << slot << "," << f;
    for (int i = 0; i <= pt::deepest_floor; ++i) EXPECT_EQ(loaded->party_table[i], g.party_table[i]) << i;
  }
}

}  // namespace
}  // namespace kal::testing
