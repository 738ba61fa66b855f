#pragma once
// The hand-over from the exploration loop to a fight and back. The three
// entries choose the kind of the fight; start_fight silences the labyrinth
// tune, runs the fight and reads how it ended: the party taken to town by a
// spell, the end of the fight against a member gone mad, sleepers woken, the
// mirror fight that ends the bonus labyrinth, or a wiped party.
#include "game/place.hpp"

namespace kal {

class Game;

// The fixed fights of content codes 10 and 20: kind 4.
Place kind4_fight(Game& g);
// The fixed fight of content code 21 and a room mark 1 under the party: kind 3.
Place kind3_fight(Game& g);
// A random fight: kind 2 on a cell with a room mark (floor_map layer 3 MOD 100
// above 0), else kind 1.
Place random_fight(Game& g);

// start_fight: one fight of encounter_kind (mirror_fight and mad_member as the
// caller set them), then:
//   spell_request 2500    mad_member 0, the town hub
//   mad_member above 0    mad_member 0, the exploration screen (the step top
//                         sends a party without able members to party_wiped)
//   otherwise             members woken in marching order up to the first
//                         able one; with an able member the exploration
//                         screen, or after the mirror fight the floor the
//                         bonus labyrinth was entered from; without one
//                         party_wiped, or from the bonus labyrinth the town
//                         (its explored cells written, the fallen left behind
//                         in town)
// entry_floor follows current_floor after every fight.
Place start_fight(Game& g);

}  // namespace kal
