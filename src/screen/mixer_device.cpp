// Tunes through SDL2_mixer: MIDI with a General MIDI soundfont, WAV directly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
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

// FluidSynth reads a soundfont's samples as OpenMP parallel work, and the
// OpenMP runtime keeps, for every thread that ran such work, a pool of idle
// worker threads (one per core less one) as long as that thread lives. Read
// by the calling thread alone a tune is as quick or quicker (measured on a
// busy machine: the first tune about 120 ms against 210 with the pool on
// eight cores, 100 against 120 on two; later ones about 55 against 70) and
// no pool is made. For the calling thread only; nothing is done when GNU's
// OpenMP runtime is not loaded.
void read_without_worker_threads() {
  void* lib = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return;
  if (auto set_threads = reinterpret_cast<void (*)(int)>(dlsym(lib, "omp_set_num_threads"))) set_threads(1);
  dlclose(lib);
}

// The format the mixer runs at, as the first opening of the device gave it,
// and whether this system plays MIDI at all.
struct MixerFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  bool midi = false;
};

// Whether the file opens and begins as a tune of its kind does: a standard
// MIDI file (or one wrapped as RIFF "RMID"); a RIFF "WAVE" file, or the AIFF
// the wave reader also takes. A few bytes read, so the game's call is quick.
bool begins_as_tune(const std::string& file, MusicType type) {
  std::ifstream in(file, std::ios::binary);
  char bytes[12] = {};
  if (!in.read(bytes, sizeof bytes)) return false;
  const std::string_view head(bytes, sizeof bytes);
  const std::string_view magic = head.substr(0, 4), form = head.substr(8, 4);
  if (type == MusicType::Midi) return magic == "MThd" || (magic == "RIFF" && form == "RMID");
  return (magic == "RIFF" && form == "WAVE") || (magic == "FORM" && (form == "AIFF" || form == "AIFC"));
}

// One thread of the device's own, "kal-music", makes every SDL_mixer call
// once the device is made; no call of the game waits for it. The game's calls
// only queue what they ask for and answer from what the thread last
// reported, so the game never waits for a tune to be read (FluidSynth reads
// its soundfont with the first MIDI tune) nor for the audio device to open or
// close. And the thread reads MIDI without worker threads.
//
// The audio device is open only while a tune plays: an open device has a
// thread that wakes for every buffer, about eleven times a second, even with
// nothing to play, and the game is often left alone in silence for long (a
// tune plays once; the next screen starts it again). While the device is
// open the thread looks every kCheck and closes it at the second look in a
// row that finds no tune playing; closed, it sleeps until the game asks for
// something. Opening takes about a millisecond; closing a quarter of a second
// (SDL waits two buffers for the sound already queued to drain). What the
// game asks for meanwhile is carried out the moment the close is done, when
// the game's call, had it waited, would have done it.
class MixerDevice final : public MusicDevice {
 public:
  // The mixer is open at `format` when the device is made.
  explicit MixerDevice(MixerFormat format) : format_(format) {
    thread_ = std::thread([this] { run(); });
  }

  ~MixerDevice() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();  // after any close it has begun; it frees every tune
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // What reading the file would find is decided here from its first bytes;
  // the thread reads it afterwards. A file that passes and still cannot be
  // read plays nothing, and playing it changes nothing.
  int load(const std::string& file) override {
    const MusicType type = music_type_of(file);
    if (type == MusicType::None || (type == MusicType::Midi && !format_.midi)) return 0;
    if (!begins_as_tune(file, type)) return 0;
    std::lock_guard lock(mutex_);
    const int handle = next_++;
    unreadable_[handle] = false;
    ask({Ask::Load, handle, file, type});
    return handle;
  }

  // One tune sounds at a time: starting this one ends any other.
  void play_once(int handle) override {
    std::lock_guard lock(mutex_);
    auto it = unreadable_.find(handle);
    if (it == unreadable_.end() || it->second) return;
    shown_ = handle;
    ask({Ask::Play, handle, {}, MusicType::None});
  }

  // A tune the thread is yet to start counts as playing.
  bool playing(int handle) override {
    std::lock_guard lock(mutex_);
    return handle != 0 && handle == shown_;
  }

  void stop_and_free(int handle) override {
    std::lock_guard lock(mutex_);
    if (unreadable_.erase(handle) == 0) return;
    if (shown_ == handle) shown_ = 0;
    ask({Ask::Free, handle, {}, MusicType::None});
  }

  std::size_t loaded() const override {
    std::lock_guard lock(mutex_);
    return unreadable_.size();
  }

