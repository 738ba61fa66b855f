/*
 * Gathers RANKING.TXT in memory, the record lines followed by JIKAN's play-time lines, and sends
 * it to the file layer in a single write that the error handler wraps.
 */
#include "party/ranking_writer.hpp"

#include <string>
#include <vector>

#include "files/text_file.hpp"
#include "game/error_handler.hpp"
#include "party/play_time_screen.hpp"

namespace kal {

void write_ranking_record(Game& g, const RecordTotals& totals) {
  std::vector<std::string> lines = ranking_record_lines(g, totals, g.rt.date());
  // With write_ranking at 1, JIKAN only returns its lines and draws or waits for nothing.
  g.game_state[gs::write_ranking] = 1;
  const std::vector<std::string> play_time = JIKAN(g);
  // Set back to 0 straight away, so any later JIKAN call shows the play-time screen again.
  g.game_state[gs::write_ranking] = 0;
  lines.insert(lines.end(), play_time.begin(), play_time.end());
  run_handled(g, where::ranking_write, [&] { write_text_file(g.rt.files(), ranking_file_name, lines); });
}

}  // namespace kal
