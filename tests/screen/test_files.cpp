// The game's sequential text files: line format, the end byte, read rules,
// error codes, and atomic output and append under injected failures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "screen/faulty_file_system.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"

namespace kal {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory from mkdtemp, and TearDown removes it with everything in it.
// The helpers put, get and entries read and write that directory directly rather than through
// GameFiles, so they see the exact bytes on disk and every name left behind, temporaries included.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kal-files-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the template must be a writable string.
    // On a null return the assertion ends the test before dir_ is set.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::optional<std::string> get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    // A file that cannot be opened gives nullopt rather than "", so tests can tell a missing file
    // from an empty one.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> entries() {
    std::set<std::string> names;
    // The set of names is compared whole, so a temporary or a second spelling of a name beside the
    // real file shows up as an extra entry.
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }
  // The code the call raises, 0 when it raises nothing.
  static int code_of(const std::function<void()>& f) {
    // Only GameError is caught; any other exception escapes and fails the test.
    try {
      f();
    } catch (const GameError& e) {
      return e.code();
    }
    return 0;
  }
  // Writes (or appends) whole lines and closes, as the game does; on an error
  // closes everything as the game's handler does and returns the code.
  int write_file(GameFiles& files, const std::string& name, FileMode mode,
                 const std::vector<std::string>& lines) {
    // The lambda stops at the first call that raises, so close is skipped after an error.
    // close_all then drops the open file, which lets the same GameFiles open a file again for a
    // retry.
    int code = code_of([&] {
      files.open(name, mode);
      for (const std::string& l : lines) files.write_line(l);
      files.close();
    });
    if (code) files.close_all();
    return code;
  }
  std::vector<std::string> read_all_lines(GameFiles& files, const std::string& name) {
    std::vector<std::string> lines;
    files.open(name, FileMode::Input);
    while (!files.at_end()) lines.push_back(files.read_line());
    EXPECT_EQ(code_of([&] { files.read_line(); }), err::read_past_end);
    files.close();
    return lines;
  }

  fs::path dir_;
  PosixFileSystem posix_;
};

TEST_F(Files, OutputWritesCrLfLinesAndOneEndByte) {
  // The stale file is written under the upper-case name while the game opens "out.dat". The
  // expected bytes hold only the new lines, and the single entry shows that the lower-case name
  // reached the same file.
  put("OUT.DAT", std::string(100, 'z'));  // output truncates
  GameFiles files(dir_, posix_);
  ASSERT_EQ(write_file(files, "out.dat", FileMode::Output, {"A", "\x83\x5C", "", " 25 "}), 0);
  // Each line ends in CR LF, and an empty line becomes a bare CR LF. A single 0x1A follows the
  // last line, and the two-byte line passes through unchanged.
  EXPECT_EQ(get("OUT.DAT"), "A\r\n\x83\x5C\r\n\r\n 25 \r\n\x1A");
  EXPECT_EQ(entries(), std::set<std::string>{"OUT.DAT"});  // replaced, not a second file beside it
}

// Only the last end byte is removed before the new line: "A\r\n\x1A\x1A" keeps one 0x1A before
// "C", and a file with no end byte loses nothing.
TEST_F(Files, AppendRemovesExactlyOneEndByte) {
  struct Case {
    std::optional<std::string> old;
    std::string want;
  } cases[] = {
      {"A\r\n\x1A", "A\r\nC\r\n\x1A"},
      {"A\r\n", "A\r\nC\r\n\x1A"},
      {"A\r\n\x1A\x1A", "A\r\n\x1A" "C\r\n\x1A"},
      {"", "C\r\n\x1A"},
      {std::nullopt, "C\r\n\x1A"},  // a missing file is created
  };
  GameFiles files(dir_, posix_);
  for (const Case& c : cases) {
    // Removing first makes the missing-file case really start without a file; removing a file that
    // is not there raises nothing.
    fs::remove(dir_ / "LOG.DAT");
    if (c.old) put("LOG.DAT", *c.old);
    ASSERT_EQ(write_file(files, "LOG.DAT", FileMode::Append, {"C"}), 0);
    EXPECT_EQ(get("LOG.DAT"), c.want) << (c.old ? *c.old : "(missing)");
  }
}

