/*
 * Tests Music, which reads textual OPEN, PLAY and CLOSE commands and acts on a MusicDevice through
 * a file system. Each OPEN path is mapped into the game directory before it is loaded. FakeDevice
 * stands in for the device and records each call in order, so a test checks the exact load, play
 * and free sequence. The fixture builds a temporary game directory holding a few tunes, and each
 * test builds a Music over that directory, the fake device and the real POSIX file system.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "screen/file_system.hpp"
#include "screen/music.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

// Records what the interpreter asks of the device; a tune "plays" until it is
// stopped or `finish()` ends it.
class FakeDevice final : public MusicDevice {
 public:
  // Records only the file name, but keeps the full path under a new handle numbered from 1, so the
  // first load returns 1 and the second returns 2.
  int load(const std::string& file) override {
    calls.push_back("load " + fs::path(file).filename().string());
    loaded[++last] = file;
    return last;
  }
  void play_once(int h) override {
    calls.push_back("play " + std::to_string(h));
    sounding = h;
  }
  // A handle counts as playing from play_once until finish() or its own stop_and_free, which lets
  // a test end a tune.
  bool playing(int h) override { return h == sounding; }
  void stop_and_free(int h) override {
    calls.push_back("free " + std::to_string(h));
    if (sounding == h) sounding = 0;
  }
  void finish() { sounding = 0; }

  std::vector<std::string> calls;
  std::map<int, fs::path> loaded;
  int last = 0;
  int sounding = 0;
};

// The directory mixes upper and lower case extensions, as in 1-PUB.mid, so a test can show that
// lookup folds case. NOTES.TXT is neither a MIDI nor a WAV file.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kal-music-XXXXXX";
    // mkdtemp fills in the XXXXXX in place; on failure the assertion stops the test before any
    // file is written.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "RPGBGM");
    for (const char* name : {"RPGBGM/1-CITY.MID", "RPGBGM/1-CITY.WAV", "RPGBGM/1-PUB.mid",
                             "RPGBGM/1-GUILD.wav", "RPGBGM/NOTES.TXT"}) {
      std::ofstream(dir / name) << "x";
    }
  }
  // Removes the whole temporary tree after each test.
  void TearDown() override { fs::remove_all(dir); }

  using Calls = std::vector<std::string>;
  fs::path dir;
  FakeDevice device;
  PosixFileSystem files;
};

// C: stands for the game directory and backslashes become directory separators, so the device
// receives paths under dir with handles 1 and 2.
TEST_F(MusicTest, OpenPlayCloseAsTheGameSendsThem) {
  Music m(dir, device, files);
  m.command("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  m.command("PLAY MIDI1");
  m.command("CLOSE MIDI1");
  m.command("OPEN C:\\RPGBGM\\1-CITY.WAV ALIAS WAVE1");
  m.command("PLAY WAVE1");
  EXPECT_EQ(device.calls, (Calls{"load 1-CITY.MID", "play 1", "free 1", "load 1-CITY.WAV", "play 2"}));
  EXPECT_EQ(device.loaded[1], (dir / "RPGBGM" / "1-CITY.MID").string());
  EXPECT_EQ(device.loaded[2], (dir / "RPGBGM" / "1-CITY.WAV").string());
}

// A second OPEN of a live alias is ignored, even for another file. PLAY while the device reports
// the tune as playing does nothing. Once finish() ends the tune, PLAY restarts handle 1 without
// loading it again.
TEST_F(MusicTest, RepeatedOpenAndPlayLeaveTheTuneAlone) {
  Music m(dir, device, files);
  m.command("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  m.command("PLAY MIDI1");
  // Open again under the same alias, even naming another file: nothing changes.
  m.command("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
  m.command("open c:\\rpgbgm\\1-pub.mid alias midi1");
  m.command("PLAY MIDI1");  // still playing: not restarted
  EXPECT_EQ(device.calls, (Calls{"load 1-CITY.MID", "play 1"}));

  device.finish();
  m.command("play midi1");  // over: plays once more
  EXPECT_EQ(device.calls, (Calls{"load 1-CITY.MID", "play 1", "play 1"}));
}

// CLOSE and PLAY of an unopened alias make no device call, aliases match in any case, and a second
// CLOSE frees nothing.
TEST_F(MusicTest, CloseOfWhatIsNotOpenIsHarmless) {
  Music m(dir, device, files);
  m.command("CLOSE MIDI1");
  m.command("PLAY WAVE1");
  m.command("OPEN C:\\RPGBGM\\1-GUILD.WAV ALIAS WAVE1");
  m.command("CLOSE wave1");
  m.command("CLOSE WAVE1");
  m.command("PLAY WAVE1");
  EXPECT_EQ(device.calls, (Calls{"load 1-GUILD.wav", "free 1"}));
}

TEST_F(MusicTest, TheExtensionDecidesWithOrWithoutTheDeviceWord) {
  // Each command opens (or fails to open) alias A; the expected file is loaded or nothing is.
  const std::pair<const char*, const char*> cases[] = {
      {"OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS A", "1-CITY.MID"},
      {"OPEN C:\\RPGBGM\\1-CITY.MID ALIAS A", "1-CITY.MID"},
      {"OPEN C:\\RPGBGM\\1-PUB.MID ALIAS A", "1-PUB.mid"},  // the pub sends no device word
      {"OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.WAV ALIAS A", "1-CITY.WAV"},
      {"OPEN WaveAudio!RPGBGM\\1-GUILD.WAV ALIAS A", "1-GUILD.wav"},
      {"  open   \"C:\\RPGBGM\\1-CITY.WAV\"   Alias   A  ", "1-CITY.WAV"},
      {"OPEN C:\\RPGBGM\\NOTES.TXT ALIAS A", nullptr},      // neither MIDI nor WAV
      {"OPEN C:\\RPGBGM\\2-CITY.MID ALIAS A", nullptr},     // missing
      {"OPEN D:\\RPGBGM\\1-CITY.MID ALIAS A", nullptr},     // no such drive
      {"OPEN ..\\1-CITY.MID ALIAS A", nullptr},             // outside the game
      {"OPEN C:\\RPGBGM\\1-CITY.MID", nullptr},             // no alias
      {"OPEN C:\\RPGBGM\\1-CITY.MID ALIAS", nullptr},
      {"OPEN ALIAS A", nullptr},
      {"OPEN", nullptr},
      {"SEEK A TO START", nullptr},
      {"", nullptr},
  };
  for (const auto& [command, file] : cases) {
    FakeDevice dev;
    {
      // The inner block destroys the Music before the check, so a successful OPEN ends in "free 1"
      // and a failed one leaves no calls.
      Music m(dir, dev, files);
      m.command(command);
      m.command("PLAY A");
    }
    const Calls want = file ? Calls{std::string("load ") + file, "play 1", "free 1"} : Calls{};
    EXPECT_EQ(dev.calls, want) << command;
  }
}

// The path may hold blanks and the word ALIAS itself. The 0x5C byte inside the Shift-JIS character
// is not read as a separator, and .WAV finds the lower case ソ.wav.
TEST_F(MusicTest, NamesWithBlanksAndShiftJis) {
  fs::create_directories(dir / "MY MUSIC");
  std::ofstream(dir / "MY MUSIC" / "ALIAS X.MID") << "x";
  std::ofstream(dir / "ソ.wav") << "x";  // 0x83 0x5C: its second byte is a backslash
  Music m(dir, device, files);
  m.command("OPEN SEQUENCER!C:\\MY MUSIC\\ALIAS X.MID ALIAS MIDI1");
  m.command("OPEN C:\\\x83\x5C.WAV ALIAS WAVE1");
  EXPECT_EQ(device.loaded[1], dir / "MY MUSIC" / "ALIAS X.MID");
  EXPECT_EQ(device.loaded[2], dir / "ソ.wav");
}

// The record holds every command verbatim, including unknown, failed and empty ones.
TEST_F(MusicTest, RecordKeepsEveryCommandAsSent) {
  Music m(dir, device, files);
  const std::vector<std::string> sent = {"OPEN C:\\RPGBGM\\1-CITY.WAV ALIAS WAVE1", "PLAY WAVE1",
                                         "nonsense", "CLOSE NOTHING", "CLOSE WAVE1", ""};
  for (const std::string& c : sent) m.command(c);
  EXPECT_EQ(m.record(), sent);
}

// The record stays between kRecordKept and twice that length. With sent commands and a record of
// size n, entry k is "PLAY T(sent - n + k)", the tail in order.
TEST_F(MusicTest, RecordKeepsTheLatestCommandsOfALongSession) {
  Music m(dir, device, files);
  const std::size_t sent = 5 * Music::kRecordKept + 3;
  for (std::size_t i = 0; i < sent; ++i) m.command("PLAY T" + std::to_string(i));
  const std::vector<std::string>& r = m.record();
  ASSERT_GE(r.size(), Music::kRecordKept);
  ASSERT_LE(r.size(), 2 * Music::kRecordKept);
  // The tail, in order, up to the last command sent.
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(r[k], "PLAY T" + std::to_string(sent - r.size() + k));
}

// Destroying the Music frees each open tune in handle order, after the play it started.
TEST_F(MusicTest, ClosingTheGameFreesOpenTunes) {
  {
    Music m(dir, device, files);
    m.command("OPEN C:\\RPGBGM\\1-CITY.WAV ALIAS WAVE1");
    m.command("OPEN SEQUENCER!C:\\RPGBGM\\1-CITY.MID ALIAS MIDI1");
    m.command("PLAY WAVE1");
  }
  EXPECT_EQ(device.calls,
            (Calls{"load 1-CITY.WAV", "load 1-CITY.MID", "play 1", "free 1", "free 2"}));
}

// Only the last extension counts, in any case, and .midi counts as MIDI. A bare "MID" with no dot
// has no type.
TEST(MusicType, ByExtensionInAnyCase) {
  EXPECT_EQ(music_type_of("a/X.MID"), MusicType::Midi);
  EXPECT_EQ(music_type_of("x.midi"), MusicType::Midi);
  EXPECT_EQ(music_type_of("x.Wav"), MusicType::Wave);
  EXPECT_EQ(music_type_of("x.mp3"), MusicType::None);
  EXPECT_EQ(music_type_of("MID"), MusicType::None);
  EXPECT_EQ(music_type_of("x.wav.txt"), MusicType::None);
}

}  // namespace
}  // namespace kal
