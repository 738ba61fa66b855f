/*
 * Wraps another FileSystem and fails chosen calls. Each fail_* setter stores an errno in its own
 * slot, and the matching operation passes that slot to fire, which returns the value, clears the
 * slot and counts the firing, so each fault fires once. A slot holding 0 lets the call through to
 * inner_.
 */
#include "screen/faulty_file_system.hpp"
#include <filesystem>


namespace kal {

void FaultyFileSystem::fail_nth_write(int n, int error) {
  write_countdown_ = n;
  write_error_ = error;
}
void FaultyFileSystem::fail_end_byte_write(int error) { end_byte_error_ = error; }
void FaultyFileSystem::fail_sync(int error) { sync_error_ = error; }
void FaultyFileSystem::fail_rename(int error) { rename_error_ = error; }
void FaultyFileSystem::fail_create(int error) { create_error_ = error; }
void FaultyFileSystem::fail_read(int error) { read_error_ = error; }
void FaultyFileSystem::fail_close(int error) { close_error_ = error; }
void FaultyFileSystem::fail_dir_sync(int error) { dir_sync_error_ = error; }

void FaultyFileSystem::disarm() {
  write_countdown_ = write_error_ = 0;
  end_byte_error_ = sync_error_ = rename_error_ = create_error_ = 0;
  read_error_ = close_error_ = dir_sync_error_ = 0;
}

// The slot is zeroed whatever it held; fired_ grows only for a nonzero value, so faults_fired
// counts injected errors alone.
int FaultyFileSystem::fire(int& armed) {
  int e = armed;
  armed = 0;
  if (e) ++fired_;
  return e;
}

int FaultyFileSystem::read_all(const std::filesystem::path& file, std::string& out) {
  if (int e = fire(read_error_)) {
    out.clear();
    return e;
  }
  return inner_.read_all(file, out);
}

int FaultyFileSystem::create_new(const std::filesystem::path& file, Handle& handle) {
  if (int e = fire(create_error_)) return e;
  return inner_.create_new(file, handle);
}

int FaultyFileSystem::write_all(Handle handle, std::string_view bytes) {
  ++writes_;
  // Checked before the countdown, so this write fails with nothing written and takes no step off
  // the countdown; writes_ has already counted it.
  if (end_byte_error_ && !bytes.empty() && bytes.back() == '\x1A') return fire(end_byte_error_);
  // The countdown drops on each later write that gets this far: n = 2 lets the first write through
  // and tears the second.
  if (write_countdown_ > 0 && --write_countdown_ == 0) {
    // A partial write first, so the temporary really holds a torn file.
    if (int e = inner_.write_all(handle, bytes.substr(0, bytes.size() / 2))) return e;
    return fire(write_error_);
  }
  return inner_.write_all(handle, bytes);
}

int FaultyFileSystem::sync(Handle handle) {
  if (int e = fire(sync_error_)) return e;
  return inner_.sync(handle);
}

int FaultyFileSystem::close(Handle handle) {
  // The inner close runs first so the descriptor is released even when a fault is injected; an
  // injected errno then replaces the real result.
  int real = inner_.close(handle);  // the handle is released either way
  if (int e = fire(close_error_)) return e;
  return real;
}

int FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (int e = fire(rename_error_)) return e;
  return inner_.rename(from, to);
}

int FaultyFileSystem::sync_dir(const std::filesystem::path& dir) {
  if (int e = fire(dir_sync_error_)) return e;
  return inner_.sync_dir(dir);
}

}  // namespace kal
