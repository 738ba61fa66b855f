#pragma once
// RANKING.TXT, the adventure record the players send in for the ranking.
//
// The whole file is gathered first: the record lines from the date to the
// check number (rules/ranking_record.hpp, the date read once from the
// runtime), then the play-time lines of JIKAN with write_ranking 1. It then
// goes out in one write through the file layer, beside the old file and
// renamed when complete. A disk error (60, 72, 67, 73) shows the handler's
// message, waits for a key or a click and writes the whole file again from
// its first line: after a failure or a crash the file is the old one or the
// complete new one, and writing twice gives the play-time lines once.
// Nothing is drawn on success.
#include <string_view>

#include "game/game.hpp"
#include "rules/ranking_record.hpp"

namespace kal {

inline constexpr std::string_view ranking_file_name = "RANKING.TXT";

// write_ranking_record: the totals as the record screen counted them on entry.
// write_ranking is 1 while JIKAN gathers its lines and 0 again afterwards.
void write_ranking_record(Game& g, const RecordTotals& totals);

}  // namespace kal
