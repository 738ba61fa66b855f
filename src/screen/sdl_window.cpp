#include "screen/sdl_window.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "screen/bitmap.hpp"
#include "screen/sdl_keymap.hpp"

namespace kal {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// The game's waits sleep in idle_wait until an event comes or the next change
// of what they show. A loop that polls without saying how long it may sleep
// is paced too: after 1000 empty polls in a row the window blocks until an
// event comes or 200 ms have gone.
constexpr unsigned kEmptyPollsPerWait = 1000;
constexpr int kIdleWaitMs = 200;
// Asking the X server for events costs a few system calls; the game polls
// thousands of times a second, so the window's events are fetched at most once
// a millisecond (events pushed inside the program are in SDL's queue at once).
constexpr Uint64 kPumpIntervalMs = 1;
// SDL 2's own wait sleeps until the display sends an event only on the x11 and
// wayland drivers. On every other driver it looks for events every
// millisecond and leaves one more marker event in its queue at each look, so
// that a long wait fills the queue and each look walks it all: the processor
// time and the memory of a waiting game grow without end. On those drivers
// the window sleeps by itself and looks between sleeps: rarely on a driver
// that shows nothing, where no input can come (only a quit, from a signal),
// often enough for a key on any other (the console's kmsdrm).
constexpr Uint32 kSleepWithoutInputMs = 100;
constexpr Uint32 kSleepBetweenLooksMs = 10;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// SDL's video drivers that wait for the display's events themselves.
bool waits_natively(std::string_view driver) { return driver == "x11" || driver == "wayland"; }

// SDL's video drivers that show nothing anyone can see.
bool shows_nothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::string_view current_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

// Starts SDL's video (counted: each start has its SDL_QuitSubSystem) with the
// window's hints; 0 or SDL's failure.
int start_video() {
  // Long pre-edit text from the input method comes as SDL_TEXTEDITING_EXT.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // The window surface stays in software: no OpenGL context behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click on the window in the background acts on the game as well as
  // bringing the window to the front; without this SDL drops a click that
  // comes with the focus (X11).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would take SIGINT and SIGTERM before it connects to the display, to
  // turn them into a quit event that nothing reads yet: with a display that
  // never answers, nothing but SIGKILL would end the program. The window
  // takes them once it is open (QuitSignalRelay).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(kSubsystems);
}

// The write end of the open window's QuitSignalRelay pipe, -1 when none.
std::atomic<int> quit_signal_pipe{-1};
constexpr int kQuitSignals[] = {SIGINT, SIGTERM};
constexpr char kQuitByte = 'q';

void on_quit_signal(int) {
  const int saved = errno;
  if (const int fd = quit_signal_pipe.load(); fd >= 0) {
    // A pipe too full to take the byte holds a quit already.
    [[maybe_unused]] const ssize_t written = ::write(fd, &kQuitByte, 1);
  }
  errno = saved;
}

// Keeps what the process writes on its standard error in a temporary file
// until release(): the display libraries that SDL tries print their own
// complaints about the displays they cannot reach.
class HeldStderr {
 public:
  HeldStderr() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (file_) saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0 && ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
      ::close(saved_);
      saved_ = -1;
    }
  }
  ~HeldStderr() { release(); }
  HeldStderr(const HeldStderr&) = delete;
  HeldStderr& operator=(const HeldStderr&) = delete;

  // The standard error back as it was, and what was written meanwhile.
  std::string release() {
    std::string held;
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
      std::rewind(file_);
      char buffer[512];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) held.append(buffer, n);
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
    return held;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

// "NAME is not set" or "NAME \"value\" cannot be opened".
std::string display_variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::string(name) + " is not set";
  return std::string(name) + " \"" + value + "\" cannot be opened";
}

int default_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return window_scale_for(usable.w, usable.h);
}

Uint32 read_pixel(const SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch +
                   x * s->format->BytesPerPixel;
  switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const Uint16*>(p);
    case 3:
      return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2])
                                             : (Uint32{p[2]} << 16 | Uint32{p[1]} << 8 | p[0]);
    default: return *reinterpret_cast<const Uint32*>(p);
  }
}

