// The headless runner's script: parsing and the rule that releases an event
// only once the game waits.
#include <gtest/gtest.h>

#include <stdexcept>

#include "screen/headless_backend.hpp"
#include "screen/runtime.hpp"

namespace kal {
namespace {

TEST(HeadlessScript, ParsesEveryEventKind) {
  auto s = parse_script(
      "# comment\n"
      "key A\n"
      "key ENTER\r\n"
      "keys 12\n"
      "\n"
      "click 320 251\n"
      "line  名前 \n"
      "shot town\n");
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0].key, 'A');
  EXPECT_EQ(s[1].key, key::enter);
  EXPECT_EQ(s[2].key, '1');
  EXPECT_EQ(s[3].key, '2');
  EXPECT_EQ(s[4].kind, ScriptEvent::Kind::Click);
  EXPECT_EQ(s[4].x, 320);
  EXPECT_EQ(s[4].y, 251);
  EXPECT_EQ(s[5].kind, ScriptEvent::Kind::Line);
  EXPECT_EQ(s[5].text, " 名前 ");  // blanks are the typed text's own
  EXPECT_EQ(s[6].text, "town");
  EXPECT_EQ(s[6].source_line, 8);
}

// The events of a script, one word each: a key as its character, committed
// text in brackets.
std::string events_of(const std::string& script) {
  std::string out;
  for (const ScriptEvent& e : parse_script(script)) {
    if (!out.empty()) out += '|';
    if (e.kind == ScriptEvent::Kind::Text) out += "[" + e.text + "]";
    else out += static_cast<char>(e.key);
  }
  return out;
}

TEST(HeadlessScript, KeysTypesAsciiKeyByKeyAndOtherRunsAsCommittedText) {
  const struct {
    const char* script;
    const char* events;
  } cases[] = {
      {"keys a1 Z\n", "a|1| |Z"},
      {"keys 花子\n", "[花子]"},
      {"keys ｱｲ\n", "[ｱｲ]"},  // half-width kana have no key either
      {"keys x花子 2世\n", "x|[花子]| |2|[世]"},
  };
  for (const auto& c : cases) EXPECT_EQ(events_of(c.script), c.events) << c.script;
  for (const ScriptEvent& e : parse_script("\nkeys 花子a\n")) EXPECT_EQ(e.source_line, 2);
}

