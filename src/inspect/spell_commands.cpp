// mrch S N: N choices in turn of MRCH for miracle spell S (effect type 15 in
// the built spell table), from the generator's start state and without the
// screen: a line each, the miracle number (fixed or random mode) or the
// three offers separated by single blanks (menu mode), a TAB, and the draws
// that choice used. Another spell is a bad operand: a menu over columns that
// mean something else for it may never end.
#include <memory>

#include "inspect/commands.hpp"
#include "magic/miracle_choice.hpp"
#include "rules/cast_rules.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"
#include "state/spell_table.hpp"

namespace kal::inspect {

namespace {
constexpr float miracle_effect = 15;
}  // namespace

int mrch_command(Invocation& in) {
  in.expect_count(2);
  const int spell = static_cast<int>(in.number(0, 1, spell_rows - 1));
  const long long n = in.number(1, 0);
  auto tables = std::make_unique<GameTables>();
  fill_spell_table(*tables);
  if (tables->spell_table(spell, spl::effect_type) != miracle_effect) throw BadOperands{};
  Rng rng;  // the start state, 204
  for (long long i = 0; i < n; ++i) {
    const std::size_t before = rng.draws();
    if (miracle_mode(*tables, spell) == MiracleMode::menu) {
      const auto offers = miracle_offers(*tables, rng, spell);
      in.out << to_int32(offers[0]) << ' ' << to_int32(offers[1]) << ' ' << to_int32(offers[2]);
    } else {
      in.out << to_int32(drawn_miracle(*tables, rng, spell));
    }
    in.out << '\t' << rng.draws() - before << '\n';
    in.out.pass_on();
  }
  return 0;
}

// cast-rules: for each spell s = 1..60 of the built spell table a line
// "s town lab route mult item_town item_lab item_route": the character
// menu's usability in town and in the labyrinth, its route ("-" when refused
// everywhere), the multiplier's offer before the caster's points count
// ("-" when refused everywhere or for a miracle), and a scroll's usability
// and target.
int cast_rules_command(Invocation& in) {
  in.expect_count(0);
  auto tables = std::make_unique<GameTables>();
  fill_spell_table(*tables);
  const GameTables& t = *tables;
  const auto yes_no = [](bool b) { return b ? "yes" : "no"; };
  for (int s = 1; s < spell_rows; ++s) {
    const bool town = cast_usable(t, s, true), lab = cast_usable(t, s, false);
    const bool accepted = town || lab;
    const CastRoute route = cast_route(t, s);
    std::string_view mult = "-";
    if (accepted && route != CastRoute::miracle) {
      const MultiplierOffer m = multiplier_offer(t, s);
      mult = m == MultiplierOffer::hp ? "hp" : m == MultiplierOffer::yes ? "yes" : "no";
    }
    const bool item_town = item_spell_usable(t, s, true), item_lab = item_spell_usable(t, s, false);
    in.out << s << ' ' << yes_no(town) << ' ' << yes_no(lab) << ' ' << (accepted ? route_word(route) : "-") << ' '
           << mult << ' ' << yes_no(item_town) << ' ' << yes_no(item_lab) << ' '
           << (item_town || item_lab ? route_word(item_spell_route(t, s)) : "-") << '\n';
    in.out.pass_on();
  }
  return 0;
}

}  // namespace kal::inspect