  void settle() override {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [&] { return (asked_.empty() && !working_) || quit_; });
  }

 private:
  // What the game asked for, in its order.
  struct Ask {
    enum Kind { Load, Play, Free } kind;
    int handle;
    std::string file;
    MusicType type;
  };

  // A tune as the thread holds it.
  struct Tune {
    std::string file;
    MusicType type = MusicType::None;
    Mix_Music* music = nullptr;  // null until read (again, after a close)
    bool unreadable = false;
  };

  // With mutex_ held.
  void ask(Ask a) {
    asked_.push_back(std::move(a));
    wake_.notify_one();
  }

  // SDL_mixer calls this on its audio thread when the tune ends or is
  // halted; the thread then looks whether anything still plays.
  static void music_finished() {
    MixerDevice* device = hooked_.load();
    if (!device) return;
    {
      std::lock_guard lock(device->mutex_);
      device->finished_ = true;
    }
    device->wake_.notify_one();
  }

  // The device's thread. mutex_ is held only for the queue and the reports,
  // never during a call of SDL_mixer: its audio thread takes mutex_ from
  // inside the mixer's lock (music_finished).
  void run() {
    pthread_setname_np(pthread_self(), "kal-music");
    read_without_worker_threads();
    std::error_code ec;
    // SDL_mixer would otherwise take the soundfont behind the system's
    // default-GM link, which may be a far larger one.
    if (std::filesystem::exists(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);
    instpatch_.take();
    hooked_.store(this);
    Mix_HookMusicFinished(&MixerDevice::music_finished);
    next_look_ = Clock::now() + kCheck;

    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (asked_.empty() && !finished_) {
        if (!open_) {
          wake_.wait(lock);
        } else if (wake_.wait_until(lock, next_look_) == std::cv_status::timeout) {
          next_look_ = Clock::now() + kCheck;
          lock.unlock();
          look();
          lock.lock();
          report({});
        }
        continue;
      }
      std::vector<Ask> asked;
      asked.swap(asked_);
      finished_ = false;
      working_ = true;
      lock.unlock();
      std::vector<int> unreadable = carry_out(asked);
      if (sounding_ != 0 && Mix_PlayingMusic() == 0) sounding_ = 0;
      lock.lock();
      working_ = false;
      report(unreadable);
      settled_.notify_all();
    }
    settled_.notify_all();
    lock.unlock();

    Mix_HookMusicFinished(nullptr);
    hooked_.store(nullptr);
    Mix_HaltMusic();
    for (auto& [handle, tune] : tunes_) {
      if (tune.music) Mix_FreeMusic(tune.music);
    }
    tunes_.clear();
    if (open_) Mix_CloseAudio();
    // What SDL keeps for a thread it did not start (the last error, set
    // when a tune is read here) is freed only on request.
    SDL_TLSCleanup();
  }

  // With mutex_ held: what the thread found, for the game's calls. Once it
  // has done all that was asked, the game sees what really sounds (a tune
  // that ended, one that could not be read); before that, the game's own
  // last wish stands.
  void report(const std::vector<int>& unreadable) {
    for (int handle : unreadable) {
      auto it = unreadable_.find(handle);
      if (it != unreadable_.end()) it->second = true;
    }
    if (asked_.empty()) shown_ = sounding_;
  }

  // What the game asked for, to the same end as had each call been carried
  // out at once, but with a single start or halt, made last: tunes are read
  // and freed in their turn, and a start that a later call undoes never
  // sounds. Returns the tunes that could not be read.
  std::vector<int> carry_out(const std::vector<Ask>& asked) {
    std::vector<int> unreadable;
    int start = 0;       // the tune to start from its beginning
    bool halt = false;   // whatever sounds ends
    for (const Ask& a : asked) {
      switch (a.kind) {
        case Ask::Load: {
          Tune& tune = tunes_[a.handle];
          tune.file = a.file;
          tune.type = a.type;
          // Only a file that could not be read is unreadable for good: a
          // device that would not open is tried again when the tune is played.
          if (!read(tune) && tune.unreadable) unreadable.push_back(a.handle);
          break;
        }
        case Ask::Play: {
          // A tune that cannot be read leaves what sounds alone.
          auto it = tunes_.find(a.handle);
          if (it == tunes_.end() || !read(it->second)) break;
          start = a.handle;
          halt = true;
          break;
        }
        case Ask::Free: {
          if (start == a.handle) {
            start = 0;
          } else if (start == 0 && sounding_ == a.handle) {
            halt = true;
          }
          // Freed in its turn: a MIDI tune holds a synthesizer of several
          // megabytes, and one freed before the next is read leaves that
          // memory to it.
          auto it = tunes_.find(a.handle);
          if (it == tunes_.end()) break;
          if (sounding_ == a.handle) {
            Mix_HaltMusic();
            sounding_ = 0;
          }
          if (it->second.music) Mix_FreeMusic(it->second.music);
          tunes_.erase(it);
          break;
        }
      }
    }
    if (start != 0) {
      // Starting a tune ends any other.
      sounding_ = Mix_PlayMusic(tunes_.at(start).music, 0) == 0 ? start : 0;
    } else if (halt) {
      Mix_HaltMusic();
      sounding_ = 0;
    }
    return unreadable;
  }

  // Always the format of the first opening (SDL converts when the device
  // would rather have another), so the mixer sounds the same each time.
  bool open_audio() {
    if (open_) return true;
    if (Mix_OpenAudioDevice(format_.frequency, format_.format, format_.channels, kChunkFrames, nullptr, 0) != 0) {
      return false;
    }
    open_ = true;
    next_look_ = Clock::now() + kCheck;
    return true;
  }

  // The tune in the mixer, the mixer opened first (Timidity reads with the
  // open mixer's settings); false when either fails. Reading and playing a
  // tune count as sound, so a tune read just before it is played is never
  // caught in between by a close.
  bool read(Tune& tune) {
    if (tune.unreadable) return false;
    silent_looks_ = 0;
    if (!open_audio()) return false;
    if (tune.music) return true;
    SDL_RWops* rw = SDL_RWFromFile(tune.file.c_str(), "rb");
    if (rw) tune.music = Mix_LoadMUSType_RW(rw, tune.type == MusicType::Midi ? MUS_MID : MUS_WAV, 1);
    if (!tune.music) {
      tune.unreadable = true;
      return false;
    }
    if (tune.type == MusicType::Midi) instpatch_.take();
    return true;
  }

  // A look while the device is open: closed at the second in a row that
  // finds no tune playing.
  void look() {
    if (Mix_PlayingMusic() != 0) {
      silent_looks_ = 0;
      return;
    }
    sounding_ = 0;
    if (++silent_looks_ < 2) return;
    // The tunes stay loaded where that is safe: the wave reader's and
    // FluidSynth's keep nothing of the open mixer (it opens again at the same
    // format), but Timidity frees its instruments when the mixer closes, so
    // while it may have read a MIDI tune those are read again from their
    // files when next played.
    Mix_HaltMusic();
    if (Mix_HasMusicDecoder("TIMIDITY")) {
      for (auto& [handle, tune] : tunes_) {
        if (!tune.music || tune.type != MusicType::Midi) continue;
        Mix_FreeMusic(tune.music);
        tune.music = nullptr;
      }
    }
    Mix_CloseAudio();
    open_ = false;
    silent_looks_ = 0;
  }

  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kCheck{250};
  static inline std::atomic<MixerDevice*> hooked_{nullptr};  // the device SDL_mixer reports to

  InstPatchHold instpatch_;  // let go after every tune and the mixer
  const MixerFormat format_;

  // Shared with the game's calls, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;    // all that was asked is done
  std::vector<Ask> asked_;             // not yet taken by the thread
  std::map<int, bool> unreadable_;     // the tunes loaded and not freed: found unreadable
  int next_ = 1;
  int shown_ = 0;                      // the tune the game sees playing
  bool finished_ = false;              // a tune ended (SDL_mixer's report)
  bool working_ = false;               // the thread carries out what it took
  bool quit_ = false;

  // The thread's own.
  std::map<int, Tune> tunes_;
  int sounding_ = 0;  // the tune last started, until it is seen to have ended
  bool open_ = true;
  int silent_looks_ = 0;
  Clock::time_point next_look_;
  std::thread thread_;  // last: starts once the rest is made
};

