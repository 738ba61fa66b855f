#include "files/text_file.hpp"

namespace kal {

void write_text_file(GameFiles& files, std::string_view name, const std::vector<std::string>& lines) {
  files.open(name, FileMode::Output);
  try {
    for (const std::string& line : lines) files.write_line(line);
    files.close();
  } catch (...) {
    files.close_all();  // drops the unfinished file; the old one stays
    throw;
  }
}

}  // namespace kal
