// The play-time record: its texts from the log as the file holds it (with or
// without its end byte, empty or missing), the screen with and without a
// logged save, and the ways off it.
#include "party/play_time_screen.hpp"
#include <filesystem>

#include "record_test_support.hpp"

namespace kal::testing {
namespace {

using Lines = std::vector<std::string>;

// The test texts are written in UTF-8 and converted to Shift JIS, so they compare with the bytes
// JIKAN returns.
Lines sj(std::initializer_list<const char*> utf8) {
  Lines out;
  for (const char* s : utf8) out.push_back(sjis_from_utf8(s));
  return out;
}

TEST_F(RecordTest, TextsOfTheLogAsTheFileHoldsIt) {
  clock.set(LocalTime{2002, 12, 31, 0, 0, 10});
  const Lines fixture = sj({"記録開始日", "1999 年　1 月　5 日", "最終セーブ日時", "1999 年 1 月 5 日 11 時 30 分 15 秒",
                            "プレイ時間", " 1 時間   30 分   55 秒", "起動回数", " 2 回", "セーブ回数", " 1 回"});
  // Without a logged save, the last-save pair is missing, so only 8 texts come back instead of 10.
  const Lines empty = sj({"記録開始日", "20 年　 月　 日", "プレイ時間", " 0 時間   0 分   10 秒", "起動回数", " 0 回",
                          "セーブ回数", " 0 回"});
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no RECORD.DAT
    Lines want;
  };
  const std::string logged = file_bytes(fixture_log());
  // The same log is written without its end byte, and JIKAN must read the same texts from it.
  const std::string unmarked = file_bytes(fixture_log(), false);
  const Case cases[] = {
      {"the fixture log", logged.c_str(), fixture},
      {"the log without its end byte", unmarked.c_str(), fixture},
      {"an empty log", "\x1A", empty},
      {"an empty file", "", empty},
      {"no log at all", nullptr, empty},
  };
  // With write_ranking set, JIKAN only returns the texts, so no case needs a key.
  g.game_state[gs::write_ranking] = 1;
  for (const Case& c : cases) {
    // The file is removed first, so the case with no bytes finds no RECORD.DAT at all.
    std::filesystem::remove(dir.path() / "RECORD.DAT");
    if (c.bytes != nullptr) dir.write("RECORD.DAT", c.bytes);
    EXPECT_EQ(JIKAN(g), c.want) << c.what;
  }
  // For the ranking record nothing is drawn and nothing waited for.
  EXPECT_TRUE(rt.compose_frame() == Frame{});
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "RANKING.TXT"));
}

TEST_F(RecordTest, TheScreenShowsTheTextsAtTheirRows) {
  struct Case {
    const char* what;
    Lines log;
    std::vector<int> rows;  // y of each text
  } cases[] = {
      {"with a save", fixture_log(), {2, 41, 82, 121, 162, 201, 242, 281, 322, 361}},
      {"without a save", sj({"開始　26/01/01　11:00:00"}), {2, 41, 162, 201, 242, 281, 322, 361}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("RECORD.DAT", file_bytes(c.log));
    rt.print_at(0, 0, "before");
    bool looked = false;
    look_before_next([&] {
      looked = true;
      EXPECT_TRUE(row_blank(0)) << "the screen is cleared";
      // JIKAN is called again here, on the same file, to get the expected texts. write_ranking is
      // reset afterwards, so the outer call still draws and waits.
      g.game_state[gs::write_ranking] = 1;
      const Lines texts = JIKAN(g);
      g.game_state[gs::write_ranking] = 0;
      ASSERT_EQ(texts.size(), c.rows.size());
      for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(glyphs.shows(rt.graphics().pixels(), 40, c.rows[i], texts[i], 15, 2, 2)) << c.rows[i];
      // Without a save, the rows at y 82 and 121 are skipped rather than closed up.
      if (c.rows.size() == 8) {
        EXPECT_FALSE(any_pixel(0, 80, 639, 160, 15)) << "y 82 and 121 stay empty";
      }
      EXPECT_EQ(palette_at(294, 390), 15);
      EXPECT_EQ(palette_at(382, 428), 15);
      EXPECT_EQ(palette_at(295, 391), 1);
      EXPECT_TRUE(shows(322, 400, "戻る", 13));
    });
    key('x');  // any key leaves
    JIKAN(g);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(all_taken());
    EXPECT_TRUE(shows(322, 400, "戻る", 13)) << "left on the screen";
  }
}

// A click leaves only within x 294 to 382 and y 390 to 431, the button's own outline.
TEST_F(RecordTest, OnlyAClickOnTheButtonColumnsLeaves) {
  struct Click {
    int x, y;
    bool leaves;
  } clicks[] = {{294, 431, true}, {382, 390, true}, {300, 400, true}, {293, 400, false},
                {383, 400, false}, {300, 389, false}, {40, 420, false}};
  for (const Click& c : clicks) EXPECT_EQ(play_time_click_leaves(c.x, c.y), c.leaves) << c.x << "," << c.y;

  // The first two clicks are each one pixel outside the column and are ignored. The third is taken
  // and ends JIKAN.
  click(293, 400);
  click(383, 400);
  click(294, 431);
  JIKAN(g);
  EXPECT_TRUE(all_taken());
}

}  // namespace
}  // namespace kal::testing
