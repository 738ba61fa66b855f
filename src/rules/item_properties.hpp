#pragma once
// ICAL: the rules of every item. The caller writes an item number into
// game_state[gs::item_code] (1..10000; +10000 asks INAME for the unidentified
// name and changes nothing here), calls ICAL and reads item_props at once: the
// next call, whoever makes it, overwrites the cells.
//
// Every rule depends on the index m = (item_code - 1) MOD 10000 and its
// decimal digits: type t = m MOD 20, grade g = INT(m / 20) MOD 10, family
// f = INT(m / 20) MOD 5, band b = INT(m / 200).
//
// Item 0 (an empty slot) has m = -1 and no type: cell 0 and cells 3..12 become
// 0 while cells 1 and 2 keep what the previous call left there. A code whose
// m cannot be formed (2^31 or more) raises error 6.
#include "state/game_tables.hpp"

namespace kal {

// INT(a / d) of whole numbers, d > 0.
int int_div(int a, int d);

// The thirteen cells of item_props.
namespace ip {
inline constexpr int item_kind_code = 0;         // kind + 10 x AC value + 10000 if cursed
inline constexpr int class_ban_low = 1;          // class_ban_digits of classes 0..3
inline constexpr int class_ban_high = 2;         // class_ban_digits of classes 4..7
inline constexpr int swing_sides_code = 3;       // swing limit x 1000 + die sides
inline constexpr int dice_regen_code = 4;        // regeneration x 100 + damage dice
inline constexpr int bonus_code = 5;             // attribute bonus x 1000 + death blow x 100 + damage bonus
inline constexpr int attribute_resist_code = 6;  // raised attribute x 1000 + spell resistance %
inline constexpr int protection_digits = 7;      // 10^k for protection k
inline constexpr int first_monster_type_digits = 8;  // cells 8..10, five digits each
inline constexpr int scroll_code = 11;           // spell + 100 x vanish chance
inline constexpr int ring_power_code = 12;       // miracle + 100 x vanish chance
inline constexpr int cell_count = 13;
}  // namespace ip

// The kind digit of cell 0: where an item is worn.
namespace item_kind {
inline constexpr int weapon = 0;
inline constexpr int body_armour = 1;
inline constexpr int helmet = 2;
inline constexpr int shield = 3;
inline constexpr int gloves = 4;
inline constexpr int ring_or_amulet = 5;
inline constexpr int never_worn = 6;  // bags and scrolls
inline constexpr int shoes = 7;
}  // namespace item_kind

// Item types (m MOD 20) with rules of their own.
namespace item_type {
inline constexpr int last_weapon = 7;
inline constexpr int shoes = 15;
inline constexpr int bag = 16;
inline constexpr int scroll = 17;
inline constexpr int ring = 18;
inline constexpr int amulet = 19;
}  // namespace item_type

void ICAL(GameTables& tables);

// m = (code - 1) MOD 10000. The subtraction is made in single precision like
// the cell itself (so 2^31 stays 2^31 and raises error 6), then MOD rounds
// halves away from zero and keeps the dividend's sign: code 0 gives -1.
int item_index(float item_code);

// The spell on the scroll of index m (s = INT(m / 20) MOD 50, 0..49).
int scroll_spell(int s);

// Readers of cell 0.
inline int item_kind_of(float kind_code) { return MOD(kind_code, 10); }
inline int item_ac_of(float kind_code) { return MOD(INT(kind_code / 10.0), 1000); }
inline bool item_cursed(float kind_code) { return kind_code > 9999; }

}  // namespace kal
