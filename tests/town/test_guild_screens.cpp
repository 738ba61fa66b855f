// The guild played through its screens with keys, clicks and typed lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/encodings.hpp"
#include "test_guild_support.hpp"
#include "town/guild/guild.hpp"

namespace kal {
namespace {

struct GuildPlay : testing::GuildFixture {
  std::vector<TextLayer> screens;  // the text layer before each event

  GuildPlay() {
    g.game_state[gs::message_wait] = 0;
    backend.before_event = [this] { screens.push_back(rt.text()); };
  }
  void play() {
    TRAIN(g);
    EXPECT_TRUE(backend.done()) << "TRAIN returned before the script was used up";
  }
  // `len` cells from (col, row) of the screen seen before event i, as UTF-8.
  std::string seen(std::size_t i, int col, int row, int len = kTextColumns) const {
    return testing::screen_text(screens.at(i), col, row, len);
  }
  float f(int slot, int field) const { return g.character_fields(slot, field); }
  std::vector<float> attributes(int slot) const {
    std::vector<float> v;
    for (int k = 0; k < attribute_count; ++k) v.push_back(f(slot, fld::attribute(k)));
    return v;
  }
};

TEST_F(GuildPlay, CreationByKeysWithAnEmptyARefusedAndALongName) {
  g.rng.script({0.9f, 0.99f, 0.5f, 0.25f, 0.5f});  // 12 bonus points; HP, gold 10 + 20 + 101
  g.character_fields(0, fld::global_record) = 1444;
  g.character_fields(0, fld::carried_value) = 7;
  backend.key('1');
  backend.line("");        // starts the name over
  backend.line("a,b");     // asks again
  backend.line("ａｂｃｄｅｆｇ");
  backend.keys("11");      // 善, race 0 (9 9 9 7 8 7 11 10)
  backend.keys("1122");    // 体力 and 健康 to 11
  backend.keys("33333333");
  backend.keys("9y1");     // finish, register, class 0
  backend.key('0');
  play();
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(name(0), "ａｂｃｄｅｆ");
  EXPECT_EQ(f(0, fld::status_code), 1);
  EXPECT_EQ(f(0, fld::character_identity_code), 100);
  EXPECT_EQ(attributes(0), (std::vector<float>{11, 11, 17, 7, 8, 7, 11, 10}));
  EXPECT_EQ(f(0, fld::hp_low), 8);
  EXPECT_EQ(g.character_wide(0, wide::char_gold), 131);
  EXPECT_EQ(g.character_wide(0, wide::char_level), 1);
  EXPECT_EQ(f(0, fld::global_record), 1444);
  EXPECT_EQ(f(0, fld::carried_value), 7);
  EXPECT_EQ(f(1, fld::status_code), 0);
  // While the name was typed the header showed the slot; afterwards the name.
  EXPECT_EQ(seen(1, 12, 3, 17), "キャラクター　 1 ");
  EXPECT_EQ(seen(7, 10, 2, 12), "ａｂｃｄｅｆ");
}

TEST_F(GuildPlay, CreationByClicksOnTheProvisionalName) {
  registered(0, "A", 100);
  registered(1, "B", 100);
  registered(2, "C", 100);
  g.rng.script({0.9f, 0.0f, 0.5f, 0.5f, 0.5f});  // 7 bonus points
  backend.click(560, 170);  // "5  暫定命名"
  backend.click(248, 326);  // 悪, at the corner of its button
  backend.click(24, 300);   // race 2 (11 10 8 10 7 10 8 6), left of its button
  backend.click(160, 180);  // 健康 UP
  for (int i = 0; i < 6; ++i) backend.click(160, 150);  // 体力 UP
  backend.click(250, 150);  // 体力 DOWN
  backend.click(220, 150);  // between UP and DOWN: nothing
  backend.key('1');
  backend.click(400, 400);  // finish
  backend.click(428, 410);  // between YES and NO: nothing
  backend.click(360, 410);  // YES
  backend.click(400, 20);   // class 0
  backend.click(300, 400);  // "0   街に戻る"
  play();
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(name(3), " 4");
  EXPECT_EQ(f(3, fld::character_identity_code), 2300);
  EXPECT_EQ(attributes(3), (std::vector<float>{17, 11, 8, 10, 7, 10, 8, 6}));
  EXPECT_EQ(g.character_wide(3, wide::char_gold), 141);
}

TEST_F(GuildPlay, BackFromTheClassChoiceThenNoFreesTheSlot) {
  g.rng.script({0.9f, 0.0f});
  backend.keys("512");      // provisional name, 善, race 1 (7 7 11 9 10 8 7 11)
  backend.keys("44");       // 信仰 11: the priest opens
  backend.keys("77777");    // 幸運 12
  backend.keys("9y0");      // registration, YES, back on the class choice
  backend.keys("9");        // finish again: the same attributes, no points left
  backend.keys("0");        // NO
  backend.key('0');
  play();
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(f(0, fld::status_code), 0);
  EXPECT_EQ(f(0, fld::level_low), 0);
  EXPECT_TRUE(g.character_names[0].empty());
  // The class choice listed the priest (open) and the fighter (not) in their colours.
  EXPECT_EQ(seen(12, 41, 3, 5), " 2   ");
  EXPECT_EQ(seen(12, 46, 3, static_cast<int>(g.class_names[1].size())), utf8_from_sjis(g.class_names[1]));
  EXPECT_EQ(screens[12].cell(46, 3).colour, 6);
  EXPECT_EQ(screens[12].cell(46, 1).colour, 2);
}

TEST_F(GuildPlay, AttributeScreenNamesShowOpenClassesAndMinimaTheAlignment) {
  g.rng.script({0.9f, 0.4f});  // 9 bonus points
  backend.keys("522");         // provisional name, 中立, elf (7 7 11 9 10 8 7 11)
  backend.keys("7777");        // 幸運 11: the mage opens
  backend.keys("G");           // and closes again
  backend.keys("Z0");
  play();
  // Name colour per class (剣士 神官 術師 斥候 ...) and the minima's colour,
  // yellow (6) where the class takes a neutral character.
  auto names = [&](std::size_t i) {
    std::string c;
    for (int k = 0; k < class_count; ++k) c += static_cast<char>('0' + screens.at(i).cell(46, 1 + 2 * k).colour);
    return c;
  };
  ASSERT_EQ(seen(3, 47, 18, 20), "ボーナスポイント   9");
  EXPECT_EQ(names(3), "22222222");
  EXPECT_EQ(names(7), "22622222");
  EXPECT_EQ(names(8), "22222222");
  std::string minima;
  for (int k = 0; k < 4; ++k) minima += static_cast<char>('0' + screens[3].cell(57, 1 + 2 * k).colour);
  EXPECT_EQ(minima, "6266");
}

TEST_F(GuildPlay, AFullRosterRefusesEveryWayIntoTheCreation) {
  for (int s = 0; s < roster_slots; ++s) registered(s, "X", 100);
  g.game_state[gs::message_wait] = 10000;  // the message stays until a key
  backend.keys("1k");
  backend.click(518, 146);  // the zone of choice 5 works though it is not drawn
  backend.keys("k6");
  backend.click(493, 150);
  backend.key('0');
  play();
  EXPECT_EQ(seen(1, 19, 9, 20), "これ以上つくれません");
  EXPECT_EQ(seen(3, 19, 9, 20), "これ以上つくれません");
  EXPECT_EQ(colour(21, 9), 2);  // choice 1 in red
  EXPECT_EQ(colour(21, 12), 6);
  EXPECT_EQ(name(19), "X");
  EXPECT_EQ(f(19, fld::status_code), 1);
}

TEST_F(GuildPlay, AnEmptyRosterCannotBeOperated) {
  backend.key('2');
  backend.click(300, 220);
  backend.click(300, 400);
  play();
  EXPECT_EQ(colour(21, 12), 2);
}

TEST_F(GuildPlay, RenameChangeOfClassDeletionAndExchange) {
  registered(0, "アルス", 100);
  registered(1, "ベル", 1101);
  registered(2, "カイ", 3203);
  for (int k = 0; k < attribute_count; ++k) g.character_fields(1, fld::attribute(k)) = 15;
  g.character_fields(2, fld::character_left_floor) = 2;  // left in the labyrinth
  g.party_table[pt::party_size] = 2;
  g.party_table[pt::party_members(1)] = 1;
  g.party_table[pt::party_members(2)] = 2;
  g.rng.script({0.1f, 0.1f, 0.1f, 0.1f});  // the mage's four level-1 spells
  backend.keys("22");          // operate, ベル
  backend.click(130, 410);     // between the first two boxes: rename
  backend.line("");            // no change
  backend.click(20, 410);      // inside the first box, left of its zone: nothing
  backend.key('1');
  backend.line("グランドマスター");
  backend.key('3');
  backend.key('2');            // the current class: refused
  backend.key('3');            // the mage
  backend.key('2');            // delete...
  backend.click(293, 420);     // between YES and NO: nothing
  backend.key('n');
  backend.keys("03");          // back to the list, カイ
  backend.keys("23");          // refused: left in the labyrinth
  backend.click(200, 410);
  backend.keys("41");          // exchange カイ with slot 0
  backend.keys("32y");         // delete アルス, now in slot 2
  backend.keys("00");
  play();
  EXPECT_TRUE(g.rng.script_done());
  EXPECT_EQ(name(0), "カイ");
  EXPECT_EQ(f(0, fld::character_left_floor), 2);
  EXPECT_EQ(name(1), "グランドマス");
  EXPECT_EQ(f(1, fld::character_identity_code), 1102);
  EXPECT_EQ(f(1, 38), 1111);
  EXPECT_EQ(attributes(1), (std::vector<float>{7, 7, 11, 9, 10, 8, 7, 11}));
  EXPECT_EQ(f(2, fld::status_code), 0);
  EXPECT_TRUE(g.character_names[2].empty());
  EXPECT_EQ(g.party_table[pt::party_size], 1);
  EXPECT_EQ(g.party_table[pt::party_members(1)], 2);
  EXPECT_EQ(g.party_table[pt::party_members(2)], 0);
  // The new name stood on the sheet at once; the exchange list had カイ in red.
  EXPECT_EQ(seen(9, 36, 0, 12), "グランドマス");
  EXPECT_EQ(seen(21, 11, 22, 4), "カイ");
}

TEST_F(GuildPlay, AMemberOfAPartyInsideGetsTheReducedMenu) {
  registered(0, "アルス", 100);
  g.character_fields(0, fld::character_left_floor) = 1;
  g.party_table[pt::party_size] = 1;
  g.party_table[pt::party_members(1)] = 1;
  g.party_table[pt::current_floor] = 1;
  backend.keys("21");
  backend.keys("23");
  backend.click(300, 420);
  backend.keys("00");
  backend.key('0');
  play();
  EXPECT_EQ(seen(2, 37, 21, 42), "削除・クラス変更は街にいるキャラクターだけ");
  EXPECT_EQ(seen(1, 70, 1, 6), "迷宮内");
  EXPECT_EQ(name(0), "アルス");
}

TEST_F(GuildPlay, TheExperienceTablePage) {
  backend.keys("3x0");
  play();
  EXPECT_EQ(seen(1, 0, 0, 6), " LEVEL");
  EXPECT_EQ(seen(1, 33, 3, 9), "     1511");
  EXPECT_EQ(seen(1, 60, 20, 9), "  1400079");
  EXPECT_EQ(seen(1, 0, 21, 15), "21以降   +96885");
}

}  // namespace
}  // namespace kal
