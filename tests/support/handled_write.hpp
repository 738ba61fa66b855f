#pragma once
// A game over a file system in memory whose chosen game file fails at a
// chosen write point with a chosen errno, for the disk-error sweeps of the
// game's writers: each run starts from the same tables, generator and
// directory, answers the disk message with a key (or closes the window in
// its wait) and reports what the wait showed and what the run left.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "../ui/ui_test_support.hpp"
#include "write_point_sweep.hpp"
#include "game/game.hpp"
#include "screen/window_closed.hpp"

namespace kal::testing {

struct HandledWrite {
  struct Run {
    DirFiles during_wait, after;
    std::string message;  // 28 bytes at column 22 of row 23
    bool waited = false, closed = false;
  };

  HandledWrite(std::string file, const GameTables& tables, DirFiles before)
      : file_(std::move(file)), tables_(std::make_unique<GameTables>(tables)), before(std::move(before)) {
    static_cast<GameTables&>(g) = *tables_;
    start_rng_ = g.rng;
  }

  // `op` from the same tables, generator and directory, with `error` at
  // write point `point` of the file (0: no failure).
  Run run(const std::function<void(Game&)>& op, long point, int error, bool close_in_wait) {
    Run r;
    static_cast<GameTables&>(g) = *tables_;
    g.rng = start_rng_;
    load_dir(memory_, before);
    fail_point_ = point;
    fail_errno_ = error;
    seen_ = 0;
    backend_.script.clear();
    const long start = backend_.idle_polls;
    if (close_in_wait)
      backend_.script.push_back({start + 1, {InputEvent::Kind::Quit, 0, {}, 0, 0, 0}});
    else
      backend_.key('k', start + 1);
    backend_.on_pump = [&](long idle) {
      if (r.waited || idle <= start) return;
      r.waited = true;
      r.during_wait = dir_of(memory_);
      for (int c = 22; c < 50; ++c) r.message += static_cast<char>(rt_.text().cell(c, 23).byte);
    };
    try {
      op(g);
    } catch (const WindowClosed&) {
      r.closed = true;
      rt_.files().close_all();
    }
    backend_.on_pump = nullptr;
    r.after = dir_of(memory_);
    return r;
  }
  // The write points of the file the last run passed.
  long points_seen() const { return seen_; }

 private:
  std::string file_;
  ScheduledBackend backend_;
  ManualClock clock_{LocalTime{2026, 12, 1, 10, 0, 0}};
  MemoryFileSystem memory_;
  long fail_point_ = 0, seen_ = 0;
  int fail_errno_ = 0;
  WritePointFileSystem fs_{memory_, [this](const std::string& f, long) {
                             if (f != file_ || ++seen_ != fail_point_) return WritePointFileSystem::go_on;
                             return fail_errno_;
                           }};
  SilentMusicDevice music_;
  Runtime rt_{RuntimeParts{backend_, clock_, fs_, music_, sweep_dir}};
  std::unique_ptr<Game> game_ = std::make_unique<Game>(rt_);
  std::unique_ptr<GameTables> tables_;
  Rng start_rng_;

 public:
  Game& g = *game_;
  const DirFiles before;
};

// The handler around a game's writer `op` of `file` at the points the crash
// sweep runs whole (frozen_run_point), with each of the three codes: the
// code's message, the wait with the directory as it was (no temporary), and
// after the answer the directory an unfailed run leaves; at the first, middle
// and closing points also a window closed in that wait, which leaves the
// directory as it was. Returns
// the number of write points of one unfailed run.
inline long sweep_handled_points(const std::string& file, const GameTables& tables, const DirFiles& before,
                                 const std::function<void(Game&)>& op) {
  static const std::string messages[] = {sjis_from_utf8("ＤＩＳＫにスペースがないです"),
                                         sjis_from_utf8("ＤＩＳＫがセットされてません"),
                                         sjis_from_utf8("ＤＩＳＫが書き込み禁止です　")};
  HandledWrite h(file, tables, before);
  const HandledWrite::Run clean = h.run(op, 0, 0, false);
  EXPECT_FALSE(clean.waited);
  EXPECT_EQ(h.run(op, 0, 0, false).after, clean.after) << "the same tables and generator write the same bytes";
  const long points = h.points_seen();
  long answered = 0;
  bool middle_closed = false;
  for (long point = 1; point <= points; ++point) {
    if (!frozen_run_point(point, points)) continue;
    for (int c = 0; c < 3; ++c) {
      const HandledWrite::Run r = h.run(op, point, handled_errnos[c], false);
      if (!r.waited || r.message != messages[c] || r.during_wait != before || r.after != clean.after) {
        ADD_FAILURE() << file << " point " << point << " errno " << handled_errnos[c] << ": waited " << r.waited
                      << ", the message, the directory in the wait or after the answer differ";
        return points;
      }
      ++answered;
    }
    // A window closed in the wait: at the first, middle and closing points
    // (a closed window stays closed, so each needs a runtime of its own).
    const bool middle = point >= points / 2 && !middle_closed;
    if (point > 1 && !middle && point <= points - 4) continue;
    middle_closed = middle_closed || middle;
    HandledWrite closing(file, tables, before);
    const HandledWrite::Run closed = closing.run(op, point, handled_errnos[point % 3], true);
    if (!closed.closed || closed.after != before) {
      ADD_FAILURE() << file << " point " << point << ": a window closed in the wait left the directory changed";
      return points;
    }
  }
  std::printf("disk errors answered: %ld at %s's points, and windows closed in the wait\n", answered, file.c_str());
  return points;
}

}  // namespace kal::testing
