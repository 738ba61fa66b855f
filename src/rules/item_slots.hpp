#pragma once
// The item slots of a roster character as the character menu moves items:
// slot n (1..8) holds item_number field 13 + n and its flag digits above the
// attribute in field 5 + n (hundreds identified, thousands equipped,
// ten-thousands cursed). Items lie packed from slot 1; an item always moves
// with every flag digit from the hundreds up, and the attribute in the low two
// digits of each field never moves.
#include "state/game_tables.hpp"

namespace kal {

// Slot n of roster slot c holds something: an item, or a flag digit (a broken
// item is item 0 with the identified digit set).
bool slot_occupied(const GameTables& t, int c, int n);
// Full: slot 8 is occupied.
bool member_full(const GameTables& t, int c);
// The number of occupied slots, 0..8.
int occupied_slot_count(const GameTables& t, int c);

// Hands slot n of giver g to the first free slot of receiver r (which must
// have one), then closes up the giver's slots.
void hand_over_item(GameTables& t, int g, int n, int r);
// Takes the item of slot n away: the later slots move down one with their
// flag digits and slot 8 becomes empty.
void remove_item(GameTables& t, int c, int n);

// The flags of a slot whose item is taken off (equipped and cursed digits
// gone) and put on (equipped digit set, every other digit kept).
float take_off_flags(double f);
float put_on_flags(double f);
// Whether class c may not use the item last given to ICAL: digit 3 - (c MOD 4)
// of item_props cell 1 + INT(c / 4) is 1.
bool class_banned(const GameTables& t, int c);

// The identify attempt: the roll r (RND x 100 in single precision) against the
// thresholds from knowledge K (field 8 MOD 100) and the level.
struct IdentifyThresholds {
  int success_below = 0;  // T
  int failure_below = 0;  // M
};
IdentifyThresholds identify_thresholds(int knowledge, double level);
enum class IdentifyRoll { success, failure, curse_check };
IdentifyRoll identify_roll(float r, IdentifyThresholds th);
// The flags after a successful attempt: the identified digit set.
float identified_flags(double f);
// The curse of slot k strikes: every uncursed item of the same kind digit
// (ICAL cell 0 MOD 10) is taken off, then slot k becomes equipped and cursed.
void bind_cursed_item(GameTables& t, int c, int k);

}  // namespace kal
