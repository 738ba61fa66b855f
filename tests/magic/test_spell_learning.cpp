// SPM: the learning rolls (one per learnable spell within reach, holy before
// magic, known spells included, none after a drain), the maxima of the
// spell levels with the current points moving along, and the message of a
// spell learnt.
#include <array>
#include <string>
#include <vector>

#include "magic/spell_learning.hpp"
#include "spell_test_support.hpp"
#include "state/class_table.hpp"

namespace kal::testing {
namespace {

using Points = std::array<float, 8>;
using Spells = std::vector<int>;

struct Learner : SpellFixture {
  // ALICE (roster slot 0) of class `cls` at `level`, with 信仰 `faith`
  // and 知識 `knowledge`.
  void character(int cls, double level, int faith = 10, int knowledge = 10) {
    // The class is stored as 100 + cls in the identity code, so class 1 is written as 101.
    g.field(0, fld::character_identity_code) = static_cast<float>(100 + cls);
    g.character_wide(0, wide::char_level) = level;
    // Knowledge is the third attribute and faith the fourth; the other six stay at 10.
    set_attributes(g, 0, {10, 10, knowledge, faith, 10, 10, 10, 10});
  }
  void set_points(int school, const Points& maximum, const Points& current) {
    // Spell levels run 1 to 8 and map to array index l - 1, so a Points literal like {3, 1} sets
    // only levels 1 and 2 and zeroes the rest.
    for (int l = 1; l <= 8; ++l) {
      g.field(0, fld::max_spell_points(school, l)) = maximum[l - 1];
      g.field(0, fld::spell_points(school, l)) = current[l - 1];
    }
  }
  Points maxima(int school) const {
    Points p{};
    for (int l = 1; l <= 8; ++l) p[l - 1] = g.field(0, fld::max_spell_points(school, l));
    return p;
  }
  Points current(int school) const {
    Points p{};
    for (int l = 1; l <= 8; ++l) p[l - 1] = g.field(0, fld::spell_points(school, l));
    return p;
  }
  Spells known() const {
    Spells s;
    // Spells are scanned from 1 to 60, so the result is ascending and compares directly with the
    // cases' sorted known_after lists.
    for (int n = 1; n <= 60; ++n)
      if (knows_spell(g, 0, n)) s.push_back(n);
    return s;
  }
  void learn(const Spells& spells) {
    for (int s : spells) learn_spell(g, 0, s);
  }
  // SPM with the given draws, every one of which it must take.
  void spm(float choice, const std::vector<float>& draws) {
    // The draws are queued before SPM runs; the count check below fails a case whenever SPM takes
    // more or fewer rolls than were scripted.
    script(draws);
    g.game_state[gs::current_character] = 0;
    // In these tests a choice of 1 acts as a drain with no rolls, and every other value, including
    // 0 and 2, rolls.
    g.game_state[gs::spell_choice] = choice;
    SPM(g);
    EXPECT_EQ(this->draws(), static_cast<long>(draws.size()));
  }
  // The learnt message is read from 20 text cells starting at column 23, row 17.
  std::string message() const { return text(23, 17, 20); }
};

const std::string learnt_message = "新しい呪文を習得した";
// A draw just above one half: 50.0000119 is above a chance of 50.
const float above_half = 0.5f + 1.0f / 8388608.0f;

// In the first case (class 1 at level 4), nine holy spells are rolled: spell 1 passes even at
// 0.99, 0.61 fails at 60 %, and 0.5 and below pass, giving {1, 3, 4, 6, 7, 9}.
TEST(SpellLearning, RollsForEachLearnableSpellWithinReachInNumberOrder) {
  struct Case {
    const char* what;
    int cls;
    double level;
    int faith, knowledge;
    float choice;
    Spells known_before;
    std::vector<float> draws;
    Spells known_after;
  };
  const Case cases[] = {
      {"class 1 raised to 4: holy 1 to 9 (spell 1 at 100 %, the others 60 %)", 1, 4, 10, 10, 0, {},
       {0.99f, 0.61f, 0.5f, 0.2f, 0.7f, 0.1f, 0.0f, 0.95f, 0.3f}, {1, 3, 4, 6, 7, 9}},
      {"0.5 learns a 60 % spell with 信仰 5; just above it does not", 1, 1, 5, 10, 0, {},
       {0.95f, 0.5f, above_half, 0.9f, 0.9f}, {2}},
      {"spell 1 at 100 % with 信仰 5 can fail", 1, 1, 5, 10, 0, {}, {0.91f, 0.9f, 0.9f, 0.9f, 0.9f}, {}},
      {"信仰 18: 60 + 16", 1, 1, 18, 10, 0, {}, {0.0f, 0.76f, above_half + 0.26f, 0.9f, 0.9f}, {1, 2}},
      {"class 4 at 3: INT((3 - 4) / 4) + 1 = 0, nothing within reach", 4, 3, 10, 10, 0, {}, {}, {}},
      {"class 4 at 4: the five level-1 spells", 4, 4, 10, 10, 0, {}, {0.9f, 0.9f, 0.9f, 0.9f, 0.0f}, {1, 5}},
      {"class 7 at 3: holy 1 to 5, then magic 31 to 34", 7, 3, 10, 5, 0, {},
       {0.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.95f, 0.0f, 0.9f, 0.9f}, {1, 32}},
      {"class 2 at 4: only magic 31 to 36; the holy spells it knows stay", 2, 4, 10, 10, 0, {3, 12},
       {0.0f, 0.0f, 0.9f, 0.9f, 0.9f, 0.0f}, {3, 12, 31, 32, 36}},
      {"known spells draw too, and stay known on a failure", 1, 1, 10, 10, 0, {1, 2, 3, 4, 5},
       {0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, {1, 2, 3, 4, 5}},
      {"a drain draws nothing", 7, 30, 10, 10, 1, {}, {}, {}},
      {"any mode but 1 rolls", 1, 1, 10, 10, 2, {}, {0.9f, 0.9f, 0.9f, 0.9f, 0.0f}, {1, 5}},
      {"class 0: nothing", 0, 30, 10, 10, 0, {}, {}, {}},
      {"class 3: nothing", 3, 30, 10, 10, 0, {}, {}, {}},
      {"class 6: nothing", 6, 30, 10, 10, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh Learner, so no known spell or point carries over between cases.
    Learner m;
    m.character(c.cls, c.level, c.faith, c.knowledge);
    // Spells known before SPM still consume their rolls, as the "known spells draw too" case
    // requires.
    m.learn(c.known_before);
    m.spm(c.choice, c.draws);
    EXPECT_EQ(m.known(), c.known_after) << c.what;
  }
}

TEST(SpellLearning, MaximaAndCurrentPointsMoveTogether) {
  constexpr Points none{};
  struct Case {
    const char* what;
    int cls;
    double level;
    float choice;
    int draws;
    Points maximum_before, current_before, maximum_after, current_after;
  };
  const Case cases[] = {
      {"class 1 from 3 to 4: 3, 0 become 4, 2; the points rise by 1 and 2", 1, 4, 0, 9, {3}, {1},
       {4, 2}, {2, 2}},
      {"drained from 7 to 4: 6, 4, 2 become 4, 2, 0; the points fall by 2, not below 0", 1, 4, 1, 0, {6, 4, 2},
       {5, 1, 2}, {4, 2, 0}, {3, 0, 0}},
      {"a rise never lowers a maximum", 1, 4, 0, 9, {6, 4, 2}, {3, 3, 3}, {6, 4, 2}, {3, 3, 3}},
      {"mode 2 lowers it like a drain", 1, 4, 2, 9, {6, 4, 2}, {3, 3, 3}, {4, 2, 0}, {1, 1, 1}},
      {"a new spell level starts at 2 with a step of 3", 1, 7, 0, 13, {5, 3}, {0, 0}, {6, 4, 2}, {1, 1, 2}},
      {"the first level: 2", 1, 1, 0, 5, none, none, {2}, {2}},
      {"class 4 at 3: nothing reached, nothing changed", 4, 3, 0, 0, none, none, none, none},
      {"level 10000: 100 and 99s", 1, 10000, 1, 0, {9, 9, 9, 9, 9, 9, 9, 9}, {9, 0, 9, 9, 9, 9, 9, 9},
       {100, 99, 99, 99, 99, 99, 99, 99}, {100, 90, 99, 99, 99, 99, 99, 99}},
  };
  for (const Case& c : cases) {
    Learner m;
    m.character(c.cls, c.level);
    m.set_points(0, c.maximum_before, c.current_before);
    // The magic school gets sentinel points that a class-1 SPM must leave as they are.
    m.set_points(1, {7, 7}, {5, 5});
    // All draws are 0.9; only their count matters to the points.
    m.spm(c.choice, std::vector<float>(static_cast<std::size_t>(c.draws), 0.9f));
    EXPECT_EQ(m.maxima(0), c.maximum_after) << c.what;
    EXPECT_EQ(m.current(0), c.current_after) << c.what;
    EXPECT_EQ(m.maxima(1), (Points{7, 7})) << c.what << ": the magic school is not the class's";
    EXPECT_EQ(m.current(1), (Points{5, 5})) << c.what;
  }
}

TEST(SpellLearning, BothSchoolsOfClass7AndTheOldSchoolAfterAClassChange) {
  // Class 7 at level 7: H = 2 in both schools, maxima 4 and 2.
  Learner m;
  m.character(7, 7);
  // A choice of 1 rolls nothing yet still sets the maxima for class 7, giving both schools the
  // same values.
  m.spm(1, {});
  EXPECT_EQ(m.maxima(0), (Points{4, 2}));
  EXPECT_EQ(m.maxima(1), (Points{4, 2}));
  // A class 5 (magic from 4, step 4) with the holy points of an old class:
  // they stay, even at 0 current points.
  Learner c;
  c.character(5, 4);
  // These holy points belong to no school of class 5 and must survive SPM unchanged.
  c.set_points(0, {9, 9, 9}, {0, 1, 2});
  c.spm(1, {});
  EXPECT_EQ(c.maxima(0), (Points{9, 9, 9}));
  EXPECT_EQ(c.current(0), (Points{0, 1, 2}));
  EXPECT_EQ(c.maxima(1), (Points{2}));
}

TEST(SpellLearning, MessageOnlyForASpellNotKnownBefore) {
  struct Case {
    const char* what;
    Spells known_before;
    std::vector<float> draws;
    bool message;
  };
  const Case cases[] = {
      {"a new spell", {}, {0.9f, 0.9f, 0.0f, 0.9f, 0.9f}, true},
      {"every roll succeeds on a known spell", {1, 2, 3, 4, 5}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, false},
      {"nothing new learnt", {1}, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, false},
  };
  for (const Case& c : cases) {
    Learner m;
    m.character(1, 1);
    m.learn(c.known_before);
    // The colour is set before SPM, so the message can be checked to be printed in the caller's
    // colour.
    m.rt.colour(3);  // the caller's colour
    m.spm(0, c.draws);
    // With nothing new learnt, the 20 message cells stay blank.
    EXPECT_EQ(m.message(), c.message ? learnt_message : std::string(20, ' ')) << c.what;
    if (c.message) {
      EXPECT_EQ(m.rt.text().cell(23, 17).colour, 3) << c.what;
      // Column 43 is the first cell past the 20-cell message field and must stay blank.
      EXPECT_EQ(m.text(43, 17, 1), " ") << c.what;
    }
  }
  // A drain learns nothing and prints nothing.
  Learner d;
  d.character(1, 4);
  // A drain of a class-1 character at level 4 scripts no draws and must leave the message cells
  // empty.
  d.spm(1, {});
  EXPECT_EQ(d.message(), std::string(20, ' '));
}

}  // namespace
}  // namespace kal::testing
