#pragma once
// What the fuzz targets share: a game directory held in memory, a backend fed
// from the input, the whole runtime and game on them, and a reader of the
// input's bytes. Every execution builds these afresh, so that a finding
// reproduces from its input alone.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.hpp"
#include "screen/backend.hpp"
#include "screen/clock.hpp"
#include "screen/file_system.hpp"
#include "screen/music.hpp"
#include "screen/runtime.hpp"

namespace kal::fuzz {

// A failed invariant: the fuzzer reports it as a crash with its input.
inline void require(bool condition) {
  if (!condition) __builtin_trap();
}

// The game directory of a run, in memory: the files by their full path.
class MemoryFileSystem final : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  void put(const std::filesystem::path& file, std::string_view bytes) { files[file.string()] = std::string(bytes); }
  const std::string* get(const std::filesystem::path& file) const {
    const auto it = files.find(file.string());
    return it == files.end() ? nullptr : &it->second;
  }
  // Files being written and not yet closed.
  std::size_t open_handles() const { return open_.size(); }
  // An empty directory, no file open.
  void reset() {
    open_.clear();
    files.clear();
  }

  int read_all(const std::filesystem::path& file, std::string& out) override {
    const std::string* bytes = get(file);
    if (bytes == nullptr) return ENOENT;
    out = *bytes;
    return 0;
  }
  int create_new(const std::filesystem::path& file, Handle& handle) override {
    if (files.count(file.string()) != 0) return EEXIST;
    handle = next_handle_++;
    open_[handle] = &files[file.string()];
    return 0;
  }
  int write_all(Handle handle, std::string_view bytes) override {
    const auto it = open_.find(handle);
    if (it == open_.end()) return EBADF;
    it->second->append(bytes);
    return 0;
  }
  int sync(Handle handle) override { return open_.count(handle) != 0 ? 0 : EBADF; }
  int close(Handle handle) override { return open_.erase(handle) != 0 ? 0 : EBADF; }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const auto it = files.find(from.string());
    if (it == files.end()) return ENOENT;
    forget_handles(it->second);
    if (const auto old = files.find(to.string()); old != files.end()) forget_handles(old->second);
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to.string()] = std::move(bytes);
    return 0;
  }
  int sync_dir(const std::filesystem::path&) override { return 0; }
  int unlink(const std::filesystem::path& file) override {
    const auto it = files.find(file.string());
    if (it == files.end()) return ENOENT;
    forget_handles(it->second);
    files.erase(it);
    return 0;
  }
  bool exists(const std::filesystem::path& file) override { return files.count(file.string()) != 0; }
  int list_dir(const std::filesystem::path& dir, std::vector<std::string>& names) override {
    names.clear();
    for (const auto& [name, bytes] : files) {
      const std::filesystem::path p(name);
      if (p.parent_path() == dir) names.push_back(p.filename().string());
    }
    return 0;
  }

 private:
  // A file renamed or deleted while open: its handles write nowhere.
  void forget_handles(const std::string& bytes) {
    std::erase_if(open_, [&](const auto& h) { return h.second == &bytes; });
  }

  // The open files' bytes (a map's elements stay where they are).
  std::map<Handle, std::string*> open_;
  Handle next_handle_ = 3;
};

// Input events handed over as the game waits for them: one every third
// poll, so that a wait that first empties the keyboard still finds its key.
// Once they are used up, a line being typed is ended (the composition
// dropped, then Enter); with close_when_done the window is closed instead.
class FeedBackend final : public Backend {
 public:
  std::deque<InputEvent> events;
  bool close_when_done = false;

  void key(int k) { events.push_back({InputEvent::Kind::Key, k, {}, 0, 0, 0}); }
  void text(std::string utf8) { events.push_back({InputEvent::Kind::Text, 0, std::move(utf8), 0, 0, 0}); }
  void editing(std::string utf8, int cursor) {
    events.push_back({InputEvent::Kind::Editing, 0, std::move(utf8), cursor, 0, 0});
  }
  void press(int x, int y) { events.push_back({InputEvent::Kind::Press, 0, {}, 0, x, y}); }
  bool done() const { return events.empty(); }

