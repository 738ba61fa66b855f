// A new character named in Japanese through the window's input method: the
// pre-edit text and the committed text arrive as SDL text events, the keys as
// SDL key events, and the guild stores the name in Shift-JIS.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>

#include "game/game.hpp"
#include "screen/file_system.hpp"
#include "screen/runtime.hpp"
#include "screen/sdl_window.hpp"
#include "state/class_table.hpp"
#include "state/name_tables.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "town/guild/guild.hpp"

namespace kal {
namespace {

// The window, with a player at it: whenever the game finds no input the next
// SDL event is pushed into the window's queue; text events wait until the
// game reads a line (SDL drops them while text input is off).
class PlayerAtWindow final : public Backend {
 public:
  explicit PlayerAtWindow(SdlWindowBackend& window) : window_(window) {}

  void key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_.window_id();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    events_.push_back(e);
  }
  void keys(const char* ks) {
    for (; *ks; ++ks) key(static_cast<SDL_Keycode>(*ks));
  }
  void editing(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    e.edit.windowID = window_.window_id();
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    e.edit.start = 0;
    events_.push_back(e);
  }
  void commit(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_.window_id();
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    events_.push_back(e);
  }
  bool done() const { return events_.empty(); }

  void pump(std::vector<InputEvent>& out) override { window_.pump(out); }
  void idle_poll() override {
    window_.idle_poll();
    if (events_.empty()) {
      if (++stalled_ > 2000000) throw std::runtime_error("the game waits after the player has finished");
      return;
    }
    const Uint32 type = events_.front().type;
    if ((type == SDL_TEXTINPUT || type == SDL_TEXTEDITING) && !text_on_) return;
    if (SDL_PushEvent(&events_.front()) == 1) events_.pop_front();
  }
  void pause_ticks(int ticks) override { window_.pause_ticks(ticks); }
  bool wants_frames() const override { return window_.wants_frames(); }
  void present(const Frame& frame) override { window_.present(frame); }
  void text_input(bool on, int x, int y) override {
    text_on_ = on;
    window_.text_input(on, x, y);
  }
  void click_events(bool on) override { window_.click_events(on); }

 private:
  SdlWindowBackend& window_;
  std::deque<SDL_Event> events_;
  bool text_on_ = false;
  long stalled_ = 0;
};

TEST(GuildLineInput, AJapaneseNameTypedThroughTheInputMethod) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  SdlWindowBackend window("kalderon", 1);
  PlayerAtWindow player(window);
  ManualClock clock;
  PosixFileSystem fs;
  SilentMusicDevice music;
  Runtime rt({player, clock, fs, music, std::filesystem::temp_directory_path()});
  auto game = std::make_unique<Game>(rt);
  Game& g = *game;
  fill_class_table(g);
  fill_name_tables(g);
  fill_spell_table(g);
  g.rng.script({0.9f, 0.0f, 0.5f, 0.5f, 0.5f});  // 7 bonus points; HP and gold

  player.key(SDLK_1);                  // create a character
  player.editing("かるでろん");        // the input method composes...
  player.editing("カルデロン");        // ...converts...
  player.key(SDLK_RETURN);             // (its own Enter while it composes)
  player.editing("");
  player.commit("カルデロン");         // ...and commits
  player.key(SDLK_RETURN);
  player.keys("11" "1122" "333");      // 善, race 0, 7 points
  player.keys("9y1");                  // finish, register, class 0
  player.key(SDLK_0);
  TRAIN(g);

  EXPECT_TRUE(player.done());
  EXPECT_EQ(g.character_names[0], sjis_from_utf8("カルデロン"));
  EXPECT_EQ(g.character_fields(0, fld::character_identity_code), 100);
}

}  // namespace
}  // namespace kal
