#pragma once
// Whether a picture shows a graphic text where and as the runtime draws it.
// The text is drawn alone on a blank reference runtime; inside the box around
// its pixels (one pixel wider on each side) the picture must show the
// colour exactly where the reference does, so another text, a shifted one or
// a text in another colour fails. The same for a text on the text layer.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/frame.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"

namespace kal::testing {

class GlyphProbe {
 public:
  // False when the text leaves no pixel at all.
  bool shows(const Frame& picture, int x, int y, std::string_view sjis, int colour, int xs = 1, int ys = 1) {
    rt_.cls();
    rt_.gtext(x, y, sjis, colour, xs, ys);
    const Frame& ref = rt_.graphics().pixels();
    const Rgb c = kPalette[static_cast<std::size_t>(colour)];
    int x1 = kScreenWidth, y1 = kScreenHeight, x2 = -1, y2 = -1;
    for (int py = 0; py < kScreenHeight; ++py)
      for (int px = 0; px < kScreenWidth; ++px)
        if (ref.at(px, py) == c) {
          x1 = std::min(x1, px), y1 = std::min(y1, py), x2 = std::max(x2, px), y2 = std::max(y2, py);
        }
    if (x2 < 0) return false;
    for (int py = std::max(y1 - 1, 0); py <= std::min(y2 + 1, kScreenHeight - 1); ++py)
      for (int px = std::max(x1 - 1, 0); px <= std::min(x2 + 1, kScreenWidth - 1); ++px)
        if ((ref.at(px, py) == c) != (picture.at(px, py) == c)) return false;
    return true;
  }

  // Whether a picture shows TEXT on the text layer from column col of row
  // row in text colour `colour`: over the cells the text takes, the picture
  // shows that colour exactly where the text alone would.
  bool shows_text(const Frame& picture, int col, int row, std::string_view sjis, int colour) {
    rt_.cls();
    rt_.colour(colour);
    rt_.print_at(col, row, sjis);
    const Frame ref = rt_.compose_frame();
    const Rgb c = kTextColours[static_cast<std::size_t>(colour)];
    const int x2 = std::min((col + static_cast<int>(sjis.size())) * kCellWidth, kScreenWidth) - 1;
    bool any = false;
    for (int py = row * kCellHeight; py < (row + 1) * kCellHeight; ++py)
      for (int px = col * kCellWidth; px <= x2; ++px) {
        any = any || ref.at(px, py) == c;
        if ((ref.at(px, py) == c) != (picture.at(px, py) == c)) return false;
      }
    return any;
  }

 private:
  struct NoInput final : Backend {
    void pump(std::vector<InputEvent>&) override {}
    void idle_poll() override {}
    void pause_ticks(int) override {}
    bool wants_frames() const override { return false; }
    void present(const Frame&) override {}
    void text_input(bool, int, int) override {}
  };
  NoInput backend_;
  ManualClock clock_{LocalTime{2026, 1, 1, 12, 0, 0}};
  PosixFileSystem fs_;
  SilentMusicDevice music_;
  Runtime rt_{RuntimeParts{backend_, clock_, fs_, music_, std::filesystem::temp_directory_path()}};
};

}  // namespace kal::testing
