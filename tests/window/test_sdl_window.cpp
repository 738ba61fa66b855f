// The real window under an X server (scripts/test runs these inside Xvfb).
// Events are injected with SDL_PushEvent; the picture is read back from the
// window surface and, where xwd is installed, from the X server itself.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "screen/sdl_window.hpp"

namespace kal {
namespace {

using Kind = InputEvent::Kind;

// Boxes in all 16 palette colours, one-pixel marks at the corners and a
// checkerboard strip, so an offset, a scale or a channel order that is off shows.
Frame test_frame() {
  Frame f;
  for (int i = 0; i < 16; ++i) {
    for (int y = 20 + (i / 8) * 60; y < 70 + (i / 8) * 60; ++y) {
      for (int x = 10 + (i % 8) * 70; x < 70 + (i % 8) * 70; ++x) f.at(x, y) = kPalette[i];
    }
  }
  for (int x = 0; x < kScreenWidth; ++x) {
    for (int y = 300; y < 310; ++y) f.at(x, y) = (x + y) % 2 ? 0x123456 : 0xFEDCBA;
  }
  f.at(0, 0) = 0xFF0000;
  f.at(639, 0) = 0x00FF00;
  f.at(0, 431) = 0x0000FF;
  f.at(639, 431) = 0xFFFFFF;
  return f;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }

  void open(int scale) { win = std::make_unique<SdlWindowBackend>("kalderon", scale); }

  std::vector<InputEvent> pump() {
    std::vector<InputEvent> out;
    win->pump(out);
    return out;
  }

  // The events of one kind that a pump delivers.
  std::vector<InputEvent> pump_kind(Kind kind) {
    std::vector<InputEvent> all = pump(), some;
    for (InputEvent& e : all) {
      if (e.kind == kind) some.push_back(std::move(e));
    }
    return some;
  }

  void push_press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = win->window_id();
    e.button.button = button;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void push_key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = win->window_id();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void push_text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = win->window_id();
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  void push_type(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  // Resizes the window and pumps until the new size has arrived (and been redrawn).
  void resize(int w, int h) {
    SDL_SetWindowSize(win->window(), w, h);
    for (int i = 0; i < 200; ++i) {
      pump();
      int cw = 0, ch = 0;
      SDL_GetWindowSize(win->window(), &cw, &ch);
      SDL_Surface* s = SDL_GetWindowSurface(win->window());
      if (cw == w && ch == h && s && s->w == w && s->h == h) {
        pump();
        return;
      }
      SDL_Delay(10);
    }
    FAIL() << "the window did not take the size " << w << "x" << h;
  }

  std::unique_ptr<SdlWindowBackend> win;
};

TEST_F(WindowTest, OpensTitledResizableAtTheDefaultScale) {
  open(0);
  EXPECT_STREQ(SDL_GetWindowTitle(win->window()), "kalderon");
  EXPECT_TRUE(SDL_GetWindowFlags(win->window()) & SDL_WINDOW_RESIZABLE);
  int mw = 0, mh = 0;
  SDL_GetWindowMinimumSize(win->window(), &mw, &mh);
  EXPECT_EQ(mw, 640);
  EXPECT_EQ(mh, 432);

  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  // The largest whole multiple of 640 x 432 that the usable area holds.
  int want = 1;
  while (640 * (want + 1) <= usable.w && 432 * (want + 1) <= usable.h) ++want;
  int w = 0, h = 0;
  SDL_GetWindowSize(win->window(), &w, &h);
  EXPECT_EQ(w, 640 * want);
  EXPECT_EQ(h, 432 * want);
  EXPECT_EQ(win->placement().scale, want);
}

// What the X server shows of the window, through xwd.
bool x_server_picture(SDL_Window* w, std::vector<Rgb>& px, int& width, int& height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  const std::string cmd = "xwd -silent -id " + std::to_string(info.info.x11.window) + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return false;
  std::string data;
  char buf[65536];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) data.append(buf, n);
  if (pclose(pipe) != 0 || data.size() < 100) return false;

