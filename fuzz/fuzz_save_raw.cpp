// Arbitrary bytes as KAL95-U.DAT, read by the start-up's loader from the game
// directory. The result is always a typed outcome: loaded, or one of the
// loader's Error Types; never a crash or an exception. Beyond that:
//   - the bytes are loaded once more with the two checksum lines made to
//     agree (as an editor of the file who knew the sums would), which then
//     must not fail the checksum tests and lets the fuzzer reach the tests
//     behind them;
//   - a loaded save goes through the rest of the start-up (the repairs of
//     older formats, the stock repair, the settings restore) without an error;
//   - a loaded save, saved and loaded again, holds the same cells, and saving
//     that again with the same key gives the same lines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/save_checksums.hpp"
#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "files/save_number_line.hpp"
#include "files/save_reader.hpp"
#include "files/save_scramble.hpp"
#include "fuzz_support.hpp"
#include "save_round_trip.hpp"
#include "screen/game_files.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"

namespace {

using namespace kal;
using namespace kal::save;
using fuzz::on_load;
using fuzz::require;

// The checksum lines rewritten to agree with the plain values the reader
// found; `first` and `check` hold the two new lines.
bool reseal(std::vector<std::string_view>& lines, const GameTables& plain, std::string& first_line,
            std::string& check_line_text) {
  if (lines.size() < static_cast<std::size_t>(check_line)) return false;
  const std::optional<float> key_line_value = parse_number_line(lines[key_line - 1]);
  if (!key_line_value) return false;
  const float key = to_single(static_cast<double>(*key_line_value) + key_line_shift);
  const SaveSums sums = save_checksums(plain);
  const float first = scrambled(stored_first_checksum(sums), stock_offset(key, summed_stock_elements));
  const float check = to_single(static_cast<double>(MOD(key, 37)) + sums.s2 % 10000 + 137);
  if (!writable_number(first) || !writable_number(check)) return false;
  first_line = number_line(first);
  check_line_text = number_line(check);
  lines[stock_line(summed_stock_elements) - 1] = first_line;
  lines[check_line - 1] = check_line_text;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::MemoryFileSystem fs;
  fs.put(fuzz::game_dir / std::string(save_file_name), bytes);
  GameFiles files(fuzz::game_dir, fs);
  // Fresh tables in storage kept from run to run.
  static auto t = std::make_unique<GameTables>();
  static auto u = std::make_unique<GameTables>();
  static const GameTables blank;
  *t = blank;
  const SaveReadResult first = load_save_file(files, *t);
  on_load(first, *t);

  if (first.error == SaveError::first_checksum || first.error == SaveError::second_checksum) {
    std::vector<std::string_view> lines = save_line_views(bytes);
    std::string first_line, check_line_text;
    if (reseal(lines, *t, first_line, check_line_text)) {
      *u = blank;
      const SaveReadResult second = read_save_lines(lines, *u);
      require(second.error != SaveError::first_checksum && second.error != SaveError::second_checksum);
      on_load(second, *u);
    }
  }
  return 0;
}
