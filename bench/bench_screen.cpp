#include <benchmark/benchmark.h>

#include <memory>

#include "screen/compose.hpp"
#include "screen/fonts.hpp"
#include "screen/graphics_layer.hpp"
#include "screen/sdl_window.hpp"
#include "screen/text_layer.hpp"
#include "state/sjis.hpp"

namespace {

// A full screen: boxes and lines under 24 rows of mixed half- and full-width text.
void fill_screen(kal::GraphicsLayer& g, kal::TextLayer& t) {
  kal::Fonts& fonts = kal::Fonts::shared();
  g.fill_box(0, 0, 639, 431, 15, 2);
  for (int i = 0; i < 20; ++i) g.line(i * 32, 0, 639 - i * 32, 431, i % 16);
  g.text(320, 251, SJ("#   ＳＡＶＥせずにプログラムを終了する"), 13, 1, 1, fonts);
  for (int r = 0; r < kal::kTextRows; ++r) {
    t.locate(0, r);
    t.set_colour(r % 8);
    t.print(SJ("ダンジョン of KALDERON 12345 カルデロンの迷宮 ABCDEFGHIJ 地下 999 階 あいうえお"));
  }
}

void BM_ComposeFullScreen(benchmark::State& state) {
  kal::GraphicsLayer g;
  kal::TextLayer t;
  fill_screen(g, t);
  kal::Frame out;
  for (auto _ : state) {
    kal::compose(g, t, kal::Fonts::shared(), out);
    benchmark::DoNotOptimize(out.px.data());
  }
}
BENCHMARK(BM_ComposeFullScreen)->Unit(benchmark::kMicrosecond);

// Compose and present in a window (the SDL video driver in force: x11 under
// Xvfb, or the dummy driver).
void BM_ComposeAndPresent(benchmark::State& state) {
  std::unique_ptr<kal::SdlWindowBackend> window;
  try {
    window = std::make_unique<kal::SdlWindowBackend>("kalderon-bench", static_cast<int>(state.range(0)));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  kal::GraphicsLayer g;
  kal::TextLayer t;
  fill_screen(g, t);
  kal::Frame out;
  for (auto _ : state) {
    kal::compose(g, t, kal::Fonts::shared(), out);
    window->present(out);
  }
}
BENCHMARK(BM_ComposeAndPresent)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
