#pragma once
// The working values of one cast of SPL and the routines every spell effect
// shares: a member's spell resistance, the margins by which a target escapes
// a status or death spell, the "resisted" messages, the message line, cursor
// and area, the HP figure of the combat panel, the bookkeeping of a monster
// slain by a spell, the member gone mad whom spells on the party pass over,
// the refusal of a move, and spell_exit, the common end of every cast.
//
// A cast counts as in combat while spell_request is above 90 when a routine
// runs (so a result code of 1000, 2000 or 2500 counts as in combat);
// refresh_member_hp alone asks for 100 or more.
#include <string>

namespace kal {

class Game;
struct Fight;

// The working values of one call of SPL; all start at 0.
struct SpellCast {
  // The fight the cast belongs to (nullptr outside combat).
  Fight* fight = nullptr;
  int cast_spell = 0;     // the spell number 1..60
  float cast_effect = 0;  // its spell_effect_type
  int cast_target = 0;    // spell_target MOD 100
  // The casting member's roster slot, or the casting group 0..3.
  int cast_caster = 0;
  // The casting member's party position - 1, looked up for a party cast.
  int caster_row = 0;
  // True once the entry found the casting member in the party.
  bool caster_found = false;
  int monster_multiplier = 0;
  int mirror_multiplier = 0;
  std::string multiplier_text;
  // The target an effect's loop works on: a party position 1..6 or an
  // enemy group 0..3.
  int effect_index = 0;
  int member_resistance = 0;
  int resist_margin = 0;
};

// True while spell_request is above 90.
bool cast_in_combat(const Game& g);

// The resistance (0..95) of the member at party position effect_index:
// the spell resistance of the items in all eight slots (equipped or not)
// capped at 80, plus spell_resist_bonus when the member can act, capped at
// 95. Leaves item_code and item_props describing slot 8's item.
void party_spell_resistance(Game& g, SpellCast& c);
// Group effect_index against the casting member: 2 x INT(level / 100)
// minus the member's recorded floor MOD 1000, at least 0.
void monster_resist_margin(Game& g, SpellCast& c);
// The member at effect_index against the casting group: 3 x (2 x recorded
// floor MOD 1000 - INT(level / 100)) + 2 x (敏捷 - 10), at least 0.
void member_resist_margin(Game& g, SpellCast& c);
// "<group's shown name> は呪文に抵抗した" at the cursor, a line break; no
// pause.
void report_monster_resisted(Game& g, const SpellCast& c);
// "<member's name> は呪文に抵抗した" at the cursor, a line break, TMWAIT.
void report_member_resisted(Game& g, const SpellCast& c);
// Column 24, row 10 blanked (45 blanks) in text colour 5, the cursor left
// there.
void clear_spell_line(Game& g);
// The cursor to column 24 of row 10 in combat, of row 16 outside.
void place_spell_cursor(Game& g);
// In combat rows 8..14 blanked from column 9 (70 blanks each).
void clear_spell_area(Game& g);
// At spell_request 100 or more: the HP of the member at effect_index in the
// combat party panel, in text colour 6.
void refresh_member_hp(Game& g, const SpellCast& c);
// One monster of group effect_index slain by the casting member: its kill,
// the experience pool, the group's start level and count.
void count_slain_monster(Game& g, const SpellCast& c);
// The party position of the member gone mad, followed by his roster slot
// wherever the party's clean-up moved him; 0 outside his fight (and for a
// cast that belongs to no fight).
int mad_member_position(const Game& g, const SpellCast& c);
// A move the spell may not make: "移動できません" at column 24 of row 16 in
// the text colour in force, and the pause. The cast then ends at spell_exit
// as every cast does, spell_request as it was.
void movement_refused(Game& g);
// The sum of `count` dice of `sides` sides, each INT(RND x sides) + 1, drawn
// in turn.
double spell_dice(Game& g, float count, float sides);
// A spell's damage dealt to a monster whose HP is `hp`, shown by name: the
// HP lowered, or at 0 the fall (" は倒れた" at column 26 of row 12) and the
// slain monster booked.
void strike_monster(Game& g, const SpellCast& c, float& hp, float damage, const std::string& name);
// The common end of every cast: the casting member's pending_cast and
// spell_multiplier cleared, the message area (in combat) or rows 14 and 16
// from column 19 (outside) blanked. spell_request keeps what the cast left.
void spell_exit(Game& g, const SpellCast& c);

}  // namespace kal
