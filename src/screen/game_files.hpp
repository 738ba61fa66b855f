#pragma once
// The game's sequential text files: one open at a time, for input, output or
// append. Lines end in CR LF; a file written or appended ends with one 0x1A.
// Output and append are atomic: the new file is written beside the old one
// and renamed over it only when closed complete.
//
// Input reads the whole file at open. read_line() returns the bytes up to CR
// and skips one LF right after it; a 0x1A ends the line and the file. Reading
// once the file is used up raises 54, so "A\r\n\x1A" reads "A", then "", then
// raises 54, while "A\r\n" reads "A" and then raises 54.
//
// Output and append write through into a temporary beside the target
// (".~kal-NAME.tmp"): append first copies the old contents without their one
// final 0x1A (a missing file counts as empty). A failing write raises its code
// at write_line() and throws the temporary away at once; the file stays open
// as a failed file whose later writes and close raise the same code, until
// close() or close_all(). close() writes the 0x1A, syncs, closes and renames;
// any failure there raises its code, removes the temporary and leaves the
// target as it was. Once the rename is done the new file is complete, so a
// failing sync of the directory after it is not reported (reporting it would
// make the game's handler append the same lines twice).
//
// Errors: 55 when a file is opened while another is open; 57 reading or
// writing with no file open, or writing to a file opened for input; 54
// reading past the end or from an output file; the file system's failures through
// error_code_from_errno() (63, 64, 67, 72, 73); map_game_path()'s 63 and 72.
#include <memory>
#include <string>
#include <string_view>

namespace kal {

class FileSystem;  // screen/file_system.hpp

enum class FileMode { Input, Output, Append };

class GameFiles {
 public:
  static constexpr int already_open_error = 55;  // "file already open"

  GameFiles(std::string game_dir, FileSystem& fs);
  ~GameFiles();  // closes like close_all(): an unfinished output is thrown away
  GameFiles(const GameFiles&) = delete;
  GameFiles& operator=(const GameFiles&) = delete;

  // Names are the game's Windows names (see game_path.hpp).
  void open(std::string_view name, FileMode mode);
  void write_line(std::string_view sjis);  // the bytes, then CR LF
  std::string read_line();                 // bytes up to CR (LF after it skipped)
  double read_number();                    // a line read as a number (state/val.hpp)
  bool at_end() const;                     // the next read would raise 54
  void close();      // output/append: 0x1A, fsync, rename over the target; no file open: nothing
  void close_all();  // drops an unfinished output without touching the target
  void remove(std::string_view name);
  bool exists(std::string_view name);  // a regular file; never raises
  bool is_open() const;

  const std::string& game_dir() const { return dir_; }
  FileSystem& fs() { return fs_; }

 private:
  struct Open;
  void fail(int errno_value);
  std::string dir_;
  FileSystem& fs_;
  std::unique_ptr<Open> open_;
};

}  // namespace kal