  auto be32 = [&](size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + at;
    return Uint32{b[0]} << 24 | Uint32{b[1]} << 16 | Uint32{b[2]} << 8 | b[3];
  };
  const Uint32 header = be32(0), byte_order = be32(28), bpp = be32(44), line = be32(48);
  const Uint32 rmask = be32(56), gmask = be32(60), bmask = be32(64), ncolors = be32(76);
  width = static_cast<int>(be32(16));
  height = static_cast<int>(be32(20));
  if (bpp != 32) return false;
  const size_t start = header + ncolors * 12;
  if (data.size() < start + static_cast<size_t>(line) * height) return false;
  auto channel = [](Uint32 v, Uint32 mask) {
    if (!mask) return Uint32{0};
    while (!(mask & 1)) {
      mask >>= 1;
      v >>= 1;
    }
    return v & mask;
  };
  px.assign(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + start + y * line + x * 4;
      const Uint32 v = byte_order ? (Uint32{b[0]} << 24 | Uint32{b[1]} << 16 | Uint32{b[2]} << 8 | b[3])
                                  : (Uint32{b[3]} << 24 | Uint32{b[2]} << 16 | Uint32{b[1]} << 8 | b[0]);
      px[static_cast<size_t>(y) * width + x] =
          channel(v, rmask) << 16 | channel(v, gmask) << 8 | channel(v, bmask);
    }
  }
  return true;
}

