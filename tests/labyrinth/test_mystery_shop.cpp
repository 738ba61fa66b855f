// The mystery shop top, the offer row, the gathering of gold and the offers
// that end the visit or come back to the top.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "files/explored_file.hpp"
#include "game/save_game.hpp"
#include "labyrinth/exploration_loop.hpp"
#include "mystery_shop_test_support.hpp"

namespace kal::testing {
namespace {

struct MysteryShopTest : ShopFixture {};

TEST_F(MysteryShopTest, StepOntoTheShopsCellOpensTheTop) {
  g.game_state[gs::mystery_shop_kind] = 3;
  g.game_state[gs::mystery_shop_x] = 3;
  g.game_state[gs::mystery_shop_y] = 4;
  g.rng.script({0.5f});
  key('0');
  // The step top empties the keyboard with one poll of its own first.
  backend.on_idle = [this] {
    if (backend.idle == 2) waits.push_back(shot());
  };
  EXPECT_EQ(run(Place::StepTop), Place::ReturnToExploration);
  ASSERT_FALSE(waits.empty());
  const ShopShot& top = waits.back();
  EXPECT_TRUE(top.at_top());
  EXPECT_EQ(top.colour_at(200, 135), 9);  // the shop box's outline
  EXPECT_EQ(top.at(0, 18, 10), "1  ALICE  ");
  EXPECT_EQ(top.text_colour(0, 18), 7);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 0);
  EXPECT_EQ(g.zone_state[zone::floor_seed], 501);
  EXPECT_EQ(g.rng.draws(), 1u);
}

// Six members: clicks between the buttons and just above "無視", keys beyond
// the party and the digit of a dead member choose nothing; a member with every
// other bad status goes in.
TEST_F(MysteryShopTest, TopIgnoresWhatChoosesNobody) {
  for (int s = 2; s < 6; ++s) add_member(g, s);
  status(5) = 20000;
  status(1) = 11110;
  click(244, 230);
  click(400, 188);
  keys("7A 6");
  click(38 * 6 + 190, 230);  // the dead member's button
  key('2');                  // goes in: the trap map offer
  key('N');
  click(400, 190);  // "無視"
  g.rng.script({0.25f});
  EXPECT_EQ(open(3), Place::ReturnToExploration);
  ASSERT_EQ(waits.size(), 10u);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(waits[static_cast<std::size_t>(i)].at_top()) << i;
  EXPECT_FALSE(waits[8].at_top());
  EXPECT_TRUE(waits[9].at_top());
  EXPECT_EQ(g.zone_state[zone::floor_seed], 251);
}

TEST_F(MysteryShopTest, MemberButtonsAnswerOverTheirWholeWidth) {
  // Button 2 spans x 245..281; its digit key and both edges reach the offer.
  for (int x : {245, 281}) {
    click(x, 218);
    key('N');
  }
  click(282, 251);  // between buttons 2 and 3: nothing
  then_leave();
  open(3);
  ASSERT_EQ(waits.size(), 6u);
  EXPECT_FALSE(waits[1].at_top());
  EXPECT_FALSE(waits[3].at_top());
  EXPECT_TRUE(waits[5].at_top());
}

// The trap map on floor 256 costs 12,800. YES without the gold does nothing,
// by a click on its zone (274 lies past the box) or by key; a gathering brings
// the gold up, draws the YES box and erases the gather button.
TEST_F(MysteryShopTest, OfferRowZonesAndAGatheringThatMakesThePricePayable) {
  gold(0) = 12000;
  gold(1) = 800;
  key('1');
  click(274, 230);
  key('Y');
  click(437, 230);  // past the row: nothing
  click(436, 230);  // gather
  click(345, 230);  // the erased button's zone still gathers
  click(274, 248);  // YES
  g.rng.script({0.75f});
  EXPECT_EQ(open(3), Place::ReturnToExploration);
  ASSERT_EQ(waits.size(), 7u);
  EXPECT_FALSE(waits[1].yes_boxed());
  EXPECT_TRUE(waits[1].gather_button());
  EXPECT_FALSE(waits[4].yes_boxed());
  EXPECT_FALSE(waits[5].gather_button());
  EXPECT_TRUE(waits[5].yes_boxed());
  EXPECT_EQ(waits[5].at(65, 18, 14), "         12800");
  EXPECT_EQ(waits[5].at(65, 19, 14), "             0");
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(gold(1), 0);
  EXPECT_EQ(total(), 12800);
  EXPECT_EQ(g.game_state[gs::trap_map_floor], -256);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 0);
  EXPECT_EQ(g.zone_state[zone::floor_seed], 751);
  EXPECT_EQ(colour_at(200, 135), 0);  // the shop box is gone
}

