/*
 * Tests GameTables, the fixed-size tables that hold the game's state. It checks the bounds of
 * every named table and the second names that alias a cell of another table. It checks that a new
 * table starts at zero and that copies compare cell by cell. It also covers party members stored
 * as roster slot plus one, and the field addresses that fld and gs compute.
 */
#include "state/game_tables.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/encodings.hpp"
#include "state/game_error.hpp"
#include "support/game_error_code.hpp"

namespace kal {
namespace {

using testing::error_code;

// Each table reaches its last element and refuses the one after it with
// error 9 (and a negative index as well): this pins every table's bounds.
TEST(GameTables, EveryTableHasItsBoundsAndRefusesTheNextIndex) {
  // Each Bound writes through one index of one table. In a two-dimensional table the other index
  // stays at its last valid value, so only the index under test can fail.
  auto t = std::make_unique<GameTables>();
  struct Bound {
    const char* table;
    std::function<void(int)> touch;
    int count;
  };
  const std::vector<Bound> bounds = {
      {"character_names", [&](int i) { t->character_names[i] = "A"; }, 20},
      {"character_fields rows", [&](int i) { t->character_fields(i, 85) = 1; }, 20},
      {"character_fields fields", [&](int i) { t->character_fields(19, i) = 1; }, 86},
      {"character_wide rows", [&](int i) { t->character_wide(i, 5) = 1; }, 20},
      {"character_wide columns", [&](int i) { t->character_wide(19, i) = 1; }, 6},
      {"party_table", [&](int i) { t->party_table[i] = 1; }, 20},
      {"game_state", [&](int i) { t->game_state[i] = 1; }, 72},
      {"adventure_totals", [&](int i) { t->adventure_totals[i] = 1; }, 4},
      {"zone_state", [&](int i) { t->zone_state[i] = 1; }, 2},
      {"monster_kill_flags", [&](int i) { t->monster_kill_flags[i] = 1; }, 2001},
      {"item_stock_digits", [&](int i) { t->item_stock_digits[i] = 1; }, 2001},
      {"music_paths", [&](int i) { t->music_paths[i] = "M"; }, 3},
      {"fixed_random_table", [&](int i) { t->fixed_random_table[i] = 1; }, 4001},
      {"facility_texts", [&](int i) { t->facility_texts[i] = "A"; }, 15},
      {"class_names", [&](int i) { t->class_names[i] = "A"; }, 8},
      {"spell_names", [&](int i) { t->spell_names[i] = "A"; }, 61},
      {"race_names", [&](int i) { t->race_names[i] = "A"; }, 5},
      {"trap_names", [&](int i) { t->trap_names[i] = "A"; }, 15},
      {"status_names", [&](int i) { t->status_names[i] = "A"; }, 10},
      {"compass_names", [&](int i) { t->compass_names[i] = "A"; }, 4},
      {"alignment_names", [&](int i) { t->alignment_names[i] = "A"; }, 4},
      {"attribute_names", [&](int i) { t->attribute_names[i] = "A"; }, 8},
      {"music_device_strings", [&](int i) { t->music_device_strings[i] = "A"; }, 6},
      {"monster_words", [&](int i) { t->monster_words[i] = "A"; }, 68},
      {"item_words", [&](int i) { t->item_words[i] = "A"; }, 42},
      {"class_table rows", [&](int i) { t->class_table(i, 17) = 1; }, 8},
      {"class_table fields", [&](int i) { t->class_table(7, i) = 1; }, 18},
      {"class_exp_factor", [&](int i) { t->class_exp_factor[i] = 1; }, 8},
      {"spell_table rows", [&](int i) { t->spell_table(i, 5) = 1; }, 61},
      {"spell_table columns", [&](int i) { t->spell_table(60, i) = 1; }, 6},
      {"race_base_attributes rows", [&](int i) { t->race_base_attributes(i, 7) = 1; }, 5},
      {"race_base_attributes columns", [&](int i) { t->race_base_attributes(4, i) = 1; }, 8},
      {"global_record", [&](int i) { t->global_record(i) = 1; }, 20},
  };
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.table);
    // Index 0 and count - 1 must succeed, while count and -1 must give subscript errors.
    EXPECT_EQ(error_code([&] { b.touch(0); }), 0);
    EXPECT_EQ(error_code([&] { b.touch(b.count - 1); }), 0);
    EXPECT_EQ(error_code([&] { b.touch(b.count); }), err::subscript);
    EXPECT_EQ(error_code([&] { b.touch(-1); }), err::subscript);
  }
}

