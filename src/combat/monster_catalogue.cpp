#include "combat/monster_catalogue.hpp"

namespace kal {

// Not built yet: returns at once, as if the player had left the catalogue.
void KIROKU(Game& g) { (void)g; }

}  // namespace kal
