#include "floor/explored_archive.hpp"

#include <memory>

#include "game/error_handler.hpp"
#include "game/game.hpp"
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

bool is_disk_error(int code) { return !disk_message(code).empty(); }

}  // namespace

ExploredRead read_explored_file(Game& g, int floor, ExploredTable& out, ExploredBadValue* bad) {
  g.game_state[gs::file_activity] = 2;
  return load_explored_file(g.rt.files(), floor, labyrinth_of(g), out, bad);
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
      clear_damaged_explored_slots(archive);
      forget_unknown_explored_floors(archive);
      return;
    case ExploredRead::ok:
      forget_unknown_explored_floors(archive);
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
    run_handled(g, where::explored_return, [&] { write_explored_lines(g.rt.files(), name, lines); });
    return;
  }
  // MWRIT's own handler takes what is not a disk error: a file in the way
  // (64) is deleted once and the write tried again; anything else stops on
  // its code. Disk errors go on to the program's message and retry.
  run_handled(g, where::explored_write, [&] {
    bool removed = false;
    for (;;) {
      try {
        write_explored_lines(g.rt.files(), name, lines);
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
