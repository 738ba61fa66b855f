// The SDL2_mixer device, on SDL's dummy audio driver: files load by their
// extension and first bytes, a tune plays once and stops when freed, the
// audio device is open only while a tune plays, the game's calls mean the same
// whenever they come, and MIDI tunes are read on one thread only. Only the
// tests after the first two wait for sound.
#include <filesystem>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "screen/music.hpp"
#include "support/audio_probe.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

// A wave file the wave reader refuses: its header is right, its sample
// format is none.
std::string unknown_format_wave() {
  std::string s = testing::silent_wave(300);
  s[20] = 0x34;  // the format tag
  s[21] = 0x12;
  return s;
}

// One track, no note: the player is done after about two seconds.
std::string short_midi_file() {
  const unsigned char bytes[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60,
                                 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x18, 0xFF, 0x2F, 0x00};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kal-mixer-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    std::ofstream(dir / "TUNE.WAV", std::ios::binary) << testing::silent_wave(2000);
    std::ofstream(dir / "SHORT.WAV", std::ios::binary) << testing::silent_wave(300);
    std::ofstream(dir / "tune.mid", std::ios::binary) << testing::one_note_midi();
    std::ofstream(dir / "SHORT.MID", std::ios::binary) << short_midi_file();
    std::ofstream(dir / "BROKEN.WAV", std::ios::binary) << "not a tune";
    std::ofstream(dir / "BROKEN.MID", std::ios::binary) << "not a tune";
    std::ofstream(dir / "EMPTY.WAV", std::ios::binary);
    std::ofstream(dir / "ODD.WAV", std::ios::binary) << unknown_format_wave();
    std::ofstream(dir / "LONG.WAV", std::ios::binary) << testing::silent_wave(10000);
    std::ofstream(dir / "TUNE.TXT", std::ios::binary) << testing::silent_wave(2000);
    device = make_mixer_device();
    if (dynamic_cast<SilentMusicDevice*>(device.get())) GTEST_SKIP() << "no audio device";
  }
  void TearDown() override {
    device.reset();
    fs::remove_all(dir);
  }

  fs::path dir;
  std::unique_ptr<MusicDevice> device;
};

TEST_F(MixerTest, LoadsByExtensionAndRefusesTheRest) {
  for (const char* name : {"MISSING.WAV", "BROKEN.WAV", "BROKEN.MID", "EMPTY.WAV",
                           "TUNE.TXT"}) {  // the last a wave file, but named as none
    EXPECT_EQ(device->load(dir / name), 0) << name;
  }

  const int wav = device->load(dir / "TUNE.WAV");
  const int mid = device->load(dir / "tune.mid");
  EXPECT_GT(wav, 0);
  EXPECT_GT(mid, 0);
  EXPECT_NE(wav, mid);
  device->stop_and_free(wav);
  device->stop_and_free(mid);
}

TEST_F(MixerTest, PlaysOneTuneAtATime) {
  const int wav = device->load(dir / "TUNE.WAV");
  const int mid = device->load(dir / "tune.mid");
  ASSERT_GT(wav, 0);
  ASSERT_GT(mid, 0);
  EXPECT_FALSE(device->playing(wav));

  device->play_once(wav);
  EXPECT_TRUE(device->playing(wav));
  device->play_once(mid);  // ends the wave tune
  EXPECT_FALSE(device->playing(wav));
  EXPECT_TRUE(device->playing(mid));

  device->stop_and_free(mid);
  EXPECT_FALSE(device->playing(mid));
  device->play_once(mid);  // freed: nothing happens
  EXPECT_FALSE(device->playing(mid));
  device->stop_and_free(mid);  // twice: harmless
  device->stop_and_free(wav);
  device->stop_and_free(0);
}

