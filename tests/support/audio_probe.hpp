#pragma once
// For the music device's tests and benchmark: a wave file of silence and a
// MIDI file of one note made on the spot, and the audio device's thread and
// the process's threads seen from outside.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace kal::testing {

// `ms` milliseconds of 8-bit mono silence at 8,000 Hz.
inline std::string silent_wave(std::uint32_t ms) {
  const std::uint32_t rate = 8000, samples = ms * rate / 1000;
  std::string s;
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto le16 = [&](std::uint32_t v) {
    for (int i = 0; i < 2; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  s += "RIFF";
  le32(36 + samples);
  s += "WAVEfmt ";
  le32(16);
  le16(1);  // PCM
  le16(1);  // mono
  le32(rate);
  le32(rate);
  le16(1);
  le16(8);
  s += "data";
  le32(samples);
  s.append(samples, '\x80');
  return s;
}

// One track, one note of half a second.
inline std::string one_note_midi() {
  const unsigned char bytes[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60,
                                 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                 0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Every thread of this process. (FluidSynth reads a MIDI tune as parallel
// work, and the OpenMP runtime keeps a pool of worker threads for each
// thread that ran such work, as long as that thread lives.)
inline int process_threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// SDL's audio threads in this process: one while the audio device is open.
inline int sdl_audio_threads() {
  int n = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    if (name.rfind("SDLAudio", 0) == 0) ++n;
  }
  return n;
}

}  // namespace kal::testing
