#include "state/sjis.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace kal {
namespace {

TEST(Sjis, ConvertsWithCodePage932) {
  EXPECT_EQ(sjis_from_utf8("あ"), "\x82\xA0");
  EXPECT_EQ(sjis_from_utf8("\\~"), "\\~");         // not yen sign and overline
  EXPECT_EQ(sjis_from_utf8("ソ"), "\x83\x5C");     // trail byte is a backslash
  EXPECT_EQ(sjis_from_utf8("ｱ"), "\xB1");          // half-width katakana: one byte
  EXPECT_EQ(sjis_from_utf8("〜"), "\x81\x60");     // the JIS wave dash takes the code-page form
  EXPECT_EQ(SJ("開始　"), "\x8A\x4A\x8E\x6E\x81\x40");
  const std::string text = "ダンジョン of KALDERON ｱｲｳ 漢字 \\ ~ ①";
  EXPECT_EQ(utf8_from_sjis(sjis_from_utf8(text)), text);
}

TEST(Sjis, TextWithoutAShiftJisFormIsRefused) {
  std::string out = "kept";
  EXPECT_FALSE(sjis_try_from_utf8("a😀", out));
  EXPECT_FALSE(sjis_try_from_utf8("\xFF", out));    // not UTF-8
  EXPECT_FALSE(sjis_try_from_utf8("\xE3\x81", out));  // cut UTF-8 sequence
  EXPECT_EQ(out, "kept");
  EXPECT_THROW(sjis_from_utf8("é"), std::invalid_argument);
}

TEST(Sjis, BytesThatFormNoCharacterBecomeReplacementCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x80", "\uFFFD"},
      {"\xFF", "\uFFFD"},
      {"A\x82", "A\uFFFD"},         // lone lead byte at the end
      {"\x82 B", "\uFFFD B"},       // lead byte without a trail byte
      {"\x85\x40", "\uFFFD"},       // a pair that maps to nothing
      {std::string("\0x", 2), std::string("\0x", 2)},
  };
  for (const auto& [sjis, utf8] : cases) EXPECT_EQ(utf8_from_sjis(sjis), utf8);
}

TEST(Sjis, CodesMapToUnicode) {
  EXPECT_EQ(unicode_from_sjis_code(0x82A0), U'あ');
  EXPECT_EQ(unicode_from_sjis_code(0x41), U'A');
  EXPECT_EQ(unicode_from_sjis_code(0x5C), U'\\');
  EXPECT_EQ(unicode_from_sjis_code(0xB1), U'ｱ');
  EXPECT_EQ(unicode_from_sjis_code(0x8160), U'～');
  EXPECT_EQ(unicode_from_sjis_code(0x82), 0u);     // a lead byte alone
  EXPECT_EQ(unicode_from_sjis_code(0x8220), 0u);   // not a trail byte
  EXPECT_EQ(unicode_from_sjis_code(0x4141), 0u);   // not a lead byte
  EXPECT_EQ(unicode_from_sjis_code(0x10000), 0u);
}

TEST(Sjis, CutsCountBytesAndMayKeepALeadByte) {
  const std::string s = "A\x82\xA0" "B";  // "AあB"
  EXPECT_EQ(left_bytes(s, 2), "A\x82");
  EXPECT_EQ(left_bytes(s, 0), "");
  EXPECT_EQ(left_bytes(s, -1), "");
  EXPECT_EQ(left_bytes(s, 99), s);
  EXPECT_EQ(right_bytes(s, 2), "\xA0" "B");
  EXPECT_EQ(right_bytes(s, -5), "");
  EXPECT_EQ(right_bytes(s, 99), s);
  EXPECT_EQ(mid_bytes(s, 2, 2), "\x82\xA0");
  EXPECT_EQ(mid_bytes(s, 3), "\xA0" "B");
  EXPECT_EQ(mid_bytes(s, 0, 1), "A");
  EXPECT_EQ(mid_bytes(s, -7), s);
  EXPECT_EQ(mid_bytes(s, 5), "");
  EXPECT_EQ(mid_bytes(s, 99, 3), "");
  EXPECT_EQ(mid_bytes(s, 2, 0), "");
  EXPECT_EQ(mid_bytes(s, 4, 99), "B");
}

TEST(Sjis, LeftCharsNeverEndsOnALeadByte) {
  const std::string s = "A\x82\xA0" "B";
  EXPECT_EQ(left_chars(s, 2), "A");
  EXPECT_EQ(left_chars(s, 3), "A\x82\xA0");
  EXPECT_EQ(left_chars(s, 99), s);
  EXPECT_EQ(left_chars(s, -1), "");
  EXPECT_EQ(left_chars("\x82", 1), "");
  EXPECT_EQ(left_chars("A\x82 ", 3), "A\x82 ");  // a stray lead byte inside is data
  EXPECT_EQ(left_chars("A\x82 ", 2), "A");
}

TEST(Sjis, CharacterLength) {
  const std::string s = "\x83\x5C" "A\x82";
  EXPECT_EQ(sjis_char_bytes(s, 0), 2u);
  EXPECT_EQ(sjis_char_bytes(s, 2), 1u);
  EXPECT_EQ(sjis_char_bytes(s, 3), 1u);  // lone lead at the end
  EXPECT_EQ(sjis_char_bytes(s, 4), 0u);
}

TEST(Sjis, ConversionsWorkFromSeveralThreads) {
  const std::string text = "ダンジョン ｶﾙﾃﾞﾛﾝ 123";
  const std::string want = sjis_from_utf8(text);
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        if (sjis_from_utf8(text) != want || utf8_from_sjis(want) != text) ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace kal
