#pragma once
// The real window: SDL2, software surface, the picture scaled by whole
// multiples and centred with black bars, presses mapped back to game pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screen/backend.hpp"
#include "screen/frame.hpp"

struct SDL_Window;
union SDL_Event;

namespace kal {

class QuitSignalRelay;

// The largest whole multiple of 640 x 432 that fits a usable display area of
// width x height pixels; at least 1.
int window_scale_for(int width, int height);

// SDL's video, started for as long as the object lives: the program starts it
// before anything else, so that a machine where no window can be seen stops
// the program before it touches the game directory. SDL's own handlers of
// SIGINT and SIGTERM stay off: until a window is open those signals end the
// program as they end any other (a display that never answers keeps SDL
// waiting in its connection), and then they close the window
// (SdlWindowBackend).
class SdlVideo {
 public:
  // Throws std::runtime_error when SDL's video cannot start.
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // "" when a window opened now can be seen. When SDL found no display and
  // fell back by itself on a driver that shows nothing (offscreen, dummy),
  // one line that says so and names DISPLAY and WAYLAND_DISPLAY. A driver
  // asked for with SDL_VIDEODRIVER is always taken as it is.
  std::string no_display() const { return no_display_; }

 private:
  std::string no_display_;
};

class SdlWindowBackend final : public Backend {
 public:
  // scale 0: the largest whole scale that fits the display's usable area
  // (window_scale_for); another value forces that scale for the window's
  // first size. While the window is open, SIGINT and SIGTERM close it as its
  // close box does (a quit event), unless they were ignored when it opened.
  // Throws std::runtime_error when no window can be opened.
  explicit SdlWindowBackend(const std::string& title, int scale = 0);
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  void pump(std::vector<InputEvent>& out) override;
  void idle_poll() override;
  long idle_wait(long max_polls) override;
  void pause_ticks(int ticks) override;
  void present(const Frame& frame) override;
  void text_input(bool on, int x, int y) override;

  // Where the picture sits in the window now: whole scale and top-left offset.
  struct Placement {
    int scale = 1, x = 0, y = 0;
  };
  Placement placement() const;

  // The picture as the window surface shows it, one sample per game pixel.
  Frame read_back_frame();

  SDL_Window* window() const { return window_; }
  std::uint32_t window_id() const;

 private:
  void take(const SDL_Event& e);
  // Sleeps until an event is in SDL's queue (it stays there) or ms
  // milliseconds have passed (-1: no limit); whether an event came.
  bool wait_for_event(int ms);
  void redraw();
  void place_text_input();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<QuitSignalRelay> quit_on_signal_;
  bool native_wait_ = false;  // SDL's driver sleeps until the display sends an event
  unsigned look_interval_ms_ = 0;  // without it: the sleep between two looks for events
  std::vector<InputEvent> pending_;  // arrived, not yet handed to the game
  Frame last_;
  bool have_frame_ = false;
  bool text_on_ = false;
  int caret_x_ = 0, caret_y_ = 0;
  unsigned empty_polls_ = 0;
  std::uint64_t last_pump_ = 0;  // SDL ticks of the last fetch of window events
};

}  // namespace kal
