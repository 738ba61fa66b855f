// catalogue-values A B [--labyrinth L]: for each monster number N from A to B
// one line of what the monster catalogue shows: N, kind, type code, appearing
// code, drain, regeneration, attack digits, the eleven flags of fields 13..23
// as one string of 0 and 1, experience, HP minimum and maximum, armour class,
// level, agility minimum and maximum (the bonus uncapped), appearing minimum
// and maximum, then the full name to the end of the line.
// catalogue-entry N L D G: the 24 rows of the entry page of monster N in
// labyrinth number L with deepest floor D and deepest-part digit G, without
// its picture and before the wait's prompt.
// catalogue-levels D G: the detail level of every monster number, "N level".
#include <memory>

#include "inspect/commands.hpp"
#include "rules/catalogue_page.hpp"
#include "rules/catalogue_values.hpp"
#include "rules/monster_kinds.hpp"
#include "rules/monster_names.hpp"
#include "rules/monster_records.hpp"
#include "screen/text_layer.hpp"
#include "state/monster_words.hpp"

namespace kal::inspect {

namespace {

inline constexpr long long largest_monster_number = 29999;
inline constexpr long long largest_floor = 16777216;
inline constexpr long long largest_digit = 9;

long long whole(double v) { return static_cast<long long>(v); }

}  // namespace

int catalogue_values_command(Invocation& in) {
  const long long labyrinth = in.take_number_option("--labyrinth", 0, 0, largest_labyrinth_number);
  in.expect_count(2);
  const long long first = in.number(0, 0, largest_monster_number);
  const long long last = in.number(1, first, largest_monster_number);
  auto tables = std::make_unique<GameTables>();
  fill_monster_words(*tables);
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  const double ln = tables->global_record(gr::labyrinth_number);
  for (long long nn = first; nn <= last; ++nn) {
    const int n = static_cast<int>(nn);
    const CatalogueValues v = fill_catalogue_values(n);
    in.out << n << ' ' << monster_kind(n) << ' ' << v.type_code << ' ' << v.appearing_code << ' ' << v.drain << ' '
           << v.regeneration << ' ' << v.attack_digits << ' ';
    for (const int f : v.flags) in.out << static_cast<char>('0' + f);
    const CatalogueHp hp = catalogue_hp(n, ln);
    const CatalogueAgility agility = catalogue_agility(n, ln, monster_type_of(v.type_code));
    in.out << ' ' << monster_experience(n) << ' ' << whole(hp.minimum()) << ' ' << whole(hp.maximum()) << ' '
           << monster_ac(n) << ' ' << monster_level(n) << ' ' << whole(agility.minimum()) << ' '
           << whole(agility.maximum()) << ' ' << appearing_minimum(v.appearing_code) << ' '
           << appearing_maximum(v.appearing_code) << ' ' << monster_true_name(*tables, n) << '\n';
    in.out.pass_on();
  }
  return 0;
}

int catalogue_entry_command(Invocation& in) {
  in.expect_count(4);
  const int n = static_cast<int>(in.number(0, 0, largest_monster_number));
  const long long labyrinth = in.number(1, 0, largest_labyrinth_number);
  const long long deepest = in.number(2, 0, largest_floor);
  const long long digit = in.number(3, 0, largest_digit);
  auto tables = std::make_unique<GameTables>();
  fill_monster_words(*tables);
  tables->global_record(gr::labyrinth_number) = static_cast<float>(labyrinth);
  tables->party_table[pt::deepest_floor] = static_cast<float>(deepest);
  tables->global_record(gr::exploration_digits) = static_cast<float>(digit);
  TextLayer text;
  for (const PageText& p : catalogue_placeholder_text(*tables, n)) {
    text.locate(p.col, p.row);
    text.print(p.sjis);
  }
  for (const PageText& p : catalogue_entry_text(*tables, n).pieces) {
    text.locate(p.col, p.row);
    text.print(p.sjis);
  }
  in.out << text_layer_utf8(text);
  return 0;
}

int catalogue_levels_command(Invocation& in) {
  in.expect_count(2);
  const double deepest = static_cast<float>(in.number(0, 0, largest_floor));
  const double digits = static_cast<float>(in.number(1, 0, largest_digit));
  for (int n = 0; n <= largest_monster_number; ++n) {
    in.out << n << ' ' << catalogue_detail_level(deepest, digits, n) << '\n';
    in.out.pass_on();
  }
  return 0;
}

}  // namespace kal::inspect
