// The music device driven as the game drives it, across the moments its
// audio device closes: a tune plays to its end (by turns a 0.15 s wave file
// of silence and a MIDI tune of one note, which FluidSynth plays for about
// two seconds), 350 to 850 ms of silence follow, then the game stops the
// tune, or loads and starts the next one (a screen change). Prints the
// longest time one call of the game took and how many took over 5 ms and
// over 50 ms, whether every tune loaded and the device closed again after
// the last one, and the process's threads after the first MIDI tune and at
// the end.
//
//   kalderon-music-bench [rounds]      (24 rounds by default, about 45 s)
//
// Run with SDL_AUDIODRIVER=dummy or disk; the disk driver's output goes to a
// temporary directory unless SDL_DISKAUDIOFILE names a file.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "screen/music.hpp"
#include "support/audio_probe.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Every call the game makes, timed, by kind.
class Timed {
 public:
  explicit Timed(kal::MusicDevice& device) : device_(device) {}

  int load(const std::string& file) {
    int handle = 0;
    time(kLoad, [&] { handle = device_.load(file); });
    return handle;
  }
  bool playing(int handle) {
    bool on = false;
    time(kPlaying, [&] { on = device_.playing(handle); });
    return on;
  }
  void play_once(int handle) {
    time(kPlayOnce, [&] { device_.play_once(handle); });
  }
  void stop_and_free(int handle) {
    time(kStopAndFree, [&] { device_.stop_and_free(handle); });
  }

  void report() const {
    Kind all{"all calls"};
    for (const Kind& k : kinds_) {
      all.calls += k.calls;
      all.longest_ms = std::max(all.longest_ms, k.longest_ms);
      all.over_5 += k.over_5;
      all.over_50 += k.over_50;
    }
    for (const Kind& k : kinds_) print(k);
    print(all);
  }

 private:
  struct Kind {
    const char* name;
    int calls = 0;
    double longest_ms = 0;
    int over_5 = 0;
    int over_50 = 0;
  };
  enum { kLoad, kPlaying, kPlayOnce, kStopAndFree };

  static void print(const Kind& k) {
    std::printf("%-14s %4d calls, longest %7.2f ms, over 5 ms %3d, over 50 ms %3d\n", k.name, k.calls, k.longest_ms,
                k.over_5, k.over_50);
  }

  void time(int kind, const std::function<void()>& call) {
    const auto start = Clock::now();
    call();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Kind& k = kinds_[kind];
    ++k.calls;
    k.longest_ms = std::max(k.longest_ms, ms);
    if (ms > 5) ++k.over_5;
    if (ms > 50) ++k.over_50;
  }

  kal::MusicDevice& device_;
  Kind kinds_[4] = {{"load"}, {"playing"}, {"play_once"}, {"stop_and_free"}};
};

int run(int rounds, const fs::path& dir) {
  const std::string tunes[2] = {(dir / "FIRST.WAV").string(), (dir / "SECOND.MID").string()};
  std::ofstream(tunes[0], std::ios::binary) << kal::testing::silent_wave(150);
  std::ofstream(tunes[1], std::ios::binary) << kal::testing::one_note_midi();

  auto device = kal::make_mixer_device();
  if (dynamic_cast<kal::SilentMusicDevice*>(device.get())) {
    std::fprintf(stderr, "kalderon-music-bench: no audio device\n");
    return 1;
  }
  Timed game(*device);
  int refused = 0;
  int next = 0;
  // PLAY as the game sends it: started unless it plays already. (Whether it
  // plays just after says little: a fresh device may mix all of so short a
  // tune at once.)
  const auto start = [&] {
    const int handle = game.load(tunes[next++ % 2]);
    if (handle == 0) ++refused;
    if (!game.playing(handle)) game.play_once(handle);
    return handle;
  };

  std::mt19937 rng(46);
  std::uniform_int_distribution<int> silence_ms(350, 850);
  int tune = start();
  int threads_after_first_midi = 0;
  for (int round = 0; round < rounds; ++round) {
    while (game.playing(tune)) std::this_thread::sleep_for(milliseconds(5));
    if (round == 1) threads_after_first_midi = kal::testing::process_threads() - kal::testing::sdl_audio_threads();
    std::this_thread::sleep_for(milliseconds(silence_ms(rng)));
    switch (round % 3) {
      case 0:  // the next screen closes the tune and opens its own
        game.stop_and_free(tune);
        tune = start();
        break;
      case 1:  // the next screen's tune under another alias, the old one closed after
      {
        const int old = tune;
        tune = start();
        game.stop_and_free(old);
        break;
      }
      default:  // a screen without music, and another with music soon after
        game.stop_and_free(tune);
        std::this_thread::sleep_for(milliseconds(100));
        tune = start();
        break;
    }
  }
  while (game.playing(tune)) std::this_thread::sleep_for(milliseconds(5));
  game.stop_and_free(tune);

  // The device closes about half a second after the last sound.
  const auto stopped = Clock::now();
  while (kal::testing::sdl_audio_threads() > 0 && Clock::now() - stopped < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  const bool closed = kal::testing::sdl_audio_threads() == 0;
  const auto closed_after = std::chrono::duration_cast<milliseconds>(Clock::now() - stopped).count();

  game.report();
  std::printf("tunes refused %d; device %s\n", refused,
              closed ? ("closed " + std::to_string(closed_after) + " ms after the last tune").c_str()
                     : "still open 5 s after the last tune");
  std::printf("threads besides SDL's audio thread: %d after the first MIDI tune, %d at the end\n",
              threads_after_first_midi, kal::testing::process_threads() - kal::testing::sdl_audio_threads());
  device.reset();
  return refused == 0 && closed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 24;
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: kalderon-music-bench [rounds]\n");
    return 2;
  }
  char tmpl[] = "/tmp/kal-music-bench-XXXXXX";
  if (!mkdtemp(tmpl)) {
    std::perror("kalderon-music-bench: mkdtemp");
    return 1;
  }
  const fs::path dir = tmpl;
  if (!getenv("SDL_DISKAUDIOFILE")) setenv("SDL_DISKAUDIOFILE", (dir / "disk-audio.raw").c_str(), 1);
  const char* driver = getenv("SDL_AUDIODRIVER");
  std::printf("audio driver %s, %d rounds\n", driver ? driver : "(SDL's choice)", rounds);
  const int status = run(rounds, dir);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return status;
}
