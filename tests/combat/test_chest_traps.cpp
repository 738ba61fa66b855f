// The twelve traps of a chest: who each strikes, the draws it takes per
// member in marching order, the status arithmetic, the HP lost and the death
// and soul messages; trap 10's lost item with the shift of the later slots,
// trap 11's spell points, trap 13's attribute, and trap_death_check.
#include <string>
#include <vector>

#include "combat/chest.hpp"
#include "fight_test_support.hpp"

namespace kal::testing {
namespace {

// The draws each trap takes are scripted and counted, so a trap that draws more or fewer values
// than expected fails even when statuses and HP come out right.
struct ChestTrapTest : FightFixture {
  ChestTrapTest() {
    g.game_state[gs::message_wait] = 20;
    // Each pause copies 30 characters of row 10 from column 24 into messages, so the death and
    // soul messages are recorded in the order they are shown.
    backend.on_pause = [this](int) { messages.push_back(text(24, 10, 30)); };
  }
  // Brace order is status, class, luck, HP, maximum HP, so M{1, 0, 0, 30, 30} is an able member of
  // class 0 with no luck and 30 of 30 HP.
  struct Member {
    float status = 1;
    float cls = 0;
    float luck = 0;
    double hp = 10, max_hp = 10;
  };
  // Builds the party in marching order. Roster slots are 0-based while the member record index is
  // s + 1, so the record side counts positions from 1. Luck is written to current attribute 6 of
  // that record.
  void members(const std::vector<Member>& ms) {
    party({});
    int s = 0;
    for (const Member& m : ms) {
      join(s, 5, m.cls, m.status);
      g.character_wide(s, wide::char_hp) = m.hp;
      g.character_wide(s, wide::char_max_hp) = m.max_hp;
      record(s + 1, mr::current_attribute(6)) = m.luck;
      ++s;
    }
  }
  // chest_member is a 1-based position; the default 1 makes the first member the one who opened
  // the chest.
  void spring(int trap, int chest_member = 1) {
    f.chest_trap = trap;
    f.chest_member = chest_member;
    spring_trap(g, f);
  }
  double hp(int s) { return g.character_wide(s, wide::char_hp); }
  // These return references, so a test can both seed a slot and read it back after the trap; k
  // runs 1..8.
  float& item(int s, int k) { return g.field(s, fld::item_slot(k)); }
  float& flags(int s, int k) { return g.field(s, fld::item_flags(k)); }

  std::vector<std::string> messages;  // row 10 from column 24 at each pause
  // members() does not reset f, so chest_trap and chest_member stand from one case to the next
  // until spring sets them again.
  Fight f;
};

// The start of each message, without what stands after it on row 10.
std::vector<std::string> heads(const std::vector<std::string>& shots, const std::vector<std::string>& expected) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < shots.size(); ++i)
    out.push_back(shots[i].substr(0, i < expected.size() ? expected[i].size() : shots[i].size()));
  return out;
}

