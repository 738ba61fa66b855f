// kalderon-inspect: prints what the game's rules compute, in plain text.
//   kalderon-inspect draws N   the first N draws of the generator from its
//                              start state, as whole numbers k (draw = k / 2^23)
//   kalderon-inspect random-table L
//                              the labyrinth random table of labyrinth number L
//                              (0 .. 16777216): 4001 lines "j value", j = 0..4000
//   kalderon-inspect floor L F [--art] | floors L A B
//                              generated floors (labyrinth/floor_inspect.hpp)
//   kalderon-inspect item CODE | items A B [--dir DIR]
//                              item_props and name per code (rules/item_inspect.hpp)
//   kalderon-inspect exp CLASS LEVEL
//                              the experience a member of class CLASS (0..7) at
//                              level LEVEL needs for the next level (LVCALC)
//   kalderon-inspect exptable  the guild's experience table (levels 2..20 and
//                              the increment per level after 20), TAB-separated
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "labyrinth/floor_inspect.hpp"
#include "rules/experience.hpp"
#include "rules/item_inspect.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/fixed_random_table.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"
#include "town/guild/experience_table.hpp"

namespace {

int usage() {
  std::cerr << "usage: kalderon-inspect draws N\n"
               "       kalderon-inspect random-table L\n"
               "       kalderon-inspect floor L F [--art]\n"
               "       kalderon-inspect floors L A B\n"
               "       kalderon-inspect item CODE [--dir DIR]\n"
               "       kalderon-inspect items A B [--dir DIR]\n"
               "       kalderon-inspect exp CLASS LEVEL\n"
               "       kalderon-inspect exptable\n";
  return 2;
}

bool parse_count(std::string_view s, long& n) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && n >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  if (cmd == "draws") {
    long n = 0;
    if (argc != 3 || !parse_count(argv[2], n)) return usage();
    kal::Rng rng;
    std::string out;
    for (long i = 0; i < n; ++i) {
      out += std::to_string(rng.rnd_units());
      out += '\n';
      if (out.size() > 65536) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
      }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  if (cmd == "floor" || cmd == "floors") {
    return kal::inspect_floors(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
  }
  if (cmd == "item" || cmd == "items") {
    return kal::inspect_items(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
  }
  if (cmd == "exptable") {
    if (argc != 2) return usage();
    auto tables = std::make_unique<kal::GameTables>();
    kal::fill_class_table(*tables);
    std::fputs(kal::experience_table_listing(*tables).c_str(), stdout);
    return 0;
  }
  if (cmd == "exp") {
    long cls = 0, level = 0;
    if (argc != 4 || !parse_count(argv[2], cls) || cls > 7 || !parse_count(argv[3], level)) return usage();
    auto tables = std::make_unique<kal::GameTables>();
    kal::fill_class_table(*tables);
    tables->character_fields(0, kal::fld::character_identity_code) = static_cast<float>(cls);
    tables->character_wide(0, kal::wide::char_level) = static_cast<double>(level);
    kal::LVCALC(*tables);
    // A whole number, printed in full (it may pass 2^63 for absurd levels).
    std::printf("%.0f\n", tables->adventure_totals[kal::adv::next_level_experience]);
    return 0;
  }
  if (cmd == "random-table") {
    long labyrinth = 0;
    // The number is a single-precision cell: beyond 2^24 it is no longer exact.
    if (argc != 3 || !parse_count(argv[2], labyrinth) || labyrinth > 16777216) return usage();
    auto tables = std::make_unique<kal::GameTables>();
    tables->global_record(kal::gr::labyrinth_number) = static_cast<float>(labyrinth);
    kal::Rng rng;
    kal::build_fixed_random_table(*tables, rng);
    std::string out;
    for (int j = 0; j < kal::fixed_random_entries; ++j) {
      out += std::to_string(j) + ' ' + std::to_string(kal::to_int32(tables->fixed_random_table[j])) + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  return usage();
}
