// The loot of an opened chest.
#include "combat/chest.hpp"

namespace kal {

// Until the loot is handed out, an opened chest gives its gold only.
void chest_opened(Game& g, Fight& f) { chest_gold(g, f); }

}  // namespace kal