// Cells with two names are one cell: writing under one name is seen under the other.
TEST(GameTables, SecondNamesShareTheirCellsStorage) {
  auto t = std::make_unique<GameTables>();
  // The global record's save_format_version is field 84 of row 14, and fld::global_record in row
  // 19 is labyrinth_number.
  t->global_record(gr::save_format_version) = 170;
  EXPECT_EQ(t->character_fields(14, 84), 170);
  t->character_fields(19, fld::global_record) = 3;
  EXPECT_EQ(t->global_record(gr::labyrinth_number), 3);

  // option_digits and stock_checksum are element 2000 of their tables, just past the element 1999
  // that item and monster numbers can reach.
  t->option_digits() = 12011;
  EXPECT_EQ(t->monster_kill_flags[2000], 12011);
  t->stock_checksum() = 4321;
  EXPECT_EQ(t->item_stock_digits[2000], 4321);

  // item_name_out, explored_file_name and music_path_prefix are facility_texts[0],
  // facility_texts[14] and music_paths[2].
  t->item_name_out() = "STAFF";
  t->explored_file_name() = "MAP";
  t->music_path_prefix() = "C:\\RPGBGM\\1";
  EXPECT_EQ(t->facility_texts[0], "STAFF");
  EXPECT_EQ(t->facility_texts[14], "MAP");
  EXPECT_EQ(t->music_paths[2], "C:\\RPGBGM\\1");

  // fight_kind and miracle_member name one game_state cell.
  t->game_state[gs::fight_kind] = 3;
  EXPECT_EQ(t->game_state[gs::miracle_member], 3);
}

TEST(GameTables, StartsEmptyAndCopiesCompareCellByCell) {
  auto a = std::make_unique<GameTables>();
  // A new GameTables holds zeros and empty strings.
  EXPECT_EQ(a->character_fields(7, 40), 0.0f);
  EXPECT_EQ(a->character_wide(7, 3), 0.0);
  EXPECT_EQ(a->character_names[7], "");
  EXPECT_EQ(a->game_state[gs::trap_map_floor], 0.0f);

  auto b = std::make_unique<GameTables>(*a);
  // Equality compares every cell, so one changed double, string or record cell is enough to make
  // the copies differ.
  EXPECT_EQ(*a, *b);
  b->character_wide(3, wide::char_gold) = 1e12;
  EXPECT_NE(*a, *b);
  *b = *a;
  b->spell_names[60] = "X";
  EXPECT_NE(*a, *b);
  *b = *a;
  b->global_record(gr::kept_4) = 1;
  EXPECT_NE(*a, *b);
}

TEST(GameTables, PartyMembersAreRosterSlotsPlusOne) {
  auto t = std::make_unique<GameTables>();
  const int slots[] = {4, 0, 9};
  // party_table[0] holds the party size, and positions 1 to 3 hold roster slot plus one;
  // party_member_slot subtracts the one.
  t->party_table[pt::party_size] = 3;
  for (int p = 1; p <= 3; ++p) t->party_table[pt::party_members(p)] = slots[p - 1] + 1.0f;
  EXPECT_EQ(t->party_table[1], 5);
  EXPECT_EQ(t->party_table[2], 1);
  EXPECT_EQ(t->party_table[3], 10);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(party_member_slot(*t, p), slots[p - 1]);
  // Position 0 is the party size and 7 the previous floor: neither names a member.
  EXPECT_EQ(error_code([&] { party_member_slot(*t, 0); }), err::subscript);
  EXPECT_EQ(error_code([&] { party_member_slot(*t, 7); }), err::subscript);
}

TEST(GameTables, ComputedFieldAddresses) {
  // attribute(k) is field 6 + k and item_slot(k) is 13 + k. spell_points(school, level) is 44 + 16
  // * school + level - 1 and max_spell_points is 8 fields later, so (1, 8) gives 52 + 16 + 7 = 75.
  EXPECT_EQ(fld::attribute(0), 6);
  EXPECT_EQ(fld::attribute(7), 13);
  EXPECT_EQ(fld::item_flags(3), 8);  // slot 3's flags sit with attribute 2
  EXPECT_EQ(fld::item_slot(1), 14);
  EXPECT_EQ(fld::item_slot(8), 21);
  EXPECT_EQ(fld::spell_points(0, 1), 44);
  EXPECT_EQ(fld::spell_points(0, 8), 51);
  EXPECT_EQ(fld::max_spell_points(0, 1), 52);
  EXPECT_EQ(fld::spell_points(1, 1), 60);
  EXPECT_EQ(fld::max_spell_points(1, 8), 75);
  EXPECT_EQ(gs::mirror_member(3), 71);
  EXPECT_EQ(gs::identify_tried(6), 7);
}

}  // namespace
}  // namespace kal