// The end byte after CR LF reads as one empty last line, while an empty file gives no lines at
// all. "A\r\n\r\n" gives "A" then "", because the LF after each CR is consumed along with it.
TEST_F(Files, ReadLineStopsAtCrAndAtTheEndByte) {
  struct Case {
    std::string data;
    std::vector<std::string> lines;
  } cases[] = {
      {"A\r\n\x1A", {"A", ""}},  // one empty line before the end byte
      {"A\r\n", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"A\r\n\r\n", {"A", ""}},
      {"\x1A", {""}},
      {"", {}},
      {"A\x1A" "B\r\n", {"A"}},     // nothing after the end byte is read
      {"A\rB\r\n", {"A", "B"}},     // CR alone ends a line
      {"A\nB\r\n", {"A\nB"}},       // LF alone does not
      {"\x83\x5C\r\n", {"\x83\x5C"}},
  };
  GameFiles files(dir_, posix_);
  // One GameFiles serves every case, so each case also checks that a file closed by read_all_lines
  // can be opened again.
  for (const Case& c : cases) {
    put("IN.DAT", c.data);
    EXPECT_EQ(read_all_lines(files, "IN.DAT"), c.lines) << ::testing::PrintToString(c.data);
  }
}

TEST_F(Files, WrittenFileReadsBackWithNumbers) {
  GameFiles files(dir_, posix_);
  ASSERT_EQ(write_file(files, "N.DAT", FileMode::Output,
                       {" 25 ", "-21654 ", " 1.5E+07", "1D3", "  -.5", "abc", "", "12abc", " 3E-400"}),
            0);
  files.open("N.DAT", FileMode::Input);
  // Each read_number takes one line. "1D3" reads D as an exponent to give 1000, "abc" and "" give
  // 0, "12abc" keeps its leading 12, and " 3E-400" underflows to 0.
  for (double want : {25.0, -21654.0, 1.5e7, 1000.0, -0.5, 0.0, 0.0, 12.0, 0.0})
    EXPECT_EQ(files.read_number(), want);
  EXPECT_EQ(files.read_line(), "");  // the empty line before the end byte
  EXPECT_EQ(code_of([&] { files.read_number(); }), err::read_past_end);
  files.close();

  // 1E999 overflows a double; only a finite result is required, not a particular value.
  put("BIG.DAT", "1E999\r\n");
  files.open("BIG.DAT", FileMode::Input);
  EXPECT_TRUE(std::isfinite(files.read_number()));
  files.close();
}

TEST_F(Files, MisuseRaisesTheRuntimeCodes) {
  put("IN.DAT", "A\r\n\x1A");
  GameFiles files(dir_, posix_);
  // With nothing open, reads and writes raise not_open, while close raises nothing.
  EXPECT_EQ(code_of([&] { files.write_line("x"); }), err::not_open);
  EXPECT_EQ(code_of([&] { files.read_line(); }), err::not_open);
  EXPECT_EQ(code_of([&] { files.close(); }), 0);  // closing nothing is harmless
  EXPECT_EQ(code_of([&] { files.open("MISSING.DAT", FileMode::Input); }), err::file_not_found);
  // The failed open leaves no file open behind it.
  EXPECT_FALSE(files.is_open());
  EXPECT_EQ(code_of([&] { files.remove("MISSING.DAT"); }), err::file_not_found);

  files.open("IN.DAT", FileMode::Input);
  EXPECT_EQ(code_of([&] { files.write_line("x"); }), err::not_open);
  // A second open while one file is open raises, and leaves that file as it was, as the next read
  // shows.
  EXPECT_EQ(code_of([&] { files.open("OTHER.DAT", FileMode::Output); }), GameFiles::already_open_error);
  EXPECT_EQ(files.read_line(), "A");  // the open file is unharmed
  files.close();

  files.open("OUT.DAT", FileMode::Output);
  // Reading a file open for output raises read_past_end, not not_open. The close_all that follows
  // drops the output, so OUT.DAT is never created.
  EXPECT_EQ(code_of([&] { files.read_line(); }), err::read_past_end);
  files.close_all();
  EXPECT_FALSE(get("OUT.DAT"));

  // remove takes the name in any case: "in.dat" removes IN.DAT.
  files.remove("in.dat");
  EXPECT_FALSE(get("IN.DAT"));
}