TEST_F(MysteryShopTest, PartyOfOneHasNoGatherButtonAndItsZoneIsDead) {
  g.party_table[pt::party_size] = 1;
  gold(0) = 1e6;
  key('1');
  click(400, 230);
  key('N');
  then_leave();
  open(4);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_FALSE(waits[1].gather_button());
  EXPECT_FALSE(waits[2].at_top());
  EXPECT_TRUE(waits[3].at_top());
  EXPECT_EQ(gold(0), 1e6);
  EXPECT_EQ(g.party_table[pt::current_floor], 256);
}

TEST_F(MysteryShopTest, GatheringAboveTheCapDropsTheRemainder) {
  add_member(g, 2);
  gold(0) = 1000000000000.0;
  gold(1) = 1000000000002.0;
  gold(2) = 1000000000003.0;
  key('1');
  click(400, 230);
  key('N');
  then_leave();
  open(3);
  EXPECT_EQ(gold(0), 3000000000000.0);
  EXPECT_EQ(gold(1), 2);
  EXPECT_EQ(gold(2), 2);
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(waits[2].at(65, 19, 14), "             2");
  EXPECT_EQ(waits[2].at(65, 18, 14), " 3000000000000");
}

TEST_F(MysteryShopTest, TrapMapPaymentTotalReachesItsCap) {
  gold(1) = 12800;
  total() = 999999999990000.0;
  key('2');
  key('5');
  g.rng.script({0.5f});
  open(3);
  EXPECT_EQ(gold(1), 0);
  EXPECT_EQ(total(), 999999999999999.0);
  EXPECT_EQ(g.game_state[gs::trap_map_floor], -256);
  // A save records floor 256; the map works only from the next start.
  g.rng.script({0.5f});  // the save's key
  save_game(g);
  EXPECT_EQ(g.global_record(gr::trap_map_floor), 256);
  EXPECT_EQ(g.game_state[gs::trap_map_floor], -256);
}

// Gold to experience: -5, more than the gold and a number too large for a
// double ask again; 0.5 of 10 leaves 9.5; the level stays.
TEST_F(MysteryShopTest, GoldToExperienceTakesAnyAmountUpToTheGold) {
  gold(0) = 10;
  g.character_wide(0, wide::char_experience) = 100;
  key('1');
  key('y');
  line("-5");
  line("11");
  line("1E999");
  line("0.5");
  then_leave();
  open(1);
  EXPECT_EQ(gold(0), 9.5);
  EXPECT_EQ(g.character_wide(0, wide::char_experience), 100.5);
  EXPECT_EQ(total(), 0.5);
  EXPECT_EQ(g.character_wide(0, wide::char_level), 30);
  ASSERT_GE(waits.size(), 3u);
  EXPECT_EQ(waits[2].at(26, 13, 13), "Input 0 - 10 ");
  EXPECT_TRUE(waits[1].yes_boxed());
}

TEST_F(MysteryShopTest, GoldToExperienceWithoutGoldOrAnswerChangesNothing) {
  gold(0) = 0;
  total() = 999999999999990.0;
  key('1');
  click(210, 230);  // YES without its box still opens the amount screen
  line("");
  key('1');
  key('Y');
  line("word");
  key('1');
  key('Y');
  line("0");
  gold(1) = 30;
  key('2');
  key('+');
  line("20");
  then_leave();
  open(1);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(g.character_wide(0, wide::char_experience), 0);
  EXPECT_EQ(gold(1), 10);
  EXPECT_EQ(g.character_wide(1, wide::char_experience), 20);
  EXPECT_EQ(total(), 999999999999999.0);
  ASSERT_GE(waits.size(), 2u);
  EXPECT_FALSE(waits[1].yes_boxed());
}

// The teleport on floor 256: the seed is drawn before FLREAD, whose shop
// placement follows, then the save's key.
TEST_F(MysteryShopTest, TeleportMovesThePartyToTheStartCellBelowAndSaves) {
  gold(1) = 25600;
  total() = 999999999990000.0;
  g.game_state[gs::floor_left] = 0;
  key('2');
  key('Y');
  g.rng.script({0.25f, 0.5f, 0.5f, 0.1f});
  EXPECT_EQ(open(4), Place::ReturnToExploration);
  EXPECT_EQ(g.rng.draws(), 4u);
  EXPECT_EQ(g.zone_state[zone::floor_seed], 251);
  EXPECT_EQ(gold(1), 0);
  EXPECT_EQ(total(), 999999999999999.0);
  EXPECT_EQ(g.party_table[pt::current_floor], 257);
  EXPECT_EQ(g.entry_floor, 257);
  const Position p = where();
  EXPECT_EQ(p.facing, 1);
  EXPECT_EQ(MOD(g.floor_map(p.x, p.y, layer::content), 100), 7);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (x < p.x || (x == p.x && y < p.y)) {
        EXPECT_NE(MOD(g.floor_map(x, y, layer::content), 100), 7);
      }
  EXPECT_EQ(g.party_table[pt::previous_floor], 257);
  EXPECT_EQ(g.party_table[pt::previous_position], g.party_table[pt::party_position]);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(g.field(s, fld::character_left_floor), 257);
    EXPECT_EQ(g.field(s, fld::character_left_position), g.party_table[pt::party_position]);
  }
  EXPECT_EQ(g.game_state[gs::floor_left], 256);
  EXPECT_EQ(g.game_state[gs::moving_message_row], 0);
  EXPECT_EQ(g.party_table[pt::deepest_floor], 257);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "KAL95-U.DAT"));
}