// Draws the frame scaled into a 32-bit surface, black around it.
void draw_scaled(SDL_Surface* dst, const Frame& frame, bool have_frame, int scale, int ox,
                 int oy) {
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 0));
  if (!have_frame) return;
  const int x0 = std::max(0, ox), x1 = std::min(dst->w, ox + kScreenWidth * scale);
  const int y0 = std::max(0, oy), y1 = std::min(dst->h, oy + kScreenHeight * scale);
  if (x0 >= x1 || y0 >= y1) return;

  Uint8* base = static_cast<Uint8*>(dst->pixels);
  Rgb last_rgb = 0;
  Uint32 last_px = SDL_MapRGB(dst->format, 0, 0, 0);
  for (int gy = (y0 - oy) / scale; gy < kScreenHeight; ++gy) {
    const int row_top = oy + gy * scale;
    if (row_top >= y1) break;
    // One window row from the game row, then copies of it for the scale.
    const int first = std::max(row_top, y0);
    auto* out = reinterpret_cast<Uint32*>(base + first * dst->pitch);
    for (int wx = x0; wx < x1; ++wx) {
      const Rgb rgb = frame.at((wx - ox) / scale, gy);
      if (rgb != last_rgb) {
        last_rgb = rgb;
        last_px = SDL_MapRGB(dst->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
      }
      out[wx] = last_px;
    }
    const int last = std::min(row_top + scale, y1);
    for (int wy = first + 1; wy < last; ++wy) {
      SDL_memcpy(base + wy * dst->pitch + x0 * 4, base + first * dst->pitch + x0 * 4,
                 static_cast<size_t>(x1 - x0) * 4);
    }
  }
}

}  // namespace

// SIGINT and SIGTERM while the window is open close it as its close box does.
// A signal handler may not touch SDL's queue: it writes a byte into a pipe,
// and a thread of its own turns each byte into SDL_QUIT, which SDL's queue
// takes from any thread and which wakes a wait of the window's at once. A
// signal that was ignored when the window opened (nohup, a background job of
// a script) stays ignored; when neither is caught there is no thread.
class QuitSignalRelay {
 public:
  QuitSignalRelay() {
    struct sigaction was {};
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
      caught_[i] = ::sigaction(kQuitSignals[i], nullptr, &was) == 0 && !(was.sa_flags & SA_SIGINFO) &&
                   was.sa_handler == SIG_DFL;
    if (!caught_[0] && !caught_[1]) return;
    if (::pipe2(pipe_, O_CLOEXEC) != 0) {
      caught_[0] = caught_[1] = false;  // the signals end the program, as before the window
      return;
    }
    ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);  // a handler never blocks on a full pipe
    thread_ = std::thread([fd = pipe_[0]] {
      for (;;) {
        char byte = 0;
        const ssize_t n = ::read(fd, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n != 1) return;  // the write end closed: the window is going
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    });
    quit_signal_pipe = pipe_[1];
    struct sigaction handler {};
    handler.sa_handler = on_quit_signal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
      if (caught_[i]) ::sigaction(kQuitSignals[i], &handler, nullptr);
  }

  ~QuitSignalRelay() {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
      if (caught_[i]) ::sigaction(kQuitSignals[i], &fallback, nullptr);
    if (!thread_.joinable()) return;
    quit_signal_pipe = -1;
    // The thread passes on what came before, reads the end, and stops.
    ::close(pipe_[1]);
    thread_.join();
    ::close(pipe_[0]);
  }
  QuitSignalRelay(const QuitSignalRelay&) = delete;
  QuitSignalRelay& operator=(const QuitSignalRelay&) = delete;

 private:
  bool caught_[std::size(kQuitSignals)] = {};
  int pipe_[2] = {-1, -1};
  std::thread thread_;
};

