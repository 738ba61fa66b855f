#include "rules/item_properties.hpp"

#include <array>

#include "state/arith.hpp"

namespace kal {

int int_div(int a, int d) { return to_int32(INT(static_cast<double>(a) / d)); }

namespace {

struct TypeRow {
  int kind;
  int ban_low;   // classes 0..3, one digit each, 1 = barred
  int ban_high;  // classes 4..7
};

constexpr std::array<TypeRow, 20> type_rows = {{
    {0, 0, 0},      // staff
    {0, 100, 1},    // dagger
    {0, 10, 0},     // mace
    {0, 110, 1},    // short sword
    {0, 111, 1},    // long sword
    {0, 111, 11},   // axe
    {0, 111, 11},   // lance
    {0, 111, 1},    // rapier
    {1, 0, 0},      // robe
    {1, 10, 0},     // leather
    {1, 11, 1},     // chain mail
    {1, 111, 1},    // plate mail
    {2, 111, 1},    // helmet
    {3, 11, 1},     // shield
    {4, 111, 1},    // gloves
    {7, 0, 0},      // shoes
    {6, 0, 0},      // bag
    {6, 0, 0},      // scroll
    {5, 0, 0},      // ring
    {5, 0, 0},      // amulet
}};

// A weapon's die sides are base + band_mul x b + grade_mul x g + add.
struct WeaponRow {
  int swing_base;  // swing limit x 1000
  int band_mul;
  int grade_mul;
  int add;
  int dice;
  int bonus_add;  // attribute bonus = INT(m / 500) + bonus_add
};

constexpr std::array<WeaponRow, 8> weapon_rows = {{
    {9000, 7, 1, 3, 1, 1},    // staff
    {10000, 7, 1, 2, 2, 2},   // dagger
    {9000, 7, 1, 5, 1, 1},    // mace
    {10000, 7, 1, 4, 2, 2},   // short sword
    {10000, 7, 1, 6, 2, 3},   // long sword
    {8000, 14, 2, 8, 1, 2},   // axe
    {8000, 14, 2, 10, 1, 1},  // lance
    {10000, 7, 1, 5, 2, 3},   // rapier
}};

// Rings of family 3: the miracle of INT(m / 100) MOD 10.
constexpr std::array<int, 10> ring_miracles = {3, 4, 5, 7, 9, 10, 23, 24, 25, 26};

constexpr std::array<int, 5> powers_of_ten = {1, 10, 100, 1000, 10000};

// The AC value of type t before the curse rule.
int ac_value(int t, int g, int f, int b) {
  switch (t) {
    case 8: return 7 * b + g + 1;
    case 9: return 7 * b + g + 3;
    case 10: return 7 * b + g + 5;
    case 11: return 14 * b + 2 * g + 6;
    case 12:
    case 13:
    case 14:
    case 15: return 7 * b + g + 1;
    case item_type::amulet: return (f == 1 || f == 2) ? 7 * b + g + 1 : 0;
    default: return 0;
  }
}

bool is_cursed(int t, int g, int f) {
  if (t >= 0 && t <= item_type::shoes) return MOD(g, 3) == 2;
  if (t == item_type::ring || t == item_type::amulet) return f == 1;
  return false;
}

void ring_cells(CheckedArray<float, 13>& c, int m, int f) {
  switch (f) {
    case 1:  // drains (cursed) ...
    case 2:  // ... or regenerates 1..100 HP a step
      c[ip::dice_regen_code] = static_cast<float>(100 * (int_div(m, 100) + 1));
      break;
    case 3:
      c[ip::ring_power_code] = static_cast<float>(10000 + ring_miracles[MOD(int_div(m, 100), 10)]);
      break;
    case 4:
      if (MOD(m, 500) != 498) {  // attribute rings: d is never 4 or 9
        const int d = MOD(int_div(m, 100), 10);
        c[ip::bonus_code] = static_cast<float>(1000 * (int_div(m, 1000) + 1));
        c[ip::attribute_resist_code] = static_cast<float>(1000 * (d < 5 ? d : d - 1));
      } else if (MOD(m, 2000) == 1998) {  // death blow 1..5
        c[ip::bonus_code] = static_cast<float>(100 * (int_div(m, 2000) + 1));
      } else {  // the fifteen monster-type rings, j = 0..14 by item number
        const int u = int_div(m, 500);  // 0..19; u MOD 4 = 3 are the death-blow rings
        const int j = u - int_div(u, 4);
        c[ip::first_monster_type_digits] = static_cast<float>(powers_of_ten[4 - MOD(j, 5)]);
      }
      break;
    default:  // family 0: silver, nothing more
      break;
  }
}

void amulet_cells(CheckedArray<float, 13>& c, int m, int f) {
  if (f == 3) {
    c[ip::attribute_resist_code] = static_cast<float>(int_div(m, 200) + 1);
  } else if (f == 4) {
    if (MOD(m, 2000) == 1999) {
      c[ip::bonus_code] = static_cast<float>(100 * (int_div(m, 2000) + 1));
    } else {
      c[ip::protection_digits] = static_cast<float>(powers_of_ten[MOD(int_div(m, 100), 5)]);
    }
  }
}

}  // namespace

int item_index(float item_code) {
  const float before = item_code - 1.0f;  // single precision, as the cell
  return MOD(before, 10000);
}

int scroll_spell(int s) {
  if (s < 39) return 30 * MOD(s, 2) + int_div(s, 2) + 1;
  if (s < 43) return 30 * MOD(s, 2) + int_div(s + 2, 2) + 1;
  if (s < 47) return 30 * MOD(s, 2) + int_div(s, 2) + 3;
  if (s == 47) return 27;
  if (s == 48) return 57;
  return 30;
}

void ICAL(GameTables& tables) {
  auto& c = tables.item_props;
  const int m = item_index(tables.game_state[gs::item_code]);
  const int t = MOD(m, 20);
  const int g = MOD(int_div(m, 20), 10);
  const int f = MOD(int_div(m, 20), 5);
  const int b = int_div(m, 200);
  const bool typed = t >= 0 && t < static_cast<int>(type_rows.size());

  // Cell 0; item 0 (m = -1) has no type and leaves cells 1 and 2 alone.
  int kind_code = 0;
  if (typed) {
    const int ac = ac_value(t, g, f, b);
    kind_code = type_rows[t].kind + 10 * ac;
    if (is_cursed(t, g, f)) kind_code = 10000 + 10 * int_div(ac, 10) + type_rows[t].kind;
    c[ip::class_ban_low] = static_cast<float>(type_rows[t].ban_low);
    c[ip::class_ban_high] = static_cast<float>(type_rows[t].ban_high);
  }
  c[ip::item_kind_code] = static_cast<float>(kind_code);
  for (int k = ip::swing_sides_code; k < ip::cell_count; ++k) c[k] = 0;
  if (!typed) return;

  if (t <= item_type::last_weapon) {
    const WeaponRow& w = weapon_rows[t];
    c[ip::swing_sides_code] = static_cast<float>(w.swing_base + w.band_mul * b + w.grade_mul * g + w.add);
    c[ip::dice_regen_code] = static_cast<float>(w.dice);
    c[ip::bonus_code] = static_cast<float>(1000 * (int_div(m, 500) + w.bonus_add) + 1);
  } else if (t == item_type::shoes) {
    c[ip::bonus_code] = static_cast<float>(1000 * (int_div(m, 500) + 1));
    c[ip::attribute_resist_code] = 4000;
  } else if (t == item_type::scroll) {
    const int spell = scroll_spell(MOD(int_div(m, 20), 50));
    const int vanish = 100 - 7 * int_div(m, 1000);
    c[ip::scroll_code] = static_cast<float>(spell + 100 * vanish);
  } else if (t == item_type::ring) {
    ring_cells(c, m, f);
  } else if (t == item_type::amulet) {
    amulet_cells(c, m, f);
  }
}

}  // namespace kal
