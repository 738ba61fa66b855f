/*
 * Reads a test script into events and hands them to the game one at a time as it polls for input.
 * parse_script turns each line into one or more ScriptEvents and throws with the line number on a
 * bad one. idle_poll moves virtual time on every poll and, once the keyboard has stayed empty past
 * kReleaseAfter polls, takes the next event: shots, clocks, faults and idles go to callbacks,
 * input goes into ready_ for pump.
 */
#include "screen/headless_backend.hpp"

#include <sstream>
#include <stdexcept>

#include "screen/runtime.hpp"

namespace kal {

namespace {

// An all-blank string gives an empty one.
std::string trim_text(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Names match exactly and in upper case; any other single character stands for its own byte ("a"
// gives 97), and anything else gives -1 for the caller to refuse.
int named_key(const std::string& name) {
  if (name == "ENTER") return key::enter;
  if (name == "RIGHT") return key::right;
  if (name == "LEFT") return key::left;
  if (name == "UP") return key::up;
  if (name == "DOWN") return key::down;
  if (name == "SPACE") return ' ';
  if (name == "BACKSPACE") return key::backspace;
  if (name == "ESC") return 27;
  if (name.size() == 1) return static_cast<unsigned char>(name[0]);
  return -1;
}

}  // namespace

std::vector<ScriptEvent> parse_script(const std::string& text) {
  std::vector<ScriptEvent> out;
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  // n counts blank and comment lines too, so errors name the line as the file numbers it.
  while (std::getline(in, raw)) {
    ++n;
    // Dropped before anything else so the untrimmed arguments of "line" and "keys" do not carry a
    // CRLF file's carriage return.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = trim_text(raw);
    if (line.empty() || line[0] == '#') continue;
    std::size_t sp = line.find(' ');
    std::string verb = line.substr(0, sp);
    // The argument keeps inner blanks; for "line" and "keys" it is taken as written.
    std::string arg = sp == std::string::npos ? std::string() : raw.substr(raw.find(verb) + verb.size() + 1);
    if (verb != "line" && verb != "keys") arg = trim_text(arg);
    auto bad = [&](const char* why) {
      throw std::invalid_argument("script line " + std::to_string(n) + ": " + why + ": " + raw);
    };
    ScriptEvent e;
    e.source_line = n;
    if (verb == "key") {
      int k = named_key(arg);
      if (k < 0) bad("unknown key");
      e.kind = ScriptEvent::Kind::Key;
      e.key = k;
      out.push_back(e);
    } else if (verb == "keys") {
      if (arg.empty()) bad("no keys");
      // Each ASCII character is one key. Other characters (Japanese, say)
      // have no key of their own: a run of them is committed text, as an
      // input method would commit it. UTF-8 never uses ASCII bytes inside a
      // character, so the runs split at ASCII bytes.
      for (std::size_t i = 0; i < arg.size();) {
        // The one event is reused, so every event of a keys line shares its source line; "aあb"
        // gives Key 97, Text "あ", Key 98.
        std::size_t end = i + 1;
        if (static_cast<unsigned char>(arg[i]) < 0x80) {
          e.kind = ScriptEvent::Kind::Key;
          e.key = static_cast<unsigned char>(arg[i]);
          e.text.clear();
        } else {
          while (end < arg.size() && static_cast<unsigned char>(arg[end]) >= 0x80) ++end;
          e.kind = ScriptEvent::Kind::Text;
          e.key = 0;
          e.text = arg.substr(i, end - i);
        }
        out.push_back(e);
        i = end;
      }
    } else if (verb == "click") {
      std::istringstream a(arg);
      if (!(a >> e.x >> e.y)) bad("click needs X Y");
      e.kind = ScriptEvent::Kind::Click;
      out.push_back(e);
    } else if (verb == "line") {
      e.kind = ScriptEvent::Kind::Line;
      e.text = arg;
      out.push_back(e);
    } else if (verb == "clock") {
      std::istringstream a(arg);
      if (!(a >> e.seconds) || e.seconds < 0) bad("clock needs a number of seconds");
      e.kind = ScriptEvent::Kind::Clock;
      out.push_back(e);
    } else if (verb == "close") {
      e.kind = ScriptEvent::Kind::Close;
      out.push_back(e);
    } else if (verb == "fault") {
      std::istringstream a(arg);
      // x counts writes from 1; y is passed on unchecked.
      if (!(a >> e.x >> e.y) || e.x < 1) bad("fault needs N CODE");
      e.kind = ScriptEvent::Kind::Fault;
      out.push_back(e);
    } else if (verb == "idle") {
      // idle NAME [SECONDS], 10 seconds when not given.
      std::istringstream a(arg);
      std::string seconds;
      if (!(a >> e.text)) bad("idle needs a name");
      e.seconds = 10;
      if (a >> seconds) {
        std::istringstream n(seconds);
        // eof() refuses trailing characters: "idle boot 5s" is refused, "idle boot 5" waits five
        // virtual seconds.
        if (!(n >> e.seconds) || !n.eof() || e.seconds < 1) bad("idle needs whole seconds");
      }
      e.kind = ScriptEvent::Kind::Idle;
      out.push_back(e);
    } else if (verb == "shot") {
      if (arg.empty() || arg.find('/') != std::string::npos) bad("shot needs a plain name");
      e.kind = ScriptEvent::Kind::Shot;
      e.text = arg;
      out.push_back(e);
    } else {
      bad("unknown event");
    }
  }
  return out;
}

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> script) : script_(std::move(script)) {}

void HeadlessBackend::finish() {
  if (finished_) return;
  finished_ = true;
  if (shot_) shot_("end");
}

void HeadlessBackend::pump(std::vector<InputEvent>& out) {
  for (InputEvent& e : ready_) out.push_back(std::move(e));
  ready_.clear();
}

// Returns the polls made: max_polls when nothing happened, 0 when max_polls is not positive.
long HeadlessBackend::idle_wait(long max_polls) {
  const std::size_t at = next_;
  long n = 0;
  while (n < max_polls) {
    idle_poll();
    ++n;
    if (!ready_.empty() || next_ != at) break;
  }
  return n;
}

void HeadlessBackend::idle_poll() {
  ++virtual_polls_;
  if (!ready_.empty()) return;  // released, not yet read
  // The 101st empty poll in a row is the first that may take an event; idle_ is reset after each
  // step, so every event waits its own 100 polls.
  if (++idle_ <= kReleaseAfter) return;
  // Only at the first poll past the threshold, so wait_ runs once per wait even while the event
  // then waits for clicks, text or an idle's end.
  if (idle_ == kReleaseAfter + 1 && wait_) wait_();
  // When more_ is absent, declines, or appends nothing, the script is finished and Quit is
  // released.
  if (next_ >= script_.size() && (!more_ || !more_(script_) || next_ >= script_.size())) {
    finish();
    ready_.push_back({InputEvent::Kind::Quit, 0, {}, 0, 0, 0});
    return;
  }
  const ScriptEvent& e = script_[next_];
  switch (e.kind) {
    case ScriptEvent::Kind::Shot:
      if (shot_) shot_(e.text);
      ++next_;
      break;
    case ScriptEvent::Kind::Clock:
      if (clock_) clock_(e.seconds);
      ++next_;
      break;
    case ScriptEvent::Kind::Fault:
      if (fault_) fault_(e.x, e.y);
      ++next_;
      break;
    case ScriptEvent::Kind::Idle:
      // Returning before idle_ is reset brings each later empty poll back here to test the elapsed
      // time.
      if (!idling_) {
        idling_ = true;
        idle_start_ = virtual_polls_;
        if (idle_cb_) idle_cb_(e.text, 0, false);
        return;
      }
      // For "idle boot 5" this ends once 5 * kWaitPollsPerSecond virtual polls have passed,
      // pause_ticks included.
      if (virtual_polls_ - idle_start_ < e.seconds * kWaitPollsPerSecond) return;
      idling_ = false;
      if (idle_cb_)
        idle_cb_(e.text, static_cast<double>(virtual_polls_ - idle_start_) / kWaitPollsPerSecond, true);
      ++next_;
      break;
    case ScriptEvent::Kind::Close:
      closed_by_script_ = true;
      ready_.push_back({InputEvent::Kind::Quit, 0, {}, 0, 0, 0});
      ++next_;
      break;
    case ScriptEvent::Kind::Key:
      ready_.push_back({InputEvent::Kind::Key, e.key, {}, 0, 0, 0});
      ++next_;
      break;
    case ScriptEvent::Kind::Click:
      if (!clicks_on_) {
        // idle_ keeps growing while a click waits, so a game that never switches clicks on ends
        // the run here.
        if (idle_ > kGiveUpAfter)
          throw ScriptStuck{"script line " + std::to_string(e.source_line) +
                            ": the game never switched click events on for this click"};
        return;
      }
      ready_.push_back({InputEvent::Kind::Press, 0, {}, 0, e.x, e.y});
      ++next_;
      break;
    case ScriptEvent::Kind::Text:
    case ScriptEvent::Kind::Line:
      // Committed text reaches the game only while it reads a line (outside
      // one the runtime drops it, as it drops an input method's text).
      if (!text_on_) {
        if (idle_ > kGiveUpAfter)
          throw ScriptStuck{"script line " + std::to_string(e.source_line) +
                            (e.kind == ScriptEvent::Kind::Line
                                 ? ": the game is not reading a line"
                                 : ": the game is not reading a line, and keys types \"" + e.text +
                                       "\" (not ASCII) only into a line being typed")};
        return;
      }
      ready_.push_back({InputEvent::Kind::Text, 0, e.text, 0, 0, 0});
      if (e.kind == ScriptEvent::Kind::Line) ready_.push_back({InputEvent::Kind::Key, key::enter, {}, 0, 0, 0});
      ++next_;
      break;
  }
  idle_ = 0;
}

}  // namespace kal
