#pragma once
// The checks of kalderon-inspect's check-save, check-explored, check-log and
// check-ranking, for any tool that wants the same verdict on a game file
// (the random player runs them after each write of the file).
#include <filesystem>
#include <string>

#include "files/explored_file.hpp"
#include "state/game_tables.hpp"

namespace kal::inspect {

struct FileCheck {
  bool ok = false;
  std::string text;  // the lines to print, each ended by '\n'; the first is the verdict
};

// KAL95-U.DAT through the game's loader, into `tables` (on "ok" they hold
// what the file loads to): "ok version V digest D" or "Error Type N".
FileCheck check_save_file(const std::filesystem::path& file, GameTables& tables);
FileCheck check_save_file(const std::filesystem::path& file);
// An explored-cell file of labyrinth `labyrinth` through the game's reader,
// into `rows`: "ok", or the first value outside 0..11111 and its line.
FileCheck check_explored_file(const std::filesystem::path& file, int labyrinth, ExploredTable& rows);
FileCheck check_explored_file(const std::filesystem::path& file, int labyrinth);
// RECORD.DAT: each line a start, floor or end line with its exact bytes, one
// 0x1A last, then (LogSums::with) the play time sums as JIKAN makes them.
enum class LogSums { with, without };
FileCheck check_log_file(const std::filesystem::path& file, LogSums sums = LogSums::with);
// RANKING.TXT: the check number recomputed from the file's own lines.
FileCheck check_ranking_file(const std::filesystem::path& file);
// Whether `name` is the name of an explored-cell file; its labyrinth if so.
bool explored_file_labyrinth(const std::string& name, int& labyrinth);

}  // namespace kal::inspect