// For example, trap 1 with draws of 0.5 takes 25 from a member with 30 HP, leaving 5. With draws
// of 0.0 it takes the least it can, 3, so a member with 3 HP dies and his death message is shown.
TEST_F(ChestTrapTest, EachTrapStrikesDrawsAndChangesTheStatus) {
  using M = Member;
  // used is the number of draws the trap must consume. In the trap 6 case it is 9 for 6 members,
  // so the count also pins down which members draw more than once.
  struct Case {
    const char* what;
    int trap, chest_member;
    std::vector<M> party;
    std::vector<float> draws;
    std::vector<float> statuses;
    std::vector<double> hps;
    long used;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"0 poisons the chest member", 0, 1, {M{1}, M{1}}, {}, {1001, 1}, {10, 10}, 0, {}},
      {"0 on a poisoned member leaves 1001", 0, 2, {M{1}, M{1001}}, {}, {1, 1001}, {10, 10}, 0, {}},
      {"1: three draws, 0.5 each take 25", 1, 1, {M{1, 0, 0, 30, 30}}, {0.5f, 0.5f, 0.5f}, {1}, {5}, 3, {}},
      {"1 takes at least 3: 3 HP die",
       1, 2, {M{1}, M{1, 0, 0, 3, 30}}, {0.0f, 0.0f, 0.0f}, {1, 20000}, {10, 0}, 3, {"M1 は死んだ"}},
      {"2: a tenth of the maximum from all, the dead told again, a soul dies",
       2, 1,
       {M{1, 0, 0, 50, 50}, M{1, 0, 0, 9, 9}, M{20000, 0, 0, 0, 20}, M{25000, 0, 0, 0, 5}},
       {}, {1, 1, 20000, 20000}, {45, 9, 0, 0}, 0, {"M2 は死んだ", "M3 は死んだ"}},
      {"3 poisons every status; luck 20 spares at 0.5",
       3, 1,
       {M{1}, M{11}, M{10000}, M{20000}, M{25000}, M{1, 0, 20}},
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {1001, 1011, 11000, 21000, 21000, 1}, {10, 10, 10, 10, 10, 10}, 6, {}},
      {"4: max HP 50 at 0.5 loses 11; spared by luck; 5 HP die",
       4, 1,
       {M{1, 0, 0, 50, 50}, M{1, 0, 10}, M{1, 0, 0, 5, 50}},
       {0.5f, 0.5f, 0.1f, 0.5f, 0.5f}, {1, 1, 20000}, {39, 10, 0}, 5, {"M2 は死んだ"}},
      {"6 on the magic school: stoned, stoned over poison, paralysed by luck, 12000 struck, 12001 spared",
       6, 1,
       {M{1, 2}, M{1001, 2}, M{1, 2, 30}, M{12000, 5}, M{12001, 7}, M{1, 0}},
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f}, {10001, 11001, 101, 12100, 12001, 1},
       {10, 10, 10, 10, 10, 10}, 9, {}},
      {"7 on the holy school: a sleeper stoned, the class digits paralyse, luck spares",
       7, 1,
       {M{11, 1}, M{1, 4}, M{11, 7}, M{1, 1, 60}, M{1, 2}, M{1, 6}},
       {0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.9f, 0.5f}, {10011, 101, 111, 1, 1, 1}, {10, 10, 10, 10, 10, 10}, 7, {}},
      {"8 on the trap skill: 9999 struck, 10000 and luck spare",
       8, 1,
       {M{1, 3}, M{9999, 3}, M{10000, 6}, M{1, 6, 30}, M{1, 0}},
       {0.5f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f}, {10001, 9199, 10000, 1, 1}, {10, 10, 10, 10, 10}, 6, {}},
      {"14: a lost member drawn again, a soul is told again",
       14, 1, {M{1}, M{30000}, M{25000, 0, 0, 0, 10}}, {0.5f, 0.9f}, {1, 30000, 25000}, {10, 10, 0}, 2,
       {"M2 は霊魂になった"}},
      {"14 on a one-member party", 14, 1, {M{1001}}, {0.99f}, {25000}, {0}, 1, {"M0 は霊魂になった"}},
      {"9 does nothing", 9, 1, {M{1}}, {}, {1}, {10}, 0, {}},
  };
  // Each case rebuilds the party and clears the captured messages before the draws are scripted;
  // only f carries over.
  for (const Case& c : cases) {
    members(c.party);
    messages.clear();
    script(c.draws);
    spring(c.trap, c.chest_member);
    EXPECT_EQ(draws(), c.used) << c.what;
    // The trap 2 case shows the rounding: 50 HP loses 5, but 9 HP keeps 9 because a tenth of 9 is
    // under 1. The member already dead is told again, and the soul at 25000 ends at 20000.
    for (std::size_t i = 0; i < c.party.size(); ++i) {
      const int s = static_cast<int>(i);
      EXPECT_EQ(status(s), c.statuses[i]) << c.what << ": member " << i + 1;
      EXPECT_EQ(hp(s), c.hps[i]) << c.what << ": member " << i + 1;
    }
    // A trap expected to print nothing has an empty list, so any captured message makes the
    // comparison fail.
    EXPECT_EQ(heads(messages, c.messages), c.messages) << c.what;
  }
}

