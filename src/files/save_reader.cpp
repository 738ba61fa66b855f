/*
 * Reads a save's lines into the tables in a fixed order. Reader::run takes the names and roster
 * fields, the key, party cells, check line and the stock and kill-flag pairs; it then removes each
 * scramble with offsets from the restored key, runs the marker and version tests, copies game-wide
 * values into game_state, and ends with the checksum and usability tests. LineSource turns a
 * missing line, or one without a number, into a ReadStop that carries the line; read_save_lines
 * catches it, while every other failure comes back as a SaveError. The banner callback fires at
 * 19, 17, 15, 13 and 11, and the last step reached stays in the result.
 */
#include "files/save_reader.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "files/save_checksums.hpp"
#include "files/save_layout.hpp"
#include "files/save_number_line.hpp"
#include "files/save_scramble.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal::save {

namespace {

// A read that cannot go on: the line it stopped at.
struct ReadStop {
  SaveError error;
  int line;
};

class LineSource {
 public:
  explicit LineSource(const std::vector<std::string_view>& lines) : lines_(lines) {}

  std::string_view text(int line) const {
    // Line numbers count from 1, so line n is element n - 1. Any n beyond the vector's size means
    // the file ended early (error 12), and the whole read stops there.
    if (line > static_cast<int>(lines_.size())) throw ReadStop{SaveError::file_too_short, line};
    return lines_[static_cast<std::size_t>(line - 1)];
  }
  // A text that parse_number_line rejects is error 13 at that line; nothing after it is read.
  float number(int line) const {
    const std::optional<float> v = parse_number_line(text(line));
    if (!v) throw ReadStop{SaveError::not_a_number, line};
    return *v;
  }

 private:
  const std::vector<std::string_view>& lines_;
};

class Reader {
 public:
  Reader(const std::vector<std::string_view>& lines, GameTables& t, const BannerSteps& banner, SaveReadResult& result)
      : in_(lines), t_(t), banner_(banner), result_(result) {}

  SaveError run();

 private:
  void show_banner(int step) {
    result_.banner_step = step;
    if (banner_) banner_(step);
  }
  // Both ends are inclusive. Each i reads its stock element and its kill-flag element, both still
  // scrambled; run calls this for 0..1000 and 1001..2000, with a banner in between.
  void read_pairs(int from, int to) {
    for (int i = from; i <= to; ++i) {
      t_.item_stock_digits[i] = in_.number(stock_line(i));
      t_.monster_kill_flags[i] = in_.number(kill_flag_line(i));
    }
  }
  void read_tail();
  void copy_game_wide_values();

