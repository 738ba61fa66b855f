// Arbitrary bytes as KAL95-U.DAT. The reader must report every damaged file
// as a result, never crash or throw. Beyond that:
//   - the bytes are also loaded once more with the two checksum lines made to
//     agree (as an editor of the file who knew the sums would), which then
//     must not fail the checksum tests, and which lets the fuzzer reach the
//     tests behind them;
//   - every save that loads must be saved again and load again to the same
//     cells.
#include <cmath>
#include <cstddef>
#include <cstdint>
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
#include "files/wide_values.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace {

using namespace kal;
using namespace kal::save;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

bool same_saved_cells(const GameTables& a, const GameTables& b) {
  return a.character_names == b.character_names && a.character_fields == b.character_fields &&
         a.party_table == b.party_table && a.monster_kill_flags == b.monster_kill_flags &&
         a.item_stock_digits == b.item_stock_digits && a.game_state[gs::music_off] == b.game_state[gs::music_off] &&
         a.music_path_prefix() == b.music_path_prefix();
}

// Whether every number the file carries survives a six-digit line exactly
// under any key: whole and small enough that value plus offset keeps six digits.
bool exactly_savable(const GameTables& t) {
  const auto fits = [](float v) { return v >= -900000 && v <= 900000 && v == std::floor(v); };
  for (float v : t.character_fields.raw())
    if (!fits(v)) return false;
  for (float v : t.party_table)
    if (!fits(v)) return false;
  for (float v : t.item_stock_digits)
    if (!fits(v)) return false;
  for (float v : t.monster_kill_flags)
    if (!fits(v)) return false;
  return fits(t.game_state[gs::music_off]);
}

void save_again(GameTables loaded) {
  rebuild_wide_values(loaded);
  rebuild_adventure_count(loaded);
  Rng rng;
  const SaveImage image = prepare_save(loaded, rng, 0);
  GameTables again;
  require(read_save_lines(image.lines, again).ok());
  // The loaded cells are those saving wrote (option_digits packed, the rest
  // as the tables held them after the save).
  again.option_digits() = static_cast<float>(MOD(again.option_digits(), 10));
  if (exactly_savable(loaded)) require(same_saved_cells(loaded, again));
}

// The checksum lines rewritten to agree with the plain values the reader found.
std::optional<std::vector<std::string>> resealed(std::vector<std::string> lines, const GameTables& plain) {
  const std::optional<float> key_line_value = parse_number_line(lines[key_line - 1]);
  if (!key_line_value) return std::nullopt;
  const float key = to_single(static_cast<double>(*key_line_value) + key_line_shift);
  const SaveSums sums = save_checksums(plain);
  const float first = scrambled(stored_first_checksum(sums), stock_offset(key, summed_stock_elements));
  const float check = to_single(static_cast<double>(MOD(key, 37)) + sums.s2 % 10000 + 137);
  if (!writable_number(first) || !writable_number(check)) return std::nullopt;
  lines[stock_line(summed_stock_elements) - 1] = number_line(first);
  lines[check_line - 1] = number_line(check);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = split_save_lines(bytes);
  GameTables t;
  const SaveReadResult first = read_save_lines(lines, t);
  if (first.ok()) save_again(t);

  if (first.error == SaveError::first_checksum || first.error == SaveError::second_checksum) {
    if (const auto sealed = resealed(lines, t)) {
      GameTables u;
      const SaveReadResult second = read_save_lines(*sealed, u);
      require(second.error != SaveError::first_checksum && second.error != SaveError::second_checksum);
      if (second.ok()) save_again(u);
    }
  }
  return 0;
}
