#include "files/explored_file.hpp"

#include <cmath>

#include <memory>
#include <optional>

#include "files/save_number_line.hpp"
#include "files/text_file.hpp"
#include "screen/game_files.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/rng.hpp"

namespace kal {

namespace {

// The file order: row 0..20, number 0..3, slot 0..9.
template <class F>
void for_each_in_file_order(F&& f) {
  for (int y = 0; y < explored::rows; ++y)
    for (int z = 0; z < explored::numbers; ++z)
      for (int s = 0; s < explored::slots; ++s) f(s, y, z);
}

bool is_key_cell(int y, int z) { return y == explored::header_row && z == explored::key_number; }

}  // namespace

int explored_group(int floor) { return static_cast<int>(INT((floor - 1) / 10.0)) + 1; }

int explored_slot(int floor) { return MOD(floor + 9, 10); }

std::string explored_file_name_for(int floor, int labyrinth_number) {
  const std::string tag = labyrinth_number == 0 ? "W95M" : "95M" + hex_upper(labyrinth_number + 1);
  return hex_upper(explored_group(floor)) + tag + ".DAT";
}

int explored_offset(int slot, int row, int number, int key, int labyrinth_number) {
  return key % (row + 219) + 1726 + (row * number) % 17 + slot % 2 - 1100 * labyrinth_number;
}

void scramble_explored(ExploredTable& t, int key, int labyrinth_number) {
  for_each_in_file_order([&](int s, int y, int z) {
    if (!is_key_cell(y, z)) t(s, y, z) = to_single(double{t(s, y, z)} + explored_offset(s, y, z, key, labyrinth_number));
  });
}

void unscramble_explored(ExploredTable& t, int key, int labyrinth_number) {
  for_each_in_file_order([&](int s, int y, int z) {
    if (!is_key_cell(y, z)) t(s, y, z) = to_single(double{t(s, y, z)} - explored_offset(s, y, z, key, labyrinth_number));
  });
}

int draw_explored_key(Rng& rng, ExploredTable& t) {
  const int key = static_cast<int>(INT(double{rng.rnd()} * 7000.0)) + 2000;
  for (int s = 1; s < explored::slots; ++s)
    t(s, explored::header_row, explored::key_number) =
        static_cast<float>(key + static_cast<int>(INT(double{rng.rnd()} * 8000.0)) - 2000);
  t(0, explored::header_row, explored::key_number) = static_cast<float>(key + explored::key_plus);
  return key;
}

std::vector<std::string> explored_file_lines(const ExploredTable& t) {
  std::vector<std::string> lines;
  lines.reserve(explored::file_lines);
  for_each_in_file_order([&](int s, int y, int z) { lines.push_back(save::number_line(t(s, y, z))); });
  return lines;
}

void clear_explored_slot(ExploredTable& t, int slot) {
  for (int y = 0; y < explored::header_row; ++y)
    for (int z = 0; z < explored::numbers; ++z) t(slot, y, z) = 0.0f;
}

void clear_explored_digits(ExploredTable& t) {
  for (int s = 0; s < explored::slots; ++s) clear_explored_slot(t, s);
}

void clear_damaged_explored_slots(ExploredTable& t) {
  const auto bad = [](float v) { return v < 0.0f || v > explored::max_digits; };
  for (int s = 0; s < explored::slots; ++s) {
    bool damaged = false;
    for (int y = 0; y < explored::header_row; ++y)
      for (int z = 0; z < explored::numbers; ++z) damaged = damaged || bad(t(s, y, z));
    for (int z : {explored::start_number, explored::exit_number}) {
      if (!bad(t(s, explored::header_row, z))) continue;
      damaged = true;
      t(s, explored::header_row, z) = 0.0f;
    }
    if (damaged) clear_explored_slot(t, s);
  }
}

void forget_unknown_explored_floors(ExploredTable& t) {
  constexpr float deepest_floor = 30000;
  for (int s = 0; s < explored::slots; ++s) {
    float& floor = t(s, explored::header_row, explored::floor_number);
    if (floor == std::floor(floor) && floor >= 0 && floor <= deepest_floor) continue;
    floor = 0;
    clear_explored_slot(t, s);
  }
}

ExploredRead load_explored_file(GameFiles& files, int floor, int labyrinth_number, ExploredTable& out,
                                ExploredBadValue* bad) {
  return load_explored_file_named(files, explored_file_name_for(floor, labyrinth_number), labyrinth_number, out, bad);
}

ExploredRead load_explored_file_named(GameFiles& files, std::string_view name, int labyrinth_number,
                                      ExploredTable& out, ExploredBadValue* bad) {
  // The file goes into a scratch table first: a short file, or one with a
  // line that holds no number, must not leave half a group behind.
  auto scratch = std::make_unique<ExploredTable>();
  bool complete = true;
  try {
    files.open(name, FileMode::Input);
    for_each_in_file_order([&](int s, int y, int z) {
      if (!complete) return;
      if (files.at_end()) {
        complete = false;
        return;
      }
      const std::optional<float> v = save::parse_number_line(files.read_line());
      if (!v) {
        complete = false;
        return;
      }
      (*scratch)(s, y, z) = *v;
    });
    files.close();
  } catch (const GameError& e) {
    files.close_all();
    if (e.code() == err::file_not_found || e.code() == err::drive_not_ready) return ExploredRead::missing;
    throw;
  }
  if (!complete) return ExploredRead::missing;

  // The key must be a whole number: every offset is taken MOD a whole number.
  // One beyond the long integers (a damaged file; the writers keep it below
  // 9200) unlocks nothing either.
  const float stored_key = (*scratch)(0, explored::header_row, explored::key_number);
  if (stored_key != INT(stored_key) || stored_key < explored::key_plus || stored_key >= 2147483648.0f)
    return ExploredRead::missing;
  const int key = static_cast<int>(stored_key) - explored::key_plus;

  // Unscramble everything (the values after a bad one as well, so that none
  // stays scrambled), then note the first value outside 0..11111 in file
  // order; the key and the floor numbers of row 20 are not checked.
  unscramble_explored(*scratch, key, labyrinth_number);
  ExploredRead result = ExploredRead::ok;
  for_each_in_file_order([&](int s, int y, int z) {
    if (y == explored::header_row && z <= explored::floor_number) return;
    const float v = (*scratch)(s, y, z);
    if (result == ExploredRead::ok && (v < 0.0f || v > explored::max_digits)) {
      result = ExploredRead::bad_value;
      if (bad != nullptr) *bad = {s, y, z};
    }
  });
  // The marks are read digit by digit from a value's whole part. A fraction
  // (only a damaged file holds one) is dropped, so that the next MWRIT writes
  // back the marks read, not a value its six-digit line rounds, perhaps
  // across a whole number.
  for_each_in_file_order([&](int s, int y, int z) {
    if (y == explored::header_row && z <= explored::floor_number) return;
    float& v = (*scratch)(s, y, z);
    if (v >= 0.0f && v <= explored::max_digits) v = std::floor(v);
  });
  out = *scratch;
  return result;
}

void write_explored_lines(GameFiles& files, std::string_view name, const std::vector<std::string>& lines) {
  write_text_file(files, name, lines);
}

}  // namespace kal
