// The castle: the hit dice with their re-rolls and the draw order of a level
// rise, the maximum HP at its edges, the attributes at their limits, the
// refusal and the level limit, the question's keys and clicks, the run to the
// limit and the ways out with the tune commands.
#include <string>
#include <vector>

#include "magic/spell_learning.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "rules/castle_rules.hpp"
#include "state/spell_table.hpp"
#include "town/castle.hpp"
#include "town_test_support.hpp"

namespace kal::testing {
namespace {

// Race 0's base values; their limits are 10 higher.
const std::vector<int> race0_base = {9, 9, 9, 7, 8, 7, 11, 10};

// Each row gives settle_max_hp a rolled value, the old maximum, the current HP and the level, and
// lists what it must report. A roll not above the old maximum becomes old maximum + 1 (10 gives
// 11). Current HP rises by the same amount but never past the new maximum: 30 + 10 is held at 20.
// The ceiling is 300,000,000. At level 10,000 the limit of 100,000 cuts the shown 120,001, and no
// rise text appears when the cut lands below the old maximum.
TEST(CastleRules, TheRolledMaximumAtItsEdges) {
  struct Case {
    const char* what;
    double rolled, old_max, hp, level;
    bool changes;
    double shown;
    bool rise_text;
    double max_hp, hp_after;
  } cases[] = {
      {"a plain rise", 16, 10, 7, 2, true, 16, true, 16, 13},
      {"not above the old maximum", 10, 10, 4, 2, true, 11, true, 11, 5},
      {"current HP above the maximum stays capped", 20, 10, 30, 2, true, 20, true, 20, 20},
      {"299,999,999 reaches the ceiling", 16, 299999999, 5, 2, true, 300000000, true, 300000000, 6},
      {"a roll past the ceiling", 800000000, 1000, 1000, 99999999, true, 300000000, true, 300000000, 300000000},
      {"at the ceiling nothing moves", 16, 300000000, 5, 2, false, 0, false, 300000000, 5},
      {"above the ceiling nothing moves", 800000000, 300000007, 9, 99999999, false, 0, false, 300000007, 9},
      // From level 10,000 the limit (8 + 2) x level may take it below the old maximum.
      {"cut below the old maximum", 80000, 120000, 130000, 10000, true, 120001, false, 100000, 100000},
      {"cut, current HP below it", 80000, 120000, 50, 10000, true, 120001, false, 100000, 50},
      {"cut to the old maximum: a rise of 0", 80000, 100000, 7, 10000, true, 100001, true, 100000, 7},
      {"one level lower: no limit", 80000, 120000, 7, 9999, true, 120001, true, 120001, 8},
  };
  for (const Case& c : cases) {
    const MaxHpRise r = settle_max_hp(c.rolled, c.old_max, c.hp, c.level, 8);
    EXPECT_EQ(r.changes, c.changes) << c.what;
    EXPECT_EQ(r.shown, c.shown) << c.what;
    EXPECT_EQ(r.rise_text, c.rise_text) << c.what;
    // The rise is checked only where rise text is shown. In the cut rows the shown value and the
    // stored maximum differ, so no rise figure is expected there.
    if (r.rise_text) {
      EXPECT_EQ(r.rise, c.max_hp - c.old_max) << c.what;
    }
    EXPECT_EQ(r.max_hp, c.max_hp) << c.what;
    EXPECT_EQ(r.hp, c.hp_after) << c.what;
  }
}

// attribute_step(r, a, 9) takes a roll r of 1 to 100 and an attribute a whose base 9 gives a limit
// of 19. An r up to 40 adds 1 while a is below the limit. An r from 96 takes 1 away, and anything
// between leaves a alone. Any r takes 1 away from a value above the limit, and there is no step
// down from 1 or 0.
TEST(CastleRules, AnAttributeRisesUpToItsLimitAndFallsNotBelowOne) {
  struct Case {
    int r, a, step;
  } cases[] = {
      // base 9: limit 19.
      {40, 18, 1},  {41, 18, 0},  {1, 19, 0},  {95, 19, 0}, {96, 19, -1}, {100, 10, -1},
      // Above the limit every touch falls.
      {1, 20, -1},  {50, 99, -1},
      // No fall from 1 (or 0).
      {96, 2, -1},  {100, 1, 0},  {96, 0, 0},  {40, 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(attribute_step(c.r, c.a, 9), c.step) << c.r << " " << c.a;
}

// roll_max_hp starts at 8 and adds one die per level above 1, a draw d giving INT(d × die) + 1.
// One more draw is then always taken. If the total is not above the old maximum and that draw ×
// 100 is below health, every die and that draw are taken again. In two re-rolls: 8 + 1 + 1 = 10
// with draw 30 < 50, then 8 + 4 + 4 = 16 with draw 49 < 50, then 8 + 6 + 6 = 20, where draw 50
// stops.
TEST(CastleRules, HitDiceAndTheirReRolls) {
  struct Case {
    const char* what;
    double level, old_max;
    int die, health;
    std::vector<float> draws;
    double rolled;
  } cases[] = {
      // The re-roll draw is made although 16 is above 10.
      {"the worked example", 2, 10, 8, 50, {0.9f, 0.5f}, 16},
      {"no die below level 2", 1, 100, 8, 0, {0.1f}, 8},
      {"level 0 too", 0, 100, 8, 0, {0.1f}, 8},
      {"not above, draw at the health: no re-roll", 3, 100, 8, 30, {0.1f, 0.1f, 0.3f}, 10},
      {"two re-rolls", 3, 100, 6, 50, {0.1f, 0.1f, 0.3f, 0.5f, 0.5f, 0.49f, 0.99f, 0.99f, 0.5f}, 20},
      {"health 0 never re-rolls", 2, 100, 4, 0, {0.0f, 0.0f}, 9},
  };
  // Each case gets a fresh generator fed from the script, so the number of values listed is also
  // the number of draws the roll must make.
  for (const Case& c : cases) {
    Rng rng;
    rng.script(c.draws);
    EXPECT_EQ(roll_max_hp(rng, c.level, c.die, c.old_max, c.health), c.rolled) << c.what;
    EXPECT_TRUE(rng.script_done()) << c.what;
  }
}

// A long roll is checked against draws made one at a time on a second generator. These are 9,999
// dice of 7 over 8, using the same INT(d × 7) + 1 form, then one re-roll draw that an old maximum
// of 0 cannot act on. Equal states and 10,000 draws show that each die is drawn exactly once.
TEST(CastleRules, TheDiceOfALevelAreEachDrawnOnce) {
  Rng castle, one_by_one;
  double expected = 8;
  for (int i = 0; i < 9999; ++i) expected += INT(static_cast<double>(one_by_one.rnd()) * 7) + 1;
  one_by_one.rnd();
  EXPECT_EQ(roll_max_hp(castle, 10000, 7, 0, 99), expected);
  EXPECT_EQ(castle.state(), one_by_one.state());
  EXPECT_EQ(castle.draws(), 10000u);
}

// castle_question_click maps a press to a choice by bands. The y band runs from 398 to 430. Along
// x, 192..270 is the run, 271..397 is one level and 398..492 is leaving. When short of experience
// only the leave band answers.
TEST(CastleQuestionClick, BandsAndEdges) {
  struct Case {
    int x, y;
    bool short_of_experience;
    CastleChoice choice;
  } cases[] = {
      {192, 398, false, CastleChoice::run},       {270, 430, false, CastleChoice::run},
      {271, 398, false, CastleChoice::one_level}, {397, 410, false, CastleChoice::one_level},
      // The leave band starts at 398, although its box starts at 416.
      {398, 410, false, CastleChoice::leave},     {492, 430, false, CastleChoice::leave},
      {493, 410, false, CastleChoice::none},      {191, 410, false, CastleChoice::none},
      {300, 397, false, CastleChoice::none},      {300, 431, false, CastleChoice::none},
      {192, 410, true, CastleChoice::none},       {397, 410, true, CastleChoice::none},
      {398, 398, true, CastleChoice::leave},      {492, 431, true, CastleChoice::none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(castle_question_click(c.x, c.y, c.short_of_experience), c.choice) << c.x << "," << c.y;
}

// Three good members, each at level 1 with race 0's base attributes, all in the party. BERT in
// slot 1 is the one judged. The names CLASS0 and so on let the refusal screen print a class.
struct CastleTest : ::testing::Test, TownFixture {
  CastleTest() {
    fill_spell_table(g);
    for (int c = 0; c < class_count; ++c) g.class_names[c] = "CLASS" + std::to_string(c);
    const char* names[] = {"ANNA", "BERT", "CORA"};
    for (int s = 0; s < 3; ++s) {
      character(s, names[s], good);
      set_attributes(g, s, race0_base);
      g.character_wide(s, wide::char_level) = 1;
      join(s);
    }
    g.game_state[gs::current_character] = 1;
    g.rt.colour(6);  // as the town hub leaves it
  }
  // Leaves ANNA alone by setting the size to 1 and clearing member entries 2 to 6.
  void party_of_one() {
    g.party_table[pt::party_size] = 1;
    for (int p = 2; p <= 6; ++p) g.party_table[pt::party_members(p)] = 0;
  }
  // Writes the identity code as 100 × good + class.
  void set_class(int s, int cls) { g.field(s, fld::character_identity_code) = static_cast<float>(100 * good + cls); }
  // One judgement of BERT with exactly these draws.
  CastleStep judge(const std::vector<float>& draws, CastleVisit& v) {
    // Together these two checks require the judgement to take exactly the scripted values, no more
    // and no fewer.
    const std::size_t before = g.rng.draws();
    g.rng.script(draws);
    const CastleStep step = level_judgement(g, v);
    EXPECT_TRUE(g.rng.script_done()) << g.rng.draws() - before << " of " << draws.size() << " draws taken";
    EXPECT_EQ(g.rng.draws() - before, draws.size());
    return step;
  }
  CastleStep judge(const std::vector<float>& draws) {
    CastleVisit v;
    return judge(draws, v);
  }
  // Builds n copies of f followed by tail, such as a long run of dice followed by the attribute
  // draws.
  static std::vector<float> repeated(float f, std::size_t n, std::vector<float> tail = {}) {
    std::vector<float> d(n, f);
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
  }
  std::string blank(int n) const { return std::string(static_cast<std::size_t>(n), ' '); }
  // The cells from (col, row) as wide as `like` (UTF-8) is in Shift-JIS bytes, as UTF-8.
  std::string at(int col, int row, const std::string& like) const {
    return text(col, row, static_cast<int>(sjis_from_utf8(like).size()));
  }
  // The 16 spell-point maxima as printed: three columns each, four apart.
  std::string maxima_row(int school) const {
    // Each "### " field right-aligns a maximum in three columns and adds a space. The trailing
    // space is dropped, so eight values make 31 characters.
    std::string r;
    for (int l = 1; l <= 8; ++l) r += print_using("### ", {g.field(1, fld::max_spell_points(school, l))});
    r.pop_back();
    return r;
  }
};

// Experience of 1000 allows level 2 only, so one judgement runs. It takes one die and the re-roll
// draw, then a draw for each of the eight attributes, plus a second draw, the roll r, for each
// attribute that is touched.
TEST_F(CastleTest, ALevelRiseDrawsTheDiceTheReRollDrawAndTheAttributesInOrder) {
  g.character_wide(1, wide::char_experience) = 1000;  // exactly what level 2 needs
  g.character_wide(1, wide::char_max_hp) = 10;
  g.character_wide(1, wide::char_hp) = 7;
  set_attributes(g, 1, {9, 9, 18, 17, 19, 1, 2, 10});
  // Item 3 goes identified into slot 1. Its flag digits share attribute 0's field, so after the
  // rise from 9 to 10 that field reads 110.
  give_item(g, 1, 1, 3, identified);  // its flag digits sit above attribute 0
  const std::vector<float> draws = {
      0.9f, 0.5f,    // one die of 8 (8), the re-roll draw: 16
      0.5f, 0.3f,    // 体力 9: r 31, rises
      0.6f,          // 健康: untouched
      0.1f, 0.39f,   // 知識 18 = base + 9: r 39, rises to the limit
      0.1f, 0.0f,    // 信仰 17 = base + 10: r 1, cannot rise
      0.5f, 0.5f,    // 敏捷 19 above its limit 18: falls
      0.2f, 0.99f,   // 器用 1: r 100 would fall, but not from 1
      0.2f, 0.96f,   // 幸運 2: r 96, falls to 1
      0.9f,          // 魅力: untouched
  };
  // After the rise the judgement stops at the question of whether BERT goes on.
  EXPECT_EQ(judge(draws), CastleStep::question);
  EXPECT_EQ(g.character_wide(1, wide::char_level), 2);
  // 16 comes from 8 + 8, above the old 10, so there is no re-roll. Current HP 7 rises by the same
  // 6 to 13.
  EXPECT_EQ(g.character_wide(1, wide::char_max_hp), 16);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 13);
  EXPECT_EQ(g.character_wide(1, wide::char_experience), 1000) << "no experience is spent";
  EXPECT_EQ(g.field(1, fld::attribute(0)), 110) << "the flag digits stay";

  EXPECT_EQ(at(19, 2, "BERT は  2  レベルになった"), "BERT は  2  レベルになった");
  EXPECT_EQ(colour(19, 2), 6);
  EXPECT_EQ(at(49, 5, " 16 "), " 16 ");
  EXPECT_EQ(at(23, 5, "ＨＰが  6  上昇した"), "ＨＰが  6  上昇した");
  const std::vector<std::string> changes = {
      "体力度が増加した", "健康度          ", "知識度が増加した", "信仰度          ",
      "敏捷度が減少した", "器用度          ", "幸運度が減少した", "魅力度          ",
  };
  // Each value prints as current / limit, where the limit is base + 10. 敏捷, base 8, falls from 19
  // to its limit 18. 幸運, base 11, falls from 2 to 1 of 21. 器用 stays at 1 of 17.
  const std::vector<std::string> values = {"10 / 19", " 9 / 19", "19 / 19", "17 / 17",
                                           "18 / 18", " 1 / 17", " 1 / 21", "10 / 20"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(at(25, 7 + k, changes[k]), changes[k]) << k;
    EXPECT_EQ(at(50, 7 + k, values[k]), values[k]) << k;
  }
  EXPECT_EQ(at(45, 16, maxima_row(0)), "  0   0   0   0   0   0   0   0") << "the maxima SPM leaves";
  EXPECT_EQ(at(45, 17, maxima_row(1)), "  0   0   0   0   0   0   0   0");
}

// BERT goes from level 2 to 3, so two dice are rolled. Health 50 in the attribute list lets low
// re-roll draws repeat the roll. The last eight 0.9 draws leave every attribute untouched.
TEST_F(CastleTest, AReRollRepeatsEveryDieAndTheDrawThenTheOldMaximumPlusOne) {
  g.character_wide(1, wide::char_level) = 2;
  g.character_wide(1, wide::char_experience) = 1590;
  g.character_wide(1, wide::char_max_hp) = 100;
  g.character_wide(1, wide::char_hp) = 100;
  set_attributes(g, 1, {9, 50, 9, 7, 8, 7, 11, 10});
  // 10 and 30 < 50: again; 24 and 60 kept; then 101. The attributes stay untouched.
  EXPECT_EQ(judge({0.1f, 0.1f, 0.3f, 0.9f, 0.9f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}),
            CastleStep::question);
  // 24 is not above the old 100, so the maximum becomes 101 and full HP follows it. The rise shown
  // is 1.
  EXPECT_EQ(g.character_wide(1, wide::char_max_hp), 101);
  EXPECT_EQ(g.character_wide(1, wide::char_hp), 101);
  EXPECT_EQ(at(49, 5, " 101 "), " 101 ");
  EXPECT_EQ(at(23, 5, "ＨＰが  1  上昇した"), "ＨＰが  1  上昇した");
}

// Spell learning draws after all HP and attribute draws. Its count is therefore measured
// beforehand by running SPM directly at level 2, and its results are then undone.
TEST_F(CastleTest, SpellLearningDrawsLastAndItsMaximaShow) {
  set_class(1, 1);  // the holy school
  g.character_wide(1, wide::char_experience) = 1050;
  g.character_wide(1, wide::char_max_hp) = 100;
  set_attributes(g, 1, {9, 0, 9, 7, 8, 7, 11, 10});
  // What SPM draws for this member at level 2, counted first; then its
  // spells and points are wiped again.
  g.character_wide(1, wide::char_level) = 2;
  g.rng.script(std::vector<float>(60, 0.0f));
  g.game_state[gs::spell_choice] = 0;
  SPM(g);
  // The draw counter gives how many of the scripted zeros SPM actually took.
  const std::size_t spm_draws = g.rng.draws();
  // Clears every field from the known spells up to school 1's level-8 maximum. With the level back
  // at 1, the judgement starts from the state the count was taken in.
  for (int f = fld::first_known_spells; f <= fld::max_spell_points(1, 8); ++f) g.field(1, f) = 0;
  g.character_wide(1, wide::char_level) = 1;
  g.rng.unscript();
  // Clearing the screen removes SPM's own output before the judgement prints.
  g.rt.cls();
  // A zero count would let the test pass without any spell-learning draw being checked.
  ASSERT_GT(spm_draws, 0u);
  // HP and attributes first, then SPM's draws: each 0 learns its spell.
  EXPECT_EQ(judge(repeated(0.9f, 10, std::vector<float>(spm_draws, 0.0f))), CastleStep::question);
  EXPECT_TRUE(knows_spell(g, 1, 1));
  EXPECT_EQ(at(23, 17, "新しい呪文を習得した"), "新しい呪文を習得した");
  // The printed row is compared with the row built from the stored maxima. The next check makes
  // sure school 0's level-1 maximum is not zero.
  EXPECT_EQ(at(45, 16, maxima_row(0)), maxima_row(0));
  EXPECT_NE(g.field(1, fld::max_spell_points(0, 1)), 0);
}

// Experience of 1e15 passes any level's need. From level 1 one die is rolled (0.9 gives 8, so 16).
// The re-roll draw of 0.99 gives 99, which is not below health 9.
TEST_F(CastleTest, TheMaximumHpEdgesOnTheScreen) {
  struct Case {
    const char* what;
    double level, old_max, hp;
    std::vector<float> draws;
    std::string at_49, at_23;
    double max_after, hp_after;
  } cases[] = {
      {"299,999,999", 1, 299999999, 5, {0.9f, 0.99f}, " 300000000 ", "ＨＰが  1  上昇した", 300000000, 6},
      {"300,000,000", 1, 300000000, 5, {0.9f, 0.99f}, blank(11), blank(19), 300000000, 5},
      // 8 + 9999 x 8 = 80000, then 120001, cut to 100000 below the old 120000:
      // the number shown is the one before the cut.
      {"level 10,000", 9999, 120000, 130000, repeated(0.99f, 10000), " 120001 ", blank(19), 100000, 100000},
  };
  for (const Case& c : cases) {
    g.rt.cls();
    g.character_wide(1, wide::char_level) = c.level;
    g.character_wide(1, wide::char_experience) = 1e15;
    g.character_wide(1, wide::char_max_hp) = c.old_max;
    g.character_wide(1, wide::char_hp) = c.hp;
    std::vector<float> draws = c.draws;
    // Eight 0.9 attribute draws follow every case's HP draws and leave the attributes untouched.
    draws.insert(draws.end(), 8, 0.9f);
    EXPECT_EQ(judge(draws), CastleStep::question) << c.what;
    // These expected strings are plain ASCII, so their byte length is their width.
    EXPECT_EQ(text(49, 5, static_cast<int>(c.at_49.size())), c.at_49) << c.what;
    EXPECT_EQ(at(23, 5, c.at_23), c.at_23) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_max_hp), c.max_after) << c.what;
    EXPECT_EQ(g.character_wide(1, wide::char_hp), c.hp_after) << c.what;
  }
}

// 999 is one point below level 2's 1000. A refusal must also end a run in progress, so the visit
// starts with limit_run set and click events on.
TEST_F(CastleTest, OnePointShortIsRefusedAndAboveTheLimitNothingHappens) {
  g.character_wide(1, wide::char_experience) = 999;
  g.character_wide(1, wide::char_max_hp) = 10;
  CastleVisit v;
  v.limit_run = true;
  g.rt.click_events(true);
  EXPECT_EQ(judge({}, v), CastleStep::question);
  EXPECT_TRUE(v.experience_short);
  EXPECT_FALSE(v.limit_run);
  EXPECT_FALSE(g.rt.click_events_on()) << "the run's click events end with it";
  EXPECT_EQ(at(29, 3, "BERT"), "BERT");
  EXPECT_EQ(at(37, 5, "CLASS0"), "CLASS0");
  EXPECT_EQ(at(37, 7, "LEVEL   1 "), "LEVEL   1 ");
  EXPECT_EQ(at(19, 19, "次のレベルになるには 経験値が  1  不足です"), "次のレベルになるには 経験値が  1  不足です");
  EXPECT_EQ(colour(19, 19), 6);
  EXPECT_EQ(g.character_wide(1, wide::char_level), 1);
  EXPECT_EQ(g.character_wide(1, wide::char_max_hp), 10);

  // Above 99,999,998: no judgement, no draw, nothing on the screen.
  g.character_wide(1, wide::char_level) = 99999999;
  g.character_wide(1, wide::char_experience) = 1e15;
  CastleVisit top;
  EXPECT_EQ(judge({}, top), CastleStep::leave);
  EXPECT_EQ(at(29, 3, "BERT"), "BERT") << "the screen was not cleared";
  EXPECT_EQ(g.character_wide(1, wide::char_level), 99999999);
}

// On a fresh visit 'x' is ignored and '0' leaves. The question prints in colour 7. Box pixels at x
// 192, 304 and 416 are in palette 15, palette 1 lies just inside the first, and colour-13 pixels
// fill its label area.
TEST_F(CastleTest, TheQuestionAndItsButtonsBeforeAndAfterARefusal) {
  CastleVisit v;
  g.rt.cls();
  key('x');
  key('0');
  EXPECT_EQ(judgement_question(g, v), CastleChoice::leave);
  EXPECT_EQ(at(23, 21, "BERT はさらにレベル判定を受けますか ?"), "BERT はさらにレベル判定を受けますか ?");
  EXPECT_EQ(colour(23, 21), 7);
  EXPECT_EQ(px(192, 398), kPalette[15]);
  EXPECT_EQ(px(193, 399), kPalette[1]);
  EXPECT_EQ(px(304, 398), kPalette[15]);
  EXPECT_EQ(px(416, 398), kPalette[15]);
  EXPECT_TRUE(any_pixel(182, 405, 262, 421, 13));

  g.rt.cls();
  v.experience_short = true;
  // After a refusal every input for running or one level is ignored: the keys, presses inside
  // those bands, and a press at y 431 just below the leave band. Only 'n' leaves. all_taken
  // confirms each queued input was consumed.
  for (int k : {'2', '1', 'Y', 'y', '+'}) key(k);
  click(192, 410);
  click(397, 410);
  click(398, 431);
  key('n');
  EXPECT_EQ(judgement_question(g, v), CastleChoice::leave);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(px(192, 398), kPalette[0]) << "no boxes";
  EXPECT_EQ(px(193, 399), kPalette[0]);
  // Without enough experience the first two boxes are gone and their labels show in palette 5, not
  // 13. The leave box keeps its outline and its colour-13 label.
  EXPECT_TRUE(any_pixel(182, 405, 262, 421, 5));
  EXPECT_FALSE(any_pixel(182, 405, 380, 421, 13));
  EXPECT_EQ(px(416, 398), kPalette[15]);
  EXPECT_TRUE(any_pixel(406, 405, 492, 421, 13));

  for (const auto& [input, choice] : std::vector<std::pair<int, CastleChoice>>{
           {'2', CastleChoice::run}, {'1', CastleChoice::one_level}, {'+', CastleChoice::one_level},
           {'-', CastleChoice::leave}, {'N', CastleChoice::leave}}) {
    key(input);
    EXPECT_EQ(judgement_question(g, CastleVisit{}), choice) << static_cast<char>(input);
  }
  click(270, 398);
  EXPECT_EQ(judgement_question(g, CastleVisit{}), CastleChoice::run);
  click(271, 430);
  EXPECT_EQ(judgement_question(g, CastleVisit{}), CastleChoice::one_level);
  // The final leave, taken with the short visit, also turns click events off.
  click(398, 398);
  EXPECT_EQ(judgement_question(g, v), CastleChoice::leave);
  EXPECT_FALSE(g.rt.click_events_on());
}

// start_limit_run sets limit_run and turns click events on. limit_run_stops looks once at waiting
// input. Only '0', 'N', 'n', '-' and presses in the leave box stop the run. That box spans x
// 416..492 and y 398..430, so a press at x 415 does not stop it, although the question accepts x
// from 398.
TEST_F(CastleTest, TheRunLooksOnceAndStopsOnlyOnItsKeysAndTheLeaveBox) {
  struct Case {
    std::vector<std::pair<int, int>> presses;  // at the look
    int k;
    bool stops;
  } cases[] = {
      {{}, key::none, false},     {{}, 'x', false},           {{}, '1', false},
      {{}, '0', true},            {{}, 'N', true},            {{}, 'n', true},
      {{}, '-', true},            {{{415, 410}}, key::none, false}, {{{416, 398}}, key::none, true},
      {{{492, 430}}, key::none, true}, {{{493, 410}}, key::none, false}, {{{450, 431}}, key::none, false},
      {{{300, 410}}, key::none, false},
  };
  for (const Case& c : cases) {
    CastleVisit v;
    start_limit_run(g, v);
    EXPECT_TRUE(v.limit_run);
    EXPECT_TRUE(g.rt.click_events_on());
    for (const auto& [x, y] : c.presses) backend.press(x, y, 0);
    if (c.k != key::none) backend.key(c.k, 0);
    const long idle = backend.idle_polls;
    EXPECT_EQ(limit_run_stops(g), c.stops) << c.k << " " << c.presses.size();
    EXPECT_EQ(backend.idle_polls, idle) << "the look never idles";
    // A look that does not stop clears the click flag and turns click events back on, so the next
    // look can see new presses.
    if (!c.stops) {
      EXPECT_EQ(g.game_state[gs::mouse_clicked], 0);
      EXPECT_TRUE(g.rt.click_events_on()) << "click events go on again";
    } else {
      EXPECT_FALSE(g.rt.click_events_on());
    }
  }
}

// The open command the castle logs for its tune. The expected music logs below list it each time
// the tune is started.
const std::string castle_open = "OPEN SEQUENCER!C:\\RPGBGM\\1-CASTLE.MID ALIAS MIDI1";

// The whole flow with music on. At the chooser, '2' picks BERT and the first judgement reaches
// level 2. '1' asks for one more level, giving 3. '2' runs on to level 4, where 2,628 falls 1,391
// short and the run ends in a refusal.
TEST_F(CastleTest, JudgedOnceThenRunToTheRefusalThenBackToTheChooser) {
  g.game_state[gs::music_off] = 0;
  // Enough for levels 2, 3 and 4 and 100 more.
  g.character_wide(1, wide::char_experience) = 2628;
  g.character_wide(1, wide::char_max_hp) = 10;
  g.character_wide(1, wide::char_hp) = 10;
  look_before_next([&] {
    EXPECT_EQ(px(5, 5), Rgb{0x800080});
    EXPECT_EQ(px(30, 30), Rgb{0});
    EXPECT_EQ(at(34, 2, "FACILITY5"), "FACILITY5");
    EXPECT_EQ(colour(34, 2), 6) << "the town's colour";
    EXPECT_EQ(text(31, 5, 16), u8(SJ("誰が入りますか ?")));
  });
  key('2');
  look_before_next([&] { EXPECT_EQ(at(19, 2, "BERT は  2  レベルになった"), "BERT は  2  レベルになった"); });
  key('1');
  look_before_next([&] { EXPECT_EQ(at(19, 2, "BERT は  3  レベルになった"), "BERT は  3  レベルになった"); });
  key('2');
  look_before_next([&] {
    EXPECT_EQ(at(37, 7, "LEVEL   4 "), "LEVEL   4 ");
    EXPECT_EQ(at(19, 19, "次のレベルになるには 経験値が  1391  不足です"), "次のレベルになるには 経験値が  1391  不足です");
  });
  // After the refusal '1', '2', 'y' and the press at 300,410 in the run band are ignored. The
  // press at 398,410 leaves for the chooser, which keeps the question's colour 7.
  for (int k : {'1', '2', 'y'}) key(k);
  click(300, 410);
  click(398, 410);
  look_before_next([&] {
    EXPECT_EQ(at(34, 2, "FACILITY5"), "FACILITY5");
    EXPECT_EQ(colour(34, 2), 7) << "the question's colour";
  });
  // '0' at the chooser leaves the castle for the town.
  key('0');
  EXPECT_EQ(castle_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.character_wide(1, wide::char_level), 4);
  // There are three rises from 10, each of at least 1.
  EXPECT_GE(g.character_wide(1, wide::char_max_hp), 13);
  // The judgements never spend experience; they only compare it with each level's need.
  EXPECT_EQ(g.character_wide(1, wide::char_experience), 2628);
  EXPECT_EQ(g.game_state[gs::current_character], 1);
  EXPECT_EQ(music_log(), (std::vector<std::string>{castle_open, "PLAY MIDI1", castle_open, "PLAY MIDI1",
                                                   "CLOSE MIDI1"}));
}

// With ANNA alone and 1e9 experience the run could go on for many levels. It stops at level 4
// because its looks drop 'x' and then take '0'.
TEST_F(CastleTest, TheRunDrawsOverTheLastJudgementAndStopsOnZero) {
  party_of_one();
  g.character_wide(0, wide::char_experience) = 1e9;
  g.character_wide(0, wide::char_max_hp) = 10;
  key('2');
  // Taken by the run's looks: one dropped, then the stop.
  backend.key('x', next_event - 1);
  backend.key('0', next_event - 1);
  EXPECT_EQ(castle_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.character_wide(0, wide::char_level), 4);
  EXPECT_EQ(at(19, 2, "ANNA は  4  レベルになった"), "ANNA は  4  レベルになった");
  // The rise line and the question from earlier judgements stay on screen.
  EXPECT_EQ(at(23, 21, "ANNA はさらにレベル判定を受けますか ?"), "ANNA はさらにレベル判定を受けますか ?") << "not cleared during the run";
  // During the run the run and one-level boxes are blacked out, while the leave box keeps its
  // outline.
  EXPECT_FALSE(any_pixel(182, 398, 380, 430, 15)) << "the first two buttons are blacked out";
  EXPECT_FALSE(any_pixel(182, 398, 380, 430, 13));
  EXPECT_EQ(px(416, 398), kPalette[15]);
  EXPECT_FALSE(g.rt.click_events_on());
}

// From level 99,999,998 one judgement reaches the level limit, and the run then ends without any
// stop key.
TEST_F(CastleTest, FromLevel99999998TheRunEndsAtTheLevelLimit) {
  party_of_one();
  g.game_state[gs::music_off] = 0;
  g.character_wide(0, wide::char_level) = 99999998;
  g.character_wide(0, wide::char_experience) = 9687694848989;  // what level 99,999,999 needs
  g.character_wide(0, wide::char_max_hp) = 1000;
  key('2');
  EXPECT_EQ(castle_screen(g), Place::Town);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(g.character_wide(0, wide::char_level), 99999999);
  EXPECT_EQ(g.character_wide(0, wide::char_max_hp), 300000000);
  // The dice, the re-roll draw and 8 to 16 attribute draws; a fighter learns nothing.
  EXPECT_GE(g.rng.draws(), 99999999u + 8);
  EXPECT_LE(g.rng.draws(), 99999999u + 16);
  EXPECT_EQ(music_log(), (std::vector<std::string>{castle_open, "PLAY MIDI1", "CLOSE MIDI1"}));
}

}  // namespace
}  // namespace kal::testing
