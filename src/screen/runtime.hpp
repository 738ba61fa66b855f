#pragma once
// The game's screen runtime: text and graphics layers, pictures, keyboard and
// clicks, line input, pauses, clock, files and music, over a Backend (the SDL2
// window or the headless runner). Game code reaches the machine only through it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.hpp"
#include "screen/bitmap.hpp"
#include "screen/clock.hpp"
#include "screen/frame.hpp"
#include "screen/game_files.hpp"
#include "screen/graphics_layer.hpp"
#include "screen/music.hpp"
#include "screen/text_layer.hpp"

namespace kal {

class Fonts;
class FileSystem;

// Key codes the game reads.
namespace key {
inline constexpr int none = -1;
inline constexpr int enter = 13;
inline constexpr int backspace = 8;
inline constexpr int right = 28;
inline constexpr int left = 29;
inline constexpr int up = 30;
inline constexpr int down = 31;
}  // namespace key

// What the runtime holds at one moment, read by the window soak to see that a
// long session leaves nothing behind (not shown by the game).
struct RuntimeCounters {
  // Pictures the game loaded and has not freed: the one loaded now, and every
  // one that a later load replaced before the game freed it (to the game
  // each load is a new picture that only a free lets go).
  int pictures_held = 0;
  long surfaces = 0;      // SDL surfaces alive in this process's picture code
  int tunes_open = 0;     // aliases opened by the music commands
  int tunes_loaded = 0;   // tunes the sound device holds
  int files_open = 0;     // the sequential file: 0 or 1
};

// How much the game's loops wake: read by the checks that a waiting screen
// costs next to nothing (not shown by the game).
struct PollCounters {
  std::uint64_t rounds = 0;  // keyboard reads and event polls, each a wake-up of a loop
  std::uint64_t frames = 0;  // changed screens presented (counted also where none is composed)
  std::uint64_t waited = 0;  // empty polls, with those that sleeps stood for
};

struct RuntimeParts {
  Backend& backend;
  Clock& clock;
  FileSystem& fs;
  MusicDevice& music;
  std::string game_dir;  // the game directory's path on this system
};

class Runtime {
 public:
  explicit Runtime(const RuntimeParts& parts);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- text layer
  void locate(int col, int row);
  void colour(int text_colour);
  void print(std::string_view sjis);       // at the cursor, no line break
  void print_at(int col, int row, std::string_view sjis);  // locate, then print
  void print_line(std::string_view sjis = {});  // then column 0 of the next row
  void cls();           // both layers
  void cls_graphics();  // graphics only

  // --- graphics layer (palette colours 0..15)
  void pset(int x, int y, int c);
  void line(int x1, int y1, int x2, int y2, int c, bool dashed = false);
  void box(int x1, int y1, int x2, int y2, int c);
  void fill_box(int x1, int y1, int x2, int y2, int c, int fill);
  void paint(int x, int y, int fill, int border);
  void gtext(int x, int y, std::string_view sjis, int c, int xs = 1, int ys = 1);

  // --- pictures: one loaded at a time; load failures raise 63
  void picture_load(std::string_view windows_name);
  void picture_draw(int x1, int y1, int x2, int y2);  // no-op without a picture
  void picture_free();
  bool picture_loaded() const { return picture_ != nullptr; }

  // --- keyboard and mouse
  // One byte from the keyboard buffer, or key::none. Runs a pending click
  // (when click events are on) and raises WindowClosed after a close.
  int inkey();
  // The keyboard read of a loop that runs without waiting and looks at the
  // input once per round: as inkey, but the screen is presented at most once
  // per present_interval_ms (what changed meanwhile shows at a later present)
  // and an empty read does not pace the loop (Backend::busy_poll).
  int inkey_unpaced();
  static constexpr std::int64_t present_interval_ms = 17;  // at most 60 a second
  // The keyboard read of a waiting loop: as inkey, but when nothing came the
  // game sleeps until input arrives, for at most max_polls empty polls
  // (Backend::idle_wait); `waited` gets the empty polls that passed (0 when
  // a key came or a click ran). The screen is presented before the sleep, so
  // a loop that changes the screen only when its text changes sleeps between
  // the changes.
  int inkey_wait(long max_polls, long& waited);
  // The same, until a key comes or a click runs.
  int inkey_wait();
  // The event poll without reading a key.
  void pump();
  // The event poll of a waiting loop: as pump, then the same sleep as
  // inkey_wait. Returns the empty polls that passed (0 when a click ran).
  long pump_wait(long max_polls = kNoPollLimit);
  // The left-press handler; it runs at a poll with the press in graphics pixels.
  void set_click_handler(std::function<void(int x, int y)> handler);
  // While off, presses are dropped; switching on drops presses queued meanwhile.
  void click_events(bool on);
  bool click_events_on() const { return clicks_on_; }