TEST_F(ChestTrapTest, TrapTenTakesOneItemAndShiftsTheRest) {
  // Slot 2 removed: the items and flags of slots 3.. move up, each attribute
  // stays in its field (field 7 = 1114, field 8 = 116 -> 114 and 16).
  members({Member{}, Member{1, 0, 10}});
  // Item 13 must end in slot 2 and slot 3 must end empty once slot 2 is taken.
  item(0, 1) = 11;
  item(0, 2) = 12;
  item(0, 3) = 13;
  flags(0, 1) = 110;
  flags(0, 2) = 1114;
  flags(0, 3) = 116;
  flags(0, 4) = 17;
  flags(0, 7) = 9;
  // The last two digits of a flags field are the attribute kept by the field; the hundreds and
  // above move with the item. 10120 gives 101 hundreds to field 7 (9 becomes 10109) and leaves
  // only 20 in field 8.
  flags(0, 8) = 10120;
  // Member 1: spare roll, slot 2 (0.15), the empty-slot roll, the equipped
  // item's roll 0.25 lets it go. Member 2: spared at 0.3 (60 < 70).
  script({0.5f, 0.15f, 0.5f, 0.25f, 0.3f});
  spring(10);
  // Four draws for member 1 and one for member 2, as the script above spells out.
  EXPECT_EQ(draws(), 5);
  EXPECT_EQ(item(0, 1), 11);
  EXPECT_EQ(item(0, 2), 13);
  EXPECT_EQ(item(0, 3), 0);
  EXPECT_EQ(flags(0, 1), 110);
  EXPECT_EQ(flags(0, 2), 114);
  EXPECT_EQ(flags(0, 3), 16);
  EXPECT_EQ(flags(0, 4), 17);
  EXPECT_EQ(flags(0, 7), 10109);  // slot 8's flags moved up
  EXPECT_EQ(flags(0, 8), 20);     // the last slot keeps its attribute only
}

// Each case leaves only slot 1 able to hold an item. It checks how many draws an attempt takes and
// whether the item survives.
TEST_F(ChestTrapTest, TrapTenSlotDrawsPerAttempt) {
  struct Case {
    const char* what;
    float item1, flags1;
    std::vector<float> draws;
    float item1_after;
    long used;
  };
  const Case cases[] = {
      {"an equipped item kept at RND x 8 > 4; then an empty slot accepted",
       21, 1005, {0.5f, 0.0f, 0.5f, 0.75f, 0.5f, 0.01f, 0.9f}, 21, 7},
      {"an unequipped item goes, its RND x 8 drawn all the same", 21, 105, {0.5f, 0.0f, 0.5f, 0.9f}, 0, 4},
      {"an empty slot drawn again at RND x 50 > 1", 21, 5, {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f}, 0, 6},
      {"no items: nothing lost once an empty slot is accepted", 0, 5, {0.5f, 0.5f, 0.02f, 0.5f}, 0, 4},
  };
  for (const Case& c : cases) {
    members({Member{}});
    // All eight slots are emptied first, so any slot other than 1 that is drawn is empty.
    for (int k = 1; k <= 8; ++k) item(0, k) = 0;
    item(0, 1) = c.item1;
    flags(0, 1) = c.flags1;
    script(c.draws);
    spring(10);
    EXPECT_EQ(draws(), c.used) << c.what;
    EXPECT_EQ(item(0, 1), c.item1_after) << c.what;
    // Whether the item goes or stays, the attribute digits of field 1 remain 5.
    EXPECT_EQ(attribute_value(flags(0, 1)), 5) << c.what;
  }
}

