#include "screen/runtime.hpp"

#include <cerrno>
#include <cstdio>

#include <algorithm>

#include "screen/compose.hpp"
#include "screen/file_system.hpp"
#include "screen/fonts.hpp"
#include "screen/game_path.hpp"
#include "screen/line_field.hpp"
#include "screen/window_closed.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

Runtime::Runtime(const RuntimeParts& parts)
    : backend_(parts.backend),
      clock_(parts.clock),
      files_(parts.game_dir, parts.fs),
      music_(parts.game_dir, parts.music, parts.fs),
      fonts_(Fonts::shared()) {}

Runtime::~Runtime() = default;

void Runtime::note(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
  std::fflush(stderr);
}

// --- text layer

void Runtime::locate(int col, int row) { text_.locate(col, row); }
void Runtime::colour(int text_colour) { text_.set_colour(text_colour); }
void Runtime::print(std::string_view sjis) {
  if (text_.print(sjis)) touch();
}
void Runtime::print_at(int col, int row, std::string_view sjis) {
  locate(col, row);
  print(sjis);
}
void Runtime::print_line(std::string_view sjis) {
  if (text_.print_line(sjis)) touch();
}
void Runtime::cls() {
  text_.clear();
  graphics_.clear();
  touch();
}
void Runtime::cls_graphics() {
  graphics_.clear();
  touch();
}

// --- graphics layer

void Runtime::pset(int x, int y, int c) {
  graphics_.pset(x, y, c);
  touch();
}
void Runtime::line(int x1, int y1, int x2, int y2, int c, bool dashed) {
  graphics_.line(x1, y1, x2, y2, c, dashed);
  touch();
}
void Runtime::box(int x1, int y1, int x2, int y2, int c) {
  graphics_.box(x1, y1, x2, y2, c);
  touch();
}
void Runtime::fill_box(int x1, int y1, int x2, int y2, int c, int fill) {
  graphics_.fill_box(x1, y1, x2, y2, c, fill);
  touch();
}
void Runtime::paint(int x, int y, int fill, int border) {
  graphics_.paint(x, y, fill, border);
  touch();
}
void Runtime::gtext(int x, int y, std::string_view sjis, int c, int xs, int ys) {
  graphics_.text(x, y, sjis, c, xs, ys, fonts_);
  touch();
}

// --- pictures

void Runtime::picture_load(std::string_view windows_name) {
  if (picture_) ++pictures_replaced_unfreed_;
  picture_.reset();
  std::vector<std::uint8_t> bytes;
  try {
    bytes = files_.fs().read_file(map_game_path(windows_name, files_.game_dir(), files_.fs()));
  } catch (const GameError&) {
    raise_error(err::file_not_found);
  }
  picture_ = std::make_unique<Bitmap>(decode_bmp(bytes));
}

void Runtime::picture_draw(int x1, int y1, int x2, int y2) {
  if (!picture_) return;
  graphics_.draw_bitmap(*picture_, x1, y1, x2, y2);
  touch();
}

void Runtime::picture_free() { picture_.reset(); }

RuntimeCounters Runtime::counters() const {
  RuntimeCounters c;
  c.pictures_held = (picture_ ? 1 : 0) + pictures_replaced_unfreed_;
  c.surfaces = live_sdl_surfaces();
  c.tunes_open = static_cast<int>(music_.open_tunes());
  c.tunes_loaded = static_cast<int>(music_.device_tunes());
  c.files_open = files_.is_open() ? 1 : 0;
  return c;
}

// --- input

void Runtime::poll_events() {
  events_.clear();
  backend_.pump(events_);
  for (InputEvent& e : events_) {
    switch (e.kind) {
      case InputEvent::Kind::Key:
      case InputEvent::Kind::Text:
        input_.push_back(std::move(e));
        break;
      case InputEvent::Kind::Editing:
        // Only the line editor shows pre-edit text; it takes the changes in
        // order with the keys, so a key can tell whether the input method
        // was composing when it came.
        if (line_mode_) input_.push_back(std::move(e));
        break;
      case InputEvent::Kind::Press:
        // A press counts only while click events are on; the first one wins.
        if (clicks_on_ && !pending_press_) {
          pending_press_ = true;
          press_x_ = e.x;
          press_y_ = e.y;
        }
        break;
      case InputEvent::Kind::Quit:
        closed_ = true;
        break;
    }
  }
}

