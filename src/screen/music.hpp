#pragma once
// The media-control command strings the game sends for its tunes:
// "OPEN [SEQUENCER!]file ALIAS a", "PLAY a", "CLOSE a". Every failure is silent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

class FileSystem;

// The file's extension decides how a tune is played, whatever device word the
// command names: .MID and .MIDI as MIDI, .WAV as a wave file (any case).
enum class MusicType { None, Midi, Wave };
MusicType music_type_of(const std::string& file);

// What actually makes sound: SDL2_mixer, or nothing.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // `file` is the tune's path on this system. Returns a handle > 0, or 0
  // when the file cannot be played. No call waits for a tune to be read:
  // the mixer's device answers from the file's first bytes, and a tune that
  // passes and still cannot be read plays nothing; playing it changes
  // nothing.
  virtual int load(const std::string& file) = 0;
  virtual void play_once(int handle) = 0;
  virtual bool playing(int handle) = 0;
  virtual void stop_and_free(int handle) = 0;
  // Tunes loaded and not yet freed.
  virtual std::size_t loaded() const { return 0; }
  // Waits until the device has carried out every call made so far (the
  // mixer's device does so on a thread of its own). Only for tools that
  // measure the process; the game never waits for its music.
  virtual void settle() {}
};

class SilentMusicDevice final : public MusicDevice {
 public:
  int load(const std::string&) override { return 0; }
  void play_once(int) override {}
  bool playing(int) override { return false; }
  void stop_and_free(int) override {}
};

// SDL2_mixer; opens the audio device itself and is silent when there is none.
std::unique_ptr<MusicDevice> make_mixer_device();

class Music {
 public:
  // File names in OPEN are the game's Windows names, mapped into game_dir
  // (see game_path.hpp) through `fs`; the first form uses the real file system.
  Music(std::string game_dir, MusicDevice& device);
  Music(std::string game_dir, MusicDevice& device, FileSystem& fs);
  ~Music();  // stops and frees every open tune
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  void command(std::string_view sjis_command);
  // The commands received lately, in order, in the game's bytes: every one
  // of the last kRecordKept at least, never more than twice that many (a
  // long session sends commands without end).
  const std::vector<std::string>& record() const { return record_; }
  static constexpr std::size_t kRecordKept = 1000;
  std::size_t open_tunes() const { return aliases_.size(); }
  std::size_t device_tunes() const { return device_.loaded(); }

 private:
  struct Alias;
  void open(std::string_view args);
  void play(std::string_view alias);
  void close(std::string_view alias);
  Alias* find(std::string_view alias);

  std::string dir_;
  MusicDevice& device_;
  FileSystem& fs_;
  std::vector<std::string> record_;
  std::vector<std::unique_ptr<Alias>> aliases_;
};

}  // namespace kal
