// The text table file: which line fills which element, the ways the last line
// may end, the file layer's errors, and the shipped KALDER-S.DAT itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "files/text_table_file.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "state/game_tables.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

// "L1" .. "Ln", each line ending in CR LF.
std::string numbered_lines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "L" + std::to_string(i) + "\r\n";
  return s;
}

// The (table, element) that line `line` fills, as the reader must place it.
std::string* element_of_line(GameTables& t, int line) {
  if (line <= 13) return &t.facility_texts[line];
  if (line <= 21) return &t.class_names[line - 14];
  if (line <= 81) return &t.spell_names[line - 21];
  if (line <= 86) return &t.race_names[line - 82];
  static const int traps[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14};
  return &t.trap_names[traps[line - 87]];
}

// Elements no line fills.
void expect_unfilled_empty(const GameTables& t) {
  EXPECT_EQ(t.facility_texts[0], "");
  EXPECT_EQ(t.facility_texts[14], "");
  EXPECT_EQ(t.spell_names[0], "");
  for (int k : {5, 9, 12}) EXPECT_EQ(t.trap_names[k], "") << "trap " << k;
}

TEST(TextTableFile, EachLineFillsItsElement) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string body97 = numbered_lines(97);
  const Case cases[] = {
      {"CR LF and the end byte, as the game writes", numbered_lines(98) + "\x1A"},
      {"CR LF, no end byte", numbered_lines(98)},
      {"end byte right after the last text", body97 + "L98\x1A"},
      {"last text runs to the end of the file", body97 + "L98"},
      {"lines after the 98th are not read", numbered_lines(120) + "\x1A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = std::make_unique<GameTables>();
    read_text_tables_from_bytes(c.bytes, *t);
    for (int line = 1; line <= text_table_lines; ++line)
      EXPECT_EQ(*element_of_line(*t, line), "L" + std::to_string(line)) << "line " << line;
    expect_unfilled_empty(*t);
  }
}

TEST(TextTableFile, TextsAreTakenByteForByte) {
  std::string bytes = numbered_lines(98);
  // Line 3 blank, line 30 with blanks, commas and quotes, line 40 in Shift-JIS.
  auto replace_line = [&](int line, const std::string& text) {
    std::string from = "L" + std::to_string(line) + "\r\n";
    bytes.replace(bytes.find(from), from.size(), text + "\r\n");
  };
  replace_line(3, "");
  replace_line(30, "  a, \"b\": c  ");
  replace_line(40, SJ("呪文"));
  auto t = std::make_unique<GameTables>();
  read_text_tables_from_bytes(bytes, *t);
  EXPECT_EQ(t->facility_texts[3], "");
  EXPECT_EQ(t->facility_texts[4], "L4");  // nothing shifts after a blank line
  EXPECT_EQ(t->spell_names[9], "  a, \"b\": c  ");
  EXPECT_EQ(t->spell_names[19], SJ("呪文"));
  EXPECT_EQ(t->trap_names[14], "L98");
}

class TextTableDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kal-texts-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  void put(const std::string& bytes) {
    std::ofstream(dir_ / "KALDER-S.DAT", std::ios::binary) << bytes;
  }
  // The code read_text_tables raises, 0 when none; the file is closed either way.
  int read_code(GameTables& t) {
    GameFiles files(dir_, system_file_system());
    int code = 0;
    try {
      read_text_tables(files, t);
    } catch (const GameError& e) {
      code = e.code();
    }
    EXPECT_FALSE(files.is_open());
    return code;
  }
  fs::path dir_;
};

TEST_F(TextTableDir, MissingOrShortFileRaisesTheFileLayersError) {
  auto t = std::make_unique<GameTables>();
  EXPECT_EQ(read_code(*t), err::file_not_found);
  put(numbered_lines(97));
  EXPECT_EQ(read_code(*t), err::read_past_end);
  // The end byte after the last CR LF reads as one more, empty line.
  put(numbered_lines(96) + "\x1A");
  EXPECT_EQ(read_code(*t), err::read_past_end);
  put("");
  EXPECT_EQ(read_code(*t), err::read_past_end);
  put(numbered_lines(98) + "\x1A");
  EXPECT_EQ(read_code(*t), 0);
  EXPECT_EQ(t->trap_names[14], "L98");
}

// The file the game ships: all five tables filled, and every text fit for the
// screens that show it and, for spells and traps, for being typed.
TEST(ShippedTextTableFile, FillsAllTablesWithUsableTexts) {
  GameFiles files(fs::path(KAL_SOURCE_DIR) / "data", system_file_system());
  auto t = std::make_unique<GameTables>();
  read_text_tables(files, *t);
  expect_unfilled_empty(*t);

  std::set<std::string> typed_spells, typed_traps;
  for (int line = 1; line <= text_table_lines; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    const std::string& text = *element_of_line(*t, line);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(utf8_from_sjis(text).find("\xEF\xBF\xBD"), std::string::npos) << "not Shift-JIS";
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(text.find_first_of(",:\""), std::string::npos);
    std::size_t width = 0;
    if (line >= 6 && line <= 13) width = 6;   // item kinds in the shop list
    if (line >= 14 && line <= 21) width = 8;  // class names on the panels
    if (line >= 22) width = 10;               // spell names on the party panel, trap boxes
    if (line >= 82 && line <= 86) width = 0;  // race names: no cut
    if (width) {
      EXPECT_LE(text.size(), width);
    }
    const bool typed = (line >= 22 && line <= 81) || line >= 87;
    if (typed) {
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
          << "typed names are plain upper-case letters";
      (line <= 81 ? typed_spells : typed_traps).insert(text);
    }
  }
  // A typed name finds its own spell or trap.
  EXPECT_EQ(typed_spells.size(), 60u);
  EXPECT_EQ(typed_traps.size(), 12u);
}

}  // namespace
}  // namespace kal
