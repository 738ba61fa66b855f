// Tunes through SDL2_mixer: MIDI with a General MIDI soundfont, WAV directly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "screen/music.hpp"

namespace kal {
namespace {

// Small and quick to load (about 75 ms); without a soundfont MIDI cannot play.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The mixer's buffer: 4096 frames, about 90 ms, unnoticed when a tune starts
// or stops.
constexpr int kChunkFrames = 4096;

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

// The format the mixer runs at, as the first opening of the device gave it.
struct MixerFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
};

// The audio device is open only while a tune plays: an open device has a
// thread that wakes for every buffer, about eleven times a second, even with
// nothing to play, and the game is often left alone in silence for long (a
// tune plays once; the next screen starts it again). A thread of our own,
// asleep while the device is closed, closes it once no tune has sounded for
// half a second. Opening takes about a millisecond; closing takes a quarter
// of a second (SDL waits two buffers for the sound already queued to drain).
//
// No call of the game waits for a close. SDL_mixer's calls must not overlap
// one another, so the mixer has one user at a time: the game's calls, under
// mutex_, or the closer alone while `busy_` (it closes, then does what the
// game asked for meanwhile) with mutex_ let go. A call of the game while the
// closer is busy only notes what it wants: the tune to start, the tunes to
// free. The closer starts the tune as soon as the device is closed, when the
// game's call, had it waited, would have started it.
class MixerDevice final : public MusicDevice {
 public:
  // The mixer is open at `format` when the device is made.
  explicit MixerDevice(MixerFormat format) : format_(format) {
    std::error_code ec;
    // SDL_mixer would otherwise take the soundfont behind the system's
    // default-GM link, which may be a far larger one.
    if (std::filesystem::exists(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);
    instpatch_.take();
    closer_ = std::thread([this] { close_when_silent(); });
  }

  ~MixerDevice() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    closer_.join();  // after any close it has begun
    Mix_HaltMusic();
    for (Mix_Music* music : let_go_) Mix_FreeMusic(music);
    for (auto& [handle, tune] : tunes_) {
      if (tune.music) Mix_FreeMusic(tune.music);
    }
    tunes_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // While the closer is busy the file is read only when the tune is played
  // (a file that cannot be read then plays nothing).
  int load(const std::string& file) override {
    const MusicType type = music_type_of(file);
    if (type == MusicType::None) return 0;
    std::lock_guard lock(mutex_);
    Tune tune{file, type, nullptr};
    if (!busy_ && !read(tune)) return 0;
    const int handle = next_++;
    tunes_[handle] = tune;
    return handle;
  }

  void play_once(int handle) override {
    std::lock_guard lock(mutex_);
    auto it = tunes_.find(handle);
    if (it == tunes_.end()) return;
    if (busy_) {
      wanted_ = handle;
      return;
    }
    if (!read(it->second)) return;
    // One tune sounds at a time: starting this one ends any other.
    if (Mix_PlayMusic(it->second.music, 0) == 0) current_ = handle;
  }

  bool playing(int handle) override {
    std::lock_guard lock(mutex_);
    if (handle == 0) return false;
    // A tune the closer is yet to start counts as playing.
    if (busy_) return handle == (wanted_ != 0 ? wanted_ : current_);
    return handle == current_ && open_ && Mix_PlayingMusic() != 0;
  }

  void stop_and_free(int handle) override {
    std::lock_guard lock(mutex_);
    auto it = tunes_.find(handle);
    if (it == tunes_.end()) return;
    if (busy_) {
      // The closer frees it, which stops it if it started.
      if (handle == wanted_) wanted_ = 0;
      if (handle == current_) current_ = 0;
      if (it->second.music) let_go_.push_back(it->second.music);
    } else {
      if (handle == current_) {
        Mix_HaltMusic();
        current_ = 0;
      }
      if (it->second.music) Mix_FreeMusic(it->second.music);
    }
    tunes_.erase(it);
  }

  std::size_t loaded() const override {
    std::lock_guard lock(mutex_);
    return tunes_.size();
  }

 private:
  struct Tune {
    std::string file;
    MusicType type = MusicType::None;
    Mix_Music* music = nullptr;  // null until read again after a close
  };

  // Always the format of the first opening (SDL converts when the device
  // would rather have another), so the mixer sounds the same each time.
  bool open_audio() const {
    return Mix_OpenAudioDevice(format_.frequency, format_.format, format_.channels, kChunkFrames, nullptr, 0) == 0;
  }

  // The tune's file in the open mixer; null when it cannot be read.
  static Mix_Music* read_file(const Tune& tune) {
    SDL_RWops* rw = SDL_RWFromFile(tune.file.c_str(), "rb");
    if (!rw) return nullptr;
    return Mix_LoadMUSType_RW(rw, tune.type == MusicType::Midi ? MUS_MID : MUS_WAV, 1);
  }

  // The tune in the mixer, the mixer opened first; false when either fails.
  // With mutex_ held and the closer not busy.
  bool read(Tune& tune) {
    silent_checks_ = 0;
    if (!open_mixer()) return false;
    if (tune.music) return true;
    tune.music = read_file(tune);
    if (!tune.music) return false;
    if (tune.type == MusicType::Midi) instpatch_.take();
    return true;
  }

  // With mutex_ held and the closer not busy.
  bool open_mixer() {
    if (open_) return true;
    if (!open_audio()) return false;
    open_ = true;
    wake_.notify_one();
    return true;
  }

  // The closer: asleep while the device is closed; while it is open, a look
  // every kCheck, and the device closed at the second look in a row that
  // finds no tune playing. Loading and playing a tune count as sound, so a
  // tune loaded just before it is played is never caught in between.
  void close_when_silent() {
    pthread_setname_np(pthread_self(), "kal-music");
    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (!open_) {
        wake_.wait(lock);
        continue;
      }
      wake_.wait_for(lock, kCheck);
      if (quit_ || !open_) continue;
      if (Mix_PlayingMusic() != 0) {
        silent_checks_ = 0;
      } else if (++silent_checks_ >= 2) {
        close_aside(lock);
      }
    }
    // What SDL keeps for a thread it did not start (the last error, set
    // when a tune is read here) is freed only on request.
    SDL_TLSCleanup();
  }

