#pragma once
// What a spell cast outside combat may do, read from spell_table: whether the
// character menu lets a spell be cast here, whom it is aimed at, whether a
// multiplier is offered and how far it goes, and the looser tests a scroll's
// spell passes. Pure functions of the tables and plain numbers.
#include <string_view>

namespace kal {

struct GameTables;

// Where an accepted cast goes after its usability test.
enum class CastRoute {
  chooser,     // the target chooser
  none,        // no target: spell_target = caster x 100
  self,        // the caster himself: spell_target = caster x 101
  multiplier,  // spell 59: straight to the multiplier, no target written
  miracle,     // effect type 15: straight to the miracle hand-off
};

// Whether the character menu casts spell s (1..60) here: in town
// (current_floor 0) only the healing and curing spells and the miracles.
bool cast_usable(const GameTables& t, int s, bool in_town);
// The route of spell s once it is accepted.
CastRoute cast_route(const GameTables& t, int s);

// The multiplier's offer before the caster's maximum points are looked at:
// `hp` for spell 24, offered only when its target misses 10001 HP or more.
enum class MultiplierOffer { no, yes, hp };
MultiplierOffer multiplier_offer(const GameTables& t, int s);
// Whether spell 24 on a target with these HP is offered the multiplier.
bool heals_past_ten_thousand(double hp, double max_hp);
// The largest multiplier of a caster with `max_points` and `points` at the
// spell's level: 10 (100 from a maximum of 100), but no more than the points.
double multiplier_limit(double max_points, double points);

// A scroll's spell s (1..60) used from the character menu: whether it passes
// (in_town: current_floor below 1), and whom it is aimed at (chooser, none
// or self; never multiplier or miracle).
bool item_spell_usable(const GameTables& t, int s, bool in_town);
CastRoute item_spell_route(const GameTables& t, int s);

// The party's cell (party_position, floor_map layer 0) is a spell
// nullification cell (content code 5). Meaningful in the labyrinth only.
bool party_on_nullification_cell(const GameTables& t);

// The word kalderon-inspect prints for a route.
std::string_view route_word(CastRoute r);

}  // namespace kal
