/*
 * Runs each party member's per-step HP upkeep, and a variant that only records the HP trend.
 * carried_regeneration sums the regeneration that ICAL reports for every non-empty item slot,
 * negating it for cursed items. hp_upkeep_round applies that sum and a possible poison hit to the
 * member's HP, caps and floors it, records the net as hp_trend and returns the panel cells. CCHEC5
 * records only the trend. Each in-play member examined runs ICAL, so item_code and item_props hold
 * the last item seen afterwards.
 */
#include "rules/hp_upkeep.hpp"

#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/rng.hpp"

namespace kal {

namespace {

constexpr double out_of_play = 19000;  // dead, soul and lost lie above

// The thousands digit of the status: 1234 gives INT(1.234) = 1, so it is poisoned, and 11234 gives
// 11 MOD 10 = 1 as well.
bool poisoned(double status) { return MOD(INT(status / 1000), 10) == 1; }

}  // namespace

ItemRegeneration carried_regeneration(GameTables& t, int c) {
  ItemRegeneration sum;
  for (int s = 1; s <= 8; ++s) {
    const float x = t.character_fields(c, fld::item_slot(s));
    // A slot with item number 0 but the identified digit set is a broken item; it is not skipped
    // and goes through ICAL with code 0.
    const bool identified = MOD(INT(t.character_fields(c, fld::item_flags(s)) / 100.0), 10) == 1;
    if (x == 0 && !identified) continue;
    t.game_state[gs::item_code] = x;
    ICAL(t);
    // The regeneration sits in the hundreds of cell 4 and up, and a weapon's dice (1 or 2) sit
    // below them, so weapons give 0 here and are skipped.
    double r = INT(t.item_props[ip::dice_regen_code] / 100.0);
    if (r == 0) continue;
    if (item_cursed(t.item_props[ip::item_kind_code])) r = -r;
    if (r > 0)
      sum.pos += r;
    else
      sum.neg += r;
  }
  return sum;
}

HpUpkeepRound hp_upkeep_round(GameTables& t, Rng& rng) {
  HpUpkeepRound cells;
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) {
    const int r = p - 1;
    const int c = party_member_slot(t, p);
    // Reset first so that a member out of play keeps trend 0.
    t.member_record(r, mr::hp_trend) = 0;
    double& hp = t.character_wide(c, wide::char_hp);
    const double max = t.character_wide(c, wide::char_max_hp);
    float& status = t.character_fields(c, fld::status_code);

    ItemRegeneration items;
    double d = 0;  // poison damage of this step
    if (status > out_of_play) {
      hp = 0;
    } else {
      items = carried_regeneration(t, c);
      // HP below this counts as low: max 42 gives INT(9.4) = 9.
      const double threshold = INT(max / 5 + 1);
      // A member whose items heal him is spared while his HP is low.
      const bool spared = items.pos > 0 && hp < threshold;
      if (!spared && poisoned(status)) {
        d = INT(max / 10);
        const double health = MOD(t.character_fields(c, fld::attribute(1)), 100);
        const double luck = MOD(t.character_fields(c, fld::attribute(6)), 100);
        // With max 70 the damage is 7; if 2 × health + luck beats the draw it becomes INT(14 / 3)
        // = 4.
        if (2 * health + luck > static_cast<double>(rng.rnd()) * 110) d = INT(d * 2 / 3);
        // Keeps a poisoned member with max below 10 (INT(max / 10) = 0) losing at least 1.
        if (d < 1) d = 1;
        hp = hp - d;
      }
      t.member_record(r, mr::hp_trend) = to_single(items.net());
      // Regeneration does not outrun poison that struck a low member this step.
      if (!(items.net() >= 1 && d > 0 && hp < threshold)) hp = hp + items.net();
      if (hp > max) hp = max;
      // Status 20000 lies above out_of_play, so the next round takes the first branch and holds HP
      // at 0.
      if (hp < 0) {
        hp = 0;
        status = 20000;
      }
    }

    HpUpkeepCells& cell = cells[static_cast<std::size_t>(r)];
    cell.hp = hp;
    cell.max = max;
    // "-" wins: poison with a positive regeneration still shows "-".
    if (items.net() < 0 || d > 0)
      cell.mark = "-";
    else if (items.net() > 0)
      cell.mark = "+";
  }
  return cells;
}

void CCHEC5(GameTables& t) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) {
    const int r = p - 1;
    const int c = party_member_slot(t, p);
    t.member_record(r, mr::hp_trend) = 0;
    if (t.character_fields(c, fld::status_code) > out_of_play) {
      t.character_wide(c, wide::char_hp) = 0;
      continue;
    }
    t.member_record(r, mr::hp_trend) = to_single(carried_regeneration(t, c).net());
  }
}

}  // namespace kal
