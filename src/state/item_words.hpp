#pragma once
// The words of item names: twenty type words (elements 0..19) and twenty-two
// adjectives (20..41), each adjective ending in exactly one blank. With
// n = (item number - 1) MOD 10000 the type word is element n MOD 20, the grade
// word element 19 + (INT(n / 20) MOD 10), the tier word element
// 28 + (INT(n / 200) MOD 10) and the series word element 37 + INT(n / 2000);
// a digit of 0 selects no word.
#include <string>

namespace kal {

struct GameTables;

void fill_item_words(GameTables& tables);

// Series word + tier word + grade word + type word of an identified item
// number (the name of item types 0..15).
std::string joined_item_words(const GameTables& tables, double item_number);

}  // namespace kal