int window_scale_for(int width, int height) {
  return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

SdlVideo::SdlVideo() {
  HeldStderr held;
  const int started = start_video();
  const std::string said = held.release();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (started == 0 && !(asked && *asked) && shows_nothing(current_driver())) {
    // The line below says it all: what the libraries said stays unsaid.
    no_display_ = "no display to open the window on: " + display_variable("DISPLAY") + " and " +
                  display_variable("WAYLAND_DISPLAY") + "; run kalderon in a graphical session";
    return;
  }
  std::fputs(said.c_str(), stderr);
  if (started != 0) fail("SDL video");
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(kSubsystems); }

SdlWindowBackend::SdlWindowBackend(const std::string& title, int scale) {
  if (start_video() != 0) fail("SDL video");
  native_wait_ = waits_natively(current_driver());
  look_interval_ms_ = shows_nothing(current_driver()) ? kSleepWithoutInputMs : kSleepBetweenLooksMs;

  if (scale < 1) scale = default_scale();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    SDL_QuitSubSystem(kSubsystems);
    fail("SDL window");
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  quit_on_signal_ = std::make_unique<QuitSignalRelay>();
  // SDL starts with text input on: an input method in kana mode would then
  // take the menu keys as pre-edit text, and every key would come twice.
  SDL_StopTextInput();
  redraw();
}

SdlWindowBackend::~SdlWindowBackend() {
  quit_on_signal_.reset();
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

std::uint32_t SdlWindowBackend::window_id() const { return SDL_GetWindowID(window_); }

SdlWindowBackend::Placement SdlWindowBackend::placement() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Placement p;
  p.scale = window_scale_for(w, h);
  p.x = (w - kScreenWidth * p.scale) / 2;
  p.y = (h - kScreenHeight * p.scale) / 2;
  return p;
}

void SdlWindowBackend::pump(std::vector<InputEvent>& out) {
  const Uint64 now = SDL_GetTicks64();
  if (now - last_pump_ >= kPumpIntervalMs) {
    last_pump_ = now;
    SDL_PumpEvents();
  }
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) take(e);
  // Input starts a new run of empty polls before the next block.
  if (!pending_.empty()) empty_polls_ = 0;
  out.insert(out.end(), std::make_move_iterator(pending_.begin()),
             std::make_move_iterator(pending_.end()));
  pending_.clear();
}

void SdlWindowBackend::idle_poll() {
  if (++empty_polls_ < kEmptyPollsPerWait) return;
  empty_polls_ = 0;
  wait_for_event(kIdleWaitMs);
}

long SdlWindowBackend::idle_wait(long max_polls) {
  empty_polls_ = 0;
  // The time the polls stand for, rounded up to whole milliseconds; no
  // limit when that passes a day.
  constexpr long kDayMs = 24L * 60 * 60 * 1000;
  const long ms = max_polls / kWaitPollsPerSecond >= kDayMs / 1000
                      ? -1
                      : (max_polls * 1000 + kWaitPollsPerSecond - 1) / kWaitPollsPerSecond;
  const Uint64 start = SDL_GetTicks64();
  if (!wait_for_event(static_cast<int>(ms))) return max_polls;
  const Uint64 waited_ms = SDL_GetTicks64() - start;
  const Uint64 polls = waited_ms * kWaitPollsPerSecond / 1000;
  return polls >= static_cast<Uint64>(max_polls) ? max_polls : std::max(1L, static_cast<long>(polls));
}

void SdlWindowBackend::pause_ticks(int ticks) {
  if (ticks <= 0) return;
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ticks) * 10;
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) take(e);
    // Once the window is closed the game ends at its next poll: no reason to wait.
    if (!pending_.empty() && pending_.back().kind == InputEvent::Kind::Quit) return;
    const Uint64 now = SDL_GetTicks64();
    if (now >= end) return;
    // Sleeps until the pause ends, woken early only by an event to take.
    wait_for_event(static_cast<int>(end - now));
  }
}

bool SdlWindowBackend::wait_for_event(int ms) {
  // Returns as soon as anything is in SDL's queue, an event pushed inside the
  // program included; the event stays there for the next pump.
  if (native_wait_) return SDL_WaitEventTimeout(nullptr, ms) == 1;
  const Uint32 sleep_ms = look_interval_ms_;
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
  for (;;) {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    const Uint64 now = SDL_GetTicks64();
    if (ms >= 0 && now >= end) return false;
    SDL_Delay(ms < 0 ? sleep_ms : static_cast<Uint32>(std::min<Uint64>(sleep_ms, end - now)));
  }
}

void SdlWindowBackend::present(const Frame& frame) {
  last_ = frame;
  have_frame_ = true;
  redraw();
}

