#pragma once
// The magic school's effect types 14 and up: the teleport (type 14), the
// wall step (type 19), and the types that end at once (15, 16, 18, and in
// combat everything but the teleport). Type 17, the map spells, ends at once
// too until the floor-map viewer takes it.
//
// The teleport out of combat: a floor within the range the deepest floor and
// the caster's level-7 points allow (0 is the town), the extra points of a
// long distance, a cell chosen on twenty buttons, and the landing: result
// 1000 (moved), 2500 (back in town) or the cast code unchanged (refused, or
// the party's own cell chosen). In combat: a random cell of the own floor or
// of up to nine floors higher, result 2000. The wall step moves the party one
// cell ahead through whatever stands on the edge.
//
// The landing cell's event never runs here; previous_floor and
// previous_position name the landing place after a teleport, and are left
// alone by the wall step.
namespace kal {

class Game;
struct SpellCast;

void teleport_dispatch(Game& g, SpellCast& c);

// The cell picker's answer to a click at (x, y): 0..19, or -1 when the
// click misses every button.
int picker_button_at(int x, int y);
// The answer to a key: "0".."9" 0..9, "A".."J" or "a".."j" 10..19, else -1.
int picker_button_for_key(int key);

}  // namespace kal
