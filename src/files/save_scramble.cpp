/*
 * One draw of the generator becomes a whole key: INT(RND * 7000) + 3000.
 */
#include "files/save_scramble.hpp"

namespace kal::save {

float draw_save_key(Rng& rng) {
  const double draw = rng.rnd();
  return to_single(INT(draw * 7000) + 3000);
}

}  // namespace kal::save
