/*
 * Tests KIKAN, the return to town. It keeps in the party only characters with status 1 or 1001,
 * turning 1001 into 1. It clears each character's left floor, left position and AC modifier, and
 * zeroes the labyrinth effects and the party table's floor cells while keeping the deepest floor.
 * It sets file_activity to 3 and writes the explored group of the floor left, drawing the ten-draw
 * file key even when nothing is written. members() reads the six party positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../rules/party_test_support.hpp"
#include "explored_test_support.hpp"
#include "floor/explored_archive.hpp"
#include "floor/return_to_town.hpp"

namespace kal {
namespace {

using testing::ArchiveGame;
using testing::distinct_archive;

// Each position holds roster slot + 1, or 0 when empty.
std::vector<int> members(const GameTables& t) {
  std::vector<int> m;
  for (int p = 1; p <= 6; ++p) m.push_back(static_cast<int>(t.party_table[pt::party_members(p)]));
  return m;
}

TEST(ReturnToTown, OnlyNormalMembersStay) {
  struct Case {
    std::vector<float> statuses;
    std::vector<int> party;  // roster slot + 1 per position
    std::vector<float> statuses_after;
  } cases[] = {
      {{1, 20000, 1, 20000}, {1, 3, 0, 0, 0, 0}, {1, 20000, 1, 20000}},
      {{1001, 1011}, {1, 0, 0, 0, 0, 0}, {1, 1011}},
      {{20000, 30000, 2}, {0, 0, 0, 0, 0, 0}, {20000, 30000, 2}},
      {{3, 1, 1, 1, 1, 1001}, {2, 3, 4, 5, 6, 0}, {3, 1, 1, 1, 1, 1}},
  };
  // In the last case, slot 0 has status 3 and is left out, so slots 1 to 5 fill the positions as 2
  // to 6. Statuses 2, 3, 1011, 20000 and 30000 are excluded and left unchanged.
  for (const Case& c : cases) {
    ArchiveGame a;
    Game& g = a.g;
    for (std::size_t s = 0; s < c.statuses.size(); ++s) {
      testing::add_member(g, static_cast<int>(s), c.statuses[s]);
      // Every character gets floor-left data and an AC modifier, which KIKAN must clear whether or
      // not the character stays in the party.
      g.field(s, fld::character_left_floor) = 12;
      g.field(s, fld::character_left_position) = 305;
      g.field(s, fld::ac_modifier) = -4;
    }
    g.game_state[gs::floor_left] = 12;
    KIKAN(g);
    EXPECT_EQ(members(g), c.party);
    int size = 0;
    for (int m : c.party) size += m != 0;
    // party_size counts the non-empty positions.
    EXPECT_EQ(g.party_table[pt::party_size], size);
    for (std::size_t s = 0; s < c.statuses.size(); ++s) {
      EXPECT_EQ(g.field(s, fld::status_code), c.statuses_after[s]);
      EXPECT_EQ(g.field(s, fld::character_left_floor), 0);
      EXPECT_EQ(g.field(s, fld::character_left_position), 0);
      EXPECT_EQ(g.field(s, fld::ac_modifier), 0);
    }
  }
}

TEST(ReturnToTown, EndsTheLabyrinthsEffectsAndWritesTheGroup) {
  ArchiveGame a;
  Game& g = a.g;
  testing::add_member(g, 0);
  const auto group = distinct_archive(6);
  g.explored_archive = *group;
  g.zone_state[zone::nullification] = 1;
  g.zone_state[zone::floor_seed] = 17;
  for (int cell : {gs::memory_charges, gs::nullification_steps, gs::blind_steps, gs::dizzy}) g.game_state[cell] = 3;
  // Every cell from previous_floor to deepest_floor is set, so the test can check that
  // deepest_floor is kept while the others up to identify_effect are cleared.
  for (int cell = pt::previous_floor; cell <= pt::deepest_floor; ++cell) g.party_table[cell] = 57;
  g.game_state[gs::floor_left] = 57;
  KIKAN(g);

  EXPECT_EQ(g.zone_state[zone::nullification], 0);
  EXPECT_EQ(g.zone_state[zone::floor_seed], 17);
  for (int cell : {gs::memory_charges, gs::nullification_steps, gs::blind_steps, gs::dizzy})
    EXPECT_EQ(g.game_state[cell], 0) << cell;
  for (int cell = pt::previous_floor; cell <= pt::identify_effect; ++cell) EXPECT_EQ(g.party_table[cell], 0) << cell;
  EXPECT_EQ(g.party_table[pt::deepest_floor], 57);
  EXPECT_EQ(g.game_state[gs::file_activity], 3);
  // Floor 57 is in group 6, so the file is named for 6.
  EXPECT_EQ(g.explored_file_name(), "6W95M.DAT");

  // The file holds the group; the table is left plain.
  EXPECT_TRUE(testing::same_marks(g.explored_archive, *group));
  ExploredTable back;
  // Floor 51 is in the same group, so it reads the same file.
  ASSERT_EQ(read_explored_file(g, 51, back), ExploredRead::ok);
  EXPECT_TRUE(testing::same_marks(back, *group));
}

TEST(ReturnToTown, DrawsTheKeyEvenWhenSavingIsOffOrFromFloorZero) {
  // Floor 0 (an item's teleport in town to the town) names no floor group:
  // no file, "0W95M.DAT" least of all.
  struct Case {
    float save_off, floor_left;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    ArchiveGame a;
    Game& g = a.g;
    testing::add_member(g, 0, 1001);
    g.explored_file_name() = "OLD.DAT";
    g.game_state[gs::explored_save_off] = c.save_off;
    g.game_state[gs::floor_left] = c.floor_left;
    g.party_table[pt::current_floor] = c.floor_left;
    KIKAN(g);
    // Both cases take the ten draws of the file key, even though no file is written.
    EXPECT_EQ(g.rng.draws(), 10u) << c.floor_left;
    EXPECT_FALSE(a.has("1W95M.DAT")) << c.floor_left;
    EXPECT_FALSE(a.has("0W95M.DAT")) << c.floor_left;
    EXPECT_EQ(g.explored_file_name(), "OLD.DAT") << c.floor_left;
    EXPECT_EQ(g.game_state[gs::file_activity], 3) << c.floor_left;
    EXPECT_EQ(g.party_table[pt::current_floor], 0) << c.floor_left;
    // Status 1001 becomes 1 in both cases.
    EXPECT_EQ(g.field(0, fld::status_code), 1) << c.floor_left;
  }
}

// A full disk at the close: the message, a key, and the whole file again
// from the same scrambled values (one key, ten draws).
TEST(ReturnToTown, DiskErrorRewritesTheWholeFile) {
  ArchiveGame a;
  Game& g = a.g;
  const auto group = distinct_archive(1);
  g.explored_archive = *group;
  g.game_state[gs::floor_left] = 1;
  // Writing the file's end byte fails once with ENOSPC.
  a.fs.fail_end_byte_write(ENOSPC);
  std::string disk;
  a.backend.on_pump = [&](long) {
    if (disk.empty()) disk = a.text(22, 23, 28);
  };
  a.backend.key(' ', 3);
  KIKAN(g);
  EXPECT_EQ(a.fs.faults_fired(), 1);
  EXPECT_EQ(disk, "ＤＩＳＫにスペースがないです");
  EXPECT_EQ(g.rng.draws(), 10u);
  ExploredTable back;
  ASSERT_EQ(read_explored_file(g, 1, back), ExploredRead::ok);
  // The rewritten file reads back as the whole group.
  EXPECT_TRUE(testing::same_marks(back, *group));
}

}  // namespace
}  // namespace kal
