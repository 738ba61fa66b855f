// KIROKU driven on a headless game: the list's scan, pages, skips, keys and
// click areas, the entry page with its picture or placeholder and its wait,
// and the way back to the same list page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../town/town_test_support.hpp"
#include "combat/monster_catalogue.hpp"
#include "rules/monster_names.hpp"
#include "state/encodings.hpp"
#include "state/monster_words.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "support/forwarding_file_system.hpp"

namespace kal::testing {
namespace {

// Every game starts with monster words filled, game_state pictures_off at 1, the deepest floor at
// 1 and no monster defeated; tests queue keys, clicks and look checks, and run() then plays them
// through KIROKU.
struct Catalogue : TownFixture {
  Catalogue() {
    fill_monster_words(g);
    g.game_state[gs::pictures_off] = 1;
    g.party_table[pt::deepest_floor] = 1;
  }
  // Defeats monsters 0 to count - 1, so list position n + 1 shows name(n).
  void defeat_first(int count) {
    for (int n = 0; n < count; ++n) mark_monster_defeated(g, n);
  }
  // The text from `col` to the last non-blank cell of the row.
  std::string at(int col, int row, int len = kTextColumns) const {
    const std::string t = text(col, row, len);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // "" rather than blanks.
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  // The name on an entry page (it ends before the rows at column 44).
  std::string page_name() const { return at(1, 1, 43); }
  std::string name(int n) const { return monster_true_name(g, n); }
  // The list entry in row r of the left column.
  std::string entry(int r) const { return at(0, r + 1, 40); }
  // The end page's back button: outline colour 15 at its corner (180, 388) and face colour 1 one
  // pixel inside.
  bool end_buttons() const { return px(180, 388) == kPalette[15] && px(181, 389) == kPalette[1]; }
  // The next and back buttons of a page with more to come, outlined at x 168 and x 372 on y 390.
  bool page_buttons() const {
    return px(168, 390) == kPalette[15] && px(372, 390) == kPalette[15] && px(169, 391) == kPalette[1];
  }
  void look(std::function<void()> f) { look_before_next(std::move(f)); }
  // Every test must use all its queued inputs, and clicks must be off again when KIROKU returns.
  void run() {
    KIROKU(g);
    EXPECT_TRUE(all_taken());
    EXPECT_FALSE(backend.clicks_on);
  }
};

TEST(MonsterCatalogue, WithoutEntriesOnlyTheWideBackButtonAndAnyKeyLeaves) {
  Catalogue m;
  m.look([&] {
    for (int r = 0; r < kTextRows; ++r) EXPECT_EQ(m.at(0, r), "") << r;
    EXPECT_TRUE(m.end_buttons());
    EXPECT_EQ(m.px(460, 431), kPalette[15]);
    EXPECT_TRUE(m.any_pixel(296, 392, 360, 425, 13)) << "the label at scale 2";
    EXPECT_FALSE(m.page_buttons());
  });
  m.key('Q');
  m.run();
}

TEST(MonsterCatalogue, TheEndPagesClickAreaReachesPastItsOutline) {
  struct Case {
    int x, y;
    bool leaves;
  };
  // The end page's click area spans x 180 to 480 from y 388; a click outside it does nothing, so
  // the queued 'x' leaves instead, and run() fails on any input left unused.
  for (const Case c : {Case{480, 400, true}, Case{180, 388, true}, Case{179, 400, false}, Case{300, 387, false},
                       Case{481, 400, false}}) {
    Catalogue m;
    m.click(c.x, c.y);
    if (!c.leaves) m.key('x');
    m.run();
  }
}

// Kill flags hold 15 monsters per word, monster = word x 15 + bit: word 888 bit 10 is 13330, word
// 1999 bit 14 is 29999, the last, and word 2000 lists nothing. Entries are numbered by list
// position, not by monster.
TEST(MonsterCatalogue, EachSetBitListsItsVariantInOrder) {
  Catalogue m;
  m.g.monster_kill_flags[1] = 1;        // 15 WITCH
  m.g.monster_kill_flags[5] = 32767;    // 75..89
  m.g.monster_kill_flags[888] = 1024;   // 13330
  m.g.monster_kill_flags[1999] = 16384;  // 29999
  m.g.monster_kill_flags[2000] = 32767;  // option_digits, never a flag
  m.look([&] {
    EXPECT_EQ(m.entry(0), "    1 WITCH");
    EXPECT_EQ(m.colour(4, 1), 7);
    EXPECT_EQ(m.colour(6, 1), 6);
    for (int j = 0; j < 15; ++j) EXPECT_EQ(m.entry(1 + j), print_using("#####", {2 + j}) + " " + m.name(75 + j)) << j;
    EXPECT_EQ(m.name(13330), "SUPER SILVER TERRIBLE POLTERGEIST KNIGHT");
    // The 40-column row cuts the 40-letter name after POLTERGEIST.
    EXPECT_EQ(m.text(0, 17, 40), "   17 SUPER SILVER TERRIBLE POLTERGEIST ");
    EXPECT_EQ(m.entry(17), "   18 ULTRA BRIGHT ARCH PHOENIX KING");
    EXPECT_EQ(m.entry(18), "");
    EXPECT_TRUE(m.end_buttons());
    // Entry buttons: outline 15, face 1.
    EXPECT_EQ(m.px(44, 18), kPalette[15]);
    EXPECT_EQ(m.px(319, 35), kPalette[15]);
    EXPECT_EQ(m.px(45, 34), kPalette[1]);
    // Eighteen entries fit in the left column's 20 rows, so the right column stays empty.
    EXPECT_EQ(m.px(364, 18), kPalette[0]) << "no right column";
  });
  m.key(' ');
  m.run();
}

TEST(MonsterCatalogue, FortyEntriesFillAPageAndNextShowsAnEmptyEndPage) {
  Catalogue m;
  m.defeat_first(40);
  m.look([&] {
    EXPECT_EQ(m.entry(0), "    1 ORC");
    // A full page holds 20 rows in each column: entries 1 to 20 on the left, 21 to 40 on the
    // right.
    EXPECT_EQ(m.at(40, 1), "   21 " + m.name(20));
    EXPECT_EQ(m.at(40, 20), "   40 " + m.name(39));
    EXPECT_TRUE(m.page_buttons());
    EXPECT_FALSE(m.end_buttons());
    EXPECT_TRUE(m.any_pixel(156, 401, 276, 417, 13));
    EXPECT_TRUE(m.any_pixel(360, 401, 480, 417, 13));
  });
  // Exactly 40 entries leave an empty end page next, where any key, here '9', leaves.
  m.key('n');
  m.look([&] {
    for (int r = 0; r < kTextRows; ++r) EXPECT_EQ(m.at(0, r), "") << r;
    EXPECT_TRUE(m.end_buttons());
  });
  m.key('9');
  m.run();
}

TEST(MonsterCatalogue, TheFortyFirstEntryOpensThePageAfter) {
  Catalogue m;
  m.defeat_first(41);
  m.click(200, 400);  // next
  m.look([&] {
    // Page p starts at entry 40(p - 1) + 1, so page 2 shows entry 41 alone.
    EXPECT_EQ(m.entry(0), "   41 " + m.name(40));
    EXPECT_EQ(m.entry(1), "");
    EXPECT_TRUE(m.end_buttons());
  });
  m.key('0');
  m.run();
}

// Worked skips: '2' and 'T' move 10 pages on, '3' and 'h' 100, never past the last page; 30000
// entries go from page 1 to page 101, first entry 4001; 1010 entries stop on page 26, entries 1001
// to 1010; 1000 entries stop on the empty end page after 25 full ones.
TEST(MonsterCatalogue, SkipKeysPassOverFullPagesWithoutWaiting) {
  struct Case {
    int entries;
    char key;
    const char* first;  // the first entry shown after the key ("" for none)
    bool end;
  };
  const Case cases[] = {
      {30000, '3', " 4001 SILVER ORC LORD", false},
      {1010, '2', "  401 ", false},
      {1010, 'T', "  401 ", false},
      {1010, '3', " 1001 ", true},
      {1010, 'h', " 1001 ", true},
      {1000, '3', "", true},
  };
  for (const Case& c : cases) {
    Catalogue m;
    m.defeat_first(c.entries);
    m.key(c.key);
    m.look([&] {
      EXPECT_EQ(m.entry(0).substr(0, std::string(c.first).size()), c.first) << c.entries << c.key;
      EXPECT_EQ(m.end_buttons(), c.end) << c.entries << c.key;
      EXPECT_EQ(m.page_buttons(), !c.end) << c.entries << c.key;
      if (c.entries == 1010 && c.end) {
        EXPECT_EQ(m.entry(9).substr(0, 6), " 1010 ");
        EXPECT_EQ(m.entry(10), "");
      }
    });
    // An end page leaves on any key, a full page on 'e'.
    m.key(c.end ? 'x' : 'e');
    m.run();
  }
}

// Entry buttons are 18 pixels apart from y 18, x 44 to 318 on the left and 364 to 638 on the
// right, so (638, 377) is the last right-hand row; next spans x 168 to 276 and back 372 to 480,
// both from y 390 to 431.
TEST(MonsterCatalogue, ClickAreasOfAFullPage) {
  enum Outcome { Entry, Next, Back, Nothing };
  struct Case {
    int x, y;
    Outcome outcome;
    int row;
  };
  const Case cases[] = {
      {44, 18, Entry, 0},    {318, 35, Entry, 0},  {319, 18, Nothing, 0}, {363, 18, Nothing, 0},
      {364, 18, Entry, 20},  {638, 377, Entry, 39}, {43, 18, Nothing, 0},  {44, 17, Nothing, 0},
      {168, 390, Next, 0},   {276, 431, Next, 0},  {277, 400, Nothing, 0}, {168, 389, Nothing, 0},
      {480, 390, Back, 0},   {481, 390, Nothing, 0}, {372, 431, Back, 0},  {371, 400, Nothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    Catalogue m;
    m.defeat_first(40);
    m.click(c.x, c.y);
    switch (c.outcome) {
      case Entry:
        m.look([&] { EXPECT_EQ(m.page_name(), m.name(c.row)); });
        m.key('0');  // back to the list, not out of it
        m.look([&] { EXPECT_TRUE(m.page_buttons()); });
        m.key('0');
        break;
      case Next:
        m.look([&] { EXPECT_TRUE(m.end_buttons()); });
        m.key('0');
        break;
      case Back:
        break;
      case Nothing:
        m.look([&] {
          EXPECT_EQ(m.entry(0), "    1 ORC");
          EXPECT_TRUE(m.page_buttons());
        });
        m.key('E');
        break;
    }
    m.run();
  }
}

// Each of x, 4, Z, space and 9 leaves the first page as it was.
TEST(MonsterCatalogue, OnlyTheTwelveKeysActOnAFullPage) {
  Catalogue m;
  m.defeat_first(40);
  for (const char k : std::string("x4Z 9")) m.key(k);
  m.look([&] {
    EXPECT_EQ(m.entry(0), "    1 ORC");
    EXPECT_TRUE(m.page_buttons());
  });
  m.key('0');
  m.run();
}

TEST(MonsterCatalogue, AnEntryPageReturnsToItsOwnListPage) {
  Catalogue m;
  m.defeat_first(81);
  m.key('1');
  m.click(364, 18);  // page 2, row 20: monster 60
  m.look([&] {
    EXPECT_EQ(m.page_name(), m.name(60));
    // With pictures_off set, the placeholder text stands at column 10, row 8.
    EXPECT_EQ(m.at(10, 8), "不確定名");
    EXPECT_EQ(m.at(10, 10, 30), u8(m.g.monster_words[10]));
    EXPECT_EQ(m.at(44, 10), "現在のキャラクターレベルでは") << "level 0";
    EXPECT_EQ(m.colour(1, 1), 6);
    EXPECT_EQ(m.text(10, 22, 17), "Click Left Button");
    EXPECT_EQ(m.colour(10, 22), 4);
  });
  // '0' returns to page 2, where the entry was opened, not to page 1.
  m.key('0');
  m.look([&] {
    EXPECT_EQ(m.entry(0), "   41 " + m.name(40));
    EXPECT_EQ(m.at(40, 20), "   80 " + m.name(79));
    EXPECT_TRUE(m.page_buttons());
  });
  m.key('1');
  m.click(100, 20);  // page 3: its one entry, 81
  m.look([&] { EXPECT_EQ(m.page_name(), m.name(80)); });
  m.click(5, 5);  // a click anywhere ends the entry page's wait
  m.look([&] {
    EXPECT_EQ(m.entry(0), "   81 " + m.name(80));
    EXPECT_TRUE(m.end_buttons());
  });
  m.key('1');  // every key leaves the end page
  m.run();
}

TEST(MonsterCatalogue, TheDeepestPartDigitShowsEverythingAndPagesKeepNothing) {
  Catalogue m;
  mark_monster_defeated(m.g, 11);  // WARRIOR
  mark_monster_defeated(m.g, 48);  // DEMON
  // With exploration_digits 15001 DEMON's page shows its number, 48 + 1 = 49, and WARRIOR's page
  // after it shows its own values, nothing kept from DEMON's.
  m.g.global_record(gr::exploration_digits) = 15001;
  // The list follows monster order, so WARRIOR (11) is row 0 at y 20 and DEMON (48) row 1 at y 38.
  m.click(100, 38);  // DEMON
  m.look([&] {
    EXPECT_EQ(m.at(15, 17).substr(0, 7), "No.  49");
    EXPECT_EQ(m.at(60, 11), " 1 レベル");
    EXPECT_EQ(m.page_name(), "DEMON");
    EXPECT_EQ(m.at(60, 23), " 3  ～  9");
  });
  m.key(' ');
  m.click(100, 20);  // WARRIOR
  m.look([&] {
    EXPECT_EQ(m.at(60, 11), "Ｎｏ");
    EXPECT_EQ(m.at(60, 15), "Ｎｏ");
    EXPECT_EQ(m.at(60, 6), "Ｎｏ");
    EXPECT_EQ(m.text(15, 20, 4), "戦士");
  });
  m.key(' ');
  m.key(' ');
  m.run();

  // With exploration_digits 15000 and deepest floor 97, DEMON, the only entry, shows no number at
  // row 17 and nothing at row 20.
  Catalogue d;
  mark_monster_defeated(d.g, 48);
  d.g.global_record(gr::exploration_digits) = 15000;
  d.g.party_table[pt::deepest_floor] = 97;
  d.click(100, 20);
  d.look([&] {
    EXPECT_EQ(d.text(15, 17, 8), "        ") << "level 5: no number";
    EXPECT_EQ(d.text(15, 20, 4), "    ");
    EXPECT_EQ(d.at(60, 21), "Ｙｅｓ");
  });
  d.key(' ');
  d.key(' ');
  d.run();
}

// The prompt follows a count kept over one KIROKU call: a page opened at poll 1 shows the
// left-button prompt at poll 3, and one opened at 6002 shows the any-key prompt at 6003.
TEST(MonsterCatalogue, ThePromptCountRunsOnAcrossEntryPagesOfOneCall) {
  Catalogue m;
  mark_monster_defeated(m.g, 0);
  ScriptedBackend& b = m.backend;
  std::vector<std::string> prompts;
  m.backend.on_pump = [&](long idle) {
    if (idle == 3 || idle == 6003) prompts.push_back(m.text(10, 22, 17));
  };
  b.press(100, 20, 1);
  b.key('x', 6001);  // after some 6000 prompts
  b.press(100, 20, 6002);
  b.key('x', 6004);
  b.key('x', 6005);
  m.run();
  EXPECT_EQ(prompts, (std::vector<std::string>{"Click Left Button", "   Hit Any Key   "}));
  // A new call starts counting again.
  prompts.clear();
  // idle_polls keeps counting across calls, so the second call's times are offsets from it.
  const long base = b.idle_polls;
  m.backend.on_pump = [&](long idle) {
    if (idle == base + 3) prompts.push_back(m.text(10, 22, 17));
  };
  b.press(100, 20, base + 1);
  b.key('x', base + 4);
  b.key('x', base + 5);
  m.run();
  // The left-button prompt again at base + 3 shows the count restarts with each call.
  EXPECT_EQ(prompts, (std::vector<std::string>{"Click Left Button"}));
}

// A 4 x 4 bitmap whose quadrants show palette colours 12 (top left), 10 (top
// right), 9 (bottom left) and 14 (bottom right).
std::string four_colour_bitmap() {
  // Header: file size 54 + 48, pixels at offset 54, a 40-byte info header, 4 x 4 pixels, one
  // plane, 24 bits per pixel, no compression, 48 bytes of image, the two resolutions and no
  // palette.
  std::string b = "BM";
  // Appends the low bytes of v, lowest first, as BMP stores its numbers.
  auto le = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  le(54 + 48, 4), le(0, 4), le(54, 4), le(40, 4), le(4, 4), le(4, 4), le(1, 2), le(24, 2);
  le(0, 4), le(48, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
  // Each row is 4 x 3 = 12 bytes, a multiple of 4, so rows need no padding.
  for (int y = 3; y >= 0; --y)  // bottom row first
    for (int x = 0; x < 4; ++x) {
      const int c = y < 2 ? (x < 2 ? 12 : 10) : (x < 2 ? 9 : 14);
      le(kPalette[static_cast<std::size_t>(c)], 3);
    }
  return b;
}

// The file system of the game directory, counting the reads of monster pictures.
struct CountingFileSystem final : ForwardingFileSystem {
  int picture_reads = 0;
  int read_all(const std::filesystem::path& file, std::string& out) override {
    // Any name ending in KAL.BMP counts; every read still goes on to inner.
    if (file.filename().string().ends_with("KAL.BMP")) ++picture_reads;
    return inner.read_all(file, out);
  }
};

// A second runtime and game share the backend, clock, music and game directory but read files
// through the counting file system; members are built in declaration order, so counting exists
// before counted_rt and counted_rt before counted.
struct PictureCatalogue : Catalogue {
  CountingFileSystem counting;
  Runtime counted_rt{RuntimeParts{backend, clock, counting, music, dir.path()}};
  std::unique_ptr<Game> counted = std::make_unique<Game>(counted_rt);
  PictureCatalogue() {
    fill_rules(*counted);
    fill_monster_words(*counted);
    counted->party_table[pt::deepest_floor] = 1;
    mark_monster_defeated(*counted, 0);
    mark_monster_defeated(*counted, 50);
  }
  Rgb shot_px(int x, int y) const { return counted_rt.graphics().pixels().at(x, y); }
  std::string cell_text(int col, int row, int len) const { return screen_text(counted_rt, col, row, len); }
};

TEST(MonsterCatalogue, TheKindsPictureFillsItsSquare) {
  PictureCatalogue m;
  m.dir.write("1KAL.BMP", four_colour_bitmap());
  m.click(100, 20);
  m.look([&] {
    Frame f;
    // The frame goes through PNG and back, so the check sees the encoded result.
    ASSERT_TRUE(decode_png(encode_png(m.counted_rt.compose_frame()), f));
    // The 4 x 4 picture fills (70, 70) to (261, 261): 192 pixels a side, 48 per bitmap pixel, with
    // colour 0 just outside.
    EXPECT_EQ(f.at(70, 70), kPalette[12]);
    EXPECT_EQ(f.at(261, 70), kPalette[10]);
    EXPECT_EQ(f.at(70, 261), kPalette[9]);
    EXPECT_EQ(f.at(261, 261), kPalette[14]);
    EXPECT_EQ(f.at(69, 69), kPalette[0]);
    EXPECT_EQ(f.at(262, 262), kPalette[0]);
    EXPECT_EQ(m.cell_text(10, 8, 8), "        ") << "no placeholder";
    EXPECT_FALSE(m.counted_rt.picture_loaded());
  });
  m.key(' ');
  m.key(' ');
  KIROKU(*m.counted);
  EXPECT_EQ(m.counting.picture_reads, 1);
}

TEST(MonsterCatalogue, AnUnreadablePictureGivesThePlaceholderAndIsTriedAgain) {
  PictureCatalogue m;
  // Thirty bytes cut the header short, so the picture cannot be read.
  m.dir.write("1KAL.BMP", four_colour_bitmap().substr(0, 30));
  for (const int row : {0, 1}) {
    m.click(100, 20 + 18 * row);
    m.look([&] {
      EXPECT_EQ(m.cell_text(10, 8, 8), "不確定名");
      EXPECT_EQ(m.cell_text(10, 10, 3), "ORC");
      EXPECT_EQ(m.shot_px(70, 70), kPalette[0]);
      // The failure leaves pictures_off at 0, so each entry page tries its file again: two pages,
      // two reads.
      EXPECT_EQ(m.counted->game_state[gs::pictures_off], 0);
    });
    m.key(' ');
  }
  m.key(' ');
  KIROKU(*m.counted);
  EXPECT_TRUE(m.all_taken());
  EXPECT_EQ(m.counting.picture_reads, 2);
  EXPECT_EQ(m.counted->game_state[gs::pictures_off], 0);
}

}  // namespace
}  // namespace kal::testing
