// The miracle choice (MRCH): the mode by column 3, the fixed and random
// choices that leave the screen and the scratch cells alone, the menu's
// offers and their draws, its screen, the clicks and keys it takes and
// drops, and the texts of the miracle numbers.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../combat/fight_test_support.hpp"
#include "../support/glyph_probe.hpp"
#include "magic/miracle_choice.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal::testing {
namespace {

// Spell 50 stands for the non-menu modes: the modes test rewrites its column 3 in each case to
// pick fixed or random.
constexpr int wish = 50;     // random miracle 1..7
// Spell 53 is the menu spell, and plain_menu and the offers test rewrite its columns 3 to 5.
constexpr int miracle = 53;  // menu of three from 1..8

// Each test, and each case of a table, builds its own fixture as a plain object, so the spell
// table is filled afresh and nothing carries over between cases.
struct MiracleChoice : FightFixture {
  MiracleChoice() { fill_spell_table(g); }
  void TestBody() override {}

  // Writes columns 3, 4 and 5 of the spell's row. Column 3 picks the mode: 1 is fixed, 3 is the
  // menu, and every other value tried below is random. Column 4 is the highest miracle. Column 5,
  // together with column 4, decides whether the menu draws.
  void columns(int spell, float how, float highest, float fifth) {
    g.spell_table(spell, spl::target_scope) = how;
    g.spell_table(spell, spl::value) = highest;
    g.spell_table(spell, spl::count) = fifth;
  }
  // MRCH reads the spell from the miracle_spell cell and leaves its answer in miracle_choice. Any
  // keys, clicks or draws it consumes must be queued before this call, since it runs to the end
  // inside it.
  float choose(int spell) {
    g.game_state[gs::miracle_spell] = static_cast<float>(spell);
    MRCH(g);
    return g.game_state[gs::miracle_choice];
  }
  // A menu offering miracles 1, 2 and 3 on entries 1, 2 and 3, no draws.
  void plain_menu() { columns(miracle, 3, 8, 8); }
  // `look` runs once, at the first poll that finds no input.
  void at_first_wait(std::function<void()> look) {
    // The idle hook fires at every poll that finds no input. The mutable flag inside the closure
    // makes look run at the first of these only, so its checks see the menu at its first wait.
    backend.on_idle = [look, done = false]() mutable {
      if (done) return;
      done = true;
      look();
    };
  }
  // Events given in one batch arrive in a single poll, which the same-poll test needs in order to
  // set a key and a click against each other.
  void batch(std::vector<InputEvent> events) { backend.add(std::move(events)); }
  float cell(int c) const { return g.game_state[c]; }
};

TEST(MiracleTable, EveryMenuSpellOfTheBuiltTableHasThreeMiraclesToDrawFrom) {
  MiracleChoice m;
  // This guards the premise that the built table's spell 53 is itself a menu spell.
  ASSERT_EQ(miracle_mode(m.g, miracle), MiracleMode::menu);
  for (int s = 1; s <= 60; ++s) {
    // Menu spells are those of effect type 15 whose column 3 is 3 or more. Their column 4 must
    // reach 3 for three different offers to exist.
    if (m.g.spell_table(s, spl::effect_type) != 15 || m.g.spell_table(s, spl::target_scope) < 3) continue;
    EXPECT_GE(m.g.spell_table(s, spl::value), 3) << s;
  }
}

TEST(MiracleChoiceModes, FixedAndRandomLeaveScreenAndCellsAlone) {
  struct Case {
    const char* what;
    float how, highest;
    std::vector<float> draws;
    float choice;
  };
  // A column 3 of exactly 1 returns column 4 unchanged with no draw. The random choices fit 1 +
  // floor(7 × draw) whatever column 4 holds: 0.5 gives 1 + 3 = 4, and 0.9 gives 1 + 6 = 7.
  const Case cases[] = {
      {"fixed: column 4 as it stands", 1, 12, {}, 12},
      {"fixed: column 4 even below 1", 1, 0, {}, 0},
      {"random: the lowest draw gives 1", 2, 7, {0}, 1},
      {"random: the highest gives 7", 2, 7, {0.99999988f}, 7},
      {"random: 1..7 whatever column 4 holds", 2, 99, {0.5f}, 4},
      {"column 3 of 0 is random", 0, 2, {0.9f}, 7},
      {"a negative column 3 is random", -1, 2, {0.2f}, 2},
      {"so is 2.5", 2.5f, 2, {0.3f}, 3},
  };
  for (const Case& c : cases) {
    MiracleChoice m;
    m.columns(wish, c.how, c.highest, 0);
    // These are sentinels. Cells 2 to 6 are where the menu writes its offers, and the box at (300,
    // 300) lies inside the menu's first button, so any offer writing or button drawing would show.
    for (int k = 2; k <= 6; ++k) m.g.game_state[k] = 9;
    m.rt.colour(4);
    // Row 20 lies among the text rows that the menu blanks.
    m.rt.print_at(0, 20, "KEEP");
    m.rt.fill_box(300, 300, 310, 310, 4, 4);
    m.script(c.draws);
    // The poll count is taken after setup, so the later comparison shows that these modes never
    // wait for input.
    const auto polls = m.rt.polls();
    EXPECT_EQ(m.choose(wish), c.choice) << c.what;
    // The number of draws must match the script: none for fixed, one for random.
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(m.cell(k), 9) << c.what << " cell " << k;
    EXPECT_EQ(m.text(0, 20, 4), "KEEP") << c.what;
    EXPECT_EQ(m.colour_at(305, 305), 4) << c.what;
    EXPECT_EQ(m.rt.polls(), polls) << c.what;
  }
}

TEST(MiracleChoiceModes, MenuOffersAndTheirDraws) {
  struct Case {
    const char* what;
    float highest, fifth;
    std::vector<float> draws;
    std::array<float, 3> offers;
  };
  // Offers fit 1 + floor(column 4 × draw), so with 8 the draws 0, 0.5 and 0.25 give 1, 5 and 3. In
  // the repeat case, entry 2 draws 1 again and redraws 5; entry 3 draws 5 and then 1, both taken,
  // and 0.99 gives 8. When column 4 equals column 5, the entries are 1, 2, 3 in order, stopping at
  // column 4.
  const Case cases[] = {
      {"as shipped: three draws from 1..8", 8, 3, {0, 0.5f, 0.25f}, {1, 5, 3}},
      {"a repeat is drawn again for that entry only", 8, 3, {0, 0, 0.5f, 0.5f, 0, 0.99f}, {1, 5, 8}},
      {"from 1..10", 10, 0, {0.85f, 0.95f, 0}, {9, 10, 1}},
      {"columns 4 and 5 equal: 1, 2, 3 without a draw", 8, 8, {}, {1, 2, 3}},
      {"equal at 2: the third entry stays 0", 2, 2, {}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    MiracleChoice m;
    m.columns(miracle, 3, c.highest, c.fifth);
    m.script(c.draws);
    // The function is called directly, so only the offers and the draw count are checked, with no
    // screen or input.
    EXPECT_EQ(miracle_offers(m.g, m.g.rng, miracle), c.offers) << c.what;
    EXPECT_EQ(m.draws(), static_cast<long>(c.draws.size())) << c.what;
  }
}

TEST(MiracleMenu, ClearsTheLowerScreenShowsTheEntriesAndErasesThemAfterTheChoice) {
  MiracleChoice m;
  Game& g = m.g;
  Runtime& rt = m.rt;
  // Cells set to 9, text rows 12 to 23 full of X, and the whole graphics area in colour 4 show
  // exactly what the menu clears and what it keeps.
  for (int k = 2; k <= 6; ++k) g.game_state[k] = 9;
  rt.colour(4);
  for (int row = 12; row <= 23; ++row) rt.print_at(0, row, std::string(80, 'X'));
  rt.fill_box(0, 0, 639, 431, 4, 4);
  m.script({0, 0.5f, 0.25f});  // miracles 1, 5 and 3
  GlyphProbe probe;
  bool looked = false;
  m.at_first_wait([&] {
    looked = true;
    // Cells 2 to 4 hold the offers in entry order, and cells 5 and 6 are zeroed.
    EXPECT_EQ(m.cell(2), 1);
    EXPECT_EQ(m.cell(3), 5);
    EXPECT_EQ(m.cell(4), 3);
    EXPECT_EQ(m.cell(5), 0);
    EXPECT_EQ(m.cell(6), 0);
    // Row 12 survives. Row 13, and row 23 up to column 77, are blanked. The graphics are cleared
    // from y 240 downwards.
    EXPECT_EQ(m.text(0, 12, 80), std::string(80, 'X'));
    EXPECT_EQ(m.text(0, 13, 80), std::string(80, ' '));
    EXPECT_EQ(m.text(0, 14, 80), std::string(25, ' ') + "呪文の効果はどれにしますか ?" + std::string(27, ' '));
    EXPECT_EQ(rt.text().cell(25, 14).colour, 7);
    EXPECT_EQ(m.text(0, 23, 80), std::string(78, ' ') + "XX");
    EXPECT_EQ(m.colour_at(0, 239), 4);
    EXPECT_EQ(m.colour_at(0, 240), 0);
    EXPECT_EQ(m.colour_at(639, 431), 0);
    EXPECT_TRUE(rt.click_events_on());
    // Entry k: outline from (184, 250 + 36k) in 15, face one pixel inside in 1.
    for (int k = 1; k <= 3; ++k) {
      // Entry 1 spans y 286 to 316, entry 2 spans 322 to 352 and entry 3 spans 358 to 388, each
      // from x 184 to 440; the click test probes these same rectangles.
      const int y0 = 250 + 36 * k;
      EXPECT_EQ(m.colour_at(184, y0), 15) << k;
      EXPECT_EQ(m.colour_at(440, y0 + 30), 15) << k;
      EXPECT_EQ(m.colour_at(185, y0 + 1), 1) << k;
      EXPECT_EQ(m.colour_at(439, y0 + 29), 1) << k;
      EXPECT_EQ(m.colour_at(441, y0), 0) << k;
    }
    const Frame& shown = rt.graphics().pixels();
    // Each entry's number is drawn at x 162 and its text at x 200, both five pixels below the top
    // of the button, in colour 13.
    EXPECT_TRUE(probe.shows(shown, 162, 291, " 1", 13));
    EXPECT_TRUE(probe.shows(shown, 162, 363, " 3", 13));
    EXPECT_TRUE(probe.shows(shown, 200, 291, SJ("モンスターをすべて消滅させる"), 13));
    EXPECT_TRUE(probe.shows(shown, 200, 327, SJ("生存者の呪文使用可能量を戻す"), 13));
    EXPECT_TRUE(probe.shows(shown, 200, 363, SJ("生存者の状態を正常に戻す"), 13));
  });
  // Entry 2 holds miracle 5, so the key '2' yields 5, not 2.
  m.key('2');
  EXPECT_EQ(m.choose(miracle), 5);
  EXPECT_TRUE(looked);
  EXPECT_EQ(m.draws(), 3);
  // The entries and their numbers are gone; the prompt stays.
  EXPECT_FALSE(m.any_colour(160, 250, 440, 390, 15));
  EXPECT_FALSE(m.any_colour(160, 250, 440, 390, 1));
  EXPECT_FALSE(m.any_colour(160, 250, 440, 390, 13));
  EXPECT_EQ(m.colour_at(184, 286), 0);
  EXPECT_EQ(m.colour_at(185, 287), 0);
  EXPECT_EQ(m.text(25, 14, 28), "呪文の効果はどれにしますか ?");
  EXPECT_EQ(m.cell(3), 5);
  EXPECT_FALSE(rt.click_events_on());
  rt.print_at(0, 0, "W");
  EXPECT_EQ(rt.text().cell(0, 0).colour, 7);
}

TEST(MiracleMenu, ShowsTheTextsOfMiracles9And10) {
  MiracleChoice m;
  m.columns(miracle, 3, 10, 0);
  m.script({0.85f, 0.95f, 0});  // miracles 9, 10 and 1
  GlyphProbe probe;
  m.at_first_wait([&] {
    const Frame& shown = m.rt.graphics().pixels();
    EXPECT_TRUE(probe.shows(shown, 200, 291, SJ("全員を街に戻す"), 13));
    EXPECT_TRUE(probe.shows(shown, 200, 327, SJ("一人のＨＰ上限を上昇させる"), 13));
  });
  m.key('1');
  EXPECT_EQ(m.choose(miracle), 9);
}

TEST(MiracleMenu, ClicksChooseOnlyInsideTheButtons) {
  // An ignored click (entry 0) leaves the menu waiting for the key that
  // follows it.
  struct Case {
    int x, y;
    int entry;
  };
  // Buttons include both edges (x 184 and 440, y 286 and 316). The y ranges 317 to 321 and 353 to
  // 357 are gaps, and 249 and 250 lie above entry 1.
  const Case cases[] = {
      {184, 286, 1}, {440, 316, 1}, {300, 300, 1}, {300, 322, 2}, {300, 352, 2}, {300, 358, 3}, {300, 388, 3},
      {300, 285, 0}, {300, 317, 0}, {300, 321, 0}, {183, 300, 0}, {441, 300, 0}, {300, 389, 0}, {300, 250, 0},
      {300, 249, 0}, {300, 353, 0}, {300, 357, 0},
  };
  for (const Case& c : cases) {
    MiracleChoice m;
    m.plain_menu();
    m.click(c.x, c.y);
    // The key always names an entry other than the clicked one, so the result shows which input
    // decided. When the click chooses, the key stays queued, and done() reports false.
    m.key(c.entry == 2 ? '3' : '2');
    m.script({});
    const float key_choice = c.entry == 2 ? 3 : 2;
    EXPECT_EQ(m.choose(miracle), c.entry == 0 ? key_choice : static_cast<float>(c.entry)) << c.x << "," << c.y;
    EXPECT_EQ(m.backend.done(), c.entry == 0) << c.x << "," << c.y;
  }
}

TEST(MiracleMenu, OnlyTheKeys1To3Choose) {
  struct Case {
    std::string keys;
    float choice;
  };
  // Adjacent literals join into one string, and each character is sent as one key. 0, 4, Enter,
  // letters, plus and space are all skipped until 3 arrives.
  const Case cases[] = {
      {"1", 1}, {"2", 2}, {"3", 3}, {"0" "3", 3}, {"4" "3", 3}, {"\r" "3", 3}, {"a" "A" "y" "+" " " "3", 3},
  };
  for (const Case& c : cases) {
    MiracleChoice m;
    m.plain_menu();
    m.keys(c.keys);
    m.script({});
    EXPECT_EQ(m.choose(miracle), c.choice) << c.keys;
    // done() shows that every queued key was read, so the skipped keys were consumed rather than
    // left in the queue.
    EXPECT_TRUE(m.backend.done()) << c.keys;
  }
}

TEST(MiracleMenu, AClickWinsOverAKeyOfTheSamePoll) {
  struct Case {
    const char* what;
    int key, x, y;
    float choice;
  };
  const Case cases[] = {
      {"the click on entry 3 decides", '1', 300, 370, 3},
      {"a click between the entries drops the key", '1', 300, 317, 2},
      {"a click beside the menu drops the key", '3', 100, 100, 2},
  };
  for (const Case& c : cases) {
    MiracleChoice m;
    m.plain_menu();
    // The key comes first in the batch, yet a click on a button still decides. A click off every
    // button drops that key as well, leaving the later '2' to choose.
    m.batch({key_event(c.key), press_event(c.x, c.y)});
    m.key('2');
    m.script({});
    EXPECT_EQ(m.choose(miracle), c.choice) << c.what;
  }
}

TEST(MiracleTexts, ByNumber) {
  MiracleChoice m;
  GameTables& t = m.g;
  // Naming the classes C0 onwards lets the class-change texts be checked.
  for (int c = 0; c < class_count; ++c) t.class_names[c] = "C" + std::to_string(c);
  struct Case {
    float n;
    const char* text;
  };
  // 0 shares 1's text. 19 to 26 read class n − 19, so 19 gives C0 and 26 gives C7. 27 to 33 and 36
  // are empty, and 34 and 35 name classes of one and of two skills.
  const Case cases[] = {
      {0, "モンスターをすべて消滅させる"},
      {1, "モンスターをすべて消滅させる"},
      {2, "生存者のＡＣを５０低下させる"},
      {3, "生存者の状態を正常に戻す"},
      {4, "生存者のＨＰをもとに戻す"},
      {5, "生存者の呪文使用可能量を戻す"},
      {6, "モンスターの呪文を打ち消す"},
      {7, "死者を一人生き返らせる"},
      {8, "テレポートで上の階へ脱出する"},
      {9, "全員を街に戻す"},
      {10, "一人のＨＰ上限を上昇させる"},
      {11, "体力度を増加させる"},
      {15, "敏捷度を増加させる"},
      {18, "魅力度を増加させる"},
      {19, "C0になる"},
      {26, "C7になる"},
      {27, ""},
      {33, ""},
      {34, "スキル１つのクラスになる"},
      {35, "スキル２つのクラスになる"},
      {36, ""},
  };
  // miracle_text yields Shift JIS, which is converted to UTF-8 for the comparison.
  for (const Case& c : cases) EXPECT_EQ(utf8_from_sjis(miracle_text(t, c.n)), c.text) << c.n;
}

}  // namespace
}  // namespace kal::testing
