/*
 * Holds the helpers that each spell effect calls on a SpellCast: resistance and escape margins,
 * result messages, cursor and screen clearing, kill bookkeeping and the closing step. Whether a
 * cast is in combat is read from spell_request each time a helper runs, so the rows used and what
 * gets cleared follow the request's current value. The margin helpers write into the SpellCast,
 * and the effect code reads the result from there. spell_exit is the last step of a cast and
 * clears the caster's pending_cast and the multiplier.
 */
#include "magic/spell_routines.hpp"

#include <string>

#include "game/fight_state.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// A spell_request above this value counts as a cast in combat.
inline constexpr double in_combat_above = 90;
inline constexpr double panel_hp_from = 100;
inline constexpr int items_resistance_cap = 80;
inline constexpr int resistance_cap = 95;
inline constexpr double routines_kills_cap = 999999999999.0;
inline constexpr int routines_agility = 4;  // attribute 4, 敏捷
inline constexpr int result_col = 24;
inline constexpr int result_row_combat = 10;
inline constexpr int result_row_outside = 16;

// Only status 1 or 1001 counts as able to act; any other code loses the resistance bonus.
bool able_to_act(float status) { return status == 1 || status == 1001; }

// Only the last three digits of the field form the floor; for example, 2015 gives 15.
double recorded_floor(const Game& g, int slot) {
  return MOD(g.character_fields(slot, fld::character_left_floor), 1000);
}

}  // namespace

bool cast_in_combat(const Game& g) { return g.game_state[gs::spell_request] > in_combat_above; }

void party_spell_resistance(Game& g, SpellCast& c) {
  const int p = c.effect_index;
  const int s = party_member_slot(g, p);
  double r = 0;
  for (int k = 1; k <= 8; ++k) {
    // ICAL reads the item from item_code and fills item_props, so each slot's code has to be
    // stored before the call.
    g.game_state[gs::item_code] = g.character_fields(s, fld::item_slot(k));
    ICAL(g);
    r += MOD(g.item_props[ip::attribute_resist_code], 1000);
  }
  // The items are capped before the bonus is added: items 90 become 80, a bonus of 20 makes 100,
  // and that is capped at 95.
  if (r > items_resistance_cap) r = items_resistance_cap;
  if (able_to_act(g.character_fields(s, fld::status_code))) {
    r += g.member_record(p - 1, mr::spell_resist_bonus);
    if (r > resistance_cap) r = resistance_cap;
  }
  c.member_resistance = to_int32(r);
}

void monster_resist_margin(Game& g, SpellCast& c) {
  // For example, monster level 1500 gives 2 × 15 = 30; against floor 12 the margin is 18.
  const double m =
      2 * INT(g.enemy_group_record(c.effect_index, egr::monster_level) / 100.0) - recorded_floor(g, c.cast_caster);
  c.resist_margin = m < 0 ? 0 : to_int32(m);
}

void member_resist_margin(Game& g, SpellCast& c) {
  const int s = party_member_slot(g, c.effect_index);
  const double a = MOD(g.character_fields(s, fld::attribute(routines_agility)), 100);
  // For example, floor 10, monster level 1500 and agility 14 give 3 × (20 − 15) + 2 × 4 = 23.
  const double m = 3 * (2 * recorded_floor(g, s) - INT(g.enemy_group_record(c.cast_caster, egr::monster_level) / 100.0)) +
                   2 * (a - 10);
  c.resist_margin = m < 0 ? 0 : to_int32(m);
}

void report_monster_resisted(Game& g, const SpellCast& c) {
  g.rt.print_line(group_display_name(g, c.effect_index) + SJ(" は呪文に抵抗した"));
}

void report_member_resisted(Game& g, const SpellCast& c) {
  g.rt.print_line(g.character_names[party_member_slot(g, c.effect_index)] + SJ(" は呪文に抵抗した"));
  TMWAIT(g);
}

void clear_spell_line(Game& g) {
  g.rt.locate(result_col, result_row_combat);
  g.rt.colour(5);
  g.rt.print_line(std::string(45, ' '));
  // Printing the blanks moves the cursor, so it is put back at the start of the cleared line.
  g.rt.locate(result_col, result_row_combat);
}

void place_spell_cursor(Game& g) {
  g.rt.locate(result_col, cast_in_combat(g) ? result_row_combat : result_row_outside);
}

void clear_spell_area(Game& g) {
  if (!cast_in_combat(g)) return;
  for (int row = 8; row <= 14; ++row) g.rt.print_at(9, row, std::string(70, ' '));
}

void refresh_member_hp(Game& g, const SpellCast& c) {
  // Requests from 91 to 99 count as combat but do not update the panel.
  if (g.game_state[gs::spell_request] < panel_hp_from) return;
  g.rt.colour(6);
  show_member_hp(g, c.effect_index);
}

void count_slain_monster(Game& g, const SpellCast& c) {
  const int grp = c.effect_index;
  double& kills = g.character_wide(c.cast_caster, wide::char_kills);
  kills += 1;
  if (kills > routines_kills_cap) kills = routines_kills_cap;
  // The monster's experience is stored as two parts: low + 10000 × high.
  g.adventure_totals[adv::fight_experience_pool] +=
      g.enemy_group_record(grp, egr::monster_exp_low) + 10000.0 * g.enemy_group_record(grp, egr::monster_exp_high);
  // A cast outside any fight has no start level to raise.
  if (c.fight) {
    float& level = c.fight->enemy_group_start_level[grp];
    level = to_single(level + 1.0);
  }
  float& count = g.enemy_group_count[grp];
  count = to_single(count - 1.0);
  // The count never goes below 0, even when a group is already empty.
  if (count < 1) count = 0;
}

int mad_member_position(const Game& g, const SpellCast& c) { return c.fight ? mad_position(g, *c.fight) : 0; }

double spell_dice(Game& g, float count, float sides) {
  double total = 0;
  // The loop runs for whole values of d only, so a count of 2.5 rolls two dice.
  for (int d = 1; d <= count; ++d) total += INT(static_cast<double>(g.rng.rnd()) * sides) + 1;
  return total;
}

void strike_monster(Game& g, const SpellCast& c, float& hp, float damage, const std::string& name) {
  // Damage equal to the HP kills the monster.
  if (damage < hp) {
    hp = to_single(static_cast<double>(hp) - damage);
    return;
  }
  hp = 0;
  g.rt.print_at(26, 12, name + SJ(" は倒れた"));
  count_slain_monster(g, c);
}

void movement_refused(Game& g) {
  g.rt.print_at(result_col, result_row_outside, SJ("移動できません"));
  TMWAIT(g);
}

void spell_exit(Game& g, const SpellCast& c) {
  if (c.caster_found) {
    // The caster's own row, wherever a removal from the party moved him.
    for (int p = 1; p <= party_size(g); ++p)
      if (party_member_slot(g, p) == c.cast_caster) {
        g.member_record(p - 1, mr::pending_cast) = 0;
        break;
      }
  }
  // The multiplier is reset after every cast, including one that was refused.
  g.game_state[gs::spell_multiplier] = 0;
  if (cast_in_combat(g)) {
    clear_spell_area(g);
  } else {
    g.rt.print_at(19, 14, std::string(50, ' '));
    g.rt.print_at(19, 16, std::string(50, ' '));
  }
}

}  // namespace kal
