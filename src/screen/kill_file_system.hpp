#pragma once
// A real crash for the crash runs: the process sends itself SIGKILL just
// before a chosen write point of a chosen game file (write_points.hpp), so
// nothing of the program runs after it: no destructor, no handler.
#include <memory>
#include <string>
#include <string_view>

#include "screen/file_system.hpp"

namespace kal {

// "NAME:N" (N from 1) into its parts: false when it is not of that form.
bool parse_kill_point(std::string_view argument, std::string& file, long& point);

// A file system over `inner` that kills the process before write point
// `point` of `file` (its name in upper case, "KAL95-U.DAT").
std::unique_ptr<FileSystem> make_kill_file_system(FileSystem& inner, std::string file, long point);

}  // namespace kal
