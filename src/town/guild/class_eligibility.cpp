/*
 * Decides class eligibility: the first attribute below the class minimum returns false, and an
 * alignment entry whose units digit is 1 closes the class.
 */
#include "town/guild/class_eligibility.hpp"

#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"

namespace kal {

bool class_eligibility_test(const GameTables& t, int slot, int alignment, int c) {
  for (int k = 0; k < attribute_count; ++k)
    if (attribute_value(t.character_fields(slot, fld::attribute(k))) < t.class_table(c, cls::attribute_minimum(k)))
      return false;
  return MOD(t.class_table(c, cls::alignment_forbidden(alignment)), 10) != 1;
}

}  // namespace kal
