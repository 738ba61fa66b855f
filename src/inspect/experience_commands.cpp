// exp CLASS LEVEL: the experience a member of class CLASS (0..7) at level
// LEVEL needs for the next level (LVCALC).
// levelcost CLASS LEVEL DRAINED: a level-costing cast by a member of class
// CLASS at level LEVEL with DRAINED levels drained in the fight: the levels
// taken, the level left and the experience set (SPU's level cost).
// spellpoints S P N [N ...]: the maximum spell points of spell levels 1..8
// at each level N for a school of start level S and step P
// (maximum_point_rule).
// exptable: the guild's experience table (town/guild/experience_table.hpp): a
// header line, one line per level 2..20 with the level and the eight classes'
// figures, then "21+" with each class's increment, fields separated by TABs.
#include <cstdio>
#include <memory>
#include <vector>

#include "inspect/commands.hpp"
#include "magic/spell_payment.hpp"
#include "rules/experience.hpp"
#include "rules/spell_points.hpp"
#include "state/class_table.hpp"
#include "state/game_tables.hpp"
#include "town/guild/experience_table.hpp"

namespace kal::inspect {

namespace {

std::unique_ptr<GameTables> class_tables() {
  auto tables = std::make_unique<GameTables>();
  fill_class_table(*tables);
  return tables;
}

}  // namespace

int exp_command(Invocation& in) {
  in.expect_count(2);
  const long long cls = in.number(0, 0, class_count - 1);
  const long long level = in.number(1, 0);
  const auto tables = class_tables();
  tables->character_fields(0, fld::character_identity_code) = static_cast<float>(cls);
  tables->character_wide(0, wide::char_level) = static_cast<double>(level);
  LVCALC(*tables);
  // A whole number, printed in full (it may pass 2^63 for absurd levels).
  char figure[400];
  std::snprintf(figure, sizeof figure, "%.0f\n", tables->adventure_totals[adv::next_level_experience]);
  in.out << figure;
  return 0;
}

int levelcost_command(Invocation& in) {
  in.expect_count(3);
  const long long cls = in.number(0, 0, class_count - 1);
  // Levels and drains the single- and double-precision cells hold exactly.
  const long long level = in.number(1, 1, 1000000000000000LL);
  const long long drained = in.number(2, 0, 16777216);
  const auto tables = class_tables();
  tables->game_state[gs::current_character] = 0;
  tables->character_fields(0, fld::character_identity_code) = static_cast<float>(cls);
  tables->character_wide(0, wide::char_level) = static_cast<double>(level);
  const double cost = pay_spell_levels(*tables, static_cast<double>(drained));
  char line[400];
  std::snprintf(line, sizeof line, "%.0f %.0f %.0f\n", cost, tables->character_wide(0, wide::char_level),
                tables->character_wide(0, wide::char_experience));
  in.out << line;
  return 0;
}

int spellpoints_command(Invocation& in) {
  if (in.count() < 3) throw BadOperands{};
  // Start levels and steps as the class table's single-precision cells hold them.
  const double start = static_cast<double>(in.number(0, -16777216, 16777216));
  const double step = static_cast<double>(in.number(1, -16777216, 16777216));
  std::vector<long long> levels;
  for (std::size_t i = 2; i < in.count(); ++i) levels.push_back(in.number(i, -1000000000000000LL, 1000000000000000LL));
  for (const long long level : levels) {
    in.out << level;
    for (int l = 1; l <= spell_levels; ++l)
      in.out << ' ' << static_cast<long long>(maximum_spell_points(static_cast<double>(level), start, step, l));
    in.out << '\n';
  }
  return 0;
}

int exptable_command(Invocation& in) {
  in.expect_count(0);
  const auto tables = class_tables();
  in.out << "LEVEL";
  for (int c = 0; c < class_count; ++c) in.out << "\tclass " << c;
  in.out << '\n';
  for (int level = 2; level <= experience_table_last_level; ++level) {
    in.out << level;
    for (int c = 0; c < class_count; ++c) in.out << '\t' << guild_experience(*tables, c, level);
    in.out << '\n';
  }
  in.out << "21+";
  for (int c = 0; c < class_count; ++c) in.out << "\t+" << guild_experience_increment(*tables, c);
  in.out << '\n';
  return 0;
}

}  // namespace kal::inspect