// On the last floor there is nothing below: YES is closed however much gold.
TEST_F(MysteryShopTest, TeleportIsClosedOnTheLastFloor) {
  g.party_table[pt::current_floor] = 30000;
  gold(0) = 1e9;
  key('1');
  key('Y');
  click(230, 230);
  click(400, 230);  // gathering still works
  key('N');
  then_leave();
  open(4);
  EXPECT_EQ(gold(0), 1e9);
  EXPECT_EQ(g.party_table[pt::current_floor], 30000);
  EXPECT_EQ(total(), 0);
  ASSERT_EQ(waits.size(), 6u);
  EXPECT_FALSE(waits[1].yes_boxed());
  EXPECT_FALSE(waits[4].yes_boxed());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KAL95-U.DAT"));
}

// FLREAD's 4001 fresh numbers, then the facing and close_shop's seed.
TEST_F(MysteryShopTest, BonusLabyrinthEntry) {
  gold(0) = 51200;
  g.game_state[gs::floor_left] = 255;
  const float before = g.party_table[pt::party_position];
  key('1');
  key('Y');
  std::vector<float> draws(4001, 0.3f);
  draws.push_back(0.75f);
  draws.push_back(0.5f);
  g.rng.script(draws);
  EXPECT_EQ(open(6), Place::ReturnToExploration);
  EXPECT_EQ(g.rng.draws(), 4003u);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(total(), 51200);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 256);
  EXPECT_EQ(g.bonus_return_position, before);
  EXPECT_EQ(g.party_table[pt::party_position], before);
  EXPECT_EQ(g.party_table[pt::current_floor], 256);
  EXPECT_EQ(g.game_state[gs::floor_left], 256);
  const Position p = unpack_position(g.game_state[gs::bonus_labyrinth_position]);
  EXPECT_EQ(p.facing, 3);
  EXPECT_EQ(MOD(g.floor_map(p.x, p.y, layer::content), 100), 7);
  EXPECT_EQ(g.zone_state[zone::floor_seed], 501);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 0);
}

// Down the stairs from 260 to 261, then into the bonus labyrinth: the cells
// held are those of floors 261..270 and go to their own group's file.
TEST_F(MysteryShopTest, BonusLabyrinthSavesTheExploredCellsInTheirOwnGroup) {
  g.party_table[pt::current_floor] = 261;
  g.party_table[pt::deepest_floor] = 261;
  g.game_state[gs::floor_left] = 260;
  g.game_state[gs::explored_save_off] = 0;
  gold(0) = 52200;
  key('1');
  key('Y');
  EXPECT_EQ(open(6), Place::ReturnToExploration);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / explored_file_name_for(261, 0)));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / explored_file_name_for(260, 0)));
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 261);
}

TEST_F(MysteryShopTest, BonusLabyrinthNeedsItsPriceAndIsTheTrapMapInExpertMode) {
  gold(0) = 51199;
  key('1');
  key('Y');
  key('N');
  then_leave();
  open(6);
  EXPECT_EQ(gold(0), 51199);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);

  waits.clear();
  g.game_state[gs::expert_mode] = 1;
  gold(0) = 12800;
  key('1');
  key('Y');
  g.rng.script({0.5f});
  EXPECT_EQ(open(6), Place::ReturnToExploration);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(g.game_state[gs::trap_map_floor], -256);
  EXPECT_EQ(g.game_state[gs::bonus_labyrinth_floor], 0);
}

// While nullification is active every member gets the lifting offer; buying
// it keeps the floor's shop.
TEST_F(MysteryShopTest, LiftingOfferKeepsTheShop) {
  g.zone_state[zone::nullification] = 1;
  g.game_state[gs::nullification_steps] = 90;
  gold(0) = 2559;
  gold(1) = 1;
  key('1');
  key('Y');  // 2,559 of 2,560: nothing
  key('N');
  key('1');
  click(400, 230);
  key('Y');
  g.rng.script({});
  EXPECT_EQ(open(3), Place::ReturnToExploration);
  EXPECT_EQ(g.rng.draws(), 0u);
  EXPECT_EQ(gold(0), 0);
  EXPECT_EQ(gold(1), 0);
  EXPECT_EQ(total(), 2560);
  EXPECT_EQ(g.zone_state[zone::nullification], 0);
  EXPECT_EQ(g.game_state[gs::nullification_steps], 0);
  EXPECT_EQ(g.game_state[gs::mystery_shop_kind], 3);
}

}  // namespace
}  // namespace kal::testing
