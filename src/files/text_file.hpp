#pragma once
// A game file written whole: opened for output, one line after another (the
// file layer ends each with CR LF) and closed, which adds the 0x1A end byte.
// The file layer writes beside the old file and renames only a complete one,
// so on any error the unfinished file is dropped, the old one stays as it was
// and the error code is raised: the caller's handler simply writes it all
// again.
#include <string>
#include <string_view>
#include <vector>

#include "screen/game_files.hpp"

namespace kal {

void write_text_file(GameFiles& files, std::string_view name, const std::vector<std::string>& lines);

}  // namespace kal
