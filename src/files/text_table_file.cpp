/*
 * Reads the text tables from the text-table file, one line each in a fixed order: facility texts
 * 1..13, class names 0..7, spell names 1..60, race names 0..4 and the chest trap names.
 * read_text_tables_from_bytes runs the same reader over bytes in memory. It does this by giving
 * GameFiles a read-only file system that knows one file. CloseOnExit closes every file whether the
 * read ends normally or by an exception.
 */
#include "files/text_table_file.hpp"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_tables.hpp"

namespace kal {

namespace {

// Closes the file on every way out, so that the handler's retry finds no
// file left open.
struct CloseOnExit {
  GameFiles& files;
  // This also runs after a normal close, so close_all must accept files that are already closed.
  ~CloseOnExit() { files.close_all(); }
};

// A read-only directory that holds one file, the given bytes.
class OneFileSystem final : public FileSystem {
 public:
  OneFileSystem(std::string name, std::string_view bytes) : name_(std::move(name)), bytes_(bytes) {}

  int read_all(const std::filesystem::path& file, std::string& out) override {
    // Only the file name is compared; the directory part of the path is ignored.
    if (file.filename() != name_) return ENOENT;
    out.assign(bytes_);
    return 0;
  }
  // Every write, rename or delete is refused, so only input can succeed on this file system.
  int create_new(const std::filesystem::path&, Handle&) override { return EROFS; }
  int write_all(Handle, std::string_view) override { return EBADF; }
  int sync(Handle) override { return EBADF; }
  int close(Handle) override { return EBADF; }
  int rename(const std::filesystem::path&, const std::filesystem::path&) override { return EROFS; }
  int sync_dir(const std::filesystem::path&) override { return 0; }
  int unlink(const std::filesystem::path&) override { return EROFS; }
  bool exists(const std::filesystem::path& file) override { return file.filename() == name_; }
  int list_dir(const std::filesystem::path&, std::vector<std::string>& names) override {
    names.assign(1, name_);
    return 0;
  }

 private:
  std::string name_;
  // This is a view, so the caller's bytes must outlive the object; in read_text_tables_from_bytes
  // it lives only within the call.
  std::string_view bytes_;
};

}  // namespace

void read_text_tables(GameFiles& files, GameTables& tables) {
  files.open(text_table_file_name, FileMode::Input);
  CloseOnExit closer{files};
  // In all the file supplies 13 + 8 + 60 + 5 + 12 = 98 lines. A shorter file fails in read_line,
  // and CloseOnExit still closes it.
  for (int i = 1; i <= 13; ++i) tables.facility_texts[i] = files.read_line();
  for (int c = 0; c <= 7; ++c) tables.class_names[c] = files.read_line();
  for (int s = 1; s <= 60; ++s) tables.spell_names[s] = files.read_line();
  for (int r = 0; r <= 4; ++r) tables.race_names[r] = files.read_line();
  // The chest never holds traps 5, 9 and 12; the file has no line for them.
  for (int k = 0; k <= 14; ++k) {
    if (k == 5 || k == 9 || k == 12) continue;
    tables.trap_names[k] = files.read_line();
  }
  files.close();
}

void read_text_tables_from_bytes(std::string_view bytes, GameTables& tables) {
  OneFileSystem fs{std::string(text_table_file_name), bytes};
  GameFiles files{"/", fs};
  read_text_tables(files, tables);
}

}  // namespace kal
