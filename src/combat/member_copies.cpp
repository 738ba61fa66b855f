// The opponents that copy party members: the mirror fight's groups, one
// copy per member (at most four), and the member gone mad.
//
// A copy's record comes from its member before the set-up puts the party in
// order; its HP, armour class and agility are read afterwards. Both reads
// follow the member himself (his roster slot), wherever the party's
// clean-up has moved him.
#include "combat/encounter_setup.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "rules/monster_records.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr double level_cap = 99999999;
constexpr double hp_cap = 999999999;
constexpr double bonus_cap = 9999;
constexpr float death_blow_one_die = 10001;

float type_code_of_class(int c) {
  switch (c) {
    case 1:
    case 4:
      return 2;
    case 2:
    case 5:
    case 7:
      return 1;
    case 3:
    case 6:
      return 3;
    default:
      return 0;
  }
}

// The highest spell level with maximum points above 0 in a school, 0 for none.
int spell_level(const GameTables& t, int slot, int school) {
  for (int level = 8; level >= 1; --level)
    if (t.field(slot, fld::max_spell_points(school, level)) > 0) return level;
  return 0;
}

// The record of group `grp` as a copy of the member at position p (roster
// slot s): everything but the names, the appearing code and the spell
// points. The fields start at 0.
void build_copy_record(Game& g, int grp, int p, int s) {
  auto rec = [&](int k) -> float& { return g.enemy_group_record(grp, k); };
  const int c = MOD(g.field(s, fld::character_identity_code), 100);
  const double level = g.character_wide(s, wide::char_level);
  rec(egr::monster_level) = to_single(level > level_cap ? level_cap : level);
  rec(egr::monster_type_code) = type_code_of_class(c);
  rec(egr::monster_ac) = g.member_record(p - 1, mr::member_ac);
  double digits = 1000.0 * spell_level(g, s, 0) + 100.0 * spell_level(g, s, 1);

  const float weapon = g.member_record(p - 1, mr::equipped_item(item_kind::weapon));
  g.game_state[gs::item_code] = weapon;
  ICAL(g);
  const double swings = INT(g.item_props[ip::swing_sides_code] / 1000.0);
  const double by_level = INT(level / 10) + 1;
  double n = swings < by_level ? swings : by_level;
  const double a = g.class_table(c, 0);
  if (a < 10000) n -= 2;
  if (n < 1) n = 1;
  if (n > 7) n = 7;
  digits += n;
  rec(egr::attack_digits) = to_single(digits);

  double dice = MOD(g.item_props[ip::dice_regen_code], 100);
  double sides = MOD(g.item_props[ip::swing_sides_code], 1000);
  double bonus = MOD(g.item_props[ip::bonus_code], 100) + static_cast<double>(g.member_record(p - 1, mr::damage_bonus));
  if (bonus > bonus_cap) bonus = bonus_cap;
  if (weapon < 1) {
    dice = 1;
    bonus = 0;
    sides = MOD(INT(a / 10), 10) == 1 && INT(a / 10000) == 1 ? 8 : 2;
  }
  for (int k = 1; k <= 7; ++k) {
    rec(egr::attack_dice(k)) = to_single(dice);
    rec(egr::attack_sides(k)) = to_single(sides);
    rec(egr::attack_bonus(k)) = to_single(bonus);
  }
  const float trend = g.member_record(p - 1, mr::hp_trend);
  if (trend > 0) rec(egr::monster_regeneration) = trend;
  if (c == 6) rec(egr::death_blow) = death_blow_one_die;
}

// Monster 0 of group `grp` takes the HP, armour class and agility of the
// member in roster slot s, where he stands now, and the casts of the
// record's spell levels.
void copy_state(Game& g, int grp, int s) {
  const int p = position_of_slot(g, s);
  if (p > 0) {
    g.enemy_monster_agility(grp, 0) = g.member_record(p - 1, mr::current_attribute(attribute_agility));
    g.enemy_monster_state(grp, 0, ems::monster_current_ac) = g.member_record(p - 1, mr::member_ac);
  }
  const double hp = g.character_wide(s, wide::char_hp);
  const float capped = to_single(hp > hp_cap ? hp_cap : hp);
  g.enemy_monster_state(grp, 0, ems::monster_max_hp) = capped;
  g.enemy_monster_state(grp, 0, ems::monster_hp) = capped;
  const double digits = g.enemy_group_record(grp, egr::attack_digits);
  const int holy = MOD(INT(digits / 1000), 10), magic = MOD(INT(digits / 100), 10);
  if (holy != 0) set_monster_spell_slots(g, grp, 0, holy, ems::holy_casts);
  if (magic != 0) set_monster_spell_slots(g, grp, 0, magic, ems::magic_casts);
}

void clear_record(Game& g, int grp) {
  for (int k = 0; k < egr::field_count; ++k) g.enemy_group_record(grp, k) = 0;
}

}  // namespace

void build_mirror_group(Game& g, Fight&, int grp) {
  const int size = party_size(g);
  for (;;) {
    clear_record(g, grp);
    if (grp > size - 1) {
      g.enemy_group_source[grp] = -1;
      return;
    }
    const int p = to_int32(INT(fight_rnd(g) * size)) + 1;
    g.enemy_group_source[grp] = static_cast<float>(p);
    g.game_state[gs::mirror_member(grp)] = static_cast<float>(party_member_slot(g, p));
    bool taken = false;
    for (int j = 0; j < grp; ++j) taken = taken || g.enemy_group_source[j] == p;
    if (!taken) break;
  }
  const int p = to_int32(g.enemy_group_source[grp]);
  const int s = party_member_slot(g, p);
  build_copy_record(g, grp, p, s);
  const int c = MOD(g.field(s, fld::character_identity_code), 100);
  const std::string name = "Mysterious " + g.class_names[c];
  g.enemy_group_names(grp, 0) = name;
  g.enemy_group_names(grp, 1) = name;
  for (int level = 1; level <= 8; ++level) {
    g.enemy_group_mp(grp, 0, level - 1) = g.field(s, fld::spell_points(0, level));
    g.enemy_group_mp(grp, 1, level - 1) = g.field(s, fld::spell_points(1, level));
  }
}

void mirror_group_state(Game& g, Fight&, int grp) {
  g.enemy_group_count[grp] = 0;
  if (grp > party_size(g) - 1) return;
  g.enemy_group_count[grp] = 1;
  copy_state(g, grp, to_int32(g.game_state[gs::mirror_member(grp)]));
  draw_group_line(g, grp);
}

void build_mad_member_group(Game& g, Fight& f) {
  for (int grp = 0; grp < 4; ++grp) {
    clear_record(g, grp);
    g.enemy_group_source[grp] = -1;
  }
  const int p = to_int32(g.game_state[gs::mad_member]);
  const int s = f.mad_member_slot;
  g.enemy_group_source[0] = static_cast<float>(p);
  g.enemy_group_names(0, 0) = g.character_names[s];
  g.enemy_group_names(0, 1) = g.character_names[s];
  build_copy_record(g, 0, p, s);
  g.enemy_group_record(0, egr::appearing_code) = 1;
}

void mad_member_group_state(Game& g, Fight& f) {
  copy_state(g, 0, f.mad_member_slot);
  draw_group_line(g, 0);
}

}  // namespace kal
