// A monster's turn when it does not strike: its spell, its breath on the
// whole party, a call for a companion, its flight, its gaze at one member,
// and the waking roll of a sleeping monster. The acting monster is monster
// acting_index of group acting_row - 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_frame.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

constexpr int specials_guard_command = 5;
constexpr int agility = 4;  // current attributes 敏捷 and 幸運
constexpr int specials_luck = 6;

int acting_group(const Fight& f) { return f.acting_row - 1; }

float& monster(Game& g, const Fight& f, int field) {
  return g.enemy_monster_state(acting_group(f), f.acting_index, field);
}

// Halving rounds up: an odd value v gives (v + 1) / 2.
float halve_up(float v) {
  const double d = v;
  return to_single(std::fmod(d, 2.0) == 0 ? d / 2 : (d + 1) / 2);
}

// The message line of the acting monster: its group's shown name first.
void monster_says(Game& g, const Fight& f, int row, const std::string& words) {
  g.rt.colour(3);
  g.rt.print_at(24, row, group_display_name(g, acting_group(f)) + words);
}

bool guarding(const Game& g, int p) { return g.member_record(p - 1, mr::combat_command) == specials_guard_command; }

// Whether one of the member's equipped items protects him from breath type t
// (the first such item ends the search).
bool protected_from_breath(Game& g, int slot, int t) {
  for (int n = 1; n <= 8; ++n) {
    const float item = g.character_fields(slot, fld::item_slot(n));
    if (item == 0 || !item_equipped(g.character_fields(slot, fld::item_flags(n)))) continue;
    g.game_state[gs::item_code] = item;
    ICAL(g);
    if (digit(g.item_props[ip::protection_digits], t - 1) == 1) return true;
  }
  return false;
}

}  // namespace

void monster_casts_spell(Game& g, Fight& f) {
  // On a nullification cell the spell is not even tried: no text, no cast used.
  if (on_nullification_cell(g, f)) return;
  const int s = to_int32(monster(g, f, ems::monster_spell));
  const int L = MOD(g.spell_table(s, spl::level), 10);
  const int field = (s <= 30 ? ems::holy_casts : ems::magic_casts) + (L >= 5 ? 1 : 0);
  float& casts = monster(g, f, field);
  casts = to_single(casts - power_of_ten(MOD(L - 1, 4)));
  g.game_state[gs::spell_request] = to_single(s + 200.0);
  g.game_state[gs::spell_target] = to_single(1000.0 * f.acting_index + 100.0 * acting_group(f) + f.action_target);
  SPL(g, &f);
  g.rt.colour(6);
  for (int p = 1; p <= party_size(g); ++p) show_member_hp(g, p);
}

void monster_breathes(Game& g, Fight& f) {
  monster_says(g, f, 8, SJ(" はブレスを吐いた"));
  if (digit(monster(g, f, ems::monster_seals), 2) == 1) {
    g.rt.print_at(24, 11, SJ("しかしブレスは封じられている"));
    TMWAIT(g);
    return;
  }
  const int breath_type = digit(g.enemy_group_record(acting_group(f), egr::attack_digits), 1);
  for (int p = 1; p <= party_size(g); ++p) {
    const int c = party_member_slot(g, p);
    const float status_code = g.character_fields(c, fld::status_code);
    if (status_code > 12000) continue;  // dead, soul or lost; the stoned are hit
    g.rt.print_at(24, 10, std::string(50, ' '));
    g.rt.print_at(24, 12, std::string(40, ' '));
    float d = halve_up(monster(g, f, ems::monster_hp));
    if (can_act(status_code)) {
      const double k = guarding(g, p) ? 8 : 6;
      if (fight_rnd(g) * 200 < g.member_record(p - 1, mr::current_attribute(specials_luck)) * k) d = halve_up(d);
    }
    if (breath_type > 0 && protected_from_breath(g, c, breath_type)) d = halve_up(d);
    f.work_index = c;
    g.rt.colour(3);
    g.rt.print_at(24, 10, g.character_names[c] + SJ(" は ") + number_print(d) + SJ(" のダメージ"));
    TMWAIT(g);
    double& hp = g.character_wide(c, wide::char_hp);
    hp -= d;
    // The member gone mad is followed by his roster slot, so nothing here
    // moves a count of positions in front of him.
    if (hp < 1) {
      g.member_record(p - 1, mr::combat_command) = 0;
      member_dies(g, f);
    }
    g.rt.colour(6);
    show_member_hp(g, p);
  }
}

