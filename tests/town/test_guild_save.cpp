// Characters created in the guild from the shipped save reach the save file
// whole: written, read back and compared field by field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/save_file.hpp"
#include "files/save_reader.hpp"
#include "files/wide_values.hpp"
#include "state/encodings.hpp"
#include "test_guild_support.hpp"
#include "town/guild/creation_slot.hpp"
#include "town/guild/guild.hpp"

namespace kal {
namespace {

struct Created {
  const char* name;
  int identity;
  std::vector<float> attributes;
  int gold;
  float holy_digits, magic_digits;  // fields 32 and 38
  float holy_points, magic_points;  // level 1, current and maximum
};

using GuildSave = testing::GuildFixture;

TEST_F(GuildSave, CreatedCharactersSurviveTheSaveFieldByField) {
  const auto read = save::read_save_bytes(testing::shipped_file("KAL95-U.DAT"), g);
  ASSERT_TRUE(read.ok());
  rebuild_wide_values(g);
  ASSERT_EQ(first_free_slot(g), 0);  // the shipped roster is empty

  // Each creation: 7 bonus points (two draws), then HP and gold, then spells.
  g.rng.script({0.9f, 0.0f, 0.1f, 0.0f, 0.1f,                             // fighter: gold 105
                0.9f, 0.0f, 0.1f, 0.5f, 0.5f, 0.1f, 0.1f, 0.9f, 0.1f, 0.9f,  // priest: 141, spells 1, 2, 4
                0.9f, 0.0f, 0.1f, 0.99f, 0.0f, 0.1f, 0.9f, 0.1f, 0.9f,        // mage: 140, spells 31, 33
                0.9f, 0.0f, 0.1f, 0.25f, 0.25f,                           // thief: 121
                0.9f, 0.0f, 0.1f, 0.0f, 0.0f});                           // evil fighter: 101
  backend.key('1');
  backend.line("ファイター");
  backend.keys("11" "1122" "111");  // 善, race 0; 体力 and 健康 11, 体力 14
  backend.keys("9y1");
  backend.key('1');
  backend.line("プリースト");
  backend.keys("12" "44" "33333");  // 善, race 1; 信仰 11, 知識 16
  backend.keys("9y2");
  backend.key('1');
  backend.line("Mage");
  backend.keys("22" "7777" "333");  // 中立, race 1; 幸運 11, 知識 14
  backend.keys("9y3");
  backend.key('1');
  backend.line("シーフ");
  backend.keys("25" "1111111");  // 中立, race 4; 体力 13
  backend.keys("9y4");
  backend.key('1');
  backend.line("ワル");
  backend.keys("33" "2" "111111");  // 悪, race 2; 健康 11, 体力 17
  backend.keys("9y1");
  backend.key('0');
  TRAIN(g);
  ASSERT_TRUE(backend.done());
  ASSERT_TRUE(g.rng.script_done());

  const Created expected[] = {
      {"ファイター", 100, {14, 11, 9, 7, 8, 7, 11, 10}, 105, 0, 0, 0, 0},
      {"プリースト", 1101, {7, 7, 16, 11, 10, 8, 7, 11}, 141, 1011, 0, 2, 0},
      {"Mage", 1202, {7, 7, 14, 9, 10, 8, 11, 11}, 140, 0, 101, 0, 2},
      {"シーフ", 4203, {13, 7, 7, 8, 11, 11, 10, 10}, 121, 0, 0, 0, 0},
      {"ワル", 2300, {17, 11, 8, 10, 7, 10, 8, 6}, 101, 0, 0, 0, 0},
  };

  g.rng.unscript();
  const save::SaveImage image = save::prepare_save(g, g.rng, 0);
  auto back = std::make_unique<GameTables>();
  testing::fill_guild_tables(*back);
  ASSERT_TRUE(save::read_save_lines(image.lines, *back).ok());
  rebuild_wide_values(*back);

  for (int s = 0; s < 5; ++s) {
    const Created& c = expected[s];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(back->character_names[s], sjis_from_utf8(c.name));
    EXPECT_EQ(back->character_fields(s, fld::status_code), 1);
    EXPECT_EQ(back->character_fields(s, fld::character_identity_code), c.identity);
    for (int k = 0; k < attribute_count; ++k) EXPECT_EQ(back->character_fields(s, fld::attribute(k)), c.attributes[k]);
    EXPECT_EQ(back->character_wide(s, wide::char_level), 1);
    EXPECT_EQ(back->character_wide(s, wide::char_hp), 8);
    EXPECT_EQ(back->character_wide(s, wide::char_max_hp), 8);
    EXPECT_EQ(back->character_wide(s, wide::char_gold), c.gold);
    EXPECT_EQ(back->character_wide(s, wide::char_experience), 0);
    EXPECT_EQ(back->character_fields(s, 32), c.holy_digits);
    EXPECT_EQ(back->character_fields(s, 38), c.magic_digits);
    EXPECT_EQ(back->character_fields(s, fld::spell_points(0, 1)), c.holy_points);
    EXPECT_EQ(back->character_fields(s, fld::max_spell_points(0, 1)), c.holy_points);
    EXPECT_EQ(back->character_fields(s, fld::spell_points(1, 1)), c.magic_points);
    EXPECT_EQ(back->character_fields(s, fld::max_spell_points(1, 1)), c.magic_points);
    // Every field and wide value as the game held it.
    for (int f = 0; f < roster_fields; ++f) EXPECT_EQ(back->character_fields(s, f), g.character_fields(s, f)) << f;
    for (int w = 0; w < wide_columns; ++w) EXPECT_EQ(back->character_wide(s, w), g.character_wide(s, w)) << w;
  }
  EXPECT_EQ(back->character_fields(5, fld::status_code), 0);
  EXPECT_TRUE(back->character_names[5].empty());
}

}  // namespace
}  // namespace kal
