#include "labyrinth/explored_archive.hpp"

#include <array>
#include <memory>

#include "game/error_handler.hpp"
#include "game/game.hpp"
#include "files/save_number_line.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// Where MWRIT's own handler shows the code of an error it cannot handle.
constexpr int mwrit_fatal_col = 5;
constexpr int mwrit_fatal_row = 22;

// floor_error_handler's fatal display.
constexpr int floor_fatal_col = 70;
constexpr int floor_fatal_row = 22;

// The floor change message and its place.
constexpr int message_col = 24;

int labyrinth_of(const GameTables& t) { return to_int32(t.global_record(gr::labyrinth_number)); }

// The file order: row 0..20, number 0..3, slot 0..9.
template <class F>
void for_each_in_file_order(F&& f) {
  for (int y = 0; y < explored::rows; ++y)
    for (int z = 0; z < explored::numbers; ++z)
      for (int s = 0; s < explored::slots; ++s) f(s, y, z);
}

bool is_key_cell(int y, int z) { return y == explored::header_row && z == explored::key_number; }

bool is_disk_error(int code) { return !disk_message(code).empty(); }

void write_lines(Game& g, const std::string& name, const std::vector<std::string>& lines) {
  GameFiles& files = g.rt.files();
  files.open(name, FileMode::Output);
  for (const std::string& line : lines) files.write_line(line);
  files.close();
}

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

ExploredRead read_explored_file(Game& g, int floor, ExploredTable& out, int* bad_slot) {
  const int lab = labyrinth_of(g);
  const std::string name = explored_file_name_for(floor, lab);
  g.game_state[gs::file_activity] = 2;

  // The file goes into a scratch table first: a short file, or one with a
  // line that holds no number, must not leave half a group behind.
  auto scratch = std::make_unique<ExploredTable>();
  GameFiles& files = g.rt.files();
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
  const float stored_key = (*scratch)(0, explored::header_row, explored::key_number);
  if (stored_key != INT(stored_key) || stored_key < explored::key_plus) return ExploredRead::missing;
  const int key = static_cast<int>(stored_key) - explored::key_plus;

  // Unscramble everything (the values after a bad one as well, so that none
  // stays scrambled), noting the first value outside 0..11111; the floor
  // numbers of row 20 are not checked.
  ExploredRead result = ExploredRead::ok;
  for_each_in_file_order([&](int s, int y, int z) {
    if (is_key_cell(y, z)) return;
    float& v = (*scratch)(s, y, z);
    v = to_single(double{v} - explored_offset(s, y, z, key, lab));
    const bool checked = !(y == explored::header_row && z == explored::floor_number);
    if (checked && result == ExploredRead::ok && (v < 0.0f || v > explored::max_digits)) {
      result = ExploredRead::bad_value;
      if (bad_slot != nullptr) *bad_slot = s;
    }
  });
  out = *scratch;
  return result;
}

void load_explored_archive(Game& g) {
  const int floor = to_int32(g.party_table[pt::current_floor]);
  const float left = g.game_state[gs::floor_left];
  const bool temporary = g.game_state[gs::bonus_labyrinth_floor] > 0;

  if (left != 0.0f) {
    const int row = g.game_state[gs::moving_message_row] == 1 ? 14 : 12;
    g.rt.locate(message_col, row);
    g.rt.print(SJ("         移動しています              "));
    if (!temporary && INT((floor - 1) / 10.0) == INT((double{left} - 1) / 10.0)) return;
    MWRIT(g);
    if (temporary) return;
  } else if (temporary) {
    return;
  }

  ExploredTable& archive = g.explored_archive;
  if (floor > g.party_table[pt::deepest_floor]) {
    clear_explored_digits(archive);
    return;
  }
  const int slot = explored_slot(floor);
  switch (read_explored_file(g, floor, archive)) {
    case ExploredRead::missing:
      // floor_error_handler's way with a missing file: nothing of the group
      // is explored; the header row stays.
      clear_explored_digits(archive);
      return;
    case ExploredRead::bad_value:
      clear_explored_slot(archive, slot);
      return;
    case ExploredRead::ok:
      if (archive(slot, explored::header_row, explored::floor_number) != static_cast<float>(floor))
        clear_explored_slot(archive, slot);
      return;
  }
}

void write_explored_file(Game& g, int floor, const ExploredTable& scrambled, ExploredWriter writer) {
  const std::string name = explored_file_name_for(floor, labyrinth_of(g));
  const std::vector<std::string> lines = explored_file_lines(scrambled);
  g.game_state[gs::file_activity] = 3;
  g.explored_file_name() = name;

  if (writer == ExploredWriter::kikan) {
    run_handled(g, where::explored_return, [&] { write_lines(g, name, lines); });
    return;
  }
  // MWRIT's own handler takes what is not a disk error: a file in the way
  // (64) is deleted once and the write tried again; anything else stops on
  // its code. Disk errors go on to the program's message and retry.
  run_handled(g, where::explored_write, [&] {
    bool removed = false;
    for (;;) {
      try {
        write_lines(g, name, lines);
        return;
      } catch (const GameError& e) {
        if (is_disk_error(e.code())) throw;
        g.rt.files().close_all();
        if (e.code() == err::file_exists && !removed) {
          removed = true;
          g.rt.files().remove(g.explored_file_name());
          continue;
        }
        g.rt.fatal_display(e.code(), mwrit_fatal_col, mwrit_fatal_row);
      }
    }
  });
}

void MWRIT(Game& g) {
  if (g.game_state[gs::explored_save_off] == 1) return;
  const int left = to_int32(g.game_state[gs::floor_left]);
  ExploredTable& archive = g.explored_archive;
  const int key = draw_explored_key(g.rng, archive);
  archive(explored_slot(left), explored::header_row, explored::floor_number) = static_cast<float>(left);
  // The file is written from a scrambled copy: the table stays plain, and a
  // retried write never scrambles twice.
  auto copy = std::make_unique<ExploredTable>(archive);
  scramble_explored(*copy, key, labyrinth_of(g));
  write_explored_file(g, left, *copy, ExploredWriter::mwrit);
}

void floor_error_display(Game& g, int place) {
  g.rt.files().close_all();
  g.rt.fatal_display(place, floor_fatal_col, floor_fatal_row);
}

}  // namespace kal
