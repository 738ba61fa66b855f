// IHYJ: the two-column item list of the character sheet on text rows 6..9.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "../support/scripted_game.hpp"
#include "game/game.hpp"
#include "ui/item_slot_list.hpp"
#include "screen/fake_backend.hpp"
#include "screen/file_system.hpp"
#include "state/item_words.hpp"

namespace kal {
namespace {

struct SlotListFixture : ::testing::Test, testing::ScriptedGame<testing::FakeBackend> {
  static constexpr int who = 3;

  SlotListFixture() : ScriptedGame(std::filesystem::temp_directory_path(), LocalTime{2026, 1, 1, 0, 0, 0}) {
    fill_item_words(*game);
    game->game_state[gs::current_character] = who;
  }
  // Slot n (1..8): item number and the flag digits above attribute value 15.
  void slot(int n, float item, float flags) {
    game->field(who, fld::item_slot(n)) = item;
    game->field(who, fld::item_flags(n)) = flags + 15;
  }
  std::string row(int r) const { return testing::screen_bytes(rt, 0, r, kTextColumns); }
  // A blank row with texts at the given columns.
  static std::string blank_with(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string s(80, ' ');
    for (const auto& [column, text] : texts) s.replace(column, text.size(), text);
    return s;
  }
};

TEST_F(SlotListFixture, SlotsKeepTheirPlacesAndMarks) {
  constexpr float identified = 100, equipped = 1000, cursed = 10000;
  slot(1, 8, identified + equipped);             // RAPIER, equipped
  slot(2, 0, 0);                                 // empty: blank, place kept
  slot(3, 0, identified + equipped);             // broken: never a mark
  slot(4, 5, equipped);                          // unidentified, equipped
  slot(5, 5765, identified + cursed + equipped);  // the curse is not shown here
  slot(6, 17, identified);
  slot(7, 0, 0);
  slot(8, 0, 0);
  // Leftovers on the rows the list owns, text around them untouched.
  for (int r = 5; r <= 10; ++r) {
    rt.locate(0, r);
    rt.print(std::string(80, 'x'));
  }
  rt.colour(3);

  IHYJ(*game);

  EXPECT_EQ(row(5), std::string(80, 'x'));
  EXPECT_EQ(row(6), blank_with({{2, "*RAPIER"}, {42, "*SUPER MAGICAL CURSED LONG SWORD"}}));
  EXPECT_EQ(row(7), blank_with({{43, "BAG"}}));
  EXPECT_EQ(row(8), blank_with({{3, "BROKEN ITEM"}}));
  EXPECT_EQ(row(9), blank_with({{2, "*LONG SWORD ?"}}));
  EXPECT_EQ(row(10), std::string(80, 'x'));
  EXPECT_EQ(rt.text().colour(), 7);
  EXPECT_EQ(rt.text().cell(3, 6).colour, 7);
  // item_code holds slot 8's code (empty, so +10000), item_name_out the last name.
  EXPECT_EQ(game->game_state[gs::item_code], 10000);
  EXPECT_EQ(game->item_name_out(), "BAG");
}

}  // namespace
}  // namespace kal
