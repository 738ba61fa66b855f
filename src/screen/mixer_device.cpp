// Tunes through SDL2_mixer: MIDI with a General MIDI soundfont, WAV directly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "screen/music.hpp"

namespace kal {
namespace {

// Small and quick to load (about 75 ms); without a soundfont MIDI cannot play.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// SDL_mixer plays MIDI through FluidSynth, which starts libinstpatch for each
// synthesizer it makes (one per tune loaded) and closes it again with the
// last one. Every such start leaves a few KiB of GObject class data behind,
// and a long session loads tunes without end. One start of our own, held
// while the device lives, turns every later start and close into a count.
// Nothing is done when FluidSynth came without libinstpatch.
class InstPatchHold {
 public:
  InstPatchHold() = default;
  InstPatchHold(const InstPatchHold&) = delete;
  InstPatchHold& operator=(const InstPatchHold&) = delete;
  ~InstPatchHold() {
    if (!lib_) return;
    close_();
    dlclose(lib_);
  }

  // Only a library already loaded counts (SDL_mixer may load FluidSynth
  // with the first tune): tried again until it is there.
  void take() {
    if (lib_) return;
    void* lib = dlopen("libinstpatch-1.0.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return;
    auto init = reinterpret_cast<void (*)()>(dlsym(lib, "ipatch_init"));
    auto close = reinterpret_cast<void (*)()>(dlsym(lib, "ipatch_close"));
    if (!init || !close) {
      dlclose(lib);
      return;
    }
    init();
    lib_ = lib;
    close_ = close;
  }

 private:
  void* lib_ = nullptr;
  void (*close_)() = nullptr;
};

class MixerDevice final : public MusicDevice {
 public:
  MixerDevice() {
    std::error_code ec;
    // SDL_mixer would otherwise take the soundfont behind the system's
    // default-GM link, which may be a far larger one.
    if (std::filesystem::exists(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);
    instpatch_.take();
  }

  ~MixerDevice() override {
    Mix_HaltMusic();
    for (auto& [handle, m] : tunes_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int load(const std::string& file) override {
    const MusicType type = music_type_of(file);
    if (type == MusicType::None) return 0;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return 0;
    Mix_Music* m = Mix_LoadMUSType_RW(rw, type == MusicType::Midi ? MUS_MID : MUS_WAV, 1);
    if (!m) return 0;
    if (type == MusicType::Midi) instpatch_.take();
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
  InstPatchHold instpatch_;  // let go after every tune and the mixer
  std::map<int, Mix_Music*> tunes_;
  int next_ = 1;
  int current_ = 0;
};

}  // namespace

std::unique_ptr<MusicDevice> make_mixer_device() {
  // Audio starts apart from the window: without a sound device the game
  // simply has no music.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentMusicDevice>();
  // The mixer's thread wakes once per buffer whether a tune plays or not:
  // 4096 frames (about 90 ms, unnoticed when a tune starts or stops) halve
  // what a game left alone costs against 2048.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 4096) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentMusicDevice>();
  }
  return std::make_unique<MixerDevice>();
}

}  // namespace kal