TEST_F(Files, ExistsNeverRaises) {
  put("A.DAT", "x");
  fs::create_directory(dir_ / "SUB");
  GameFiles files(dir_, posix_);
  EXPECT_TRUE(files.exists("a.dat"));
  // A directory, a drive letter, an empty name, and names whose ".." climb above the game
  // directory all give false without raising.
  for (const char* name : {"B.DAT", "SUB", "D:\\A.DAT", "..\\A.DAT", "", "SUB\\..\\..\\A.DAT", "C:\\"})
    EXPECT_FALSE(files.exists(name)) << name;
}

TEST_F(Files, LeftoverTemporaryIsNeverTheRealFile) {
  const std::string temp = ".~kal-SAVE.DAT.tmp";
  put(temp, "HALF\r\n");  // a crash in the middle of a save
  GameFiles files(dir_, posix_);
  // Neither exists nor open sees the leftover, whether asked for by the real name or by its own.
  EXPECT_FALSE(files.exists("SAVE.DAT"));
  EXPECT_FALSE(files.exists(temp));
  EXPECT_EQ(code_of([&] { files.open("SAVE.DAT", FileMode::Input); }), err::file_not_found);
  EXPECT_EQ(code_of([&] { files.open(temp, FileMode::Input); }), err::file_not_found);

  put("SAVE.DAT", "OLD\r\n\x1A");
  EXPECT_EQ(read_all_lines(files, "SAVE.DAT"), (std::vector<std::string>{"OLD", ""}));
  // The append succeeds with the leftover in place, and afterwards only SAVE.DAT is listed, so the
  // leftover does not survive a later save.
  ASSERT_EQ(write_file(files, "SAVE.DAT", FileMode::Append, {"NEW"}), 0);  // over the leftover
  EXPECT_EQ(get("SAVE.DAT"), "OLD\r\nNEW\r\n\x1A");
  EXPECT_EQ(entries(), std::set<std::string>{"SAVE.DAT"});
}

TEST_F(Files, UnfinishedOutputIsDroppedByCloseAllAndOnDestruction) {
  put("SAVE.DAT", "OLD\r\n\x1A");
  {
    GameFiles files(dir_, posix_);
    files.open("SAVE.DAT", FileMode::Output);
    files.write_line("NEW");
    // close_all drops the unfinished output, so the new line never replaces the old file.
    files.close_all();
    EXPECT_FALSE(files.is_open());
    files.open("SAVE.DAT", FileMode::Append);
    files.write_line("NEW");
  }  // destroyed with the append unfinished
  // Neither the dropped output nor the append cut short by the destructor touched the old bytes or
  // left a temporary.
  EXPECT_EQ(get("SAVE.DAT"), "OLD\r\n\x1A");
  EXPECT_EQ(entries(), std::set<std::string>{"SAVE.DAT"});
}

// --- injected failures

enum class Where { FirstWrite, SecondWrite, ThirdWrite, EndByte, Sync, Close, Rename, Create, Read };

// One injected failure: where it strikes and the errno value it returns.
struct Fault {
  Where where;
  int error;
};

// Each place maps to exactly one FaultyFileSystem hook.
void arm(FaultyFileSystem& f, Fault fault) {
  switch (fault.where) {
    case Where::FirstWrite: f.fail_nth_write(1, fault.error); break;
    case Where::SecondWrite: f.fail_nth_write(2, fault.error); break;
    case Where::ThirdWrite: f.fail_nth_write(3, fault.error); break;
    case Where::EndByte: f.fail_end_byte_write(fault.error); break;
    case Where::Sync: f.fail_sync(fault.error); break;
    case Where::Close: f.fail_close(fault.error); break;
    case Where::Rename: f.fail_rename(fault.error); break;
    case Where::Create: f.fail_create(fault.error); break;
    case Where::Read: f.fail_read(fault.error); break;
  }
}

// Every errno here must come back as the code error_code_from_errno gives for it; Create is tried
// with two different errno values.
const Fault faults[] = {
    {Where::FirstWrite, ENOSPC}, {Where::SecondWrite, EIO}, {Where::ThirdWrite, EDQUOT},
    {Where::EndByte, ENOSPC},    {Where::Sync, EIO},        {Where::Close, EIO},
    {Where::Rename, EROFS},      {Where::Create, EROFS},    {Where::Create, ENXIO},
    {Where::Read, EIO},
};

