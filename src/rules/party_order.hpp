#pragma once
// The party's marching order: the lost leave, the able stand in front, the
// dead last (the first half of CCHEC2, whose second half draws the panel in
// party_panel.hpp), and the order of the fight's start restored (CCHEC4).
// Whenever members change places their member_record rows (fields 0..35) go
// with them; field 36 stays with the position.
#include "state/game_tables.hpp"

namespace kal {

// Removes every member whose status is 30000 or more (lost): his floor,
// position and HP become 0, the members behind him move up with their rows,
// the old last row and party cell are cleared and his entry leaves
// saved_party_order.
void remove_lost_members(GameTables& t);

// The first position 1..party_size whose member is lost (status 30000 or
// more); 0 when there is none.
int first_lost_position(const GameTables& t);

// Takes the member at position k (1..party_size) out of the party: the
// members behind him move up with fields 0..35 of their member_record rows,
// the old last row and party cell are cleared, party_size drops by one and
// his entry leaves saved_party_order (the later cells of its first
// party_size cells move forward, the last of them becomes 0; unchanged when
// he is not there). Nothing of his roster row changes.
void take_out_of_party(GameTables& t, int k);

// Sorts the party stably: able members (status 1 or 1001) first, the other
// living (12000 or less) next, the dead and souls (20000 or more) last.
void sort_party(GameTables& t);

// Whether a status code is an able member's: 1, or 1001 (poisoned, otherwise
// normal).
bool able(double status);

// The first half of CCHEC2: remove_lost_members, then sort_party.
void order_party(GameTables& t);

// CCHEC4: puts every member back at the position saved_party_order gives
// him, by exchanging any two positions that both hold the wrong member. When
// the saved cells do not hold the party's members those exchanges can go on
// for ever; then the members found in the saved cells take their saved
// relative order and the others follow in their present order.
void CCHEC4(GameTables& t);

// Exchanges positions a and b (1..6): the party cells and fields 0..35 of
// their member_record rows.
void swap_positions(GameTables& t, int a, int b);

}  // namespace kal