TEST(HeadlessScript, RejectsBadLinesWithTheirNumber) {
  for (const char* bad : {"key\n", "key TAB\n", "click 1\n", "jump 3\n", "shot ../x\n"}) {
    try {
      parse_script(std::string("# x\n") + bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

struct Pumped {
  HeadlessBackend& b;
  std::vector<InputEvent> events;
  void poll(int n) {
    for (int i = 0; i < n; ++i) {
      b.pump(events);
      b.idle_poll();
    }
  }
};

TEST(HeadlessBackendRelease, AKeyWaitsForMoreThanAHundredEmptyPolls) {
  HeadlessBackend b(parse_script("key a\n"));
  Pumped p{b, {}};
  p.poll(100);
  EXPECT_TRUE(p.events.empty());
  p.poll(2);  // the 101st empty poll releases, the next pump delivers
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_EQ(p.events[0].key, 'a');
}

TEST(HeadlessBackendRelease, ALoopThatNeverWaitsReleasesTheScriptToo) {
  HeadlessBackend b(parse_script("key 0\n"));
  std::vector<InputEvent> events;
  for (int i = 0; i < 102; ++i) {
    b.pump(events);
    b.busy_poll();
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, '0');
}

// A sleeping wait counts its polls one by one: it ends at the very poll that
// released an event or moved the script on, as a loop polling one at a time
// would see it.
TEST(HeadlessBackendRelease, AWaitSleepsUntilTheScriptMovesOn) {
  HeadlessBackend b(parse_script("shot s\nkey a\n"));
  std::vector<std::string> shots;
  b.on_shot([&](const std::string& n) { shots.push_back(n); });
  EXPECT_EQ(b.idle_wait(50), 50);
  EXPECT_EQ(b.idle_wait(1000), 51);  // the 101st empty poll takes the shot
  EXPECT_EQ(shots, std::vector<std::string>{"s"});
  EXPECT_EQ(b.idle_wait(kNoPollLimit), 101);
  std::vector<InputEvent> events;
  b.pump(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, 'a');
}

TEST(HeadlessBackendRelease, AnIdleEventHoldsTheScriptForItsVirtualSeconds) {
  HeadlessBackend b(parse_script("idle prompt.page 2\nkey a\n"));
  std::vector<std::string> seen;
  b.on_idle([&](const std::string& name, double seconds, bool end) {
    seen.push_back(name + (end ? " end " + std::to_string(seconds) : " start"));
  });
  // The 101st empty poll starts it; a pause of 1 s and 2500 polls make 2 s.
  EXPECT_EQ(b.idle_wait(100), 100);
  EXPECT_EQ(b.idle_wait(1), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"prompt.page start"});
  b.pause_ticks(100);
  EXPECT_EQ(b.idle_wait(kNoPollLimit), 2500);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], "prompt.page end 2.000000");
  EXPECT_EQ(b.idle_wait(kNoPollLimit), 101);  // then the key, as ever
  EXPECT_THROW(parse_script("idle\n"), std::invalid_argument);
  EXPECT_THROW(parse_script("idle a 0\n"), std::invalid_argument);
  EXPECT_EQ(parse_script("idle a\n")[0].seconds, 10);
}

TEST(HeadlessBackendRelease, AClickWaitsForClickEvents) {
  HeadlessBackend b(parse_script("click 5 6\nshot s\n"));
  std::vector<std::string> shots;
  b.on_shot([&](const std::string& n) { shots.push_back(n); });
  Pumped p{b, {}};
  p.poll(500);
  EXPECT_TRUE(p.events.empty());
  b.click_events(true);
  p.poll(102);
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_EQ(p.events[0].kind, InputEvent::Kind::Press);
  p.poll(300);
  // The shot, then the end of the script: the "end" shot and a close.
  EXPECT_EQ(shots, (std::vector<std::string>{"s", "end"}));
  EXPECT_EQ(p.events.back().kind, InputEvent::Kind::Quit);
  EXPECT_TRUE(b.script_finished());
}

TEST(HeadlessBackendRelease, ALineIsTypedOnlyIntoLineInput) {
  HeadlessBackend b(parse_script("line abc\n"));
  Pumped p{b, {}};
  p.poll(300);
  EXPECT_TRUE(p.events.empty());
  b.text_input(true, 0, 0);
  p.poll(102);
  ASSERT_EQ(p.events.size(), 2u);
  EXPECT_EQ(p.events[0].kind, InputEvent::Kind::Text);
  EXPECT_EQ(p.events[0].text, "abc");
  EXPECT_EQ(p.events[1].key, key::enter);
}

TEST(HeadlessBackendRelease, KeysCommitTheirTextIntoLineInputWithoutEnter) {
  HeadlessBackend b(parse_script("keys 花子x\n"));
  Pumped p{b, {}};
  p.poll(300);
  EXPECT_TRUE(p.events.empty());
  b.text_input(true, 0, 0);
  p.poll(2);  // long past the hundred empty polls: released at once
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_EQ(p.events[0].kind, InputEvent::Kind::Text);
  EXPECT_EQ(p.events[0].text, "花子");
  p.poll(101);
  ASSERT_EQ(p.events.size(), 2u);  // no Enter came between
  EXPECT_EQ(p.events[1].kind, InputEvent::Kind::Key);
  EXPECT_EQ(p.events[1].key, 'x');
}

TEST(HeadlessBackendRelease, KeysTextWhereNoLineIsReadStopsTheRunNamingTheScriptLine) {
  HeadlessBackend b(parse_script("# name\nkeys 花子\n"));
  Pumped p{b, {}};
  try {
    p.poll(static_cast<int>(HeadlessBackend::kGiveUpAfter) + 2);
    ADD_FAILURE() << "the run went on";
  } catch (const ScriptStuck& s) {
    EXPECT_NE(s.why.find("script line 2:"), std::string::npos) << s.why;
    EXPECT_NE(s.why.find("花子"), std::string::npos) << s.why;
  }
  EXPECT_TRUE(p.events.empty());
}

}  // namespace
}  // namespace kal
