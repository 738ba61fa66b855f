// The whole runtime in a real window: the window shows exactly what the
// headless composition makes, and a key and a click typed into the window
// reach the game through the runtime.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "screen/file_system.hpp"
#include "screen/headless_backend.hpp"
#include "screen/runtime.hpp"
#include "screen/sdl_window.hpp"
#include "screen/window_closed.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

void draw_scene(Runtime& rt) {
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 10, 10);
  rt.gtext(112, 40, "DUNGEON of KALDERON", 15, 2, 2);
  rt.box(348, 248, 626, 272, 15);
  rt.fill_box(349, 249, 625, 271, 1, 1);
  rt.gtext(320, 251, SJ("#   ＳＡＶＥせずにプログラムを終了する"), 13);
  rt.paint(5, 400, 4, 15);
  rt.colour(6);
  rt.locate(19, 9);
  rt.print(SJ("名前は何にしますか ?  カルデロン"));
  rt.colour(3);
  rt.locate(57, 20);
  rt.print(SJ("シナリオデ―タがありません"));
}

class WindowRuntime : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
  ManualClock clock;
  PosixFileSystem fs;
  SilentMusicDevice music;
};

TEST_F(WindowRuntime, TheWindowShowsTheHeadlessPicturePixelForPixel) {
  HeadlessBackend headless({});
  Runtime off_screen({headless, clock, fs, music, std::filesystem::temp_directory_path()});
  draw_scene(off_screen);
  Frame expected = off_screen.compose_frame();

  SdlWindowBackend window("kalderon", 1);
  Runtime rt({window, clock, fs, music, std::filesystem::temp_directory_path()});
  draw_scene(rt);
  rt.inkey();  // a poll presents what changed
  Frame shown = window.read_back_frame();
  int differing = 0;
  for (std::size_t i = 0; i < shown.px.size(); ++i) differing += shown.px[i] != expected.px[i];
  EXPECT_EQ(differing, 0);
}

TEST_F(WindowRuntime, AKeyAndAClickAtScaleTwoReachTheGame) {
  SdlWindowBackend window("kalderon", 2);
  Runtime rt({window, clock, fs, music, std::filesystem::temp_directory_path()});
  int cx = -1, cy = -1;
  rt.set_click_handler([&](int x, int y) {
    rt.click_events(false);
    cx = x;
    cy = y;
  });
  rt.click_events(true);
  rt.inkey();
  SdlWindowBackend::Placement p = window.placement();
  ASSERT_EQ(p.scale, 2);

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = window.window_id();
  e.key.keysym.sym = SDLK_8;
  e.key.keysym.scancode = SDL_SCANCODE_8;
  SDL_PushEvent(&e);
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.windowID = window.window_id();
  m.button.button = SDL_BUTTON_LEFT;
  m.button.state = SDL_PRESSED;
  m.button.x = p.x + 2 * 351 + 1;  // game pixel (351, 250)
  m.button.y = p.y + 2 * 250 + 1;
  SDL_PushEvent(&m);

  int k = key::none;
  for (int i = 0; i < 1000 && (k == key::none || cx < 0); ++i) {
    int got = rt.inkey();
    if (got != key::none) k = got;
  }
  EXPECT_EQ(k, '8');
  EXPECT_EQ(cx, 351);
  EXPECT_EQ(cy, 250);

  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  EXPECT_THROW(
      for (int i = 0; i < 1000; ++i) rt.inkey(), WindowClosed);
}

// A wait sleeps for the time its polls stand for (2.5 a millisecond), and an
// event ends the sleep at once.
TEST_F(WindowRuntime, AWaitSleepsForItsPollsOrUntilAnEvent) {
  SdlWindowBackend window("kalderon", 1);
  std::vector<InputEvent> events;
  long slept = 0;
  Uint64 took = 0;
  // The window's own first events (shown, exposed ...) end the first sleeps.
  for (int i = 0; i < 20 && slept != 250; ++i) {
    window.pump(events);
    const Uint64 start = SDL_GetTicks64();
    slept = window.idle_wait(250);
    took = SDL_GetTicks64() - start;
  }
  EXPECT_EQ(slept, 250);
  EXPECT_GE(took, 95u);
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
  const Uint64 start = SDL_GetTicks64();
  slept = window.idle_wait(kNoPollLimit);
  EXPECT_GE(slept, 1);
  EXPECT_LT(SDL_GetTicks64() - start, 1000u);
}

}  // namespace
}  // namespace kal
