#pragma once
// The line prompt sweep: every line prompt of the game, reached on the
// headless backend in-process, gets each line of the hostile corpus. After
// the line the game must stay in its own flow: it asks again, refuses, or
// does what the prompt is for; no game error (an overflow, an index beyond a
// table, a division by zero) escapes and no number of the tables becomes NaN
// or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "state/finite_cells.hpp"
#include "state/game_error.hpp"
#include "state/sjis.hpp"

namespace kal::testing {

// The hostile corpus (UTF-8, as the input method commits it).
inline std::vector<std::string> hostile_corpus() {
  return {"",           "   ",        "0",          "-1",         "0.5",        "-0",
          "9999",       "32767",      "32768",      "2147483647", "2147483648", "1E+38",
          "1E+39",      "1E+308",     "1E+309",     "1D5",        "&H7FFF",     " 12 ",
          "\"a,b\"",    "a,b",        "a:b",        "ABCDEFGHIJKL", "ABCDEFGHIJKLM",
          // 13 bytes whose 12th is the first byte of a double-byte character
          "Aアイウエオカ", "アイウエオカキクケコ", "ｱｲｳｴｵｶｷｸｹｺ", std::string(200, '7')};
}

// A number of the tables or of the main program's cells that is NaN or
// infinite, named; empty when every number is finite.
inline std::string first_non_finite(const Game& g) {
  const std::string found = first_non_finite_cell(g);
  if (!found.empty()) return found;
  const float main_cells[] = {g.simple_shop_display, g.picture_loading, g.save_key,    g.save_check_value,
                              g.banner_step,         g.entry_floor,     g.resume_flag, g.bonus_return_position};
  return first_non_finite_in("main program cells", main_cells);
}

// Thrown by a sweep's backend when the game waits and nothing is left to give.
struct SweepWaits {
  bool for_a_line;  // the wait is a line being edited
};

// What the game did with a hostile line.
enum class LineOutcome {
  asked_again,    // a line is read again (the same prompt, or the next one)
  waits_for_key,  // the game went on to a wait for a key or a click
  returned,       // the procedure holding the prompt ended
};

inline const char* outcome_name(LineOutcome o) {
  switch (o) {
    case LineOutcome::asked_again: return "asks again";
    case LineOutcome::waits_for_key: return "waits for a key";
    case LineOutcome::returned: return "returns";
  }
  return "?";
}

// One hostile line at one prompt: `run` reaches the prompt (its script given
// beforehand), the line then goes in and the game runs on until it waits with
// nothing left to give or the procedure ends. The result names what happened;
// a game error or a non-finite number fails the test.
inline LineOutcome sweep_line(const std::string& prompt, const std::string& line, const Game& g,
                              const std::function<void()>& run) {
  LineOutcome o = LineOutcome::returned;
  try {
    run();
  } catch (const SweepWaits& w) {
    o = w.for_a_line ? LineOutcome::asked_again : LineOutcome::waits_for_key;
  } catch (const GameError& e) {
    ADD_FAILURE() << prompt << " \"" << line << "\": error " << e.code() << " (" << e.what() << ")";
  }
  const std::string bad = first_non_finite(g);
  EXPECT_EQ(bad, "") << prompt << " \"" << line << "\" left a number that is not finite";
  return o;
}

// Whether a Shift-JIS string is whole: every lead byte has its trail byte.
inline bool whole_sjis(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (is_sjis_lead(static_cast<std::uint8_t>(s[i])) && (++i == s.size() || !is_sjis_trail(static_cast<std::uint8_t>(s[i]))))
      return false;
  return true;
}

// The outcomes of a prompt, one line per corpus line, for the test's log.
struct SweepLog {
  std::string prompt;
  std::ostringstream out;
  explicit SweepLog(std::string p) : prompt(std::move(p)) {}
  void add(const std::string& line, LineOutcome o, const std::string& note = {}) {
    out << "  " << (line.size() > 40 ? line.substr(0, 20) + "..." : "\"" + line + "\"") << ": "
        << outcome_name(o) << (note.empty() ? "" : " (" + note + ")") << "\n";
  }
  ~SweepLog() { std::cout << prompt << ":\n" << out.str(); }
};

}  // namespace kal::testing