  void pump(std::vector<InputEvent>& out) override {
    if (++polls_ % 3 != 0) return;
    if (!events.empty()) {
      out.push_back(std::move(events.front()));
      events.pop_front();
    } else if (close_when_done) {
      out.push_back({InputEvent::Kind::Quit, 0, {}, 0, 0, 0});
    } else {
      out.push_back(polls_ % 2 == 0 ? InputEvent{InputEvent::Kind::Editing, 0, {}, 0, 0, 0}
                                    : InputEvent{InputEvent::Kind::Key, key::enter, {}, 0, 0, 0});
    }
  }
  void idle_poll() override {}
  void pause_ticks(int) override {}
  bool wants_frames() const override { return false; }
  void present(const Frame&) override {}
  void text_input(bool, int, int) override {}

 private:
  long polls_ = 0;
};

// A tune device that opens every file it is given and counts what is open.
class CountingMusicDevice final : public MusicDevice {
 public:
  int held = 0;
  int load(const std::string&) override {
    ++held;
    return ++next_;
  }
  void play_once(int) override {}
  bool playing(int) override { return false; }
  void stop_and_free(int) override { --held; }

 private:
  int next_ = 0;
};

inline const std::filesystem::path game_dir = "/game";

// The runtime and the game of one execution, on the in-memory directory.
// The runtime is built once (a new one costs more than most runs: its layers
// are megabytes of fresh pages); every execution finds it with no file open,
// no picture, no input and the cursor home. The game, its tables and its
// generator are new every time.
struct GameRig {
  FeedBackend& backend;
  ManualClock& clock;
  MemoryFileSystem& fs;
  Runtime& rt;
  Game* game;

  GameRig() : backend(parts().backend), clock(parts().clock), fs(parts().fs), rt(*parts().rt) {
    backend.events.clear();
    backend.close_when_done = false;
    clock.set(LocalTime{2026, 12, 31, 23, 59, 30});
    rt.files().close_all();
    fs.reset();
    rt.picture_free();
    rt.click_events(false);
    rt.colour(7);
    rt.locate(0, 0);
    // A new game in the storage of the last one (no fresh pages to fault in).
    parts().game.reset();
    game = &parts().game.emplace(rt);
  }
  ~GameRig() {
    // No input may reach the game's fatal display.
    require(!rt.fatal_shown());
    rt.files().close_all();
  }
  void put(std::string_view name, std::string_view bytes) { fs.put(game_dir / std::string(name), bytes); }

 private:
  struct Parts {
    FeedBackend backend;
    ManualClock clock;
    MemoryFileSystem fs;
    SilentMusicDevice music;
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(RuntimeParts{backend, clock, fs, music, game_dir});
    std::optional<Game> game;
  };
  static Parts& parts() {
    static Parts p;
    return p;
  }
};

// Takes the input apart: small numbers and byte strings from the front.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(u16()) | static_cast<std::uint32_t>(u16()) << 16; }
  // Up to `n` bytes.
  std::string_view take(std::size_t n) {
    n = std::min(n, size_ - std::min(at_, size_));
    const std::string_view s(reinterpret_cast<const char*>(data_) + at_, n);
    at_ += n;
    return s;
  }
  // A byte string that ends at the byte `end` (not included) or at the end of the input.
  std::string_view until(std::uint8_t end) {
    const std::size_t from = std::min(at_, size_);
    std::size_t to = from;
    while (to < size_ && data_[to] != end) ++to;
    at_ = to + 1;
    return std::string_view(reinterpret_cast<const char*>(data_) + from, to - from);
  }
  std::string_view rest() { return take(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace kal::fuzz