// Compares every window pixel the X server holds with the frame scaled by
// `scale` at (ox, oy), black around it. False when xwd is not installed.
bool x_server_matches(SDL_Window* window, const Frame& f, int scale, int ox, int oy) {
  if (std::system("command -v xwd >/dev/null 2>&1") != 0) return false;
  std::vector<Rgb> px;
  int w = 0, h = 0;
  // The server may still be busy with a resize: ask again a few times.
  bool got = false;
  for (int attempt = 0; attempt < 5 && !got; ++attempt) {
    if (attempt > 0) SDL_Delay(200);
    got = x_server_picture(window, px, w, h);
  }
  if (!got) {
    ADD_FAILURE() << "xwd gave no 32-bit picture of the window";
    return true;
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  EXPECT_EQ(w, ww);
  EXPECT_EQ(h, wh);
  int wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int gx = x - ox, gy = y - oy;
      const bool inside = gx >= 0 && gy >= 0 && gx < 640 * scale && gy < 432 * scale;
      const Rgb want = inside ? f.at(gx / scale, gy / scale) : 0;
      const Rgb got = px[static_cast<size_t>(y) * w + x];
      if (got != want && ++wrong <= 5) {
        ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is " << std::hex << got
                      << ", want " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  return true;
}

TEST_F(WindowTest, ShowsTheFramePixelForPixelAtScaleOne) {
  open(1);
  const Frame f = test_frame();
  win->present(f);
  pump();
  const auto p = win->placement();
  EXPECT_EQ(p.scale, 1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(win->read_back_frame() == f);
  if (!x_server_matches(win->window(), f, 1, 0, 0)) GTEST_SKIP() << "xwd is not available";
}

TEST_F(WindowTest, TheXServerShowsTheScaledFrameInItsLetterbox) {
  open(2);
  const Frame f = test_frame();
  win->present(f);
  pump();
  // The window draws its last frame again at the new size, bars of 60 and 68 pixels.
  resize(1400, 1000);
  const auto p = win->placement();
  ASSERT_EQ(p.scale, 2);
  ASSERT_EQ(p.x, 60);
  ASSERT_EQ(p.y, 68);
  EXPECT_TRUE(win->read_back_frame() == f);

  if (!x_server_matches(win->window(), f, 2, 60, 68)) GTEST_SKIP() << "xwd is not available";
}

TEST_F(WindowTest, PressesMapBackToGamePixelsAtScaleTwo) {
  open(2);
  struct Case {
    int wx, wy, gx, gy;
  };
  const Case cases[] = {{0, 0, 0, 0},       {1, 1, 0, 0},     {2, 3, 1, 1},
                        {639, 431, 319, 215}, {1279, 863, 639, 431}};
  for (const Case& c : cases) push_press(c.wx, c.wy);
  push_press(100, 100, SDL_BUTTON_RIGHT);
  push_press(100, 100, SDL_BUTTON_MIDDLE);
  const auto presses = pump_kind(Kind::Press);
  ASSERT_EQ(presses.size(), std::size(cases));
  for (size_t i = 0; i < presses.size(); ++i) {
    EXPECT_EQ(presses[i].x, cases[i].gx) << "window " << cases[i].wx << "," << cases[i].wy;
    EXPECT_EQ(presses[i].y, cases[i].gy) << "window " << cases[i].wx << "," << cases[i].wy;
  }
}

TEST_F(WindowTest, PressesOnTheLetterboxAreDropped) {
  open(2);
  resize(1400, 1000);  // the picture spans x 60..1339, y 68..931
  const int outside[][2] = {{59, 500}, {1340, 500}, {700, 67}, {700, 932}, {0, 0}, {1399, 999}};
  for (const auto& o : outside) push_press(o[0], o[1]);
  push_press(60, 68);
  push_press(1339, 931);
  const auto presses = pump_kind(Kind::Press);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].x, 0);
  EXPECT_EQ(presses[0].y, 0);
  EXPECT_EQ(presses[1].x, 639);
  EXPECT_EQ(presses[1].y, 431);
}

TEST_F(WindowTest, KeysAndTypedText) {
  open(1);
  push_key(SDLK_a, KMOD_LSHIFT);
  push_key(SDLK_5);
  push_key(SDLK_RETURN);
  push_key(SDLK_UP);
  push_key(SDLK_F1);
  auto keys = pump_kind(Kind::Key);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, 'A');
  EXPECT_EQ(keys[1].key, '5');
  EXPECT_EQ(keys[2].key, 13);
  EXPECT_EQ(keys[3].key, 30);

  // In line input the characters come as text, merged; the keys only edit.
  win->text_input(true, 80, 36);
  EXPECT_TRUE(SDL_IsTextInputActive());
  push_key(SDLK_a);
  push_text("ab");
  push_text("漢字");
  push_key(SDLK_BACKSPACE);
  push_text("c");
  push_key(SDLK_RETURN);
  auto line = pump();
  std::vector<InputEvent> got;
  for (auto& e : line) {
    if (e.kind == Kind::Key || e.kind == Kind::Text) got.push_back(e);
  }
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].kind, Kind::Text);
  EXPECT_EQ(got[0].text, "ab漢字");
  EXPECT_EQ(got[1].key, 8);
  EXPECT_EQ(got[2].text, "c");
  EXPECT_EQ(got[3].key, 13);

  win->text_input(false, 0, 0);
  EXPECT_FALSE(SDL_IsTextInputActive());
  push_text("x");  // a stray text event outside line input types nothing
  push_key(SDLK_b);
  keys = pump_kind(Kind::Key);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, 'b');
  EXPECT_TRUE(pump_kind(Kind::Text).empty());
}

TEST_F(WindowTest, PreEditTextReachesTheLineEditor) {
  open(1);
  win->text_input(true, 0, 0);
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  SDL_strlcpy(e.edit.text, "かな", sizeof e.edit.text);
  e.edit.start = 1;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  // Long pre-edit text comes in memory the receiver frees.
  const std::string longer(40, 'k');
  SDL_Event x{};
  x.type = SDL_TEXTEDITING_EXT;
  x.editExt.text = SDL_strdup(longer.c_str());
  x.editExt.start = 40;
  ASSERT_EQ(SDL_PushEvent(&x), 1);
  const auto edits = pump_kind(Kind::Editing);
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].text, "かな");
  EXPECT_EQ(edits[0].cursor, 1);
  EXPECT_EQ(edits[1].text, longer);
  EXPECT_EQ(edits[1].cursor, 40);
}

TEST_F(WindowTest, CloseGivesQuit) {
  open(1);
  push_type(SDL_QUIT);
  EXPECT_EQ(pump_kind(Kind::Quit).size(), 1u);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = win->window_id();
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_EQ(pump_kind(Kind::Quit).size(), 1u);
}