  // --- line input: prints the prompt, edits a line right after it (the echo
  // never passes column 79; the input method's pre-edit text shows at the
  // caret) and returns one text field in Shift-JIS (blanks trimmed, quotes
  // removed). A comma or colon outside quotes, or text after a closing quote,
  // blanks the echo and shows "もう一度入力してください" in its place after
  // the prompt until the next key; nothing outside the prompt's row changes.
  // Afterwards the cursor is at column 0 of the next row.
  std::string line_input(std::string_view prompt_sjis);

  // --- time
  void pause(int ticks);  // blocking, in 10 ms ticks, delivers no input
  std::string time_of_day();  // "hh:mm:ss"
  std::string date();         // "yy/mm/dd"
  LocalTime now();

  // --- files and music
  GameFiles& files() { return files_; }
  Music& music() { return music_; }
  void mci(std::string_view command) { music_.command(command); }

  // --- a note for whoever started the program, one line (no line break):
  // what the window cannot tell them, on the standard error after the
  // program's name. Never shown in the window.
  void note(const std::string& line);

  // --- the fatal-error display: the number at (col, row), then the window
  // answers until it is closed (WindowClosed is raised).
  [[noreturn]] void fatal_display(long number, int col, int row);
  // Records that the game stopped on its error screen (for the headless
  // runner's exit status), whether or not that screen waits for the close.
  void mark_fatal(long number) {
    fatal_shown_ = true;
    fatal_number_ = number;
  }
  bool fatal_shown() const { return fatal_shown_; }
  long fatal_number() const { return fatal_number_; }

  // --- for tests, shots and the window
  const TextLayer& text() const { return text_; }
  const GraphicsLayer& graphics() const { return graphics_; }
  Frame compose_frame();
  std::string text_dump_utf8() const;  // 24 lines, the text layer in UTF-8
  std::uint64_t polls() const { return polls_; }
  PollCounters poll_counters() const { return {polls_, frames_, waited_}; }
  RuntimeCounters counters() const;

 private:
  void poll_events();
  void touch() { dirty_ = true; }
  void present_if_changed();
  void present_now();
  // The start of a poll: counted, the screen presented if it changed, the
  // events taken; raises WindowClosed after a close.
  void begin_poll();
  // An empty poll of a waiting loop: the backend's sleep, counted.
  long wait_empty(long max_polls);
  // A pending press run through the click handler when click events are on:
  // whether it ran.
  bool take_press();
  // The next key of the keyboard buffer, or key::none (typed text is dropped).
  int next_key();
  // Edits one line from (col0, row0), col0 up to 80 (no room then);
  // `notice` stands in the empty echo until the first key or text arrives.
  std::string edit_line(int col0, int row0, std::string_view notice);

  Backend& backend_;
  Clock& clock_;
  GameFiles files_;
  Music music_;
  TextLayer text_;
  GraphicsLayer graphics_;
  Fonts& fonts_;
  std::unique_ptr<Bitmap> picture_;
  int pictures_replaced_unfreed_ = 0;
  std::deque<InputEvent> input_;  // keys and typed text, in arrival order
  std::vector<InputEvent> events_;
  std::function<void(int, int)> click_handler_;
  bool clicks_on_ = false;
  bool pending_press_ = false;
  int press_x_ = 0, press_y_ = 0;
  bool closed_ = false;
  bool dirty_ = true;
  bool line_mode_ = false;
  std::string preedit_utf8_;  // the input method's pre-edit text
  int preedit_cursor_ = 0;
  std::uint64_t polls_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t waited_ = 0;
  std::int64_t last_present_ms_ = 0;
  bool presented_ = false;
  bool fatal_shown_ = false;
  long fatal_number_ = 0;
  Frame frame_;
};

}  // namespace kal