  LineSource in_;
  GameTables& t_;
  const BannerSteps& banner_;
  SaveReadResult& result_;
};

// These are still scrambled: one carried value per slot and party cells 17 up to party_cells - 1.
// music_off and the music prefix follow; the writer puts them without an offset.
void Reader::read_tail() {
  for (int c = 0; c < roster_slots; ++c) t_.field(c, fld::carried_value) = in_.number(carried_value_line(c));
  for (int i = 17; i < party_cells; ++i) t_.party_table[i] = in_.number(party_line(i));
  t_.game_state[gs::music_off] = in_.number(music_off_line);
  t_.music_path_prefix() = in_.text(music_prefix_line);
}

// exploration_digits packs 10000 x dizzy + 10 x (blind steps, +500 for WAVE) + a units digit.
// Example: 25470 gives INT(2547) MOD 1000 = 547, which is above 499, so blind steps 47 with
// music_format 1, and dizzy INT(2.547) = 2.
void Reader::copy_game_wide_values() {
  t_.game_state[gs::memory_charges] = t_.global_record(gr::memory_charges);
  t_.game_state[gs::trap_map_floor] = t_.global_record(gr::trap_map_floor);
  const double digits = t_.global_record(gr::exploration_digits);
  double blind = MOD(INT(digits / 10), 1000);
  if (blind > 499) {
    blind -= 500;
    t_.game_state[gs::music_format] = 1;
  } else {
    t_.game_state[gs::music_format] = 0;  // the start value, MIDI
  }
  t_.game_state[gs::blind_steps] = to_single(blind);
  t_.game_state[gs::dizzy] = to_single(INT(digits / 10000));
}

SaveError Reader::run() {
  for (int c = 0; c < roster_slots; ++c) t_.character_names[c] = in_.text(name_line(c));
  for (int c = 0; c < roster_slots; ++c)
    for (int j = 0; j < saved_fields; ++j) t_.field(c, j) = in_.number(field_line(c, j));
  show_banner(19);

  // The key and check values are kept as read; key_line_shift and the check offset come off only
  // after all pairs are in.
  float key = in_.number(key_line);
  for (int i = 0; i < saved_party_cells; ++i) t_.party_table[i] = in_.number(party_line(i));
  float check = in_.number(check_line);
  read_pairs(0, 1000);
  show_banner(17);
  read_pairs(1001, 2000);
  show_banner(15);

  // The key line holds K - 181, so adding 181 back gives K. The check value then loses (K MOD 37)
  // + 137 to leave s2 MOD 10000. Example: K 5170 gives 5170 MOD 37 = 27, so 164 comes off.
  key = to_single(static_cast<double>(key) + key_line_shift);
  check = to_single(static_cast<double>(check) - MOD(key, 37) - 137);

  for (int c = 0; c < roster_slots; ++c)
    for (int j = 0; j < saved_fields; ++j) t_.field(c, j) = unscrambled(t_.field(c, j), roster_offset(key, c, j));

  // This is read only after the roster is unscrambled, so the version compared here is the plain
  // one.
  result_.tail_read = t_.global_record(gr::save_format_version) >= first_version_with_tail;
  if (result_.tail_read) read_tail();

  // These tests run before copy_game_wide_values, so nothing from global_record is copied out of a
  // file whose markers or version fail.
  if (const SaveError e = marker_and_version_test(t_); e != SaveError::none) return e;
  copy_game_wide_values();

  for (int i = 0; i < saved_party_cells; ++i) t_.party_table[i] = unscrambled(t_.party_table[i], party_offset(key, i));
  // stock_pairs includes the element that holds the first checksum, so it is plain too when
  // compared below.
  for (int i = 0; i < stock_pairs; ++i)
    t_.item_stock_digits[i] = unscrambled(t_.item_stock_digits[i], stock_offset(key, i));
  show_banner(13);

  for (int i = 0; i < stock_pairs; ++i) {
    // Test 5 runs on each element as it comes out. The first negative one stops the load and
    // leaves every later element scrambled.
    t_.monster_kill_flags[i] = unscrambled_kill_flag(t_.monster_kill_flags[i], kill_flag_offset(key, i));
    if (t_.monster_kill_flags[i] < 0) return SaveError::negative_kill_flag;
#if defined(KALDERON_PLANT_KILL_FLAG_OVERREAD)
    // Planted fault (test configuration only): an element above 15 flags
    // reads the element after the last one of a copy of the flags.
    if (t_.monster_kill_flags[i] > 32767) {
      const std::vector<float> flags(t_.monster_kill_flags.begin(), t_.monster_kill_flags.end());
      t_.monster_kill_flags[i] = flags.data()[flags.size()];
    }
#endif
  }

  if (result_.tail_read) {
    for (int c = 0; c < roster_slots; ++c)
      t_.field(c, fld::carried_value) = unscrambled(t_.field(c, fld::carried_value), carried_value_offset(key, c));
    for (int i = 17; i < party_cells; ++i) t_.party_table[i] = unscrambled(t_.party_table[i], party_offset(key, i));
  } else {
    // An older save has no tail: these cells keep their start values.
    for (int c = 0; c < roster_slots; ++c) t_.field(c, fld::carried_value) = 0;
    for (int i = 17; i < party_cells; ++i) t_.party_table[i] = 0;
    t_.game_state[gs::music_off] = 0;
    t_.music_path_prefix().clear();
  }

  // The sums are taken over the plain tables. Stock element 2000 answers test 6 and the corrected
  // check value answers test 7.
  const SaveSums sums = save_checksums(t_);
  show_banner(11);
  if (stored_first_checksum(sums) != t_.stock_checksum()) return SaveError::first_checksum;
  if (stored_second_checksum(sums) != check) return SaveError::second_checksum;
  if (!deepest_floor_copy_agrees(t_)) return SaveError::deepest_floor_copy;

  // Test 14 comes last, only once every checksum agrees; its text goes into result.detail.
  if (std::optional<std::string> why = unusable_value(t_)) {
    result_.detail = std::move(*why);
    return SaveError::unusable_value;
  }
  return SaveError::none;
}

// The lines as views into the bytes (see split_save_lines), at most `limit`.
std::vector<std::string_view> split_line_views(std::string_view bytes, std::size_t limit) {
  std::vector<std::string_view> lines;
  // limit can be far larger than any real file (see split_save_lines), so the reservation is
  // capped at the layout's line count.
  lines.reserve(std::min<std::size_t>(limit, lines_with_tail));
  std::size_t pos = 0;
  // A 0x1A at the start of a line ends the file. Example: "A\r\nB" gives A and B, while
  // "A\r\n\x1A" gives only A.
  while (pos < bytes.size() && bytes[pos] != '\x1A' && lines.size() < limit) {
    std::size_t end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\x1A') ++end;
    lines.push_back(bytes.substr(pos, end - pos));
    // With no CR after it, this was the last line.
    if (end >= bytes.size() || bytes[end] == '\x1A') break;
    pos = end + 1;  // the CR
    // An LF is skipped only right after a CR; a lone LF stays inside the line.
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace

std::vector<std::string_view> save_line_views(std::string_view bytes) {
  // Lines after the last one of the layout are never read.
  return split_line_views(bytes, lines_with_tail);
}

// Both kinds of failure end up in one result, and line stays 0 unless the error is 12 or 13.
SaveReadResult read_save_lines(const std::vector<std::string_view>& lines, GameTables& t, const BannerSteps& banner) {
  SaveReadResult result;
  try {
    result.error = Reader(lines, t, banner, result).run();
  } catch (const ReadStop& stop) {
    result.error = stop.error;
    result.line = stop.line;
  }
  return result;
}

std::vector<std::string> split_save_lines(std::string_view bytes) {
  // A string of n bytes cannot give more than n + 1 lines, so this limit never cuts anything.
  const std::vector<std::string_view> views = split_line_views(bytes, bytes.size() + 1);
  // The views are copied into strings, so the lines outlive the bytes.
  return std::vector<std::string>(views.begin(), views.end());
}

SaveReadResult read_save_lines(const std::vector<std::string>& lines, GameTables& t, const BannerSteps& banner) {
  // These views point into the caller's strings and are used only during this call.
  return read_save_lines(std::vector<std::string_view>(lines.begin(), lines.end()), t, banner);
}

SaveReadResult read_save_bytes(std::string_view bytes, GameTables& t, const BannerSteps& banner) {
  return read_save_lines(save_line_views(bytes), t, banner);
}

}  // namespace kal::save
