// Arbitrary bytes as KALDER-S.DAT: the reader either fills the text tables or
// raises one of the game's file errors; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/text_table_file.hpp"
#include "state/game_error.hpp"
#include "state/game_tables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kal::GameTables t;
  try {
    kal::read_text_tables_from_bytes(std::string_view(reinterpret_cast<const char*>(data), size), t);
  } catch (const kal::GameError&) {
    // A short file: the read-past-end error, which the game's handler reports.
  }
  return 0;
}
