// The traps of a chest and what they do to the party. Traps that strike every
// member go through the party in marching order, the dead and the souls
// included; a member's luck is his current 幸運 in member_record. No trap
// shows a message of its own beyond the deaths and the soul.
#include <string>

#include "combat/chest.hpp"
#include "combat/encounter_setup.hpp"
#include "combat/fight.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// The abilities of a class as the digits of class_table field 0.
enum class Ability { thief = 1, magic = 2, holy = 3, combat = 4 };

bool has_ability(const GameTables& t, int slot, Ability a) {
  const int cls = identity_class(t.character_fields(slot, fld::character_identity_code));
  return digit(t.class_table(cls, cls::ability_digits), static_cast<int>(a)) == 1;
}

double trap_luck(const GameTables& t, int p) { return t.member_record(p - 1, mr::current_attribute(attribute_luck)); }

double trap_draw(Game& g) { return static_cast<double>(g.rng.rnd()); }

// Traps 6, 7 and 8 on the members of one class ability: the spare roll
// (drawn for every such member, whatever his status), then for the member
// struck the roll that decides paralysis over stoning (drawn even when his
// class decides it).
void paralyse_or_stone(Game& g, Ability struck, int trap) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(g, p);
    if (!has_ability(g, s, struck)) continue;
    float& status = g.field(s, fld::status_code);
    const double spare = trap_draw(g);
    const bool spared = trap == 8 ? status > 9999 || spare * 100 < 2 * trap_luck(g, p)
                                  : status > 12000 || spare * 100 < trap_luck(g, p);
    if (spared) continue;
    const double roll = trap_draw(g);
    bool paralysis;
    if (trap == 8) {
      paralysis = roll * 9 > 3;
    } else {
      const Ability other_school = trap == 6 ? Ability::holy : Ability::magic;
      paralysis = has_ability(g, s, Ability::thief) || has_ability(g, s, other_school) ||
                  has_ability(g, s, Ability::combat) || roll * 100 < 2 * trap_luck(g, p);
    }
    status = paralysis ? paralysed_status(status) : stoned_status(status);
  }
}

// Slot k's item taken away: the later items move up one slot with their
// flags, each attribute staying in its own field; the last slot is left
// empty with its flags cleared.
void remove_item(GameTables& t, int s, int k) {
  for (int j = k; j < 8; ++j) {
    t.character_fields(s, fld::item_slot(j)) = t.character_fields(s, fld::item_slot(j + 1));
    const float next = t.character_fields(s, fld::item_flags(j + 1));
    float& flags = t.character_fields(s, fld::item_flags(j));
    flags = to_single(attribute_value(flags) + (next - attribute_value(next)));
  }
  t.character_fields(s, fld::item_slot(8)) = 0;
  float& last = t.character_fields(s, fld::item_flags(8));
  last = static_cast<float>(attribute_value(last));
}

// Trap 10 on one member: a slot drawn until one is taken. An empty slot is
// taken once in fifty; an equipped item is kept with a chance of 3 in 8
// (RND x 8 > 4), that draw being made for every slot that gets so far.
void lose_item(Game& g, int s) {
  for (;;) {
    const double slot_draw = trap_draw(g);
    const int k = to_int32(INT(slot_draw * 8 + 1));
    const double empty_draw = trap_draw(g);
    if (g.field(s, fld::item_slot(k)) == 0 && empty_draw * 50 > 1) continue;
    const double keep_draw = trap_draw(g);
    if (item_equipped(g.field(s, fld::item_flags(k))) && keep_draw * 8 > 4) continue;
    remove_item(g, s, k);
    return;
  }
}

bool any_attribute_above_one(const GameTables& t) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p)
    for (int a = 0; a < attribute_count; ++a)
      if (attribute_value(t.character_fields(party_member_slot(t, p), fld::attribute(a))) >= 2) return true;
  return false;
}

