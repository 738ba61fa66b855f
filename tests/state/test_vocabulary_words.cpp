// The built-in words: name tables, monster words, item words.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "state/game_tables.hpp"
#include "state/item_words.hpp"
#include "state/monster_words.hpp"
#include "state/name_tables.hpp"

namespace kal {
namespace {

// Saves of version 4 and 150 get the prefix "M" whatever was stored. Saves of version 151 and 170
// keep the stored prefix, even an empty one.
TEST(NameTables, MusicPrefixOnlyForSavesWithoutTail) {
  struct Case {
    float version;
    std::string stored, expected;
  };
  const Case cases[] = {
      {150, "C:\\RPGBGM\\1", "M"},
      {4, "", "M"},
      {151, "", ""},  // a stored empty prefix stays empty
      {170, "C:\\RPGBGM\\1", "C:\\RPGBGM\\1"},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<GameTables>();
    t->global_record(gr::save_format_version) = c.version;
    t->music_path_prefix() = c.stored;
    fill_name_tables(*t);
    EXPECT_EQ(t->music_path_prefix(), c.expected) << "version " << c.version;
  }
}

TEST(NameTables, UnfilledElementsAndDeviceWords) {
  auto t = std::make_unique<GameTables>();
  fill_name_tables(*t);
  EXPECT_EQ(t->status_names[0], "");
  EXPECT_EQ(t->alignment_names[0], "");  // alignment digit 0 shows no letter
  // Status names 1 to 9 all have text, while element 0 stays empty like alignment element 0.
  for (int e = 1; e <= 9; ++e) EXPECT_NE(t->status_names[e], "") << e;
  for (const std::string& s : t->attribute_names) EXPECT_EQ(s.size(), 4u);  // two full-width characters
  // The command words by music_format: MIDI 0, WAVE 1.
  EXPECT_EQ("OPEN " + t->music_device_strings[0 + 4] + "M-CITY." + t->music_device_strings[0],
            "OPEN SEQUENCER!M-CITY.MID");
  // Element f holds the extension, f + 4 the device prefix before the file name (empty for WAVE)
  // and f + 2 the device type.
  EXPECT_EQ("OPEN " + t->music_device_strings[1 + 4] + "M-CITY." + t->music_device_strings[1],
            "OPEN M-CITY.WAV");
  EXPECT_EQ(t->music_device_strings[0 + 2], "MIDI1");
  EXPECT_EQ(t->music_device_strings[1 + 2], "WAVE1");
}

TEST(MonsterWords, JoinedNames) {
  auto t = std::make_unique<GameTables>();
  fill_monster_words(*t);
  struct Case {
    int number;
    const char* name;
  };
  const Case cases[] = {
      {0, "ORC"},
      {49, "PHOENIX"},
      {27, "WERE WOLF"},  // kind words with a blank of their own
      {35, "WERE TIGER"},
      {550, "LARGE ORC KNIGHT"},
      {29999, "ULTRA BRIGHT ARCH PHOENIX KING"},
  };
  // joined_monster_words builds a name from a number up to 29999 out of up to four words.
  for (const Case& c : cases) EXPECT_EQ(joined_monster_words(*t, c.number), c.name) << c.number;
}

TEST(MonsterWords, EveryNumberHasItsOwnWellFormedName) {
  auto t = std::make_unique<GameTables>();
  fill_monster_words(*t);
  for (int e = 0; e < 68; ++e) EXPECT_NE(t->monster_words[e], "") << e;
  std::set<std::string> names;
  // All 30000 numbers must give distinct names with no blank at either end and no double blank. So
  // the joining drops the blank of an absent word, and the own blanks of kind words like WERE do
  // not double.
  for (int n = 0; n < 30000; ++n) {
    const std::string name = joined_monster_words(*t, n);
    ASSERT_NE(name.front(), ' ') << n;
    ASSERT_NE(name.back(), ' ') << n;
    ASSERT_EQ(name.find("  "), std::string::npos) << n;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 30000u);
}

TEST(ItemWords, JoinedNames) {
  auto t = std::make_unique<GameTables>();
  fill_item_words(*t);
  struct Case {
    double number;
    const char* name;
  };
  const Case cases[] = {
      {1, "STAFF"},
      {21, "GOOD STAFF"},
      {9984, "MOST PERFECT SUPERIOR SHORT SWORD"},
      {1404, "AMAGING SHORT SWORD"},  // tier 7 as the game spells it
      {10004, "SHORT SWORD"},         // the identified digits of item 4
  };
  for (const Case& c : cases) EXPECT_EQ(joined_item_words(*t, c.number), c.name) << c.number;
  // Adjective word 35 carries its trailing blank like the other adjectives, so it joins the type
  // word with one blank.
  EXPECT_EQ(t->item_words[35], "AMAGING ");
}

TEST(ItemWords, BlanksOfTypeWordsAndAdjectives) {
  auto t = std::make_unique<GameTables>();
  fill_item_words(*t);
  // Type words 0 to 19 carry no blank at either end. Only words 3, 4, 10 and 11 have a blank
  // inside them.
  for (int e = 0; e < 20; ++e) {
    const std::string& w = t->item_words[e];
    ASSERT_FALSE(w.empty());
    EXPECT_NE(w.front(), ' ') << e;
    EXPECT_NE(w.back(), ' ') << e;
    const bool inner_blank = w.find(' ') != std::string::npos;
    EXPECT_EQ(inner_blank, e == 3 || e == 4 || e == 10 || e == 11) << e;
  }
  for (int e = 20; e < 42; ++e) {
    const std::string& w = t->item_words[e];
    ASSERT_GE(w.size(), 2u);
    // Each adjective 20 to 41 ends in its only blank, so adjective plus type word join with
    // exactly one blank.
    EXPECT_EQ(w.find(' '), w.size() - 1) << e;  // exactly one blank, at the end
  }
}

}  // namespace
}  // namespace kal
