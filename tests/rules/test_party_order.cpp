// The party's marching order: the lost leave, the sort, and the order of the
// fight's start restored. Rows follow their members in every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "party_test_support.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"

namespace kal {
namespace {

struct PartyOrderTest : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();

  // Roster slots 0.. join in order with the given statuses. Every moving field
  // of a row carries its member's mark (member x 100 + field); field 36 the
  // position's mark.
  void party(const std::vector<float>& statuses) {
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      const int s = static_cast<int>(i);
      testing::add_member(*t, s, statuses[i]);
      for (int f = 0; f < mr::moving_fields; ++f) t->member_record(s, f) = static_cast<float>((s + 1) * 100 + f);
      t->member_record(s, mr::command_copy) = static_cast<float>(-1 - s);
      t->character_fields(s, fld::character_left_floor) = 5;
      t->character_fields(s, fld::character_left_position) = 123;
      t->character_wide(s, wide::char_hp) = 40;
    }
  }
  void save_order(const std::vector<float>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) t->saved_party_order[static_cast<int>(i)] = cells[i];
  }
  std::vector<float> members() const {
    std::vector<float> m;
    for (int p = 1; p <= 6; ++p) m.push_back(t->party_table[pt::party_members(p)]);
    return m;
  }
  std::vector<float> saved() const { return {t->saved_party_order.begin(), t->saved_party_order.end()}; }
  // Every row of the party carries its member's marks; field 36 stayed.
  void expect_rows_follow() const {
    for (int p = 1; p <= 6; ++p) {
      const float m = t->party_table[pt::party_members(p)];
      for (int f = 0; f < mr::moving_fields; ++f)
        ASSERT_EQ(t->member_record(p - 1, f), m == 0 ? 0 : m * 100 + f) << "position " << p << " field " << f;
    }
  }
  void expect_field_36_stayed(int positions) const {
    for (int p = 1; p <= positions; ++p) EXPECT_EQ(t->member_record(p - 1, mr::command_copy), -p);
  }
};

TEST_F(PartyOrderTest, TwoLostMembersInTheMiddleLeaveInOneCall) {
  party({1, 30000, 30000, 1});
  save_order({1, 2, 3, 4, 0, 0, 7, 8});
  order_party(*t);
  EXPECT_EQ(t->party_table[pt::party_size], 2);
  EXPECT_EQ(members(), (std::vector<float>{1, 4, 0, 0, 0, 0}));
  EXPECT_EQ(saved(), (std::vector<float>{1, 4, 0, 0, 0, 0, 7, 8}));
  expect_rows_follow();
  expect_field_36_stayed(4);
  for (int s : {1, 2}) {
    EXPECT_EQ(t->character_fields(s, fld::character_left_floor), 0);
    EXPECT_EQ(t->character_fields(s, fld::character_left_position), 0);
    EXPECT_EQ(t->character_wide(s, wide::char_hp), 0);
    EXPECT_EQ(t->character_fields(s, fld::status_code), 30000);
  }
  EXPECT_EQ(t->character_wide(3, wide::char_hp), 40);
}

TEST_F(PartyOrderTest, RemovalAtTheEndAndOutsideTheSavedCells) {
  struct Case {
    std::vector<float> statuses;
    std::vector<float> saved_before;
    std::vector<float> members_after;
    std::vector<float> saved_after;
  };
  const Case cases[] = {
      // The last member lost: nobody moves.
      {{1, 1, 30000}, {1, 2, 3, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0}},
      // His entry is not among the first party_size cells: the saved order stays.
      {{1, 30000}, {1, 5, 2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 5, 2, 0, 0, 0, 0, 0}},
      // Everybody lost.
      {{30000, 31000, 30000}, {3, 2, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    t = std::make_unique<GameTables>();
    party(c.statuses);
    save_order(c.saved_before);
    order_party(*t);
    EXPECT_EQ(members(), c.members_after);
    EXPECT_EQ(saved(), c.saved_after);
    expect_rows_follow();
  }
}

TEST_F(PartyOrderTest, SortPutsTheAbleFirstAndTheDeadLastKeepingEachGroupsOrder) {
  struct Case {
    std::vector<float> statuses;  // of members 1, 2, ...
    std::vector<float> order;     // members after the sort
  };
  const Case cases[] = {
      {{20000, 11, 1, 25000, 1001}, {3, 5, 2, 1, 4}},
      {{10000, 1, 20000, 101}, {2, 1, 4, 3}},       // stoned and paralysed live
      {{20000, 11111, 25000, 1}, {4, 2, 1, 3}},     // the highest stoned code lives
      {{25000, 20000, 1}, {3, 1, 2}},               // dead and soul keep their order
      {{1001, 1, 1001}, {1, 2, 3}},                 // able members stay where they are
      {{20000}, {1}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    t = std::make_unique<GameTables>();
    party(c.statuses);
    order_party(*t);
    std::vector<float> expected = c.order;
    expected.resize(6, 0);
    EXPECT_EQ(members(), expected);
    expect_rows_follow();
    expect_field_36_stayed(static_cast<int>(c.statuses.size()));
  }
}

TEST_F(PartyOrderTest, RestoringTheSavedOrderPlacesEveryMemberFromAnyOrder) {
  std::array<float, 6> order = {1, 2, 3, 4, 5, 6};
  const std::vector<float> saved_cells = {4, 2, 6, 1, 5, 3, 0, 0};
  do {
    t = std::make_unique<GameTables>();
    party({1, 1, 1, 1, 1, 1});
    // Seat the members in `order`, each with his own row.
    for (int p = 1; p <= 6; ++p) {
      t->party_table[pt::party_members(p)] = order[p - 1];
      for (int f = 0; f < mr::moving_fields; ++f) t->member_record(p - 1, f) = order[p - 1] * 100 + f;
    }
    save_order(saved_cells);
    CCHEC4(*t);
    ASSERT_EQ(members(), (std::vector<float>{4, 2, 6, 1, 5, 3}));
    expect_rows_follow();
    expect_field_36_stayed(6);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(PartyOrderTest, RestoringEndsWhenTheSavedOrderDoesNotMatchTheParty) {
  struct Case {
    std::vector<float> saved_before;
    std::vector<float> after;
  };
  const Case cases[] = {
      // Both stand wrong for ever under plain exchanges: the order stays.
      {{3, 4}, {1, 2, 0, 0, 0, 0}},
      {{2, 7, 0}, {2, 1, 0, 0, 0, 0}},
  };
  party({1, 1});
  for (const Case& c : cases) {
    t->party_table[pt::party_members(1)] = 1;
    t->party_table[pt::party_members(2)] = 2;
    for (int f = 0; f < mr::moving_fields; ++f) {
      t->member_record(0, f) = static_cast<float>(100 + f);
      t->member_record(1, f) = static_cast<float>(200 + f);
    }
    save_order(c.saved_before);
    CCHEC4(*t);
    EXPECT_EQ(members(), c.after);
    expect_rows_follow();
  }
  // Three members of whom only one is in the saved order: he takes his place.
  t = std::make_unique<GameTables>();
  party({1, 1, 1});
  save_order({3, 8, 9});
  CCHEC4(*t);
  EXPECT_EQ(members(), (std::vector<float>{3, 1, 2, 0, 0, 0}));
  expect_rows_follow();
}

}  // namespace
}  // namespace kal
