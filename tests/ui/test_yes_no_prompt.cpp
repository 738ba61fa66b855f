// The YES/NO prompt: its buttons, its click zones (the outlines, borders
// included) and its keys; the answer comes back upper case in input_key.
#include <gtest/gtest.h>

#include "../support/glyph_probe.hpp"
#include "ui/yes_no_prompt.hpp"
#include "ui_test_support.hpp"

namespace kal {
namespace {

using testing::UiFixture;

// Runs the prompt with one event and then the key "n": returns the answer
// and whether the "n" was needed.
struct Outcome {
  // The input_key left by yes_no_prompt, upper case.
  int answer;
  // True when every scheduled event was used, so the later "n" was needed because the first event
  // gave no answer.
  bool needed_more;
};
Outcome answer_after(const std::function<void(UiFixture&)>& first) {
  UiFixture f;
  first(f);
  // Scheduled at 6 empty polls, after the first event at 3, so "n" answers only when the first
  // event was ignored; an ignored case therefore expects 'N'.
  f.backend.key('n', 6);
  yes_no_prompt(f.g);
  return {f.g.input_key, f.backend.done()};
}

TEST(YesNoPrompt, ClicksOnTheOutlinesAnswer) {
  struct Case {
    int x, y, answer;  // 0: ignored
  } cases[] = {
      {220, 360, 'Y'}, {308, 401, 'Y'}, {332, 360, 'N'}, {420, 401, 'N'}, {260, 380, 'Y'},
      {309, 380, 0},   {331, 380, 0},   {219, 380, 0},   {421, 380, 0},   {300, 359, 0}, {300, 402, 0},
  };
  // The outlines span x 220..308 and 332..420 and y 360..401, borders included; one pixel outside
  // any edge, such as x 309 or y 402, answers nothing.
  for (const Case& c : cases) {
    const Outcome o = answer_after([&](UiFixture& f) { f.backend.press(c.x, c.y, 3); });
    EXPECT_EQ(o.answer, c.answer ? c.answer : 'N') << c.x << "," << c.y;
    EXPECT_EQ(o.needed_more, c.answer == 0) << c.x << "," << c.y;
  }
}

TEST(YesNoPrompt, YesAndNoKeysAnswerUpperCaseOthersAreIgnored) {
  struct Case {
    int key, answer;
  } cases[] = {{'Y', 'Y'}, {'y', 'Y'}, {'5', 'Y'}, {'+', 'Y'}, {'N', 'N'}, {'n', 'N'}, {'0', 'N'}, {'-', 'N'},
               {key::enter, 0}, {'1', 0}, {key::up, 0}, {' ', 0}, {'x', 0}};
  // The digit '5' and '+' answer Y like y, and '0' and '-' answer N like n; Enter, '1', arrows,
  // space and other letters are ignored.
  for (const Case& c : cases) {
    const Outcome o = answer_after([&](UiFixture& f) { f.backend.key(c.key, 3); });
    EXPECT_EQ(o.answer, c.answer ? c.answer : 'N') << c.key;
    EXPECT_EQ(o.needed_more, c.answer == 0) << c.key;
  }
}

TEST(YesNoPrompt, DrawsBothButtonsAndErasesNothing) {
  UiFixture f;
  testing::GlyphProbe glyphs;
  f.rt.locate(0, 5);
  f.rt.print("question");
  bool looked = false;
  // Runs between polls. At the first empty poll the prompt has drawn both buttons but the press,
  // scheduled at 2, has not arrived yet.
  f.backend.on_pump = [&](long idle) {
    if (idle != 1) return;
    looked = true;
    for (auto [x, y] : {std::pair{220, 360}, {308, 401}, {332, 360}, {420, 401}})
      EXPECT_EQ(f.px(x, y), kPalette[15]) << x << "," << y;
    for (auto [x, y] : {std::pair{221, 361}, {307, 400}, {333, 361}, {419, 400}})
      EXPECT_EQ(f.px(x, y), kPalette[1]) << x << "," << y;
    EXPECT_EQ(f.px(320, 380), kPalette[0]);
    EXPECT_TRUE(glyphs.shows(f.rt.graphics().pixels(), 240, 372, SJ("ＹＥＳ"), 13));
    EXPECT_TRUE(glyphs.shows(f.rt.graphics().pixels(), 360, 372, SJ("ＮＯ"), 13));
  };
  // The press at (400, 400) lies inside the NO outline, so the prompt ends with 'N'.
  f.backend.press(400, 400, 2);
  yes_no_prompt(f.g);
  EXPECT_TRUE(looked);
  EXPECT_EQ(f.g.input_key, 'N');
  // After the answer the earlier text and the button outlines are still on the screen.
  EXPECT_EQ(f.text(0, 5, 8), "question");
  EXPECT_EQ(f.px(220, 360), kPalette[15]);
}

}  // namespace
}  // namespace kal
