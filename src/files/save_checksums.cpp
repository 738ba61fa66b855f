#include "files/save_checksums.hpp"

#include "files/save_layout.hpp"
#include "state/arith.hpp"

namespace kal::save {

namespace {

// (factor * v) MOD m with the game's sign rule; the product is formed in 64
// bits, so no whole value of a cell can overflow it.
std::int64_t term(std::int64_t factor, float cell, std::int64_t m) { return factor * to_int32(cell) % m; }

}  // namespace

SaveSums save_checksums(const GameTables& t) {
  std::int64_t s1 = 0, s2 = 0;
  for (int c = 0; c < roster_slots; ++c) {
    for (int j = 0; j < saved_fields; ++j) {
      const float v = t.character_fields(c, j);
      s1 += term(3, v, 3 + j % 7);
      s2 += term(2, v, 7);
    }
  }
  for (int i = 0; i < saved_party_cells; ++i) {
    const float v = t.party_table[i];
    s1 += term(2, v, 13);
    s2 += term(3, v, 7);
  }
  for (int i = 0; i < summed_stock_elements; ++i) {
    const float v = t.item_stock_digits[i];
    s1 += term(3, v, 7);
    s2 += term(2, v, 13);
  }
  // At most 3717 terms below 13 each: far inside 32 bits.
  return {static_cast<std::int32_t>(s1), static_cast<std::int32_t>(s2)};
}

}  // namespace kal::save
