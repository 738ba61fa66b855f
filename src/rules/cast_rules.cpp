/*
 * Classifies spells for casting outside combat. Each spell's school, effect type, target scope and
 * count are read from spell_table into a SpellRow. The character menu uses cast_usable, then
 * cast_route and multiplier_offer; item use calls item_spell_usable, then item_spell_route. Each
 * test reads the table afresh, and none keeps any state.
 */
#include "rules/cast_rules.hpp"

#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/game_tables.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

constexpr float miracle_effect = 15;
constexpr int map_memory_spell = 59;
constexpr int great_heal_spell = 24;
constexpr int nullification_code = 5;

struct SpellRow {
  // School 0 counts as holy; every other school counts as not holy.
  bool holy;
  float type;   // spell_effect_type
  float scope;  // target scope
  float count;  // column 5, the second power value
};

SpellRow row(const GameTables& t, int s) {
  return {spell_school(s) == 0, t.spell_table(s, spl::effect_type), t.spell_table(s, spl::target_scope),
          t.spell_table(s, spl::count)};
}

}  // namespace

bool cast_usable(const GameTables& t, int s, bool in_town) {
  const SpellRow r = row(t, s);
  const float e = r.type;
  // A holy spell of type 3 is refused only when its count is 1. Non-holy spells pass only from
  // type 14 on, excluding 18.
  if (r.holy && ((e == 3 && r.count == 1) || (e >= 4 && e <= 12) || e == 17)) return false;
  if (!r.holy && (e < 14 || e == 18)) return false;
  if (!in_town) return true;
  if (r.holy) return e == 1 || e == 2 || e == 15 || e == 18;
  return e == miracle_effect;
}

CastRoute cast_route(const GameTables& t, int s) {
  const SpellRow r = row(t, s);
  // Spell 59 is routed before any column is looked at.
  if (s == map_memory_spell) return CastRoute::multiplier;
  if (r.holy && r.type == 18) return CastRoute::chooser;
  if (r.type == miracle_effect) return CastRoute::miracle;
  // This test depends on order: holy type 18 and type 15 have already been routed above.
  if ((r.holy && (r.type > 5 || r.scope == 3)) || (!r.holy && r.type > 13)) return CastRoute::none;
  if (r.holy && r.type < 6 && r.scope == 1) return CastRoute::self;
  return CastRoute::chooser;
}

MultiplierOffer multiplier_offer(const GameTables& t, int s) {
  if (s == map_memory_spell) return MultiplierOffer::yes;
  if (s == great_heal_spell) return MultiplierOffer::hp;
  const SpellRow r = row(t, s);
  if (!r.holy || r.type == 2 || r.type > 3) return MultiplierOffer::no;
  return MultiplierOffer::yes;
}

// Example: max_hp 20000 with hp 9999 misses 10001, so the offer is made; with hp 10000 it misses
// 10000, so it is not.
bool heals_past_ten_thousand(double hp, double max_hp) { return !(max_hp - hp < 10001); }

double multiplier_limit(double max_points, double points) {
  // Example: max_points 80 with points 7 gives 7; max_points 150 with points 300 gives 100.
  const double limit = max_points < 100 ? 10 : 100;
  return points < limit ? points : limit;
}

bool item_spell_usable(const GameTables& t, int s, bool in_town) {
  const SpellRow r = row(t, s);
  const float e = r.type;
  if (r.holy && ((e >= 4 && e <= 12) || e == 17)) return false;
  if (!r.holy && e < 14) return false;
  // In town a holy item spell passes only outside types 3..17, and a non-holy one never passes.
  if (in_town && r.holy && e >= 3 && e <= 17) return false;
  return !(in_town && !r.holy);
}

CastRoute item_spell_route(const GameTables& t, int s) {
  const SpellRow r = row(t, s);
  // A non-holy item spell is always aimed at the caster.
  if (!r.holy || (r.type >= 13 && r.type <= 17) || (r.type < 4 && r.scope == 1)) return CastRoute::self;
  if (r.type > 5 || r.scope == 3) return CastRoute::none;
  return CastRoute::chooser;
}

bool party_on_nullification_cell(const GameTables& t) {
  const float position = t.party_table[pt::party_position];
  const int x = MOD(INT(position / 100.0), 100);
  const int y = MOD(position, 100);
  // Only the last two digits of the content code are compared.
  return MOD(t.floor_map(x, y, 0), 100) == nullification_code;
}

std::string_view route_word(CastRoute r) {
  switch (r) {
    case CastRoute::chooser: return "chooser";
    case CastRoute::none: return "none";
    case CastRoute::self: return "self";
    case CastRoute::multiplier: return "multiplier";
    case CastRoute::miracle: return "miracle";
  }
  return "-";
}

}  // namespace kal