// Trap 13: a member and an attribute drawn until the attribute is 2 or more;
// it loses 1. With no such attribute in the party nothing is drawn.
void lose_attribute(Game& g) {
  if (!any_attribute_above_one(g)) return;
  const int size = party_size(g);
  for (;;) {
    const double member_draw = trap_draw(g);
    const int p = to_int32(INT(member_draw * size + 1));
    const double attribute_draw = trap_draw(g);
    const int a = to_int32(INT(attribute_draw * 8));
    float& field = g.field(party_member_slot(g, p), fld::attribute(a));
    if (attribute_value(field) < 2) continue;
    field = to_single(field - 1.0);
    return;
  }
}

// Trap 14: a member drawn (again while his status is above 25000) becomes a
// soul; a soul already is told so all the same.
void make_soul(Game& g) {
  const int size = party_size(g);
  int s;
  for (;;) {
    const double member_draw = trap_draw(g);
    s = party_member_slot(g, to_int32(INT(member_draw * size + 1)));
    if (!(g.field(s, fld::status_code) > 25000)) break;
  }
  g.field(s, fld::status_code) = status::soul;
  g.character_wide(s, wide::char_hp) = 0;
  g.rt.print_at(24, 10, g.character_names[s] + SJ(" は霊魂になった"));
  TMWAIT(g);
}

void lose_spell_points(GameTables& t, int s) {
  for (int school = 0; school <= 1; ++school)
    for (int level = 1; level <= 8; ++level) {
      float& points = t.character_fields(s, fld::spell_points(school, level));
      if (points > 0) points = to_single(points - 1.0);
    }
}

// HP taken from the member in roster slot s, then the death check.
void take_hp(Game& g, int s, double amount) {
  double& hp = g.character_wide(s, wide::char_hp);
  hp -= amount;
  trap_death_check(g, s);
}

}  // namespace

void spring_trap(Game& g, Fight& f) {
  const int size = party_size(g);
  const int chest_slot = f.chest_member >= 1 ? party_member_slot(g, f.chest_member) : -1;
  switch (f.chest_trap) {
    case 0:
      g.field(chest_slot, fld::status_code) = status::poisoned_can_act;
      break;
    case 1: {
      const double a = trap_draw(g);
      const double b = trap_draw(g);
      const double c = trap_draw(g);
      take_hp(g, chest_slot, INT(3 + a * 15 + b * 15 + c * 15));
      break;
    }
    case 2:
      // A tenth of the maximum HP from everyone.
      for (int p = 1; p <= size; ++p) {
        const int s = party_member_slot(g, p);
        take_hp(g, s, INT(g.character_wide(s, wide::char_max_hp) / 10));
      }
      break;
    case 3:
    case 4:
    case 10:
    case 11:
      for (int p = 1; p <= size; ++p) {
        const int s = party_member_slot(g, p);
        const double spare = trap_draw(g);
        const bool spared = f.chest_trap == 10 ? spare * 200 < 7 * trap_luck(g, p) : spare * 100 < 3 * trap_luck(g, p);
        if (spared) continue;
        if (f.chest_trap == 3) {
          float& status = g.field(s, fld::status_code);
          status = poisoned_status(status);
        } else if (f.chest_trap == 4) {
          const double d = trap_draw(g);
          take_hp(g, s, INT(g.character_wide(s, wide::char_max_hp) / 5 + d * 3));
        } else if (f.chest_trap == 10) {
          lose_item(g, s);
        } else {
          lose_spell_points(g, s);
        }
      }
      break;
    case 6:
      paralyse_or_stone(g, Ability::magic, 6);
      break;
    case 7:
      paralyse_or_stone(g, Ability::holy, 7);
      break;
    case 8:
      paralyse_or_stone(g, Ability::thief, 8);
      break;
    case 13:
      lose_attribute(g);
      break;
    case 14:
      make_soul(g);
      break;
    default:
      // 5, 9 and 12 are never rolled; 15 is no trap.
      break;
  }
}

void trap_death_check(Game& g, int slot) {
  double& hp = g.character_wide(slot, wide::char_hp);
  if (!(hp < 1)) return;
  hp = 0;
  g.field(slot, fld::status_code) = status::dead;
  g.rt.print_at(24, 10, std::string(30, ' '));
  g.rt.print_at(24, 10, g.character_names[slot] + SJ(" は死んだ"));
  TMWAIT(g);
}

}  // namespace kal