void SdlWindowBackend::redraw() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;  // the window is going away or minimised to nothing
  const Placement p = placement();
  if (surface->format->BytesPerPixel == 4) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    draw_scaled(surface, last_, have_frame_, p.scale, p.x, p.y);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    // Unusual display depths: draw in 32 bits and let SDL convert.
    SDL_Surface* tmp =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!tmp) return;
    count_sdl_surface(true);
    draw_scaled(tmp, last_, have_frame_, p.scale, p.x, p.y);
    SDL_BlitSurface(tmp, nullptr, surface, nullptr);
    SDL_FreeSurface(tmp);
    count_sdl_surface(false);
  }
  SDL_UpdateWindowSurface(window_);
}

Frame SdlWindowBackend::read_back_frame() {
  Frame f;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return f;
  const Placement p = placement();
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return f;
  for (int y = 0; y < kScreenHeight; ++y) {
    const int wy = p.y + y * p.scale;
    if (wy < 0 || wy >= surface->h) continue;
    for (int x = 0; x < kScreenWidth; ++x) {
      const int wx = p.x + x * p.scale;
      if (wx < 0 || wx >= surface->w) continue;
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(read_pixel(surface, wx, wy), surface->format, &r, &g, &b);
      f.at(x, y) = Rgb{r} << 16 | Rgb{g} << 8 | b;
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return f;
}

void SdlWindowBackend::text_input(bool on, int x, int y) {
  text_on_ = on;
  caret_x_ = x;
  caret_y_ = y;
  if (on) {
    place_text_input();
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlWindowBackend::place_text_input() {
  const Placement p = placement();
  SDL_Rect r{p.x + caret_x_ * p.scale, p.y + caret_y_ * p.scale, kCellWidth * p.scale,
             kCellHeight * p.scale};
  SDL_SetTextInputRect(&r);
}

void SdlWindowBackend::take(const SDL_Event& e) {
  InputEvent ev;
  switch (e.type) {
    case SDL_QUIT:
      ev.kind = InputEvent::Kind::Quit;
      pending_.push_back(ev);
      return;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          ev.kind = InputEvent::Kind::Quit;
          pending_.push_back(ev);
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          if (text_on_) place_text_input();
          redraw();
          return;
        case SDL_WINDOWEVENT_EXPOSED:
          redraw();
          return;
        default:
          return;
      }

    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT) return;
      const Placement p = placement();
      const int dx = e.button.x - p.x, dy = e.button.y - p.y;
      // A press on the black bars around the picture is no press on the game.
      if (dx < 0 || dy < 0 || dx >= kScreenWidth * p.scale || dy >= kScreenHeight * p.scale) {
        return;
      }
      ev.kind = InputEvent::Kind::Press;
      ev.x = dx / p.scale;
      ev.y = dy / p.scale;
      pending_.push_back(ev);
      return;
    }

    case SDL_KEYDOWN: {
      const int byte = text_on_ ? game_edit_key_byte(e.key.keysym.sym)
                                : game_key_byte(e.key.keysym.sym, e.key.keysym.mod);
      if (byte < 0) return;
      ev.kind = InputEvent::Kind::Key;
      ev.key = byte;
      pending_.push_back(ev);
      return;
    }

    case SDL_TEXTINPUT:
      if (!text_on_) return;
      if (!pending_.empty() && pending_.back().kind == InputEvent::Kind::Text) {
        pending_.back().text += e.text.text;
        return;
      }
      ev.kind = InputEvent::Kind::Text;
      ev.text = e.text.text;
      pending_.push_back(ev);
      return;

    case SDL_TEXTEDITING:
      if (!text_on_) return;
      ev.kind = InputEvent::Kind::Editing;
      ev.text = e.edit.text;
      ev.cursor = e.edit.start;
      pending_.push_back(ev);
      return;

    case SDL_TEXTEDITING_EXT:
      // The long pre-edit text is the receiver's to free.
      if (text_on_ && e.editExt.text) {
        ev.kind = InputEvent::Kind::Editing;
        ev.text = e.editExt.text;
        ev.cursor = e.editExt.start;
        pending_.push_back(ev);
      }
      SDL_free(e.editExt.text);
      return;

    default:
      return;
  }
}

}  // namespace kal
