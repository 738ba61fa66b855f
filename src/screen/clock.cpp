/*
 * Gives the time of day two ways: SystemClock reads the host's local time and a steady clock,
 * while ManualClock derives its time from a set start plus paused ticks, so tests and headless
 * runs repeat exactly. time_text and date_text format either clock's time.
 */
#include "screen/clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace kal {

LocalTime SystemClock::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t SystemClock::monotonic_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

LocalTime ManualClock::now() {
  // The start time plus the paused ticks, carried through the calendar.
  std::tm tm{};
  tm.tm_year = start_.year - 1900;
  tm.tm_mon = start_.month - 1;
  tm.tm_mday = start_.day;
  tm.tm_hour = start_.hour;
  tm.tm_min = start_.minute;
  // Each tick is 10 ms, so ticks_ / 100 is whole seconds: 250 ticks add 2 s. Seconds past 59 are
  // left for timegm to carry into minutes, hours and days.
  tm.tm_sec = start_.second + static_cast<int>(ticks_ / 100);
  tm.tm_isdst = 0;
  // timegm and gmtime_r both work in UTC, so no time zone or daylight shift enters the result.
  std::time_t t = timegm(&tm);
  std::tm out{};
  gmtime_r(&t, &out);
  return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

std::string time_text(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return buf;
}

std::string date_text(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", t.year % 100, t.month % 100, t.day % 100);
  return buf;
}

}  // namespace kal
