#pragma once
// The mystery shop that stands on the deep floors: its top screen, where a
// member is chosen and sent in, and the offers of its six kinds and the
// lifting of spell nullification (labyrinth/mystery_shop_offers.hpp).
#include "game/place.hpp"

namespace kal {

class Game;

// mystery_shop: the shop top, entered from the step top with the exploration
// screen and the party panel drawn. Runs the whole visit: each offer that is
// refused or left comes back to the top, which is drawn anew. Leaving
// ("0" or "無視") runs close_shop; leaving and every purchase that ends the
// visit return Place::ReturnToExploration.
Place mystery_shop(Game& g);

}  // namespace kal
