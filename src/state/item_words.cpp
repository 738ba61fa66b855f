/*
 * Fills the item-word elements 0..41 of the game tables from two fixed lists, then builds an
 * item's name from its number by reading those elements back, so fill_item_words must run before
 * joined_item_words. The number is split into a type and three decimal-style digits, and each
 * digit chooses one adjective. The adjectives end in a blank, so plain concatenation spaces the
 * words.
 */
#include "state/item_words.hpp"

#include <array>
#include <string_view>

#include "state/arith.hpp"
#include "state/game_tables.hpp"

namespace kal {

namespace {

constexpr std::array<std::string_view, 20> type_words = {
    "STAFF", "DAGGER",  "MACE",       "SHORT SWORD", "LONG SWORD", "AXE",    "LANCE",
    "RAPIER", "ROBE",   "LEATHER",    "CHAIN MAIL",  "PLATE MAIL", "HELMET", "SHIELD",
    "GLOVES", "SHOES",  "BAG",        "SCROLL",      "RING",       "AMULET",
};

// The adjectives without their trailing blank, as the game spells them
// ("AMAGING" included: players know the items by these names).
constexpr std::array<std::string_view, 22> adjective_letters = {
    "GOOD", "DISTORTED", "FINE", "NOBLE", "INFERIOR", "MIGHTY", "DELUXE", "CURSED", "SUPERIOR",  // grades
    "SELECTED", "ADVANCED", "BRILLIANT", "EXCELLENT", "SPECIAL", "WONDERFUL", "AMAGING",
    "MAGICAL", "PERFECT",                                                                        // tiers
    "EXTRA", "SUPER", "ULTRA", "MOST",                                                           // series
};

}  // namespace

void fill_item_words(GameTables& t) {
  for (int e = 0; e < 20; ++e) t.item_words[e] = std::string(type_words[e]);
  // Adjective i lands in element 20 + i. Grade digits 1..9 therefore reach elements 20..28, tier
  // digits reach 29..37 and series digits reach 38..41.
  for (int e = 20; e < 42; ++e) t.item_words[e] = std::string(adjective_letters[e - 20]) + " ";
}

std::string joined_item_words(const GameTables& t, double item_number) {
  // Item 4321 gives n = 4320. The grade is 216 MOD 10 = 6 (MIGHTY), the tier is 21 MOD 10 = 1
  // (SELECTED), the series is 2 (SUPER) and the type is 0, giving "SUPER SELECTED MIGHTY STAFF".
  const double n = MOD(item_number - 1, 10000);
  const int grade = MOD(INT(n / 20), 10);
  const int tier = MOD(INT(n / 200), 10);
  const double series = INT(n / 2000);
  std::string out;
  if (series > 0) out += t.item_words[37 + series];
  if (tier > 0) out += t.item_words[28 + tier];
  if (grade > 0) out += t.item_words[19 + grade];
  out += t.item_words[MOD(n, 20)];
  return out;
}

}  // namespace kal
