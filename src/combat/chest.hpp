#pragma once
// The treasure chest a won fight leaves, when a member can still act: its
// trap, its menu and the actions behind it, the loot, the traps' effects and
// the gold. Every stage works on the chest values of the fight's `Fight`.
namespace kal {

class Game;
struct Fight;

// The chest of a won fight with a member able to act: the fight tune closed;
// nothing at all after the fight against a member gone mad; gold only for
// most fights of reward class 1; otherwise the trap rolled, the chest
// announced with its tune and picture, and the chest menu until the party
// leaves the chest or opens it. Always ends through leave_chest.
void treasure_chest(Game& g, Fight& f);

// Where a chest action goes on: back to the chest menu, or on to the loot of
// the opened chest.
enum class ChestNext { menu, opened };

// The chest menu: drawn, then a key or a click. Returns 0 for entry 0
// (leave the chest) or the entry 1..6 taken, which is also chest_choice; an
// entry taken clears the menu (the small picture stays).
int chest_menu(Game& g, Fight& f);
// The menu entry's action (chest_choice 1..6).
ChestNext chest_action(Game& g, Fight& f);

// KALDER-T.BMP stretched into (195,80)-(444,259) or (40,100)-(189,207); a
// picture that cannot be loaded is skipped.
enum class ChestPicture { large, small };
void draw_chest_picture(Game& g, Fight& f, ChestPicture size);

// Entries 1 and 2: forcing the chest open (any trap goes off) and disarming
// it by naming the trap.
ChestNext force_chest(Game& g, Fight& f);
ChestNext disarm_chest(Game& g, Fight& f);
// Entries 3..6: the trap identified by a member's skill or by the holy
// spell 7, the magic spell 42 that disarms, and an item of either power.
ChestNext identify_by_skill(Game& g, Fight& f);
ChestNext identify_by_spell(Game& g, Fight& f);
ChestNext disarm_by_spell(Game& g, Fight& f);
ChestNext use_chest_item(Game& g, Fight& f);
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
