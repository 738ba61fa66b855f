#pragma once
// For the music device's tests and benchmark: a wave file of silence made on
// the spot, and the audio device's thread seen from outside.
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
