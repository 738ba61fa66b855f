#pragma once
// The roster slot of a new character: which slot it takes, how the slot is
// prepared, how its name is cut and how alignment and race enter its
// identity code.
#include <string>
#include <string_view>

#include "state/game_tables.hpp"

namespace kal {

// The longest name in bytes (six full-width characters).
inline constexpr int name_bytes = 12;

// The first slot whose status_code is 0, or roster_slots when all are taken.
int first_free_slot(const GameTables& t);

// creation_start's reset: fields 1..83 and wide columns 1..5 to 0, status 1,
// level 1 (field 4 and wide column 0). Fields 84 and 85 and the name stay.
void reset_creation_slot(GameTables& t, int slot);

// A typed name as the roster keeps it: its first 12 bytes, cut at a character
// boundary so that no lone lead byte is left ("a" and six full-width
// characters become "a" and five, 11 bytes).
std::string guild_name_cut(std::string_view typed);

// The hundreds digit (alignment) and the thousands digit (race) of the
// identity code, keeping the other digits.
void set_identity_alignment(GameTables& t, int slot, int alignment);
void set_identity_race(GameTables& t, int slot, int race);

}  // namespace kal