void Runtime::present_now() {
  compose(graphics_, text_, fonts_, frame_);
  backend_.present(frame_);
  dirty_ = false;
  presented_ = true;
  ++frames_;
  last_present_ms_ = clock_.monotonic_ms();
}

void Runtime::present_if_changed() {
  if (!dirty_) return;
  if (!backend_.wants_frames()) {
    // Nothing to show it on, but the change counts as a frame presented.
    dirty_ = false;
    ++frames_;
    return;
  }
  present_now();
}

bool Runtime::take_press() {
  if (!pending_press_) return false;
  pending_press_ = false;
  if (!clicks_on_) return false;
  clicks_on_ = false;
  backend_.click_events(false);
  if (click_handler_) click_handler_(press_x_, press_y_);
  return true;
}

int Runtime::next_key() {
  while (!input_.empty()) {
    InputEvent e = std::move(input_.front());
    input_.pop_front();
    if (e.kind == InputEvent::Kind::Key) return e.key;  // typed text outside line input is dropped
  }
  return key::none;
}

void Runtime::begin_poll() {
  ++polls_;
  present_if_changed();
  poll_events();
  if (closed_) throw WindowClosed{};
}

long Runtime::wait_empty(long max_polls) {
  const long n = backend_.idle_wait(std::max(max_polls, 1L));
  waited_ += static_cast<std::uint64_t>(n);
  return n;
}

int Runtime::inkey() {
  begin_poll();
  const bool clicked = take_press();
  const int k = next_key();
  if (k == key::none && !clicked) {
    ++waited_;
    backend_.idle_poll();
  }
  return k;
}

int Runtime::inkey_wait(long max_polls, long& waited) {
  begin_poll();
  const bool clicked = take_press();
  const int k = next_key();
  waited = k == key::none && !clicked ? wait_empty(max_polls) : 0;
  return k;
}

int Runtime::inkey_wait() {
  long waited = 0;
  return inkey_wait(kNoPollLimit, waited);
}

int Runtime::inkey_unpaced() {
  ++polls_;
  if (dirty_ && backend_.wants_frames() &&
      (!presented_ || clock_.monotonic_ms() - last_present_ms_ >= present_interval_ms)) {
    present_now();
  }
  poll_events();
  if (closed_) throw WindowClosed{};
  const bool clicked = take_press();
  const int k = next_key();
  if (k == key::none && !clicked) {
    ++waited_;
    backend_.busy_poll();
  }
  return k;
}

void Runtime::pump() {
  begin_poll();
  if (take_press()) return;
  ++waited_;
  backend_.idle_poll();
}

long Runtime::pump_wait(long max_polls) {
  begin_poll();
  if (take_press()) return 0;
  return wait_empty(max_polls);
}

void Runtime::set_click_handler(std::function<void(int, int)> handler) { click_handler_ = std::move(handler); }

void Runtime::click_events(bool on) {
  if (on && !clicks_on_) {
    // Presses that arrived while clicks were off are dropped, even those the
    // backend has not delivered yet.
    poll_events();
    pending_press_ = false;
  }
  clicks_on_ = on;
  if (!on) pending_press_ = false;
  backend_.click_events(on);
}

// --- line input

std::string Runtime::line_input(std::string_view prompt_sjis) {
  print(prompt_sjis);
  const int start_col = text_.col();
  const int start_row = text_.row();
  std::string notice;
  for (;;) {
    const std::string line = edit_line(start_col, start_row, notice);
    const LineField field = parse_line_field(line);
    if (field.ok) {
      locate(0, std::min(start_row + 1, kTextRows - 1));
      return field.text;
    }
    // Refused: the echo goes, the request to type again takes its place
    // after the prompt, and the first key typed replaces it.
    locate(start_col, start_row);
    print(std::string(line.size(), ' '));
    notice = SJ("もう一度入力してください");
  }
}