TEST_F(Files, FailedOutputLeavesTheOldFileWhole) {
  const std::string old = "OLD\r\n\x1A";
  for (const Fault& fault : faults) {
    // The trace tags each failure with the place's enum number, since one test walks every fault.
    SCOPED_TRACE(static_cast<int>(fault.where));
    put("SAVE.DAT", old);
    FaultyFileSystem faulty(posix_);
    GameFiles files(dir_, faulty);
    arm(faulty, fault);
    int code = write_file(files, "SAVE.DAT", FileMode::Output, {"N1", "N2", "N3"});
    // Output never reads, so the read fault cannot fire. The save succeeds, and the fault is
    // disarmed.
    if (fault.where == Where::Read) {
      EXPECT_EQ(code, 0);  // output reads nothing
      faulty.disarm();
    } else {
      EXPECT_EQ(code, error_code_from_errno(fault.error));
      // Exactly one fault fired, so the retry on the same GameFiles must succeed and write the new
      // lines.
      EXPECT_EQ(faulty.faults_fired(), 1);
      EXPECT_EQ(get("SAVE.DAT"), old);
      EXPECT_EQ(entries(), std::set<std::string>{"SAVE.DAT"});
      ASSERT_EQ(write_file(files, "SAVE.DAT", FileMode::Output, {"N1", "N2", "N3"}), 0);  // the retry
    }
    EXPECT_EQ(get("SAVE.DAT"), "N1\r\nN2\r\nN3\r\n\x1A");
    EXPECT_EQ(entries(), std::set<std::string>{"SAVE.DAT"});
  }
}

// Here every fault, the read one included, must raise. The retry then adding N1 and N2 just once
// shows that the failed try left nothing behind to repeat.
TEST_F(Files, FailedAppendLeavesTheOldFileWholeAndARetryAddsTheLinesOnce) {
  const std::string old = "L1\r\nL2\r\n\x1A";
  for (const Fault& fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.where));
    put("RECORD.DAT", old);
    FaultyFileSystem faulty(posix_);
    GameFiles files(dir_, faulty);
    arm(faulty, fault);
    EXPECT_EQ(write_file(files, "RECORD.DAT", FileMode::Append, {"N1", "N2"}),
              error_code_from_errno(fault.error));
    EXPECT_EQ(get("RECORD.DAT"), old);
    EXPECT_EQ(entries(), std::set<std::string>{"RECORD.DAT"});
    ASSERT_EQ(write_file(files, "RECORD.DAT", FileMode::Append, {"N1", "N2"}), 0);
    EXPECT_EQ(get("RECORD.DAT"), "L1\r\nL2\r\nN1\r\nN2\r\n\x1A");
    EXPECT_EQ(entries(), std::set<std::string>{"RECORD.DAT"});
  }
}

TEST_F(Files, AFailedWriteKeepsReportingUntilClosed) {
  put("SAVE.DAT", "OLD\r\n\x1A");
  FaultyFileSystem faulty(posix_);
  GameFiles files(dir_, faulty);
  files.open("SAVE.DAT", FileMode::Output);
  files.write_line("N1");
  faulty.fail_nth_write(1, ENOSPC);
  // The file stays open after the failed write, so the later write and the close repeat its code,
  // and close is what finally shuts it.
  EXPECT_EQ(code_of([&] { files.write_line("N2"); }), err::disk_full);
  EXPECT_EQ(entries(), std::set<std::string>{"SAVE.DAT"});  // the torn temporary is gone at once
  EXPECT_EQ(code_of([&] { files.write_line("N3"); }), err::disk_full);  // not "not open"
  EXPECT_TRUE(files.is_open());
  EXPECT_EQ(code_of([&] { files.close(); }), err::disk_full);
  EXPECT_FALSE(files.is_open());
  // N1, written before the failure, never reaches SAVE.DAT.
  EXPECT_EQ(get("SAVE.DAT"), "OLD\r\n\x1A");
}

TEST_F(Files, AFailedDirectorySyncAfterTheRenameDoesNotRepeatAnAppend) {
  put("RECORD.DAT", "L1\r\n\x1A");
  FaultyFileSystem faulty(posix_);
  GameFiles files(dir_, faulty);
  faulty.fail_dir_sync(EIO);
  // The directory sync fails after the rename has already put the new file in place. Nothing is
  // raised, the fault did fire, and N1 is in the file once.
  EXPECT_EQ(write_file(files, "RECORD.DAT", FileMode::Append, {"N1"}), 0);
  EXPECT_EQ(faulty.faults_fired(), 1);
  EXPECT_EQ(get("RECORD.DAT"), "L1\r\nN1\r\n\x1A");
}

}  // namespace
}  // namespace kal
