#pragma once
// The number encodings of the game's tables: decimal digit flags, the status
// code, the identity code, packed positions, caster effects, item slot flags,
// known spells, the monster catalogue's kill-flag bits, the item stock digits
// and the packed settings of the save.
//
// All arithmetic is the game's own (INT is floor, MOD rounds its operands half
// away from zero and keeps the dividend's sign), so a value the game would
// misread is misread here the same way. Where an index computed from an
// argument would silently land in a neighbouring table's storage (a spell
// number 0 in a gold field, monster 30000 in option_digits, item 10001 in the
// stock checksum), the argument is refused with error 9 instead.
#include <cstdint>

#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/game_tables.hpp"

namespace kal {

// 10^k for k = 0..22, exact in a double.
inline double power_of_ten(int k) {
  if (k < 0 || k > 22) raise_error(err::subscript, "power of ten out of range");
  double p = 1.0;
  for (int i = 0; i < k; ++i) p *= 10.0;
  return p;
}

// digit_flags: the decimal digit of weight 10^k, INT(v / 10^k) MOD 10.
inline std::int32_t digit(double v, int k) { return MOD(INT(v / power_of_ten(k)), 10); }

// ---------------------------------------------------------------------------
// status_code (field 0).
namespace status {
inline constexpr int free_slot = 0;
inline constexpr int normal = 1;
inline constexpr int asleep = 10;      // tens digit
inline constexpr int paralysed = 100;  // hundreds digit
inline constexpr int poisoned = 1000;  // thousands digit
inline constexpr int poisoned_can_act = 1001;
inline constexpr int stoned = 10000;   // 10000..19999
inline constexpr int dead = 20000;
inline constexpr int soul = 25000;
inline constexpr int lost = 30000;
}  // namespace status

// A character can act exactly when its status is 1 or 1001.
inline bool can_act(double s) { return s == status::normal || s == status::poisoned_can_act; }
inline bool is_free_slot(double s) { return s == status::free_slot; }
inline bool is_asleep(double s) { return digit(s, 1) == 1; }
inline bool is_paralysed(double s) { return digit(s, 2) == 1; }
inline bool is_poisoned(double s) { return digit(s, 3) == 1; }
inline bool is_stoned(double s) { return s >= 10000 && s <= 19999; }
inline bool is_dead(double s) { return s == status::dead; }
inline bool is_soul(double s) { return s == status::soul; }
inline bool is_lost(double s) { return s == status::lost; }

// A condition added to a status without losing the others. Poison sets the
// thousands digit and keeps the lower three digits and the whole
// ten-thousands (a soul, 25000, becomes 21000); paralysis sets the hundreds
// digit; stoning puts the status below 10000 back into the ten-thousands.
inline float poisoned_status(double s) { return to_single(MOD(s, 1000) + 1000.0 + INT(s / 10000) * 10000); }
inline float paralysed_status(double s) { return to_single(INT(s / 1000) * 1000 + 100.0 + MOD(s, 100)); }
inline float stoned_status(double s) { return to_single(MOD(s, 10000) + 10000.0); }

// ---------------------------------------------------------------------------
// character_identity_code (field 1): class + 100 x alignment + 1000 x race.
struct Identity {
  int class_number = 0;  // 0..7
  int alignment = 0;     // 1 G, 2 N, 3 E
  int race = 0;          // 0..4
  bool operator==(const Identity&) const = default;
};

inline int identity_class(double code) { return MOD(code, 100); }
inline int identity_alignment(double code) { return digit(code, 2); }
inline int identity_race(double code) { return digit(code, 3); }
inline Identity split_identity(double code) {
  return {identity_class(code), identity_alignment(code), identity_race(code)};
}
inline float identity_code(const Identity& id) {
  return to_single(id.class_number + 100.0 * id.alignment + 1000.0 * id.race);
}

// ---------------------------------------------------------------------------
// packed_position: facing x 10000 + x x 100 + y; facing 0 north, 1 east,
// 2 south, 3 west; x east and y north, 0..19.
struct Position {
  int facing = 0;
  int x = 0;
  int y = 0;
  bool operator==(const Position&) const = default;
};

inline int position_facing(double p) { return to_int32(INT(p / 10000)); }
inline int position_x(double p) { return MOD(INT(p / 100), 100); }
inline int position_y(double p) { return MOD(p, 100); }
inline Position unpack_position(double p) { return {position_facing(p), position_x(p), position_y(p)}; }
inline float pack_position(const Position& pos) {
  return to_single(10000.0 * pos.facing + 100.0 * pos.x + pos.y);
}

// ---------------------------------------------------------------------------
// caster_effect: caster roster slot x 1000 + amount (999 = no limit, 0 = none).
inline constexpr int unlimited_effect = 999;
inline int effect_caster(double e) { return to_int32(INT(e / 1000)); }
inline int effect_amount(double e) { return MOD(e, 1000); }
inline float caster_effect(int caster_slot, int amount) { return to_single(1000.0 * caster_slot + amount); }

// ---------------------------------------------------------------------------
// item_slot_flags: the digits above the attribute in field 6 + k describe the
// item in slot k + 1; the attribute is always the field MOD 100.
namespace slot_flag {
inline constexpr int identified = 100;
inline constexpr int equipped = 1000;
inline constexpr int cursed = 10000;
}  // namespace slot_flag

inline int attribute_value(double field) { return MOD(field, 100); }
inline bool item_identified(double field) { return digit(field, 2) == 1; }
inline bool item_equipped(double field) { return digit(field, 3) == 1; }
inline bool item_cursed(double field) { return digit(field, 4) == 1; }

// ---------------------------------------------------------------------------
// known_spell_digits: spell s (1..60) is the digit of weight 10^((s-1) MOD 5)
// of field 32 + INT((s-1) / 5).
inline void check_spell_number(int s) {
  if (s < 1 || s > 60) raise_error(err::subscript, "spell number out of range");
}
inline int known_spell_field(int s) {
  check_spell_number(s);
  return fld::first_known_spells + (s - 1) / 5;
}
inline double known_spell_weight(int s) {
  check_spell_number(s);
  return power_of_ten((s - 1) % 5);
}
inline bool spell_digit_set(double field, int s) {
  check_spell_number(s);
  return digit(field, (s - 1) % 5) == 1;
}
// The school of spell s: 0 holy (1..30), 1 magic (31..60).
inline int spell_school(int s) { return s / 31; }

inline bool knows_spell(const GameTables& t, int slot, int s) {
  return spell_digit_set(t.character_fields(slot, known_spell_field(s)), s);
}
// Learning adds the spell's digit; a spell already known is left as it is, so
// the digit never becomes 2.
inline void learn_spell(GameTables& t, int slot, int s) {
  float& f = t.character_fields(slot, known_spell_field(s));
  if (digit(f, (s - 1) % 5) == 0) f = to_single(f + known_spell_weight(s));
}
// Forgetting clears the spell's digit, whatever it holds.
inline void forget_spell(GameTables& t, int slot, int s) {
  float& f = t.character_fields(slot, known_spell_field(s));
  f = to_single(f - digit(f, (s - 1) % 5) * known_spell_weight(s));
}

// ---------------------------------------------------------------------------
// monster_kill_flags: the flag of monster N (0..29999) is the bit of weight
// 2^(N MOD 15) of element INT(N / 15).
inline void check_monster_number(int n) {
  if (n < 0 || n > 29999) raise_error(err::subscript, "monster number out of range");
}
inline int kill_flag_element(int n) {
  check_monster_number(n);
  return n / 15;
}
inline double kill_flag_weight(int n) {
  check_monster_number(n);
  return static_cast<double>(1 << (n % 15));
}
inline bool kill_flag_set(double element, int n) { return MOD(INT(element / kill_flag_weight(n)), 2) == 1; }

inline bool monster_defeated(const GameTables& t, int n) {
  return kill_flag_set(t.monster_kill_flags[kill_flag_element(n)], n);
}
// Combat marks a defeated identified group: the bit is added only while it is 0.
inline void mark_monster_defeated(GameTables& t, int n) {
  float& e = t.monster_kill_flags[kill_flag_element(n)];
  if (!kill_flag_set(e, n)) e = to_single(e + kill_flag_weight(n));
}

// ---------------------------------------------------------------------------
// item_stock_digits: item n (1..10000) has its digit in element INT((n-1)/5)
// at place (n-1) MOD 5; an element stores 25555 minus its five digits read as
// one number. Digit 0 never found, 1..4 that many in stock, 5 unlimited.
namespace stock_digit {
inline constexpr int never_found = 0;
inline constexpr int unlimited = 5;
}  // namespace stock_digit

inline void check_item_number(int n) {
  if (n < 1 || n > 10000) raise_error(err::subscript, "item number out of range");
}
inline int stock_element(int n) {
  check_item_number(n);
  return (n - 1) / 5;
}
inline int stock_place(int n) {
  check_item_number(n);
  return (n - 1) % 5;
}
// The digits read as one number (a fraction rounds to the nearest whole number, halves to even).
inline std::int32_t stock_digits_number(double element) { return to_int32(stock::no_digits - element); }
inline int stock_digit_at(double element, int place) { return digit(stock_digits_number(element), place); }

inline int item_stock(const GameTables& t, int n) {
  return stock_digit_at(t.item_stock_digits[stock_element(n)], stock_place(n));
}
inline void set_item_stock(GameTables& t, int n, int d) {
  float& e = t.item_stock_digits[stock_element(n)];
  const int place = stock_place(n);
  const double number = stock_digits_number(e);
  const double updated = number + (d - digit(number, place)) * power_of_ten(place);
  e = to_single(stock::no_digits - updated);
}

// ---------------------------------------------------------------------------
// Settings packed for the save.

// option_digits as saved: units the typed-names setting, tens
// simple_shop_display, hundreds discard_confirm_off, thousands screen_mode, and
// everything from the ten-thousands up pictures_off.
struct OptionSettings {
  int typed_names = 0;
  int simple_shop_display = 0;
  int discard_confirm_off = 0;
  int screen_mode = 0;
  int pictures_off = 0;
  bool operator==(const OptionSettings&) const = default;
};
inline float pack_option_digits(double units_source, const OptionSettings& o) {
  return to_single(MOD(units_source, 10) + 10.0 * o.simple_shop_display + 100.0 * o.discard_confirm_off +
                   1000.0 * o.screen_mode + 10000.0 * o.pictures_off);
}
inline OptionSettings unpack_option_digits(double o) {
  OptionSettings s;
  s.pictures_off = to_int32(INT(o / 10000));
  s.screen_mode = digit(o, 3);
  s.discard_confirm_off = digit(o, 2);
  s.simple_shop_display = digit(o, 1);
  s.typed_names = MOD(o, 10);
  return s;
}

// global_record cell 18, exploration_digits: 10000 x dizzy + 10 x t + the
// deepest-part flag, t = blind_steps plus 500 for WAVE music.
struct ExplorationDigits {
  int dizzy = 0;
  int blind_steps = 0;
  int music_format = 0;  // 0 MIDI, 1 WAVE
  int deepest_part = 0;  // the units digit
  bool operator==(const ExplorationDigits&) const = default;
};
inline float pack_exploration_digits(const ExplorationDigits& e) {
  const double t = e.blind_steps + (e.music_format == 1 ? 500.0 : 0.0);
  return to_single(10000.0 * e.dizzy + 10.0 * t + e.deepest_part);
}
inline ExplorationDigits unpack_exploration_digits(double cell) {
  ExplorationDigits e;
  e.blind_steps = MOD(INT(cell / 10), 1000);
  if (e.blind_steps > 499) {
    e.blind_steps -= 500;
    e.music_format = 1;
  }
  e.dizzy = to_int32(INT(cell / 10000));
  e.deepest_part = MOD(cell, 10);
  return e;
}

// global_record cell 15: 10 x floor seed + spell nullification state.
inline float pack_zone_record(double floor_seed, double nullification) {
  return to_single(10.0 * floor_seed + nullification);
}

// party_table cell 15 as saving writes it.
inline float deepest_floor_check_for(double deepest_floor) {
  return to_single(deepest_floor - pt::deepest_floor_check_offset);
}

// ---------------------------------------------------------------------------
// The party: its size as stored (party_table cell party_size, not limited).
inline int party_size(const GameTables& t) { return to_int32(t.party_table[pt::party_size]); }

// The roster slot of the member at marching position p (1..6).
inline int party_member_slot(const GameTables& t, int p) {
  if (p < 1 || p > max_party_size) raise_error(err::subscript, "party position out of range");
  return to_int32(t.party_table[pt::party_members(p)]) - 1;
}

}  // namespace kal
