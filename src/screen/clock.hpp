#pragma once
// The time of day, injectable: the window uses the system's local time, the
// headless runner and the tests a clock that only moves when told to.
#include <cstdint>
#include <string>

namespace kal {

struct LocalTime {
  int year = 2000, month = 1, day = 1;  // full year
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
  // Called for every blocking pause, in 10 ms ticks.
  virtual void advance_ticks(std::int64_t /*ticks*/) {}
  // Milliseconds from a fixed start, never going back (for pacing the screen).
  virtual std::int64_t monotonic_ms() = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime now() override;
  std::int64_t monotonic_ms() override;
};

// Starts at a given time and moves only with the pauses the game makes.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(LocalTime start = {}) : start_(start) {}
  LocalTime now() override;
  void advance_ticks(std::int64_t ticks) override {
    ticks_ += ticks;
    elapsed_ms_ += ticks * 10;
  }
  // The paused time since the clock was made, with the moves of advance_ms.
  std::int64_t monotonic_ms() override { return elapsed_ms_; }
  // Moves the monotonic time alone; the time of day stays.
  void advance_ms(std::int64_t ms) { elapsed_ms_ += ms; }
  void set(LocalTime t) { start_ = t; ticks_ = 0; }

 private:
  LocalTime start_;
  std::int64_t ticks_ = 0;
  std::int64_t elapsed_ms_ = 0;
};

// "hh:mm:ss" and "yy/mm/dd", as the game prints and logs them.
std::string time_text(const LocalTime& t);
std::string date_text(const LocalTime& t);

}  // namespace kal
