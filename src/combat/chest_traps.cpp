// The traps of a chest and what they do to the party.
#include "combat/chest.hpp"

namespace kal {

// Until the traps are built, a trap that goes off does nothing.
void spring_trap(Game&, Fight&) {}
void trap_death_check(Game&, int) {}

}  // namespace kal
