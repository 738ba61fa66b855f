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
};

class SystemClock final : public Clock {
 public:
  LocalTime now() override;
};

// Starts at a given time and moves only with the pauses the game makes.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(LocalTime start = {}) : start_(start) {}
  LocalTime now() override;
  void advance_ticks(std::int64_t ticks) override { ticks_ += ticks; }
  void set(LocalTime t) { start_ = t; ticks_ = 0; }

 private:
  LocalTime start_;
  std::int64_t ticks_ = 0;
};

// "hh:mm:ss" and "yy/mm/dd", as the game prints and logs them.
std::string time_text(const LocalTime& t);
std::string date_text(const LocalTime& t);

}  // namespace kal
