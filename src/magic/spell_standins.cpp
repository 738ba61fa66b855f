// Stand-ins of the spell procedures and effects until they are built.
#include "magic/spell_standins.hpp"

#include "game/game.hpp"
#include "labyrinth/standins.hpp"

namespace kal {

void map_floor_choice(Game& g) { map_view(g); }

}  // namespace kal
