// A list of edits of a fixture save's plain values, which the game's own
// writer then scrambles and checksums before the start-up's loader reads the
// file. Random bytes never pass the checksums; these files do, and so reach
// the tests behind them (Error Type 8 to 14), the repairs of older formats
// and the settings restore.
//
// The input: one byte choosing the fixture, two bytes of format version (0
// keeps the written 170; below 151 the file ends without its tail), then
// edits of six bytes each: the line (low 13 bits, 1..5766 as the file
// numbers them) with the kind of value in the top 3 bits, and a 32-bit value.
// Kinds: 0-3 the value as a whole number, 4 the value / 1000, 5 the value x
// 1000, 6 the value's bits as a single-precision number, 7 the value's four
// bytes as text (name and music folder lines). The key line sets the key.
//
// With KAL_FUZZ_ACCEPTED_DIR set, every save the loader accepts whose values
// all survive a save exactly is written there (for the accepted-save play).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/save_file.hpp"
#include "files/save_layout.hpp"
#include "files/save_prepare.hpp"
#include "files/save_writer.hpp"
#include "files/wide_values.hpp"
#include "fuzz_support.hpp"
#include "save_round_trip.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"
#include "state/game_tables.hpp"

namespace {

using namespace kal;
using namespace kal::save;

// The fixture saves, their plain values as the writer takes them.
const std::vector<std::unique_ptr<GameTables>>& fixtures() {
  static const std::vector<std::unique_ptr<GameTables>> tables = [] {
    // The shipped save, a committed case save and the ones kalderon-fixtures
    // wrote into the tree's fixtures/ (scripts/fuzz runs it first).
    const std::string source = KAL_SOURCE_DIR, made = KAL_FIXTURES_DIR;
    const std::string files[] = {source + "/data/KAL95-U.DAT", made + "/e2e/town_pub_twenty/KAL95-U.DAT",
                                 made + "/e2e/catalogue_thousand_ten/KAL95-U.DAT",
                                 source + "/tests/e2e/shop_bonus_labyrinth/files/KAL95-U.DAT",
                                 made + "/e2e/castle_judgement/KAL95-U.DAT",
                                 // The reliability runs' fixtures (the starting one is data/'s).
                                 made + "/reliability/town_six/KAL95-U.DAT",
                                 made + "/reliability/deep_floor/KAL95-U.DAT",
                                 made + "/reliability/renewal_step/KAL95-U.DAT",
                                 made + "/reliability/labyrinth_64/KAL95-U.DAT",
                                 made + "/reliability/full_roster/KAL95-U.DAT",
                                 made + "/reliability/version_150/KAL95-U.DAT"};
    std::vector<std::unique_ptr<GameTables>> out;
    for (const std::string& name : files) {
      std::ifstream in(name, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      auto t = std::make_unique<GameTables>();
      fuzz::require(read_save_bytes(bytes, *t).ok());
      rebuild_wide_values(*t);
      rebuild_adventure_count(*t);
      prepare_tables_for_save(*t, 0);
      out.push_back(std::move(t));
    }
    return out;
  }();
  return tables;
}

float edit_value(int kind, std::uint32_t raw) {
  const auto whole = static_cast<std::int32_t>(raw);
  switch (kind) {
    case 4: return static_cast<float>(whole / 1000.0);
    case 5: return static_cast<float>(whole * 1000.0);
    case 6: {
      float f;
      std::memcpy(&f, &raw, sizeof f);
      return f;
    }
    default: return static_cast<float>(whole);
  }
}

// Applies one edit; false when the line holds no value of the tables (the
// check line and the first checksum are the writer's own).
void apply_edit(GameTables& t, float& key, int line, int kind, std::uint32_t raw) {
  if (kind == 7) {
    const std::string text(reinterpret_cast<const char*>(&raw), sizeof raw);
    if (line <= name_lines) t.character_names[line - 1] = text;
    if (line == music_prefix_line) t.music_path_prefix() = text;
    return;
  }
  const float v = edit_value(kind, raw);
  if (line <= name_lines || line == check_line || line == music_prefix_line) return;
  if (line < key_line) {
    const int n = line - field_line(0, 0);
    t.field(n / saved_fields, n % saved_fields) = v;
  } else if (line == key_line) {
    key = v;
  } else if (line < check_line) {
    t.party_table[line - party_line(0)] = v;
  } else if (line < carried_value_line(0)) {
    const int n = line - stock_line(0);
    if (n % 2 == 1) t.monster_kill_flags[n / 2] = v;
    else if (n / 2 < summed_stock_elements) t.item_stock_digits[n / 2] = v;
  } else if (line < party_line(17)) {
    t.field(line - carried_value_line(0), fld::carried_value) = v;
  } else if (line < music_off_line) {
    t.party_table[17 + line - party_line(17)] = v;
  } else {
    t.game_state[gs::music_off] = v;
  }
}

void keep_accepted(const std::string& bytes) {
  const char* dir = std::getenv("KAL_FUZZ_ACCEPTED_DIR");
  if (dir == nullptr) return;
  const std::size_t h = std::hash<std::string>{}(bytes);
  std::ofstream(std::string(dir) + "/" + std::to_string(h) + ".DAT", std::ios::binary) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes in(data, size);
  const auto& bases = fixtures();
  // The tables of the run live in storage kept from run to run.
  static auto edited = std::make_unique<GameTables>();
  static auto loaded = std::make_unique<GameTables>();
  GameTables* t = edited.get();
  *t = *bases[in.byte() % bases.size()];
  const int version = in.u16();
  if (version != 0) t->global_record(gr::save_format_version) = static_cast<float>(version % 256);
  float key = 5000;
  const bool unedited = in.empty() && version == 0;
  while (!in.empty()) {
    const std::uint16_t where = in.u16();
    const std::uint32_t raw = in.u32();
    const int line = 1 + (where & 0x1FFF) % lines_with_tail;
    apply_edit(*t, key, line, where >> 13, raw);
  }

  // The lines and the file of the run, in storage kept from run to run.
  static SaveImage image;
  try {
    make_save_image(*t, key, image);
  } catch (const GameError& e) {
    // A value no line can hold: the game's writer refuses it before writing.
    fuzz::require(e.code() == err::overflow);
    return 0;
  }
  if (version != 0 && version % 256 < first_version_with_tail) image.lines.resize(lines_without_tail);
  static fuzz::MemoryFileSystem fs;
  std::string& bytes = fs.files[(fuzz::game_dir / std::string(save_file_name)).string()];
  bytes = save_file_bytes(image.lines);
  GameFiles files(fuzz::game_dir, fs);
  static const GameTables blank;
  *loaded = blank;
  const SaveReadResult result = load_save_file(files, *loaded);
  // The game's own save of a fixture always loads.
  if (unedited) fuzz::require(result.ok());
  fuzz::require(result.error_type() >= 0 && result.error_type() <= 14);
  if (result.ok()) fuzz::finish_start_up(*loaded);
  // The accepted-save play checks that every save the game then writes loads
  // to the tables it held: a value no six-digit line holds exactly (seven
  // digits, a fraction) would come back rounded, so such saves are not kept.
  if (result.ok() && fuzz::exactly_savable(*loaded)) keep_accepted(bytes);
  return 0;
}
