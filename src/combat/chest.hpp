#pragma once
// The treasure chest a won fight leaves, when a member can still act: its
// trap, its menu and the actions behind it, the loot, the traps' effects and
// the gold. Every stage works on the chest values of the fight's `Fight`.
namespace kal {

class Game;
struct Fight;

// Stand-in for the chest screen: the fight tune closed, then straight to the
// gold as a chest that holds gold only (nothing at all in the mad member's
// fight).
void treasure_chest_standin(Game& g, Fight& f);
// The opened chest: up to three items handed to the able members, then
// chest_gold.
void chest_opened(Game& g, Fight& f);
// The effect of chest_trap (0..14) on the party; chest_member is the member
// who forced or disarmed the chest.
void spring_trap(Game& g, Fight& f);
// The member in roster slot `slot` left below 1 HP by a trap dies.
void trap_death_check(Game& g, int slot);
// The gold found, shown and given to every member; leave_chest follows.
void chest_gold(Game& g, Fight& f);
// The chest screen cleared and the tune alias closed.
void leave_chest(Game& g, Fight& f);

}  // namespace kal