std::string Runtime::edit_line(int col0, int row0, std::string_view notice) {
  const std::size_t room = static_cast<std::size_t>(std::max(kTextColumns - col0, 0));
  std::string line;          // Shift-JIS bytes typed so far
  std::size_t shown = 0;     // bytes of echo (pre-edit, notice) on screen
  bool notice_on = !notice.empty();
  auto redraw = [&] {
    std::string pre;
    // Show what converts of the pre-edit text, as far as it fits.
    for (std::size_t i = 0; i < preedit_utf8_.size();) {
      std::size_t n = utf8_length(static_cast<unsigned char>(preedit_utf8_[i]));
      std::string one;
      if (sjis_try_from_utf8(preedit_utf8_.substr(i, n), one)) pre += one;
      i += n;
    }
    std::string echo = left_chars(notice_on ? std::string(notice) : line + pre, static_cast<long>(room));
    std::string out = echo;
    if (out.size() < shown) out.append(shown - out.size(), ' ');
    locate(col0, row0);
    print(out);
    shown = echo.size();
    locate(col0 + static_cast<int>(std::min(line.size(), room)), row0);
    int caret_col = std::min(col0 + static_cast<int>(line.size()), kTextColumns - 1);
    backend_.text_input(true, caret_col * kCellWidth, row0 * kCellHeight);
  };
  auto append_sjis_char = [&](const std::string& ch) {
    if (ch.empty()) return;
    for (unsigned char b : ch)
      if (b < 0x20 || b == 0x7F) return;  // control bytes never enter a line
    if (line.size() + ch.size() <= room) line += ch;
  };

  line_mode_ = true;
  preedit_utf8_.clear();
  redraw();
  struct Leave {
    Runtime& rt;
    ~Leave() {
      rt.line_mode_ = false;
      rt.preedit_utf8_.clear();
      rt.backend_.text_input(false, 0, 0);
    }
  } leave{*this};

  for (;;) {
    begin_poll();
    pending_press_ = false;  // clicks mean nothing while a line is typed
    bool changed = false;
    while (!input_.empty()) {
      InputEvent e = std::move(input_.front());
      input_.pop_front();
      changed = true;
      notice_on = false;
      if (e.kind == InputEvent::Kind::Editing) {
        preedit_utf8_ = std::move(e.text);
        preedit_cursor_ = e.cursor;
        continue;
      }
      if (e.kind == InputEvent::Kind::Text) {
        // A commit ends the composition (an input method that goes on
        // composing sends its pre-edit text again). Committed text is taken
        // one character at a time: a character with no Shift-JIS form is
        // refused.
        preedit_utf8_.clear();
        for (std::size_t i = 0; i < e.text.size();) {
          std::size_t n = utf8_length(static_cast<unsigned char>(e.text[i]));
          std::string one;
          if (sjis_try_from_utf8(e.text.substr(i, n), one)) append_sjis_char(one);
          i += n;
        }
        continue;
      }
      int k = e.key;
      // While the input method composes, Enter and Backspace are its own.
      if ((k == key::enter || k == key::backspace) && !preedit_utf8_.empty()) continue;
      if (k == key::enter) {
        redraw();
        return line;
      }
      if (k == key::backspace) {
        // Remove one whole character, never half of a double-byte pair.
        std::size_t i = 0, last = 0;
        while (i < line.size()) {
          last = i;
          i += sjis_char_bytes(line, i);
        }
        if (!line.empty()) line.erase(last);
      } else if ((k >= 0x20 && k < 0x7F) || (k >= 0xA1 && k <= 0xDF)) {
        append_sjis_char(std::string(1, static_cast<char>(k)));  // ASCII and half-width kana
      }
    }
    if (changed) {
      redraw();
    } else {
      wait_empty(kNoPollLimit);
    }
  }
}

// --- time

void Runtime::pause(int ticks) {
  if (ticks <= 0) return;
  present_if_changed();
  backend_.pause_ticks(ticks);
  clock_.advance_ticks(ticks);
}

LocalTime Runtime::now() { return clock_.now(); }
std::string Runtime::time_of_day() { return time_text(clock_.now()); }
std::string Runtime::date() { return date_text(clock_.now()); }

// --- fatal display

void Runtime::fatal_display(long number, int col, int row) {
  fatal_shown_ = true;
  fatal_number_ = number;
  locate(col, row);
  print(number_print(static_cast<double>(number)));
  click_events(false);
  for (;;) pump_wait();
}

// --- composition for shots and tests

Frame Runtime::compose_frame() {
  Frame f;
  compose(graphics_, text_, fonts_, f);
  return f;
}

std::string Runtime::text_dump_utf8() const { return text_layer_utf8(text_); }

}  // namespace kal
