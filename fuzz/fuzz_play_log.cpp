// Arbitrary bytes as RECORD.DAT through the play-time record (JIKAN) in both
// of its modes: the screen drawn on the headless backend, graphic text
// included, and left by a key; and its lines gathered into RANKING.TXT by
// the ranking writer. Neither raises an error, whatever the log holds.
//
// The input: three bytes for the clock's hour, minute and second, then the
// file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/play_log.hpp"
#include "fuzz_support.hpp"
#include "party/play_time_screen.hpp"
#include "party/ranking_writer.hpp"
#include "state/game_tables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kal;
  fuzz::Bytes in(data, size);
  fuzz::GameRig rig;
  rig.clock.set(LocalTime{2026, 12, 31, in.byte() % 24, in.byte() % 60, in.byte() % 60});
  rig.put(play_log_file_name, in.rest());
  Game& g = *rig.game;

  g.game_state[gs::write_ranking] = 0;
  rig.backend.key('x');
  const std::vector<std::string> shown = JIKAN(g);

  write_ranking_record(g, RecordTotals{});
  fuzz::require(g.game_state[gs::write_ranking] == 0);
  const std::string* ranking = rig.fs.get(fuzz::game_dir / std::string(ranking_file_name));
  fuzz::require(ranking != nullptr && !ranking->empty() && ranking->back() == '\x1A');
  fuzz::require(!rig.rt.files().is_open() && rig.fs.open_handles() == 0);

  g.game_state[gs::write_ranking] = 1;
  fuzz::require(JIKAN(g) == shown);
  return 0;
}
