#pragma once
// A game over a file system in memory whose chosen game file fails at chosen
// write points with chosen errnos, for the disk-error sweeps of the game's
// writers: each run starts from the same generator (and tables) and
// directory, answers each disk message with a key (or closes the window in
// the wait) and reports what each wait showed and what the run left.
#include <filesystem>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_test_support.hpp"
#include "scripted_game.hpp"
#include "write_point_sweep.hpp"
#include "game/game.hpp"
#include "screen/window_closed.hpp"

namespace kal::testing {

// A game on a file system of the test's, whose runs start from the same
// tables (a fresh copy, when asked) and the same generator.
struct GameOnFiles : ScriptedGame<ScriptedBackend, SwitchedFileSystem> {
  GameOnFiles(FileSystem& files, const GameTables& tables)
      : ScriptedGame(sweep_dir, LocalTime{2026, 12, 1, 10, 0, 0}), tables_(std::make_unique<GameTables>(tables)) {
    fs.target = &files;
    static_cast<GameTables&>(g) = *tables_;
    start_rng_ = g.rng;
  }
  // Before a run: the generator back at its start, the tables too when
  // `fresh_tables`; no input scheduled, and a wait nobody ends fails.
  void restart(bool fresh_tables) {
    if (fresh_tables) static_cast<GameTables&>(g) = *tables_;
    g.rng = start_rng_;
    backend.clear();
    backend.give_up_after = backend.idle_polls + 10000;
  }


 private:
  std::unique_ptr<GameTables> tables_;
  Rng start_rng_;
};

struct HandledWrite {
  // A failure: the write point of the file counted from the start of the
  // attempt it fails (the first write, or the handler's retry after the
  // answer to the failure before), and its errno.
  struct Failure {
    long point;
    int error;
  };
  struct Wait {
    std::string message;  // 28 bytes at column 22 of row 23
    bool old_dir = false;        // the directory is `before`, without a temporary
    bool nothing_open = false;   // no game file is open
  };
  struct Run {
    std::vector<Wait> waits;
    // At each failure, whether the temporary held the bytes the unfailed
    // write holds at that point.
    bool unfailed_bytes_at_failures = true;
    bool unfailed_after = false;  // the directory an unfailed run leaves
    bool old_after = false;       // the directory as it was, without a temporary
    std::string message_at_close;
    bool closed = false;
  };

  // `fresh_tables`: each run starts from a copy of `tables` (for an `op`
  // that changes them); otherwise only the generator is set back.
  HandledWrite(std::string file, const GameTables& tables, DirFiles before, bool fresh_tables = true)
      : file_(std::move(file)), game_(fs_, tables), fresh_tables_(fresh_tables), before(std::move(before)) {}

  // `op` with `failures`, one after the other; each wait is answered with a
  // key, the last one with a window close when `close_in_last_wait`. A window
  // closed once stays closed: every later wait ends by the close at once.
  // The first run (no failures) is the unfailed write the others are held to.
  Run run(const std::function<void(Game&)>& op, std::vector<Failure> failures, bool close_in_last_wait) {
    Run r;
    game_.restart(fresh_tables_);
    load_dir(memory_, before);
    failures_ = std::move(failures);
    next_failure_ = 0;
    seen_ = 0;
    run_ = &r;
    ScriptedBackend& backend = game_.backend;
    long answered_at = backend.idle_polls;
    backend.on_pump = [&](long idle) {
      if (idle <= answered_at) return;  // not waiting yet, or the answer not taken yet
      answered_at = idle;
      Wait w;
      w.message = message_row();
      w.old_dir = same_dir(before);
      w.nothing_open = !game_.rt.files().is_open();
      r.waits.push_back(std::move(w));
      const bool close = close_in_last_wait && r.waits.size() == failures_.size();
      backend.add({close ? quit_event() : key_event('k')}, idle);
    };
    try {
      op(g);
    } catch (const WindowClosed&) {
      r.closed = true;
      r.message_at_close = message_row();
      game_.rt.files().close_all();
    }
    backend.on_pump = nullptr;
    run_ = nullptr;
    if (!clean_known_) {
      clean_known_ = true;
      clean_dir_ = dir_of(memory_);
      clean_after_ = clean_dir_.count(file_) ? clean_dir_.at(file_) : std::string();
    }
    r.unfailed_after = same_dir(clean_dir_);
    r.old_after = same_dir(before);
    return r;
  }
  // The write points of the file in the unfailed run.
  long points_seen() const { return total_seen_; }
  const DirFiles& unfailed_dir() const { return clean_dir_; }

  // Whether the directory is `dir` (which holds no temporary).
  bool same_dir(const DirFiles& dir) const {
    if (memory_.files.size() != dir.size()) return false;
    for (const auto& [path, bytes] : memory_.files) {
      const auto it = dir.find(path.filename().string());
      if (it == dir.end() || it->second != bytes) return false;
    }
    return true;
  }

 private:
  std::string message_row() const { return screen_bytes(game_.rt, 22, 23, 28); }
  // The watcher: the points of the file, counted per attempt; the temporary
  // at each point of the unfailed run, and at each failure held to it.
  int watch(const std::string& f) {
    if (f != file_) return WritePointFileSystem::go_on;
    ++seen_;
    const bool fails = next_failure_ < failures_.size() && seen_ == failures_[next_failure_].point;
    if (clean_known_ && !fails) return WritePointFileSystem::go_on;
    const auto temp = memory_.files.find(temp_path_);
    const std::size_t length = temp == memory_.files.end() ? 0 : temp->second.size();
    if (!clean_known_) {
      lengths_.push_back(length);
      total_seen_ = seen_;
    }
    if (!fails) return WritePointFileSystem::go_on;
    const Failure failure = failures_[next_failure_++];
    seen_ = 0;  // the retry starts the file again
    const bool unfailed = failure.point <= static_cast<long>(lengths_.size()) &&
                          length == lengths_[failure.point - 1] &&
                          (length == 0 || clean_after_.compare(0, length, temp->second) == 0);
    if (!unfailed) run_->unfailed_bytes_at_failures = false;
    return failure.error;
  }

