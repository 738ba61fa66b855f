/*
 * Builds a save's line image from the tables with one key. Writer::run writes the names, the
 * scrambled roster, the key line, the party and stock lines and the negated kill flags, then the
 * checksum lines and the tail. Every number goes through put, which formats the line and parses it
 * straight back. put_scrambled stores in read_back_ the plain value the loader will get, and the
 * checksums are taken over read_back_ rather than the tables. save_file_bytes joins the lines with
 * CR LF and one final 0x1A.
 */
#include "files/save_writer.hpp"

#include <algorithm>
#include <optional>

#include "files/save_layout.hpp"
#include "files/save_number_line.hpp"
#include "files/save_scramble.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"

namespace kal::save {

namespace {

// Dropping CR and 0x1A keeps a name from splitting its line or ending the file on load.
std::string text_line(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\r' && c != '\x1A') out += c;
  return out;
}

class Writer {
 public:
  // read_back_ starts as a copy of the tables, so any cell never rewritten keeps the table's
  // value.
  Writer(const GameTables& t, float key, SaveImage& image) : t_(t), read_back_(t), key_(key), image_(image) {
    image_.key = key;
    // Every line index exists before run fills them in any order.
    image_.lines.resize(lines_with_tail);
  }

  void run();

 private:
  std::string& line(int n) { return image_.lines[static_cast<std::size_t>(n - 1)]; }

  // Writes a number line; returns the value the loader will read from it.
  float put(int n, float stored) {
    // A value that no line can hold raises error 6 before the line is formatted.
    if (!writable_number(stored)) raise_error(err::overflow, "save value out of range on line " + std::to_string(n));
    line(n) = number_line(stored);
    const std::optional<float> back = parse_number_line(line(n));
    if (!back) raise_error(err::overflow, "save value unreadable on line " + std::to_string(n));
    return *back;
  }
  // A scrambled cell; `plain` becomes the value the loader will see.
  void put_scrambled(int n, float value, int offset, float& plain) { plain = unscrambled(put(n, scrambled(value, offset)), offset); }

  const GameTables& t_;
  GameTables read_back_;  // the summed cells as the loader will have them
  float key_;
  SaveImage& image_;
};

void Writer::run() {
  for (int c = 0; c < roster_slots; ++c) line(name_line(c)) = text_line(t_.character_names[c]);
  for (int c = 0; c < roster_slots; ++c)
    for (int j = 0; j < saved_fields; ++j)
      put_scrambled(field_line(c, j), t_.field(c, j), roster_offset(key_, c, j), read_back_.field(c, j));
  // The key line holds K - 181, unscrambled.
  put(key_line, to_single(static_cast<double>(key_) - key_line_shift));
  for (int i = 0; i < saved_party_cells; ++i)
    put_scrambled(party_line(i), t_.party_table[i], party_offset(key_, i), read_back_.party_table[i]);
  // The last stock element is left out of this loop because it receives the first checksum below.
  for (int i = 0; i < summed_stock_elements; ++i)
    put_scrambled(stock_line(i), t_.item_stock_digits[i], stock_offset(key_, i), read_back_.item_stock_digits[i]);
  // Kill flags go through put alone, so read_back_ keeps the tables' own kill-flag values.
  for (int i = 0; i < stock_pairs; ++i)
    put(kill_flag_line(i), scrambled_kill_flag(t_.monster_kill_flags[i], kill_flag_offset(key_, i)));

  // The checksums are taken only after every put_scrambled has fixed its read-back value.
  image_.sums = save_checksums(read_back_);
  put(stock_line(summed_stock_elements),
      scrambled(image_.first_checksum(), stock_offset(key_, summed_stock_elements)));
  // Example: K 5170 and s2 123456 give 27 + 3456 + 137 = 3620.
  image_.check_value = to_single(static_cast<double>(MOD(key_, 37)) + image_.sums.s2 % 10000 + 137);
  put(check_line, image_.check_value);

  // The tail lines go through put but never update read_back_.
  for (int c = 0; c < roster_slots; ++c)
    put(carried_value_line(c), scrambled(t_.field(c, fld::carried_value), carried_value_offset(key_, c)));
  for (int i = 17; i < party_cells; ++i) put(party_line(i), scrambled(t_.party_table[i], party_offset(key_, i)));
  // music_off is stored with no offset, as the reader takes it.
  put(music_off_line, t_.game_state[gs::music_off]);
  line(music_prefix_line) = text_line(t_.music_path_prefix());
}

}  // namespace

void make_save_image(const GameTables& t, float key, SaveImage& image) { Writer(t, key, image).run(); }

SaveImage make_save_image(const GameTables& t, float key) {
  SaveImage image;
  make_save_image(t, key, image);
  return image;
}

std::string save_file_bytes(const std::vector<std::string>& lines) {
  // The count is one byte for the final 0x1A plus each line's length and two more for its CR LF.
  std::size_t size = 1;
  for (const std::string& l : lines) size += l.size() + 2;
  // Filling with 0x1A leaves the last byte as the end marker once every line is copied in front of
  // it.
  std::string bytes(size, '\x1A');
  char* p = bytes.data();
  for (const std::string& l : lines) {
    p = std::copy(l.begin(), l.end(), p);
    *p++ = '\r';
    *p++ = '\n';
  }
  return bytes;  // the last byte is the 0x1A
}

}  // namespace kal::save
