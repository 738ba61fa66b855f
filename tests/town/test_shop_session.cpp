// The shop's end-to-end cases played again in the test's process: the same
// script on the same save, with PNG probes at its shots and the save it
// writes read back.
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "../app/app_test_support.hpp"
#include "app/run_game.hpp"
#include "files/save_reader.hpp"
#include "files/wide_values.hpp"
#include "rules/item_stock.hpp"
#include "screen/headless_backend.hpp"
#include "shop_case_saves.hpp"

namespace kal::testing {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Plays a case's script headless; the frames of its shots by name.
struct PlayedCase {
  std::map<std::string, Frame> shots;
  std::unique_ptr<GameTables> saved = std::make_unique<GameTables>();
  bool finished = false;
};

PlayedCase play_case(const ShopCaseSave& c) {
  PlayedCase played;
  GameDir dir;
  dir.write("KAL95-U.DAT", shop_case_bytes(c));
  HeadlessBackend backend(parse_script(read_file(shop_case_path(c, "script"))));
  ManualClock clock{LocalTime{2026, 12, 1, 10, 0, 0}};
  PosixFileSystem files;
  SilentMusicDevice music;
  {
    Runtime rt({backend, clock, files, music, dir.path()});
    backend.on_shot([&](const std::string& name) { played.shots[name] = rt.compose_frame(); });
    Game game(rt);
    try {
      run_game(game);
    } catch (const WindowClosed&) {
    }
    played.finished = backend.script_finished() || backend.position() == backend.script().size();
  }
  const auto result = save::read_save_bytes(dir.read("KAL95-U.DAT"), *played.saved);
  EXPECT_TRUE(result.ok()) << c.folder;
  rebuild_wide_values(*played.saved);
  return played;
}

TEST(ShopSession, AVisitBuysSellsGathersAndIdentifiesAndTheSaveHoldsIt) {
  PlayedCase p = play_case(shop_case_saves[0]);
  ASSERT_TRUE(p.finished);
  const auto probe = [&](const std::string& shot, int x, int y) {
    EXPECT_TRUE(p.shots.count(shot)) << shot;
    return p.shots[shot].at(x, y);
  };
  EXPECT_EQ(probe("chooser", 5, 5), kPalette[8]);
  EXPECT_EQ(probe("chooser", 30, 30), kPalette[0]);
  EXPECT_EQ(probe("bert_menu", 23, 390), kPalette[1]) << "buy open";
  EXPECT_EQ(probe("bert_full", 23, 390), kPalette[0]) << "buy greyed with eight items";
  EXPECT_EQ(probe("buy_page1", 10, 36), kPalette[15]);
  EXPECT_EQ(probe("buy_page1", 11, 37), kPalette[1]);
  EXPECT_EQ(probe("buy_last_page", 14, 401), kPalette[0]);

  GameTables& t = *p.saved;
  // ANNA: 100,000 - 600 (item 41) - 30 (item 1) - 9,000 (ring 79) = 90,370.
  // BERT: 1,000 - 2 x 30 + 50 (item 7 sold) = 990; CORA: the cap after her sale.
  // Gathered on CORA: the other two get INT((90,370 + 990) / 2) = 45,680 each,
  // then BERT pays 20 to identify the LEATHER.
  EXPECT_EQ(t.character_wide(0, wide::char_gold), 45680);
  EXPECT_EQ(t.character_wide(1, wide::char_gold), 45660);
  EXPECT_EQ(t.character_wide(2, wide::char_gold), 3000000000000.0);

  const float anna_items[] = {41, 1, 79, 0, 0, 0, 0, 0};
  const float bert_items[] = {2, 9, 0, 3, 10, 1, 1, 0};
  const float bert_flags[] = {1110, 11, 112, 113, 114, 115, 116, 17};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(t.field(0, fld::item_slot(n)), anna_items[n - 1]) << n;
    EXPECT_EQ(t.field(0, fld::item_flags(n)), (n <= 3 ? 100 : 0) + 10 + n - 1) << n;
    EXPECT_EQ(t.field(1, fld::item_slot(n)), bert_items[n - 1]) << n;
    EXPECT_EQ(t.field(1, fld::item_flags(n)), bert_flags[n - 1]) << n;
    EXPECT_EQ(t.field(2, fld::item_slot(n)), 0) << n;
    EXPECT_EQ(t.field(2, fld::item_flags(n)), 10 + n - 1) << n;
  }

  EXPECT_EQ(item_stock(t, 41), 0);
  EXPECT_EQ(item_stock(t, 79), 4);
  EXPECT_EQ(item_stock(t, 7), 1);
  EXPECT_EQ(item_stock(t, 238), 4);
  EXPECT_EQ(item_stock(t, 1), 5);
  EXPECT_EQ(t.item_stock_digits[0], -30000);
  EXPECT_EQ(t.item_stock_digits[1], 25555 - 55015);   // items 6..10: 5, 1, 0, 5, 5
  EXPECT_EQ(t.item_stock_digits[8], 25555 - 0);       // items 41..45: 41 sold out
  EXPECT_EQ(t.item_stock_digits[15], 25555 - 4000);   // items 76..80: ring 79 at 4
  EXPECT_EQ(t.item_stock_digits[47], 25555 - 33433);  // items 236..240: 238 at 4
}

TEST(ShopSession, TheSimpleDisplayCaseRunsToItsEnd) {
  PlayedCase p = play_case(shop_case_saves[1]);
  EXPECT_TRUE(p.finished);
  EXPECT_EQ(p.shots.count("buy_page1"), 1u);
}

}  // namespace
}  // namespace kal::testing