TEST_F(WindowTest, PauseKeepsInputForLaterAndEndsEarlyOnClose) {
  open(1);
  push_key(SDLK_x);
  push_press(10, 20);
  const Uint64 t0 = SDL_GetTicks64();
  win->pause_ticks(5);
  EXPECT_GE(SDL_GetTicks64() - t0, 50u);
  const auto all = pump();
  int keys = 0, presses = 0;
  for (const auto& e : all) {
    keys += e.kind == Kind::Key && e.key == 'x';
    presses += e.kind == Kind::Press && e.x == 10 && e.y == 20;
  }
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(presses, 1);

  push_type(SDL_QUIT);
  const Uint64 t1 = SDL_GetTicks64();
  win->pause_ticks(1000);  // ten seconds, cut short
  EXPECT_LT(SDL_GetTicks64() - t1, 2000u);
  EXPECT_EQ(pump_kind(Kind::Quit).size(), 1u);
}

TEST_F(WindowTest, EmptyPollsBlockNowAndThenUntilAnEventComes) {
  // A waiting game must not spin a core: every 1000th empty poll blocks for
  // up to 200 ms.
  open(1);
  // The events of the window's opening, which would end a block at once.
  for (int i = 0; i < 5; ++i) {
    pump();
    SDL_Delay(20);
  }
  pump();
  const Uint64 t0 = SDL_GetTicks64();
  for (int i = 0; i < 2000; ++i) win->idle_poll();
  EXPECT_GE(SDL_GetTicks64() - t0, 200u);  // two blocks; a late window event may cut one short

  // An event waiting in the queue ends every block at once (ten blocks would
  // take two seconds) and stays there for the next pump.
  push_key(SDLK_x);
  const Uint64 t1 = SDL_GetTicks64();
  for (int i = 0; i < 10000; ++i) win->idle_poll();
  EXPECT_LT(SDL_GetTicks64() - t1, 1000u);
  int keys = 0;
  for (const auto& e : pump()) keys += e.kind == Kind::Key && e.key == 'x';
  EXPECT_EQ(keys, 1);
}

sighandler_t disposition(int sig) {
  struct sigaction now {};
  ::sigaction(sig, nullptr, &now);
  return now.sa_handler;
}

// SIGINT and SIGTERM close the open window as its close box does: a quit,
// which ends a wait in progress at once. A signal ignored when the window
// opened stays ignored, and once the window is gone both act as the system's
// defaults again (as they do before it opens: SDL's own handlers are off).
TEST_F(WindowTest, SignalsCloseTheOpenWindowAndOnlyIt) {
  open(1);
  for (int i = 0; i < 5; ++i) {  // the events of the window's opening
    pump();
    SDL_Delay(20);
  }
  for (int sig : {SIGINT, SIGTERM}) {
    std::thread later([sig] {
      SDL_Delay(200);
      ::kill(::getpid(), sig);
    });
    const Uint64 t0 = SDL_GetTicks64();
    std::vector<InputEvent> quits;
    // Waits of ten seconds each, ended by the quit.
    while (quits.empty() && SDL_GetTicks64() - t0 < 15000) {
      win->idle_wait(10 * kWaitPollsPerSecond);
      quits = pump_kind(Kind::Quit);
    }
    later.join();
    EXPECT_EQ(quits.size(), 1u) << sig;
    EXPECT_LT(SDL_GetTicks64() - t0, 2000u) << sig;
  }
  win.reset();
  EXPECT_EQ(disposition(SIGINT), SIG_DFL);
  EXPECT_EQ(disposition(SIGTERM), SIG_DFL);

  ::signal(SIGINT, SIG_IGN);
  open(1);
  EXPECT_EQ(disposition(SIGINT), SIG_IGN);
  ::kill(::getpid(), SIGINT);
  SDL_Delay(100);
  EXPECT_TRUE(pump_kind(Kind::Quit).empty());
  win.reset();
  EXPECT_EQ(disposition(SIGINT), SIG_IGN);
  ::signal(SIGINT, SIG_DFL);
}

}  // namespace
}  // namespace kal
