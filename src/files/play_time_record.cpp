/*
 * Sums the play log into the camp's record texts. read_play_log reads every line. play_time_lines
 * walks the lines by their four-byte key, counting starts and saves and adding each stretch from a
 * start to an end into Totals. It then adds the run under way, from the last start to the clock's
 * time, and formats the texts. Counts and sums pass through to_single after each step, so they
 * stay single-precision values.
 */
#include "files/play_time_record.hpp"

#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace kal {

namespace {

struct ClockTime {
  float hour = 0;
  float minute = 0;
  float second = 0;
};

// hh:mm:ss taken from the last 8 bytes of a line (or the clock's text).
ClockTime clock_of(std::string_view line) {
  // The hours are bytes 1-2 of these 8, the minutes bytes 4-5 and the seconds bytes 7-8:
  // "...13:04:59" gives 13, 4 and 59.
  const std::string t = right_bytes(line, 8);
  return {to_single(VAL(left_bytes(t, 2))), to_single(VAL(mid_bytes(t, 4, 2))), to_single(VAL(right_bytes(t, 2)))};
}

struct Totals {
  float hours = 0;
  float minutes = 0;
  float seconds = 0;

  // Adds the time from `from` to `to`, borrowing one day at most.
  void add(const ClockTime& from, ClockTime to) {
    // Borrowing worked through: from 23:50:40 to 00:10:20, the seconds become 80 and the minute 9;
    // the minutes become 69 and the hour -1; the hour becomes 23. The stretch added is 0 h 19 min
    // 40 s.
    if (to.second < from.second) {
      to.second = to_single(to.second + 60.0);
      to.minute = to_single(to.minute - 1.0);
    }
    if (to.minute < from.minute) {
      to.minute = to_single(to.minute + 60.0);
      to.hour = to_single(to.hour - 1.0);
    }
    if (to.hour < from.hour) to.hour = to_single(to.hour + 24.0);
    seconds = to_single(seconds + (static_cast<double>(to.second) - from.second));
    minutes = to_single(minutes + (static_cast<double>(to.minute) - from.minute));
    hours = to_single(hours + (static_cast<double>(to.hour) - from.hour));
    // The carries act on the running sums, so seconds gathered over several additions are moved
    // into minutes here; the hours never wrap.
    while (seconds > 59) {
      seconds = to_single(seconds - 60.0);
      minutes = to_single(minutes + 1.0);
    }
    while (minutes > 59) {
      minutes = to_single(minutes - 60.0);
      hours = to_single(hours + 1.0);
    }
  }
};

// A field of two bytes that keeps only its last one below 10.
std::string short_field(std::string_view s) { return VAL(s) < 10 ? right_bytes(s, 1) : std::string(s); }

// A year above 90 gets "19", and any other year gets "20": "91" gives "1991", while "90" gives
// "2090".
std::string year_of(std::string_view y) { return (VAL(y) > 90 ? "19" : "20") + std::string(y); }

std::string first_start_text(std::string_view date) {
  return year_of(left_bytes(date, 2)) + SJ(" 年　") + short_field(mid_bytes(date, 4, 2)) + SJ(" 月　") +
         short_field(right_bytes(date, 2)) + SJ(" 日");
}

// source is the end line's last 18 bytes, "yy/mm/dd", a two-byte blank, then "hh:mm:ss". So the
// hour is at bytes 11-12, the minute at 14-15 and the second at 17-18.
std::string last_save_text(std::string_view source) {
  return year_of(mid_bytes(source, 1, 2)) + SJ(" 年 ") + short_field(mid_bytes(source, 4, 2)) + SJ(" 月 ") +
         short_field(mid_bytes(source, 7, 2)) + SJ(" 日 ") + short_field(mid_bytes(source, 11, 2)) + SJ(" 時 ") +
         short_field(mid_bytes(source, 14, 2)) + SJ(" 分 ") + short_field(mid_bytes(source, 17, 2)) + SJ(" 秒");
}

}  // namespace

std::vector<std::string> read_play_log(GameFiles& files, std::string_view name) {
  std::vector<std::string> lines;
  if (!files.exists(name)) return lines;
  files.open(name, FileMode::Input);
  try {
    while (!files.at_end()) lines.push_back(files.read_line());
    files.close();
  } catch (...) {
    files.close_all();
    throw;
  }
  return lines;
}

std::vector<std::string> play_time_lines(const std::vector<std::string>& log, std::string_view clock_time) {
  float starts = 0;
  float saves = 0;
  bool saved = false;
  ClockTime start;
  Totals total;
  std::string first_date;
  std::string last_save;
  for (std::size_t i = 0;; ++i) {
    // The end of the log reads as the empty last line.
    const std::string line = i < log.size() ? log[i] : std::string();
    // While no start has been counted, each line overwrites first_date. It ends as bytes 7..14 of
    // the first start line, or of the line that stopped the reading when there is none.
    if (starts == 0) first_date = mid_bytes(line, 7, 8);
    const std::string key = left_bytes(line, 4);
    if (key == SJ("開始")) {
      starts = to_single(starts + 1.0);
      saved = false;
      start = clock_of(line);
    } else if (key == SJ("地下")) {
      saves = to_single(saves + 1.0);
      saved = true;
    } else if (key == SJ("終了")) {
      // A later start clears saved, so an end line with no floor line since that start leaves the
      // older last_save in place.
      if (saved) last_save = right_bytes(line, 18);
      // Each end line adds the time from the last start line read, whichever end lines came before
      // it.
      total.add(start, clock_of(line));
    } else {
      break;
    }
  }
  // With no start line in the log, start stays 00:00:00, so the clock's time is added whole.
  total.add(start, clock_of(clock_time));

  std::vector<std::string> lines{SJ("記録開始日"), first_start_text(first_date)};
  // The save pair of texts appears only when at least one floor line was counted.
  if (saves > 0) {
    lines.push_back(SJ("最終セーブ日時"));
    lines.push_back(last_save_text(last_save));
  }
  lines.push_back(SJ("プレイ時間"));
  lines.push_back(number_str(total.hours) + SJ(" 時間  ") + number_str(total.minutes) + SJ(" 分  ") +
                  number_str(total.seconds) + SJ(" 秒"));
  lines.push_back(SJ("起動回数"));
  lines.push_back(number_str(starts) + SJ(" 回"));
  lines.push_back(SJ("セーブ回数"));
  lines.push_back(number_str(saves) + SJ(" 回"));
  return lines;
}

}  // namespace kal
