#include "rules/item_slots.hpp"

#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

bool slot_empty(const GameTables& t, int slot, int n) {
  return t.field(slot, fld::item_slot(n)) == 0 && !item_identified(t.field(slot, fld::item_flags(n)));
}

bool slot_broken(const GameTables& t, int slot, int n) {
  return t.field(slot, fld::item_slot(n)) == 0 && item_identified(t.field(slot, fld::item_flags(n)));
}

void close_up_item_slots(GameTables& t, int slot, int k) {
  for (int j = k; j <= 7; ++j) {
    float& flags = t.field(slot, fld::item_flags(j));
    flags = to_single(INT(t.field(slot, fld::item_flags(j + 1)) / 100.0) * 100 + MOD(flags, 100));
    t.field(slot, fld::item_slot(j)) = t.field(slot, fld::item_slot(j + 1));
  }
  t.field(slot, fld::item_slot(8)) = 0;
  float& last = t.field(slot, fld::item_flags(8));
  last = static_cast<float>(MOD(last, 100));
}

float identified_flags(float field) {
  return to_single(INT(field / 1000.0) * 1000 + slot_flag::identified + MOD(field, 100));
}

}  // namespace kal
