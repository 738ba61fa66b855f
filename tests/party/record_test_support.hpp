#pragma once
// The adventure record and the play-time record on the town's fixture: a party
// of one, a play log, and readers of RANKING.TXT.
#include <filesystem>
#include <string>
#include <vector>

#include "files/play_log.hpp"
#include "files/play_time_record.hpp"
#include "party/ranking_writer.hpp"
#include "settings_test_support.hpp"

namespace kal::testing {

// The log of a game started twice: saved and quit once, the second run under way.
inline std::vector<std::string> fixture_log() {
  return {sjis_from_utf8("開始　99/01/05　10:00:00"), sjis_from_utf8("地下 25 階"),
          sjis_from_utf8("終了　99/01/05　11:30:15"), sjis_from_utf8("開始　02/12/31　23:59:30")};
}

// Lines as a game file holds them: CR LF each, then the end byte when `marked`.
inline std::string file_bytes(const std::vector<std::string>& lines, bool marked = true) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return marked ? bytes + '\x1A' : bytes;
}

// The lines of a game file's bytes (CR LF ends, the end byte dropped).
inline std::vector<std::string> split_lines(std::string bytes) {
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  std::vector<std::string> out;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    out.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

struct RecordFixture : SettingsFixture {
  RecordFixture() {
    g.game_state[gs::music_off] = 1;
    g.class_names[0] = "FIGHTER";
    for (int e = 0; e < stock::digit_elements; ++e) g.item_stock_digits[e] = 25555;
    g.item_stock_digits[0] = -30000;
    g.party_table[pt::deepest_floor] = 25;
    g.adventure_totals[adv::adventure_count] = 4;
    g.global_record(gr::save_format_version) = 170;
    dir.write(std::string(play_log_file_name), file_bytes(fixture_log()));
  }
  // RANKING.TXT as a fresh write would make it now: the record lines with
  // today's date and the totals, the play-time lines at the clock's time.
  std::string ranking_now(const RecordTotals& totals) {
    auto copy = std::make_unique<GameTables>(g);
    std::vector<std::string> lines = ranking_record_lines(*copy, totals, rt.date());
    const std::vector<std::string> play = play_time_lines(read_play_log(rt.files()), rt.time_of_day());
    lines.insert(lines.end(), play.begin(), play.end());
    return file_bytes(lines);
  }
  std::string ranking_file() const { return dir.read(std::string(ranking_file_name)); }
  bool has_ranking() const { return std::filesystem::exists(dir.path() / std::string(ranking_file_name)); }
};

struct RecordTest : ::testing::Test, RecordFixture {};

}  // namespace kal::testing