  // The mixer closed, busy, with `lock` let go. The tunes stay loaded where
  // that is safe: the wave reader's and FluidSynth's keep nothing of the open
  // mixer (it opens again at the same format), but Timidity frees its
  // instruments when the mixer closes, so while it may have read a MIDI tune
  // those are read again from their files when next played.
  void close_aside(std::unique_lock<std::mutex>& lock) {
    busy_ = true;
    open_ = false;
    current_ = 0;
    std::vector<Mix_Music*> unread;
    if (Mix_HasMusicDecoder("TIMIDITY")) {
      for (auto& [handle, tune] : tunes_) {
        if (!tune.music || tune.type != MusicType::Midi) continue;
        unread.push_back(tune.music);
        tune.music = nullptr;
      }
    }
    lock.unlock();
    Mix_HaltMusic();
    for (Mix_Music* music : unread) Mix_FreeMusic(music);
    Mix_CloseAudio();
    lock.lock();
    catch_up(lock);
    busy_ = false;
  }

  // Still busy, with `lock` held: what the game asked for while the closer
  // was busy, done with the lock let go, until the game asks nothing more.
  void catch_up(std::unique_lock<std::mutex>& lock) {
    while (!quit_ && (wanted_ != 0 || !let_go_.empty())) {
      std::vector<Mix_Music*> let_go;
      let_go.swap(let_go_);
      const int handle = wanted_;
      const Tune tune = handle != 0 ? tunes_.at(handle) : Tune{};
      const bool was_open = open_;
      lock.unlock();
      for (Mix_Music* music : let_go) Mix_FreeMusic(music);
      bool is_open = was_open;
      Mix_Music* music = tune.music;
      bool started = false;
      if (handle != 0) {
        is_open = is_open || open_audio();
        if (is_open && !music) music = read_file(tune);
        started = music && Mix_PlayMusic(music, 0) == 0;
      }
      lock.lock();
      open_ = is_open;
      if (handle == 0) continue;
      silent_checks_ = 0;
      auto it = tunes_.find(handle);
      if (it == tunes_.end()) {
        // Let go of meanwhile: freed, and so stopped, on the next round.
        if (music && music != tune.music) let_go_.push_back(music);
        continue;
      }
      it->second.music = music;
      if (music && tune.type == MusicType::Midi) instpatch_.take();
      if (started) current_ = handle;
      if (wanted_ == handle) wanted_ = 0;
    }
  }

  static constexpr std::chrono::milliseconds kCheck{250};

  InstPatchHold instpatch_;  // let go after every tune and the mixer
  const MixerFormat format_;
  mutable std::mutex mutex_;  // the game's calls and the closer's bookkeeping
  std::condition_variable wake_;
  std::map<int, Tune> tunes_;
  int next_ = 1;
  int current_ = 0;
  bool open_ = true;
  int silent_checks_ = 0;
  bool quit_ = false;
  bool busy_ = false;               // the closer alone uses the mixer
  int wanted_ = 0;                  // to start once the closer is done
  std::vector<Mix_Music*> let_go_;  // to free once the closer is done
  std::thread closer_;
};

}  // namespace

std::unique_ptr<MusicDevice> make_mixer_device() {
  // Audio starts apart from the window: without a sound device the game
  // simply has no music.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentMusicDevice>();
  // Opened to learn whether there is a device and at what format the mixer
  // runs; the device's closer closes it again if no tune comes (closing
  // waits for the sound already queued, so it is not done here).
  MixerFormat format;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0 ||
      Mix_QuerySpec(&format.frequency, &format.format, &format.channels) == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentMusicDevice>();
  }
  return std::make_unique<MixerDevice>(format);
}

}  // namespace kal