TEST_F(ChestTrapTest, TrapElevenTakesOneCurrentPointPerLevel) {
  members({Member{}, Member{1, 0, 20}});
  // These are the current points of school 0 at levels 1..8. The zeros must stay at 0, while each
  // nonzero level loses exactly one point (2 to 1, 1 to 0, 5 to 4).
  const float holy[8] = {2, 0, 1, 0, 0, 0, 0, 5};
  for (int level = 1; level <= 8; ++level) {
    for (int s = 0; s < 2; ++s) {
      g.field(s, fld::spell_points(0, level)) = holy[level - 1];
      // School 1 holds a single point at level 1. Member 1 loses it too, so both schools are
      // lowered level by level.
      g.field(s, fld::spell_points(1, level)) = level == 1 ? 1 : 0;
      g.field(s, fld::max_spell_points(0, level)) = 5;
      g.field(s, fld::max_spell_points(1, level)) = 5;
    }
  }
  script({0.5f, 0.5f});  // member 2 spared: 50 < 60
  spring(11);
  EXPECT_EQ(draws(), 2);
  const float after[8] = {1, 0, 0, 0, 0, 0, 0, 4};
  for (int level = 1; level <= 8; ++level) {
    EXPECT_EQ(g.field(0, fld::spell_points(0, level)), after[level - 1]) << level;
    EXPECT_EQ(g.field(0, fld::spell_points(1, level)), 0) << level;
    EXPECT_EQ(g.field(1, fld::spell_points(0, level)), holy[level - 1]) << level;
    // The maximums are set to 5 above and must not move; only current points are taken.
    EXPECT_EQ(g.field(0, fld::max_spell_points(0, level)), 5) << level;
    EXPECT_EQ(g.field(0, fld::max_spell_points(1, level)), 5) << level;
  }
}

TEST_F(ChestTrapTest, TrapThirteenLowersAnAttributeOfTwoOrMore) {
  // Member 1 has only ones; member 2's attribute 3 is 2 under the flags of
  // an equipped item. Two draws per attempt; the flags stay.
  members({Member{}, Member{}});
  set_attributes(g, 0, {1, 1, 1, 1, 1, 1, 1, 1});
  set_attributes(g, 1, {1, 1, 1, 2, 1, 1, 1, 1});
  // 1102 has 11 hundreds over an attribute of 2; the trap lowers only the last two digits, giving
  // 1101.
  flags(1, 4) = 1102;
  script({0.2f, 0.5f, 0.7f, 0.4f});
  spring(13);
  EXPECT_EQ(draws(), 4);
  EXPECT_EQ(flags(1, 4), 1101);
  // Member 1's attribute field 5 holds a 1 and stays 1, since an attribute of 1 is never lowered.
  EXPECT_EQ(flags(0, 5), 1);

  // Every attribute at 1: nothing happens and nothing is drawn.
  script({});
  spring(13);
  EXPECT_EQ(draws(), 0);
  for (int s = 0; s < 2; ++s)
    for (int a = 0; a < attribute_count; ++a) EXPECT_EQ(attribute_value(g.field(s, fld::attribute(a))), 1);
}

TEST_F(ChestTrapTest, DeathCheckLooksAtHitPointsAlone) {
  members({Member{1, 0, 0, 1}, Member{1, 0, 0, 0.5}, Member{20000, 0, 0, 0}});
  // Rows 9..11 are filled with x so the blanking of the message area can be seen against them.
  for (int row = 9; row <= 11; ++row) rt.print_at(0, row, std::string(80, 'x'));
  // HP 1 is still alive: there is no message and status 1 is kept.
  trap_death_check(g, 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(status(0), 1);
  // HP 0.5 counts as dead. The status becomes 20000 and the fractional HP is cleared to 0.
  trap_death_check(g, 1);
  EXPECT_EQ(status(1), 20000);
  EXPECT_EQ(hp(1), 0);
  trap_death_check(g, 2);  // already dead: told again
  EXPECT_EQ(status(2), 20000);
  ASSERT_EQ(messages.size(), 2u);
  // 30 blanks from column 24 first, then the name.
  EXPECT_EQ(messages[0], "M1 は死んだ" + std::string(19, ' '));
  EXPECT_EQ(messages[1], "M2 は死んだ" + std::string(19, ' '));
  // Column 54 is 24 + 30, the first column past the area blanked for the message, so its x must
  // survive.
  EXPECT_EQ(text(54, 10, 1), "x");
}

}  // namespace
}  // namespace kal::testing