// Whether this system plays MIDI: a decoder that needs nothing more, or
// FluidSynth with a soundfont file.
bool plays_midi() {
  if (Mix_HasMusicDecoder("TIMIDITY") || Mix_HasMusicDecoder("NATIVEMIDI")) return true;
  if (!Mix_HasMusicDecoder("FLUIDSYNTH")) return false;
  std::error_code ec;
  if (std::filesystem::exists(kSoundFont, ec)) return true;
  const char* fonts = Mix_GetSoundFonts();
  if (!fonts) return false;
  std::string_view rest(fonts);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    if (std::filesystem::is_regular_file(std::string(rest.substr(0, end)), ec)) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

std::unique_ptr<MusicDevice> make_mixer_device() {
  // Audio starts apart from the window: without a sound device the game
  // simply has no music.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentMusicDevice>();
  // Opened to learn whether there is a device and at what format the mixer
  // runs; the device's thread closes it again if no tune comes (closing
  // waits for the sound already queued, so it is not done here).
  MixerFormat format;
  // The MIDI decoders start now, so that the mixer's list of decoders tells
  // whether MIDI plays here (else they would start with the first tune).
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0 ||
      Mix_QuerySpec(&format.frequency, &format.format, &format.channels) == 0) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentMusicDevice>();
  }
  format.midi = plays_midi();
  return std::make_unique<MixerDevice>(format);
}

}  // namespace kal
