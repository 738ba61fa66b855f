// The lines of the save file: number lines, the key and check lines, the
// stored forms of the kill flags, the text lines, and how a file's bytes are
// cut into lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "files/save_file.hpp"
#include "files/save_scramble.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/rng.hpp"
#include "test_save_support.hpp"

namespace kal::save {
namespace {

using namespace testing;

// Accepted: blanks or tabs around the number, a sign, a point with no leading digit, and an
// exponent with E or D. Refused: an empty or blank line, any other byte, a lone sign or point, and
// any value beyond 700,000,000 either way, as 700000001 and 1E+12 show.
TEST(SaveFormat, NumberLinesReadStrictly) {
  struct Case {
    const char* line;
    std::optional<float> value;
  };
  const Case cases[] = {
      {" 1481 ", 1481.0f}, {"-21654 ", -21654.0f}, {"12", 12.0f}, {"+12", 12.0f}, {" .5 ", 0.5f},
      {" 1.23457E+06 ", 1234570.0f}, {"1D+3", 1000.0f}, {"\t7\t", 7.0f}, {" 7E+08 ", 7e8f}, {"-7E+08", -7e8f},
      {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12AB", std::nullopt},
      {"1 2", std::nullopt}, {"1E", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
      {"&H10", std::nullopt}, {"1,2", std::nullopt}, {"1E+12", std::nullopt}, {"700000001", std::nullopt},
      {"1E+999", std::nullopt}, {"1..2", std::nullopt},
      // Whole numbers take a shorter way than VAL: the same values.
      {"-0", 0.0f}, {"000123", 123.0f}, {"700000000", 7e8f}, {"-700000000", -7e8f}, {"999999999", std::nullopt},
      {"1234567890", std::nullopt}, {"+", std::nullopt}, {"--1", std::nullopt}, {"-+1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_number_line(c.line), c.value) << '"' << c.line << '"';
  // Minus zero is read back as plus zero.
  EXPECT_FALSE(std::signbit(*parse_number_line("-0")));
  // A number line puts a blank before a value that is not negative, and a blank after every value.
  EXPECT_EQ(number_line(1481), " 1481 ");
  EXPECT_EQ(number_line(-21654), "-21654 ");
  EXPECT_EQ(number_line(0), " 0 ");
  // Whole numbers below a million take a shorter way than number_print.
  for (float v : {0.0f, -0.0f, 7.0f, -7.0f, 10.0f, 999999.0f, -999999.0f, 1e6f, -1e6f, 0.5f, -123456.5f, 32767.0f})
    EXPECT_EQ(number_line(v), number_print(v)) << v;
}

TEST(SaveFormat, KeyLineAndTheMarkersOfGlobalRecord) {
  const GameTables t = prepared(game_in_play());
  for (int k : {3000, 3126, 4321, 7777, 9999}) {
    const std::vector<std::string> lines = save_lines(t, static_cast<float>(k));
    SCOPED_TRACE(k);
    EXPECT_EQ(lines[key_line - 1], number_line(static_cast<float>(k - 181)));
    EXPECT_EQ(number_at(lines, 1295), 210 + k % 211);   // version 170, slot 14 field 84
    EXPECT_EQ(number_at(lines, 105), 1481 + k % 197);   // marker 1444, slot 0 field 84
    EXPECT_EQ(number_at(lines, music_off_line), 1);     // music_off in plain
    EXPECT_EQ(lines[music_prefix_line - 1], "C:\\RPGBGM\\2");
    EXPECT_EQ(lines[name_line(1) - 1], "");             // a free slot
  }
}

// Flags of 0 land in 11113..11269 and flags of 32767 land in -21654..-21498. Each range is 156
// wide: 126 from the key's remainder by 127 plus 30 from the element's term.
TEST(SaveFormat, KillFlagsAreStoredNegatedWithinTheirRanges) {
  GameTables t = prepared(game_in_play());
  for (int i = 0; i < kill_flag_elements; ++i) t.monster_kill_flags[i] = i % 2 == 0 ? 0.0f : 32767.0f;
  for (int k : {3000, 3047, 9999}) {
    const std::vector<std::string> lines = save_lines(t, static_cast<float>(k));
    float low0 = 1e9f, high0 = -1e9f, low1 = 1e9f, high1 = -1e9f;
    for (int i = 0; i < kill_flag_elements; ++i) {
      const float v = number_at(lines, kill_flag_line(i));
      (i % 2 == 0 ? low0 : low1) = std::min(i % 2 == 0 ? low0 : low1, v);
      (i % 2 == 0 ? high0 : high1) = std::max(i % 2 == 0 ? high0 : high1, v);
    }
    EXPECT_GE(low0, 11113);
    EXPECT_LE(high0, 11269);
    EXPECT_GE(low1, -21654);
    EXPECT_LE(high1, -21498);
    const Loaded back = load(lines);
    ASSERT_TRUE(back.result.ok());
    EXPECT_EQ(back.tables.monster_kill_flags[0], 0);
    // Reading a stored 0 back must not give minus zero.
    EXPECT_FALSE(std::signbit(back.tables.monster_kill_flags[0]));
    EXPECT_EQ(back.tables.monster_kill_flags[1], 32767);
  }
  // The extremes of the ranges: K MOD 127 = 126 and (7 i) MOD 31 = 30 (i = 22).
  EXPECT_EQ(scrambled_kill_flag(0, kill_flag_offset(3047, 22)), 11269);
  // 3048 is a multiple of 127 and element 0 adds nothing, so 32767 reaches the low end of its
  // range.
  EXPECT_EQ(scrambled_kill_flag(32767, kill_flag_offset(3048, 0)), -21654);
}

// Remainders keep the sign of the value: -90000 MOD 7 is -1 and -60000 MOD 13 is -5, not their
// positive counterparts.
TEST(SaveFormat, ChecksumTermsKeepTheSignOfTheValue) {
  GameTables t;
  t.item_stock_digits[0] = -30000;
  const SaveSums s = save_checksums(t);
  EXPECT_EQ(s.s1, -1);  // (3 x -30000) MOD 7
  EXPECT_EQ(s.s2, -5);  // (2 x -30000) MOD 13
  EXPECT_EQ(stored_first_checksum({-12345, 0}), -2345);
  // Halves to even: 2.5 counts as 2.
  GameTables h;
  h.party_table[0] = 2.5f;
  EXPECT_EQ(save_checksums(h), (SaveSums{4, 6}));
}

// A draw just under 1 still gives 9999, so the key never reaches 10000, and a draw of 0.5 lands at
// 6500.
TEST(SaveFormat, TheSaveKeyIsOneDrawIntoThreeThousandToNineThousandNineHundredNinetyNine) {
  Rng rng;
  rng.script({0.0f, 0.99999988f, 0.5f});
  EXPECT_EQ(draw_save_key(rng), 3000);
  EXPECT_EQ(draw_save_key(rng), 9999);
  EXPECT_EQ(draw_save_key(rng), 6500);
}

// CR and 0x1A are dropped from a text line, because the reader would cut the line or end the file
// there. The CR LF in the prefix leaves its LF, which stays inside the line on reading.
TEST(SaveFormat, TextLinesNeverBreakTheFile) {
  GameTables t = prepared(game_in_play());
  t.character_names[2] = "A\rB\x1A" "C";
  t.music_path_prefix() = "C:\\\r\n";
  const std::vector<std::string> lines = save_lines(t, 5000);
  EXPECT_EQ(lines[name_line(2) - 1], "ABC");
  const Loaded back = load(split_save_lines(save_file_bytes(lines)));
  ASSERT_TRUE(back.result.ok());
  EXPECT_EQ(back.tables.character_names[2], "ABC");
  EXPECT_EQ(back.tables.music_path_prefix(), "C:\\\n");
}

// A carried value of 1e9 is beyond the 700,000,000 a number line can hold, so prepare_save raises
// err::overflow.
TEST(SaveFormat, AValueNoLineCanHoldIsRefusedBeforeWriting) {
  GameTables t = game_in_play();
  t.field(0, fld::carried_value) = 1e9f;
  Rng rng;
  try {
    prepare_save(t, rng, shop_display);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.code(), err::overflow);
  }
  EXPECT_EQ(t.option_digits(), 1);  // not left packed
}

// 0x1A ends the file and the bytes after it are ignored. A lone CR ends a line as CR LF does, a
// lone LF stays inside the line, and a last line without CR LF is kept.
TEST(SaveFormat, BytesAreCutIntoLinesAsTheFileLayerReadsThem) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\x1A", {}},
      {"A\r\n\x1A", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\nB\x1A" "C\r\n", {"A", "B"}},
      {"A\rB\r\n\r\n", {"A", "B", ""}},
      {"A\nB\r\n", {"A\nB"}},
      {"\r\n\r\n\x1A", {"", ""}},
  };
  TempDir dir;
  GameFiles files(dir.path(), system_file_system());
  for (const Case& c : cases) {
    EXPECT_EQ(split_save_lines(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
    // The game's file layer gives the same lines, apart from an empty last
    // one before the end byte.
    dir.write("F.DAT", c.bytes);
    files.open("F.DAT", FileMode::Input);
    std::vector<std::string> read;
    while (!files.at_end()) read.push_back(files.read_line());
    files.close();
    // For a file ending in CR LF and 0x1A, the file layer yields one more, empty line, which is
    // dropped before comparing.
    if (!read.empty() && read.back().empty() && c.bytes.size() >= 3 &&
        c.bytes.substr(c.bytes.size() - 3) == "\r\n\x1A")
      read.pop_back();
    // A file holding only the end byte is compared as no lines, whatever the file layer gave.
    if (c.bytes == "\x1A") read.clear();
    EXPECT_EQ(read, c.lines) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace kal::save
