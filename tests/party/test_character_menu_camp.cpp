// The camp's call of the character menu (mouse_y 0), on the headless backend
// with a script, as the camp will make it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "../rules/party_test_support.hpp"
#include "../town/test_guild_support.hpp"
#include "party/character_menu.hpp"
#include "party_case_saves.hpp"
#include "screen/headless_backend.hpp"

namespace kal::testing {
namespace {

// Runs the camp path with CHARA on a headless backend driven by a text script. Each "shot NAME"
// line stores the text layer under that name for later row checks.
struct CampCall : GameOnHeadless {
  std::map<std::string, std::string> shots;  // name: the text layer in UTF-8

  CampCall(const std::string& script, const std::vector<int>& party) : GameOnHeadless(parse_script(script)) {
    // Replaces only the GameTables part of g with a menu state built from the listed member
    // numbers, keeping the rest of the game object.
    static_cast<GameTables&>(g) = character_menu_state(party);
    fill_guild_tables(g);
    // Each shot line copies the whole text layer at that moment, so later screens do not overwrite
    // what a test checks.
    backend.on_shot([this](const std::string& name) { shots[name] = rt.text_dump_utf8(); });
    // mouse_y 0 selects the camp call, and the exit request starts at 0 so each test sees only
    // what CHARA set.
    g.game_state[gs::mouse_y] = 0;
    g.game_state[gs::camp_exit_request] = 0;
  }
  // Skips one newline per row to find the row's start, so row 15 begins after the fifteenth '\n'.
  // A missing shot name throws from shots.at.
  std::string line(const std::string& shot, int row) const {
    std::size_t at = 0;
    const std::string& s = shots.at(shot);
    for (int r = 0; r < row; ++r) at = s.find('\n', at) + 1;
    return s.substr(at, s.find('\n', at) - at);
  }
};

TEST(CharacterMenuCamp, ChooserAndItsTwoWaysOut) {
  // The chooser row 15 is read from column 33, where the question is printed.
  CampCall back("shot chooser\nkey 0\n", {0, 1, 2});
  CHARA(back.g);
  EXPECT_EQ(back.line("chooser", 15).substr(33), "誰を見ますか ?　");
  EXPECT_EQ(back.g.game_state[gs::camp_exit_request], 1);

  CampCall leave("key 7\n", {0, 1, 2});
  CHARA(leave.g);
  EXPECT_EQ(leave.g.game_state[gs::camp_exit_request], 2);

  // A member, his menu, back to the choice, and "0" there.
  CampCall member("key 2\nshot menu\nkey 0\nshot chooser_again\nkey 0\n", {0, 1, 2});
  CHARA(member.g);
  EXPECT_TRUE(member.line("menu", 23).ends_with("   0 キャラクター選択に戻る   (B)"));
  EXPECT_EQ(member.line("chooser_again", 15).substr(33), "誰を見ますか ?　");
  EXPECT_EQ(member.g.game_state[gs::current_character], 1);
  EXPECT_EQ(member.g.game_state[gs::camp_exit_request], 1);
}

// With only member 2 in the party, there is no chooser. Afterwards the party list is shown, the
// menu text is gone, and the first button pixel is 0.
TEST(CharacterMenuCamp, APartyOfOneGoesStraightToTheMenuAndBackToThePartyList) {
  CampCall one("shot menu\nkey 0\n", {2});
  CHARA(one.g);
  EXPECT_TRUE(one.line("menu", 23).ends_with("   0 キャラクター選択に戻る   (B)"));
  EXPECT_EQ(one.line("menu", 15).find("誰を見ますか"), std::string::npos);
  const std::string after = one.rt.text_dump_utf8();
  EXPECT_NE(after.substr(0, after.find('\n')).find("CAROL"), std::string::npos);  // HYOJI5's first row
  EXPECT_EQ(after.find("戻る"), std::string::npos);
  EXPECT_EQ(one.rt.graphics().pixels().at(20, 378), 0u);
}

}  // namespace
}  // namespace kal::testing