  std::string file_;
  std::filesystem::path temp_path_ = sweep_dir / temp_name_of(file_);
  MemoryFileSystem memory_;
  std::vector<Failure> failures_;
  std::size_t next_failure_ = 0;
  long seen_ = 0, total_seen_ = 0;
  bool clean_known_ = false;
  DirFiles clean_dir_;                // the directory an unfailed run leaves
  std::string clean_after_;           // and its file
  std::vector<std::size_t> lengths_;  // its temporary's length at each point
  Run* run_ = nullptr;
  WritePointFileSystem fs_{memory_, [this](const std::string& f, long) { return watch(f); }};
  GameOnFiles game_;
  bool fresh_tables_;

 public:
  Game& g = game_.g;
  const DirFiles before;
};

// One game for the crash sweeps of a whole game step (write_point_sweep.hpp):
// each run of op() starts from the same tables and generator, on the file
// system the sweep gives it, and finds `answer` typed at each of its waits.
struct SweptGame {
  SweptGame(const GameTables& tables, int answer) : game_(files_, tables), answer_(answer) {}

  DiskOp op(std::function<void(Game&)> step) {
    return [this, step = std::move(step)](FileSystem& fs) {
      files_.target = &fs;
      game_.restart(true);
      ScriptedBackend& backend = game_.backend;
      backend.on_pump = [this, &backend](long idle) {
        if (backend.done()) backend.key(answer_, idle);
      };
      step(game_.g);
      game_.rt.files().close_all();  // the game would go on; after a crash the disk is frozen anyway
      backend.on_pump = nullptr;
    };
  }

 private:
  SwitchedFileSystem files_;
  GameOnFiles game_;
  int answer_;
};

struct HandledSweep {
  // Every write point, or only those the crash sweep runs whole
  // (frozen_run_point), for an `op` that costs a whole game step.
  bool every_point = true;
  bool fresh_tables = true;  // see HandledWrite
  int shard = 0, shards = 1;  // the points p with p MOD shards = shard
};

// The handler around a game's writer `op` of `file` at its write points.
// At each point the three codes one after the other (each answered; the
// retry fails again at the same point), then the retry that completes: each
// code's message, the wait with the directory as it was, nothing open and no
// temporary, each retry writing the bytes of the unfailed write up to its
// failure, and after the last answer the directory an unfailed run leaves.
// And a window closed in the wait at each point (the codes in turn): the
// directory as it was, no temporary. The window of that second game stays
// closed after its first close, so at the later points the close ends the
// wait at its first poll, as a close that came while the message was shown.
// Returns the number of write points of one unfailed run.
inline long sweep_handled_points(const std::string& file, const GameTables& tables, const DirFiles& before,
                                 const std::function<void(Game&)>& op, HandledSweep how = {}) {
  static const std::string messages[] = {sjis_from_utf8("ＤＩＳＫにスペースがないです"),
                                         sjis_from_utf8("ＤＩＳＫがセットされてません"),
                                         sjis_from_utf8("ＤＩＳＫが書き込み禁止です　")};
  HandledWrite h(file, tables, before, how.fresh_tables);
  HandledWrite closing(file, tables, before, how.fresh_tables);
  const HandledWrite::Run clean = h.run(op, {}, false);
  EXPECT_TRUE(clean.waits.empty());
  closing.run(op, {}, false);
  EXPECT_EQ(closing.unfailed_dir(), h.unfailed_dir()) << "the same tables and generator write the same bytes";
  const long points = h.points_seen();
  long answered = 0, closed = 0;
  for (long point = 1; point <= points; ++point) {
    if (point % how.shards != how.shard || (!how.every_point && !frozen_run_point(point, points))) continue;
    const HandledWrite::Run r =
        h.run(op, {{point, handled_errnos[0]}, {point, handled_errnos[1]}, {point, handled_errnos[2]}}, false);
    bool waits_ok = r.waits.size() == 3;
    for (std::size_t c = 0; waits_ok && c < 3; ++c)
      waits_ok = r.waits[c].message == messages[c] && r.waits[c].old_dir && r.waits[c].nothing_open;
    if (!waits_ok || !r.unfailed_bytes_at_failures || !r.unfailed_after) {
      ADD_FAILURE() << file << " point " << point << ": " << r.waits.size()
                    << " waits; a message, the directory in a wait, a retry's bytes or the file after the answers "
                       "differ";
      return points;
    }
    answered += 3;
    const int c = static_cast<int>(point % 3);
    const HandledWrite::Run shut = closing.run(op, {{point, handled_errnos[c]}}, true);
    if (!shut.closed || shut.message_at_close != messages[c] || !shut.old_after) {
      ADD_FAILURE() << file << " point " << point << ": a window closed in the wait left the directory changed";
      return points;
    }
    ++closed;
  }
  const std::string which = !how.every_point ? "the points crashed whole"
                            : how.shards == 1
                                ? "every point"
                                : "every point p with p MOD " + std::to_string(how.shards) + " = " +
                                      std::to_string(how.shard);
  std::printf("disk errors answered: %ld at %s's points (each code at %s), windows closed in the wait: %ld\n",
              answered, file.c_str(), which.c_str(), closed);
  return points;
}

}  // namespace kal::testing