void monster_calls_companions(Game& g, Fight& f) {
  const int grp = acting_group(f);
  monster_says(g, f, 8, SJ(" は仲間を呼んだ"));
  TMWAIT(g);
  g.rt.colour(3);
  const double draw = fight_rnd(g);
  auto& counts = f.group_round_counts[grp];
  const double present = static_cast<double>(counts[0]) + counts[1];
  if (draw * 10 > 6 || present > 8) {
    g.rt.print_at(24, 10, SJ("しかし仲間は現れなかった"));
    TMWAIT(g);
    return;
  }
  g.rt.print_at(24, 10, SJ("仲間が現れた"));
  TMWAIT(g);
  const int n = to_int32(present);
  const auto rec = [&](int field) { return static_cast<double>(g.enemy_group_record(grp, field)); };
  const auto state = [&](int field) -> float& { return g.enemy_monster_state(grp, n, field); };
  state(ems::monster_condition) = 0;
  double hp = rec(egr::hp_dice_base);
  const double sides = rec(egr::hp_dice_sides);
  for (double i = 0; i < rec(egr::hp_dice_count); ++i) hp += INT(fight_rnd(g) * sides + 1);
  state(ems::monster_max_hp) = to_single(hp);
  state(ems::monster_hp) = state(ems::monster_max_hp);
  state(ems::monster_action) = 6;  // it acts from the next round
  state(ems::monster_seals) = monster(g, f, ems::monster_seals);
  state(ems::monster_current_ac) = to_single(rec(egr::monster_ac));
  state(ems::monster_spell_resistance) = to_single(MOD(rec(egr::monster_type_code), 1000));
  const double code = rec(egr::agility_code);
  double quickness = MOD(code, 100);
  const double agility_sides = MOD(INT(code / 100), 10);
  for (double i = 0; i < INT(code / 1000); ++i) quickness += INT(fight_rnd(g) * agility_sides + 1);
  g.enemy_monster_agility(grp, n) = to_single(quickness);
  const double digits = rec(egr::attack_digits);
  const int holy = digit(digits, 3), magic = digit(digits, 2);
  if (holy > 0) set_monster_spell_slots(g, grp, n, holy, ems::holy_casts);
  if (magic > 0) set_monster_spell_slots(g, grp, n, magic, ems::magic_casts);
  g.enemy_group_count[grp] = to_single(g.enemy_group_count[grp] + 1.0);
  counts[1] = to_single(counts[1] + 1.0);
}

void monster_flees(Game& g, Fight& f) {
  const int grp = acting_group(f);
  monster_says(g, f, 8, SJ(" は逃げだした"));
  TMWAIT(g);
  monster(g, f, ems::monster_hp) = 0;
  g.enemy_group_count[grp] = std::max(g.enemy_group_count[grp] - 1.0f, 0.0f);
}

void monster_gazes(Game& g, Fight& f) {
  const int p = f.action_target, c = f.work_index;
  monster_says(g, f, 8, SJ(" は ") + g.character_names[c] + SJ(" を"));
  g.rt.print_at(24, 10, SJ("睨みつけた"));
  float& status_code = g.character_fields(c, fld::status_code);
  bool resisted = digit(monster(g, f, ems::monster_seals), 3) == 1 || status_code > 9999;
  if (!resisted) {
    const double k = guarding(g, p) ? 5 : 7;
    const double a = g.member_record(p - 1, mr::current_attribute(agility));
    const double l = g.member_record(p - 1, mr::current_attribute(specials_luck));
    resisted = fight_rnd(g) * 20 * k < 2 * a + l;
  }
  if (resisted) {
    g.rt.print_at(30, 12, SJ("しかし　効果は無かった"));
  } else {
    g.rt.print_at(24, 12, g.character_names[c] + SJ(" は動けなくなった"));
    status_code = to_single(INT(status_code / 100.0) * 100 + 11);
  }
  g.member_record(p - 1, mr::combat_command) = 0;
  TMWAIT(g);
}

void monster_wake_check(Game& g, Fight& f) {
  const double level = g.enemy_group_record(acting_group(f), egr::monster_level);
  if (fight_rnd(g) * 100 < 40 + 2 * INT(level / 100)) monster(g, f, ems::monster_condition) = 0;
}

}  // namespace kal
