#pragma once
// The rules of the sixty spells (spell_table, rows 0..60 by columns 0..5) and
// the base attributes of the five races (race_base_attributes, 5 by 8).
//
// Column 0 of a spell, the learn code, is set by rule: 601 (learn chance 60 %),
// 1001 for spells 1, 31, 37 and 40 (100 %), 10501 for spells 50, 53 and 58
// (50 %, casting costs a level). Every other value comes from the game's
// built-in list of 340 numbers, read once in order: spells 1..60 columns
// 1..5, then races 0..4 attributes 0..7. Row 0 stays 0.
#include <cstddef>
#include <span>

#include "state/game_error.hpp"

namespace kal {

struct GameTables;

namespace spl {
inline constexpr int learn_code = 0;
inline constexpr int level = 1;
inline constexpr int effect_type = 2;
inline constexpr int target_scope = 3;
inline constexpr int value = 4;
inline constexpr int count = 5;
}  // namespace spl

// The built-in list: 340 numbers in reading order.
std::span<const int> data_statements();

// Reads a list of numbers strictly in order, once.
class DataReader {
 public:
  explicit DataReader(std::span<const int> numbers) : numbers_(numbers) {}
  // The next number; error 4 when the list is used up.
  int read();
  std::size_t position() const { return next_; }
  bool at_end() const { return next_ >= numbers_.size(); }

 private:
  std::span<const int> numbers_;
  std::size_t next_ = 0;
};

// Column 0 of spells 1..60.
void set_spell_learn_codes(GameTables& tables);
// Spells 1..60 columns 1..5, then races 0..4 attributes 0..7, from `data`.
void read_data_tables(GameTables& tables, DataReader& data);
// The whole stage: the learn codes, then the built-in list.
void fill_spell_table(GameTables& tables);

}  // namespace kal
