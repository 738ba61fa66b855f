// item CODE [--dir DIR]: one line for the item code, the 13 cells of
// item_props after ICAL as whole numbers separated by single blanks, a TAB and
// the INAME name in UTF-8 (codes above 10000 give the unidentified name).
// items A B [--dir DIR]: the lines of the codes A..B in turn; item_props is
// kept from code to code, as the game keeps it.
// price CODE: the base price of item code CODE (-10000..1000000), a whole
// number; prices A B: a line "n price" for each code n from A to B.
// shopitems A B: the mystery shop's item offer of floors A..B, a line
// "F k n f price" per row k (0..17): item number, price factor and price.
// Scroll names need the spell names of the text table file KALDER-S.DAT: it is
// read from the game directory, DIR or else the one kalderon uses.
#include <filesystem>
#include <memory>
#include <string>

#include "files/text_table_file.hpp"
#include "inspect/commands.hpp"
#include "rules/item_names.hpp"
#include "rules/item_price.hpp"
#include "rules/mystery_shop_rules.hpp"
#include "rules/item_properties.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/item_words.hpp"
#include "state/sjis.hpp"

namespace kal::inspect {

namespace {

constexpr long long lowest_price_code = -10000;
constexpr long long highest_price_code = 1000000;

// The tables item names need: the item words and the spell names.
void load_item_name_tables(GameTables& tables, const std::filesystem::path& game_dir) {
  fill_item_words(tables);
  GameFiles files(game_dir, system_file_system());
  read_text_tables(files, tables);
}

void print_item_line(GameTables& tables, float item_code, Output& out) {
  tables.game_state[gs::item_code] = item_code;
  ICAL(tables);
  INAME(tables);
  for (int k = 0; k < ip::cell_count; ++k) {
    if (k > 0) out << ' ';
    out << to_int32(tables.item_props[k]);
  }
  out << '\t' << utf8_from_sjis(tables.item_name_out()) << '\n';
}

int print_items(Invocation& in, const std::filesystem::path& game_dir, long long first, long long last) {
  auto tables = std::make_unique<GameTables>();
  try {
    load_item_name_tables(*tables, game_dir);
  } catch (const GameError& e) {
    return in.fail("cannot read " + std::string(text_table_file_name) + " in " + game_dir.string() + ": error " +
                   std::to_string(e.code()) + " (give the game directory with --dir DIR)");
  }
  for (long long code = first; code <= last; ++code) {
    try {
      // The code goes into a single-precision cell, as the game stores it.
      print_item_line(*tables, static_cast<float>(code), in.out);
    } catch (const GameError& e) {
      return in.fail("item_code " + std::to_string(code) + ": error " + std::to_string(e.code()));
    }
    in.out.pass_on();
    if (code == last) break;  // B may be the largest number: no step past it
  }
  return 0;
}

}  // namespace

int item_command(Invocation& in) {
  const auto game_dir = in.take_game_dir();
  in.expect_count(1);
  const long long code = in.number(0);
  return print_items(in, game_dir, code, code);
}

int items_command(Invocation& in) {
  const auto game_dir = in.take_game_dir();
  in.expect_count(2);
  return print_items(in, game_dir, in.number(0), in.number(1));
}

int price_command(Invocation& in) {
  in.expect_count(1);
  in.out << item_base_price(static_cast<double>(in.number(0, lowest_price_code, highest_price_code))) << '\n';
  return 0;
}

int prices_command(Invocation& in) {
  in.expect_count(2);
  const long long first = in.number(0, lowest_price_code, highest_price_code);
  const long long last = in.number(1, lowest_price_code, highest_price_code);
  for (long long code = first; code <= last; ++code) {
    in.out << code << ' ' << item_base_price(static_cast<double>(code)) << '\n';
    in.out.pass_on();
  }
  return 0;
}

int shopitems_command(Invocation& in) {
  in.expect_count(2);
  const long long first = in.number(0, 1, 30000);
  const long long last = in.number(1, 1, 30000);
  for (long long floor = first; floor <= last; ++floor) {
    for (int k = 0; k < 18; ++k) {
      const int n = shop_item_number(static_cast<double>(floor), k);
      in.out << floor << ' ' << k << ' ' << n << ' ' << shop_price_factor(n) << ' '
             << static_cast<long long>(shop_item_price(n)) << '\n';
    }
    in.out.pass_on();
  }
  return 0;
}

}  // namespace kal::inspect