// Whether `done` holds within a few seconds (the device closes about half a
// second after the last sound).
bool within_seconds(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// An open device wakes for every buffer, so it is closed whenever no tune
// sounds; a tune that ended plays again as often as the game starts it.
TEST_F(MixerTest, TheDeviceIsOpenOnlyWhileATunePlays) {
  const auto closed = [] { return testing::sdl_audio_threads() == 0; };
  // (SDL names the device's thread once the thread runs.)
  const auto open = [] { return testing::sdl_audio_threads() == 1; };
  EXPECT_TRUE(within_seconds(closed)) << "open with no tune";
  for (const char* name : {"SHORT.WAV", "SHORT.MID"}) {
    SCOPED_TRACE(name);
    const int tune = device->load(dir / name);
    ASSERT_GT(tune, 0);
    EXPECT_TRUE(within_seconds(closed)) << "a tune loaded and not played keeps the device open";

    device->play_once(tune);
    EXPECT_TRUE(device->playing(tune));
    EXPECT_TRUE(within_seconds(open));
    // It ends by itself, and the device closes after it.
    EXPECT_TRUE(within_seconds([&] { return !device->playing(tune) && closed(); }));

    device->play_once(tune);
    EXPECT_TRUE(device->playing(tune)) << "an ended tune does not play again";
    EXPECT_TRUE(within_seconds(open));
    device->stop_and_free(tune);
    EXPECT_FALSE(device->playing(tune));
    EXPECT_TRUE(within_seconds(closed));
  }
  EXPECT_EQ(device->loaded(), 0U);
}

// The device closes about half a second after the last sound and takes a
// quarter of a second to do it; the next screen's calls come at several
// moments after a tune stopped, some of them inside a close: a tune freed,
// another loaded and started. Each new tune plays (it lasts two seconds), and
// the device closes after the last.
TEST_F(MixerTest, ATuneStartedAsTheDeviceClosesStillPlays) {
  int tune = 0;
  for (const int silence_ms : {350, 450, 550, 650}) {
    SCOPED_TRACE(silence_ms);
    const int spare = device->load(dir / "SHORT.WAV");
    device->stop_and_free(tune);
    std::this_thread::sleep_for(std::chrono::milliseconds(silence_ms));
    device->stop_and_free(spare);
    tune = device->load(dir / "TUNE.WAV");
    ASSERT_GT(tune, 0);
    device->play_once(tune);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(device->playing(tune));
  }
  device->stop_and_free(tune);
  EXPECT_TRUE(within_seconds([] { return testing::sdl_audio_threads() == 0; }));
  EXPECT_EQ(device->loaded(), 0U);
}

// The game's calls mean what they would mean carried out at once, however
// they fall against a close: each order below runs at several moments after a
// short tune ended, on both sides of the device's close.
TEST_F(MixerTest, CallsMeanTheSameAcrossAClose) {
  const auto closed = [] { return testing::sdl_audio_threads() == 0; };
  const std::vector<std::pair<const char*, std::function<void()>>> orders = {
      {"a file that cannot be played gets no handle",
       [&] {
         for (const char* name : {"MISSING.WAV", "BROKEN.WAV", "BROKEN.MID", "EMPTY.WAV"}) {
           EXPECT_EQ(device->load(dir / name), 0) << name;
         }
       }},
      {"a tune started and freed at once ends the tune it replaced",
       [&] {
         const int a = device->load(dir / "LONG.WAV");
         device->play_once(a);
         const int b = device->load(dir / "SHORT.WAV");
         device->play_once(b);
         device->stop_and_free(b);
         EXPECT_FALSE(device->playing(a));
         EXPECT_TRUE(within_seconds(closed)) << "the first tune sounds on";
         EXPECT_FALSE(device->playing(a));
         device->stop_and_free(a);
       }},
      {"a tune that cannot be read replaces nothing, and keeps nothing open",
       [&] {
         const int a = device->load(dir / "TUNE.WAV");
         device->play_once(a);
         const int odd = device->load(dir / "ODD.WAV");
         device->play_once(odd);
         EXPECT_TRUE(within_seconds([&] { return device->playing(a); })) << "the tune due was dropped";
         device->stop_and_free(a);
         // As the game sends PLAY again while its tune is not playing.
         EXPECT_TRUE(within_seconds([&] {
           if (!device->playing(odd)) device->play_once(odd);
           return closed();
         })) << "a tune that cannot be read keeps the device open";
         device->stop_and_free(odd);
       }},
  };
  for (const auto& [what, order] : orders) {
    SCOPED_TRACE(what);
    for (const int silence_ms : {400, 550, 700, 850}) {
      SCOPED_TRACE(silence_ms);
      const int tune = device->load(dir / "SHORT.WAV");
      device->play_once(tune);
      ASSERT_TRUE(within_seconds([&] { return !device->playing(tune); }));
      std::this_thread::sleep_for(std::chrono::milliseconds(silence_ms));
      order();
      device->stop_and_free(tune);
      EXPECT_TRUE(within_seconds(closed));
    }
  }
  EXPECT_EQ(device->loaded(), 0U);
}

// MIDI tunes across many closes of the device, the game's next tune asked for
// at moments on both sides of each close: the process ends with as many
// threads as after the first tune (a second thread reading MIDI would have
// brought a second pool).
TEST_F(MixerTest, MidiTunesAcrossClosesKeepOneSetOfThreads) {
  const auto closed = [] { return testing::sdl_audio_threads() == 0; };
  const auto midi_tune = [&] {
    const int tune = device->load(dir / "tune.mid");
    EXPECT_GT(tune, 0) << "MIDI does not play here";
    device->play_once(tune);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Still let play: the tune was read.
    EXPECT_TRUE(device->playing(tune));
    device->stop_and_free(tune);
  };
  midi_tune();
  ASSERT_TRUE(within_seconds(closed));
  const int after_first = testing::process_threads();
  for (int silence_ms = 400; silence_ms <= 1100; silence_ms += 60) {
    std::this_thread::sleep_for(std::chrono::milliseconds(silence_ms));
    midi_tune();
  }
  ASSERT_TRUE(within_seconds(closed));
  EXPECT_EQ(testing::process_threads(), after_first);
}

}  // namespace
}  // namespace kal
