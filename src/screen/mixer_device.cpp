// Tunes through SDL2_mixer: MIDI with a General MIDI soundfont, WAV directly.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <system_error>

#include "screen/music.hpp"

namespace kal {
namespace {

// Small and quick to load (about 75 ms); without a soundfont MIDI cannot play.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class MixerDevice final : public MusicDevice {
 public:
  MixerDevice() {
    std::error_code ec;
    // SDL_mixer would otherwise take the soundfont behind the system's
    // default-GM link, which may be a far larger one.
    if (std::filesystem::exists(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);
  }

  ~MixerDevice() override {
    Mix_HaltMusic();
    for (auto& [handle, m] : tunes_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int load(const std::filesystem::path& file) override {
    const MusicType type = music_type_of(file);
    if (type == MusicType::None) return 0;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return 0;
    Mix_Music* m = Mix_LoadMUSType_RW(rw, type == MusicType::Midi ? MUS_MID : MUS_WAV, 1);
    if (!m) return 0;
    const int handle = next_++;
    tunes_[handle] = m;
    return handle;
  }

  void play_once(int handle) override {
    auto it = tunes_.find(handle);
    if (it == tunes_.end()) return;
    // One tune sounds at a time: starting this one ends any other.
    if (Mix_PlayMusic(it->second, 0) == 0) current_ = handle;
  }

  bool playing(int handle) override {
    return handle != 0 && handle == current_ && Mix_PlayingMusic() != 0;
  }

  void stop_and_free(int handle) override {
    auto it = tunes_.find(handle);
    if (it == tunes_.end()) return;
    if (handle == current_) {
      Mix_HaltMusic();
      current_ = 0;
    }
    Mix_FreeMusic(it->second);
    tunes_.erase(it);
  }

  std::size_t loaded() const override { return tunes_.size(); }

 private:
  std::map<int, Mix_Music*> tunes_;
  int next_ = 1;
  int current_ = 0;
};

}  // namespace

std::unique_ptr<MusicDevice> make_mixer_device() {
  // Audio starts apart from the window: without a sound device the game
  // simply has no music.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentMusicDevice>();
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentMusicDevice>();
  }
  return std::make_unique<MixerDevice>();
}

}  // namespace kal
