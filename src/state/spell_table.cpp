/*
 * Fills the spell and race tables in two passes. First, fixed rules set the learn code in column 0
 * of spells 1 to 60. Then a DataReader walks the built-in list of 340 numbers strictly in order:
 * 300 of them go to spells 1..60, columns 1..5, and 40 go to races 0..4, attributes 0..7. The
 * reader's position is its only state, so the loop order in read_data_tables must match the layout
 * of the list. Reading past the last number raises out_of_data.
 */
#include "state/spell_table.hpp"

#include "state/game_error.hpp"
#include "state/game_tables.hpp"

namespace kal {

namespace {

// Lines of ten numbers: each of the first thirty holds two spells (columns 1
// to 5 of spell 2k - 1, then of spell 2k); the last five lines of eight hold
// the races 0 to 4.
constexpr int built_in_numbers[] = {
    1, 1, 2, 8, 1, 1, 6, 1, 8, 1,         //
    1, 3, 3, 1, 1, 1, 16, 1, 99, 3,       //
    1, 3, 1, 4, 1, 2, 10, 2, 0, 0,        //
    2, 17, 95, 0, 0, 2, 3, 3, 2, 1,       //
    2, 8, 2, 0, 0, 3, 16, 1, 999, 3,      //
    3, 2, 2, 5, 0, 3, 13, 3, 3, 0,        //
    3, 3, 3, 4, 1, 4, 1, 2, 8, 2,         //
    4, 6, 1, 8, 2, 4, 2, 2, 1, 0,         //
    4, 3, 3, 2, 2, 5, 1, 2, 8, 3,         //
    5, 6, 1, 8, 3, 5, 6, 2, 8, 3,         //
    5, 2, 2, 8, 0, 5, 9, 1, 0, 0,         //
    6, 6, 2, 6, 6, 6, 2, 2, 7, 0,         //
    6, 6, 1, 99, 8, 6, 14, 0, 0, 0,       //
    7, 6, 3, 6, 12, 7, 2, 2, 9, 0,        //
    8, 2, 3, 6, 0, 8, 12, 2, 50, 0,       //
    1, 7, 2, 1, 50, 1, 1, 1, 8, 1,        //
    1, 17, 1, 0, 0, 1, 10, 1, 2, 0,       //
    2, 9, 2, 2, 0, 2, 10, 1, 4, 0,        //
    3, 1, 2, 6, 4, 3, 3, 2, 6, 3,         //
    4, 9, 2, 4, 0, 4, 2, 2, 6, 6,         //
    4, 1, 2, 6, 6, 4, 18, 50, 0, 0,       //
    5, 5, 3, 2, 8, 5, 2, 2, 8, 8,         //
    5, 9, 3, 4, 0, 5, 17, 2, 0, 0,        //
    6, 6, 2, 9, 0, 6, 5, 1, 1, 9,         //
    6, 10, 3, 4, 0, 6, 15, 2, 7, 0,       //
    7, 14, 0, 0, 0, 7, 3, 3, 12, 10,      //
    7, 15, 3, 8, 3, 7, 8, 2, 7, 0,        //
    7, 11, 3, 5, 5, 8, 3, 3, 15, 15,      //
    8, 13, 3, 0, 0, 8, 19, 0, 0, 0,       //
    8, 17, 0, 0, 0, 8, 5, 2, 3, 0,        //
    9, 9, 9, 7, 8, 7, 11, 10,             //
    7, 7, 11, 9, 10, 8, 7, 11,            //
    11, 10, 8, 10, 7, 10, 8, 6,           //
    8, 9, 8, 10, 9, 9, 9, 8,              //
    6, 7, 7, 8, 11, 11, 10, 10,
};
// Pins the list length: 60 spells by 5 columns gives 300, plus 5 races by 8 attributes gives 40.
// Adding or dropping a number without changing the layout fails to compile.
static_assert(sizeof built_in_numbers / sizeof built_in_numbers[0] == 340);

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const int> data_statements() { return built_in_numbers; }

int DataReader::read() {
  // The end is checked before indexing, so a read past the last number raises out_of_data instead
  // of going outside the span. next_ advances only when a number is returned.
  if (at_end()) raise_error(err::out_of_data, "out of data");
  return numbers_[next_++];
}

void set_spell_learn_codes(GameTables& t) {
  for (int s = 1; s <= 60; ++s) {
    // Every spell first gets 601, and the two tests below overwrite it. No spell is in both lists,
    // so at most one override applies: spell 50 ends as 10501, spell 2 stays 601.
    t.spell_table(s, spl::learn_code) = 601;
    if (s == 1 || s == 31 || s == 37 || s == 40) t.spell_table(s, spl::learn_code) = 1001;
    if (s == 50 || s == 53 || s == 58) t.spell_table(s, spl::learn_code) = 10501;
  }
}

// Spells must be read before races because the list holds them in that order. The ints are stored
// as floats in the tables.
void read_data_tables(GameTables& t, DataReader& data) {
  for (int s = 1; s <= 60; ++s)
    for (int c = 1; c <= 5; ++c) t.spell_table(s, c) = static_cast<float>(data.read());
  for (int r = 0; r < race_count; ++r)
    for (int k = 0; k < attribute_count; ++k) t.race_base_attributes(r, k) = static_cast<float>(data.read());
}

void fill_spell_table(GameTables& t) {
  // Learn codes go first; read_data_tables writes only columns 1..5, so it leaves column 0 alone.
  // Each call builds a fresh DataReader that starts at position 0.
  set_spell_learn_codes(t);
  DataReader data(data_statements());
  read_data_tables(t, data);
}

}  // namespace kal
