#include "screen/game_files.hpp"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "screen/file_system.hpp"
#include "screen/game_path.hpp"
#include "state/game_error.hpp"
#include "state/val.hpp"

namespace kal {

struct GameFiles::Open {
  FileMode mode = FileMode::Input;
  std::filesystem::path target;
  // Input: the whole file and the read position.
  std::string data;
  std::size_t pos = 0;
  // Output and append: the temporary being written.
  std::filesystem::path temp;
  FileSystem::Handle handle = -1;
  bool handle_open = false;
  int failed = 0;  // the error code of a failed write; the temporary is gone
};

namespace {

constexpr char end_byte = '\x1A';

// Closes and deletes the temporary of an output or append file; never raises.
void drop_temp(FileSystem& fs, std::filesystem::path& temp, FileSystem::Handle handle, bool& handle_open) {
  if (handle_open) {
    fs.close(handle);
    handle_open = false;
  }
  if (!temp.empty()) {
    fs.unlink(temp);
    temp.clear();
  }
}

}  // namespace

GameFiles::GameFiles(std::string game_dir, FileSystem& fs) : dir_(std::move(game_dir)), fs_(fs) {}

GameFiles::~GameFiles() { close_all(); }

bool GameFiles::is_open() const { return open_ != nullptr; }

void GameFiles::open(std::string_view name, FileMode mode) {
  if (open_) raise_error(already_open_error, "file already open");
  auto f = std::make_unique<Open>();
  f->mode = mode;
  f->target = map_game_path(name, dir_, fs_);
  const std::string shown = f->target.string();

  if (mode == FileMode::Input) {
    if (int e = fs_.read_all(f->target, f->data)) raise_error(error_code_from_errno(e), shown);
    open_ = std::move(f);
    return;
  }

  std::string old;
  if (mode == FileMode::Append) {
    int e = fs_.read_all(f->target, old);
    if (e == ENOENT) {
      old.clear();  // appending to a missing file creates it
    } else if (e) {
      raise_error(error_code_from_errno(e), shown);
    } else if (!old.empty() && old.back() == end_byte) {
      old.pop_back();  // only the one final end byte
    }
  }

  f->temp = temp_path_for(f->target);
  int e = fs_.create_new(f->temp, f->handle);
  if (e == EEXIST) {
    // A temporary left by a crash: it was never complete, so it goes.
    fs_.unlink(f->temp);
    e = fs_.create_new(f->temp, f->handle);
  }
  if (e) {
    f->temp.clear();  // not ours to delete
    raise_error(error_code_from_errno(e), shown);
  }
  f->handle_open = true;
  if (!old.empty()) {
    if (int we = fs_.write_all(f->handle, old)) {
      drop_temp(fs_, f->temp, f->handle, f->handle_open);
      raise_error(error_code_from_errno(we), shown);
    }
  }
  open_ = std::move(f);
}

void GameFiles::fail(int errno_value) {
  Open& f = *open_;
  drop_temp(fs_, f.temp, f.handle, f.handle_open);
  f.failed = error_code_from_errno(errno_value);
  raise_error(f.failed, f.target.string());
}

void GameFiles::write_line(std::string_view sjis) {
  if (!open_ || open_->mode == FileMode::Input) raise_error(err::not_open);
  if (open_->failed) raise_error(open_->failed, open_->target.string());
  std::string line;
  line.reserve(sjis.size() + 2);
  line.append(sjis);
  line += "\r\n";
  if (int e = fs_.write_all(open_->handle, line)) fail(e);
}

std::string GameFiles::read_line() {
  if (!open_) raise_error(err::not_open);
  if (open_->mode != FileMode::Input) raise_error(err::read_past_end);
  const std::string& d = open_->data;
  std::size_t& pos = open_->pos;
  if (pos >= d.size()) raise_error(err::read_past_end, open_->target.string());
  std::size_t i = pos;
  while (i < d.size() && d[i] != '\r' && d[i] != end_byte) ++i;
  std::string line = d.substr(pos, i - pos);
  if (i >= d.size() || d[i] == end_byte) {
    pos = d.size();  // the end byte ends the file
  } else {
    ++i;  // the CR
    if (i < d.size() && d[i] == '\n') ++i;
    pos = i;
  }
  return line;
}

double GameFiles::read_number() { return VAL(read_line()); }

bool GameFiles::at_end() const {
  return !open_ || open_->mode != FileMode::Input || open_->pos >= open_->data.size();
}

void GameFiles::close() {
  if (!open_) return;
  std::unique_ptr<Open> f = std::move(open_);  // closed whatever happens below
  if (f->mode == FileMode::Input) return;
  const std::string shown = f->target.string();
  if (f->failed) raise_error(f->failed, shown);

  int e = fs_.write_all(f->handle, std::string_view(&end_byte, 1));
  if (!e) e = fs_.sync(f->handle);
  int closed = fs_.close(f->handle);
  f->handle_open = false;
  if (!e) e = closed;
  if (!e) e = fs_.rename(f->temp, f->target);
  if (e) {
    drop_temp(fs_, f->temp, f->handle, f->handle_open);
    raise_error(error_code_from_errno(e), shown);
  }
  // The new file is complete and in place; a failed directory sync only
  // weakens durability across a power loss, and reporting it would make the
  // game write (or append) the whole file once more.
  fs_.sync_dir(f->target.parent_path());
}

void GameFiles::close_all() {
  if (!open_) return;
  std::unique_ptr<Open> f = std::move(open_);
  if (f->mode != FileMode::Input) drop_temp(fs_, f->temp, f->handle, f->handle_open);
}

void GameFiles::remove(std::string_view name) {
  std::filesystem::path p = map_game_path(name, dir_, fs_);
  if (int e = fs_.unlink(p)) raise_error(error_code_from_errno(e), p.string());
}

bool GameFiles::exists(std::string_view name) {
  try {
    return fs_.exists(map_game_path(name, dir_, fs_));
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace kal
