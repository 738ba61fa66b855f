/*
 * Builds item names from the item index m. item_name rejects codes that are not positive and takes
 * m from item_index. Codes above 10000 get the unidentified form; otherwise the type picks the
 * builder: the bare word for bags, scroll_name, ring_name or amulet_name for the three special
 * types, joined_item_words for the rest. INAME stores the result in the shared output text.
 */
#include "rules/item_names.hpp"

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/item_words.hpp"
#include "state/number_text.hpp"

namespace kal {

namespace {

std::string scroll_name(const GameTables& tables, int m) {
  std::string name = tables.item_words[item_type::scroll];
  name += " of ";
  // Scroll m = 37 (37 MOD 20 = 17) gives s = INT(37 / 20) MOD 50 = 1, and scroll_spell(1) = 31.
  name += tables.spell_names[scroll_spell(MOD(int_div(m, 20), 50))];
  // The plus is INT(m / 1000): m = 1017 gives " +1".
  const int plus = int_div(m, 1000);
  if (plus != 0) name += " +" + number_str(plus);
  return name;
}

std::string ring_name(const GameTables& tables, int m) {
  const int f = MOD(int_div(m, 20), 5);
  const int k = int_div(m, 100);
  std::string phrase;
  switch (f) {
    case 0: phrase = "SILVER"; break;
    // Ring m = 38: f = INT(38 / 20) MOD 5 = 1 and k = 0, giving "DEATH -1".
    case 1: phrase = "DEATH -" + number_str(k + 1); break;
    case 2: phrase = "LIFE +" + number_str(k + 1); break;
    case 3: phrase = "MIRACLE type" + number_str(MOD(k, 10) + 1); break;
    default:
      // The same index that ICAL gives the death blow.
      if (MOD(m, 2000) == 1998) {
        phrase = "WISE";
      } else if (MOD(k, 5) < 4) {
        const int d = MOD(k, 10);
        // d is never 4 or 9 here, so d + 1 for 0..3 and d for 5..8 give types 1..8.
        phrase = "POWER +" + number_str(int_div(m, 1000) + 1) + " type" + number_str(d < 4 ? d + 1 : d);
      } else {
        const int q = int_div(m, 500);
        // q runs 0..19, but q MOD 4 = 3 reaches this branch only as WISE, so the steps close the
        // gaps and types run 1..15: q = 9 gives 8.
        const int type = q < 4 ? q + 1 : q < 8 ? q : q < 12 ? q - 1 : q < 16 ? q - 2 : q - 3;
        phrase = "PROTECT type" + number_str(type);
      }
      break;
  }
  return tables.item_words[item_type::ring] + " of " + phrase;
}

std::string amulet_name(const GameTables& tables, int m) {
  const int f = MOD(int_div(m, 20), 5);
  const int j = int_div(m, 200);
  std::string phrase;
  // Tested before the family: 1999 has f = 4 and would otherwise read as RESIST.
  if (MOD(m, 2000) == 1999) {
    phrase = "WISE";
  } else {
    switch (f) {
      case 4: phrase = "RESIST type" + number_str(MOD(int_div(m, 100), 5) + 1); break;
      case 3: phrase = "ANTIMAGIC +" + number_str(j + 1); break;
      case 2: phrase = "GUARD +" + number_str(j + 1); break;
      case 1: phrase = "CURSE -" + number_str(j + 1); break;
      default: phrase = "GOLD"; break;
    }
  }
  return tables.item_words[item_type::amulet] + " of " + phrase;
}

}  // namespace

std::string item_name(const GameTables& tables, float item_code) {
  // The negated test also turns NaN away.
  if (!(item_code > 0)) return {};
  const int m = item_index(item_code);
  if (m < 0) return {};  // a fraction that rounds to no item
  const int t = MOD(m, 20);
  // t comes from the reduced index: code 10019 gives m = 18, the ring word and " ?".
  if (item_code > 10000) return tables.item_words[t] + " ?";
  switch (t) {
    case item_type::bag: return tables.item_words[t];
    case item_type::scroll: return scroll_name(tables, m);
    case item_type::ring: return ring_name(tables, m);
    case item_type::amulet: return amulet_name(tables, m);
    default: return joined_item_words(tables, m + 1);
  }
}

void INAME(GameTables& tables) {
  tables.item_name_out() = item_name(tables, tables.game_state[gs::item_code]);
}

}  // namespace kal
