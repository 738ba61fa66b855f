#include "rules/combat_values.hpp"

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/class_table.hpp"

namespace kal {

namespace {

// Runs ICAL for item x through item_code.
void evaluate_item(GameTables& t, float x) {
  t.game_state[gs::item_code] = x;
  ICAL(t);
}

// A member's own armour class contribution of the item just evaluated: its AC
// value, or for a cursed item a penalty of a tenth of the (already reduced)
// value plus one.
double ac_reduction(float kind_code) {
  double d = item_ac_of(kind_code);
  if (item_cursed(kind_code)) d = -INT(d / 10) - 1;
  return d;
}

// The HP regeneration of the item just evaluated; a cursed item drains.
double regeneration(const GameTables& t) {
  double r = INT(t.item_props[ip::dice_regen_code] / 100.0);
  if (item_cursed(t.item_props[ip::item_kind_code])) r = -r;
  return r;
}

void rebuild_row(GameTables& t, int p) {
  const int r = p - 1;
  const int c = party_member_slot(t, p);
  auto& rec = t.member_record;

  for (int f = mr::first_equipped; f <= mr::silence; ++f) rec(r, f) = 0;
  rec(r, mr::damage_bonus) = 0;
  rec(r, mr::hit_bonus) = 0;
  rec(r, mr::extra_item) = 0;

  for (int k = 0; k < attribute_count; ++k)
    rec(r, mr::current_attribute(k)) = static_cast<float>(MOD(t.character_fields(c, fld::attribute(k)), 100));

  bool wears_something = false;
  rec(r, mr::member_ac) = 10;
  for (int s = 1; s <= 8; ++s) {
    const float x = t.character_fields(c, fld::item_slot(s));
    if (x == 0) continue;  // no item, or a broken one
    const bool equipped = MOD(INT(t.character_fields(c, fld::item_flags(s)) / 1000.0), 10) == 1;
    evaluate_item(t, x);
    if (equipped) {
      const float kind_code = t.item_props[ip::item_kind_code];
      const int kind = item_kind_of(kind_code);
      if (kind != item_kind::never_worn) {
        wears_something = true;
        // A later item of the same kind takes the field.
        rec(r, kind <= item_kind::ring_or_amulet ? mr::equipped_item(kind) : mr::extra_item) = x;
      }
      // Bags and scrolls count for the armour class too.
      rec(r, mr::member_ac) = to_single(rec(r, mr::member_ac) - ac_reduction(kind_code));
    }
    // Every carried item regenerates or drains, equipped or not.
    rec(r, mr::member_regeneration) = to_single(rec(r, mr::member_regeneration) + regeneration(t));
  }

  // A fighter-thief fighting bare-handed gets an armour class from the level.
  const int cls = MOD(t.character_fields(c, fld::character_identity_code), 100);
  const double a = t.class_table(cls, cls::ability_digits);
  if (!wears_something && INT(a / cls::combat_skill) != 0 && MOD(INT(a / cls::thief_skill), 10) != 0)
    rec(r, mr::member_ac) = to_single(bare_handed_ac(t.character_wide(c, wide::char_level)));

  // Attribute bonuses of the items recorded above (only the later of two
  // items of one kind counts).
  auto add_bonus = [&](int f) {
    const float x = rec(r, f);
    if (x == 0) return;
    evaluate_item(t, x);
    double b = INT(t.item_props[ip::bonus_code] / 1000.0);
    if (b == 0) return;
    const double index = INT(t.item_props[ip::attribute_resist_code] / 1000.0);
    if (item_cursed(t.item_props[ip::item_kind_code])) b = -b;
    float& attr = rec(r, mr::first_attribute + index);
    attr = to_single(attr + b);
  };
  for (int f = mr::equipped_item(0); f <= mr::equipped_item(5); ++f) add_bonus(f);
  add_bonus(mr::extra_item);

  for (int k = 0; k < attribute_count; ++k) {
    float& attr = rec(r, mr::current_attribute(k));
    attr = to_single(attr + rec(r, mr::attribute_modifier(k)));
  }
}

}  // namespace

double bare_handed_ac(double level) {
  double ac;
  if (level > 1000000)
    ac = -991 - INT((level - 1000000) / 10000);
  else if (level > 10000)
    ac = -91 - INT((level - 10000) / 1000);
  else
    ac = 9 - INT(level / 100);
  return ac < -5000 ? -5000 : ac;
}

void CCHEC3(GameTables& t) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) rebuild_row(t, p);
}

}  // namespace kal
