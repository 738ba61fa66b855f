#pragma once
// The working values of one fight (Fight) and the small readings of the
// fight's tables that both the rounds and the spells cast in a fight use:
// the member gone mad, the shown name of a group and a member's HP in the
// party panel. The fight itself is combat/fight.hpp.
#include <array>
#include <cstdint>
#include <string>

namespace kal {

class Game;
struct GameTables;

// The working values and per-fight tables of one call of FIGHT.
struct Fight {
  // The highest level in the party, capped at 4000: only the strength's
  // party cap reads it.
  double party_top_level = 0;
  int fight_floor = 0;
  float reward_class = 0;
  // Which picture load is under way: 0 none, 77 / 78 the encounter picture
  // by number / by kind, 2 / 1 a group picture by number / by kind.
  int picture_state = 0;
  int encounter_tune_found = 0;
  int encounter_strength = 0;
  // The monster number N of the group being built and group 0's kind
  // picture number K.
  int monster_number = 0;
  int kind_picture = 0;
  // The uncapped highest level (the monsters' flight test reads it), the
  // best current knowledge and luck, measured once at the set-up.
  double party_best_level = 0;
  float party_best_knowledge = 0;
  float party_best_luck = 0;
  // 0 none, 1 the monsters have not noticed the party, 2 an ambush.
  int surprise_state = 0;
  std::array<float, 4> starting_group_source{};
  std::array<float, 4> starting_group_identified{};
  std::array<int, 4> group_starting_slot{0, 1, 2, 3};
  std::array<float, 4> enemy_group_start_level{};
  // The roster slot of the member gone mad, remembered at entry: the copy
  // follows him wherever the party's clean-up moves him (-1 outside that
  // fight).
  int mad_member_slot = -1;
  // The members of status 1 or 1001 when the fight is won: the divisor of the
  // experience share and of the chest's gold.
  int able_member_count = 0;

  // --- the working cells of the rounds ---------------------------------------
  // The party's cell (inside the bonus labyrinth its cell there) and whether
  // it is a swamp; set at every round display.
  int party_x = 0;
  int party_y = 0;
  int on_swamp = 0;
  // Members with HP above 0 and status below 13000, and those able to act
  // (HP above 0, status 1 or 1001); counted at every command phase start.
  int living_count = 0;
  int able_count = 0;
  // The party position whose command is asked (1..party_size).
  int asked_position = 0;
  // 1 once a member chose to flee this round; 1 after a failed flight.
  int flee_chosen = 0;
  int flee_failed = 0;
  // The countdown (300..1), the initiative row served (0 the party, g + 1
  // enemy group g) and the slot in it (position - 1 or monster index).
  int action_countdown = 0;
  int acting_row = 0;
  int acting_index = 0;
  // The roster slot of the member whose fight command party_melee_attack
  // resolves; a working index (the target group of a fight command, the
  // roster slot acted on in a monster's turn, the asked member's slot).
  int actor_slot = 0;
  int work_index = 0;
  // 32-bit sums of one fight command and of one blow (assignments round
  // half to even).
  std::int32_t melee_damage_total = 0;
  std::int32_t blow_damage = 0;
  // In a monster's turn: the party position it acts on.
  int action_target = 0;
  // The number chosen in the last combat menu (the chooser's result: 0 back,
  // 1..party_size a position), the key just read, 1 when that choice came
  // from the keyboard or a typed line and 0 from a click, and the spell the
  // spell or use-item command prepares.
  int menu_choice = 0;
  int pressed_key = 0;
  int choice_by_key = 0;
  int chosen_spell = 0;
  // The enemy group whose picture draw_group_picture draws.
  int picture_group = 0;
  // Non-zero: choose_member greys the flagged and the unable members.
  int chooser_greying = 0;
  // Per group: the monster the next member choosing it receives.
  std::array<float, 4> group_target_cursor{};
  // Per group: (g, 0) its count when the action loop starts, (g, 1) the
  // companions called this round.
  std::array<std::array<float, 2>, 4> group_round_counts{};

  // --- the treasure chest ------------------------------------------------------
  // The chest's trap 0..14, or 15 for none; rolled once per chest.
  int chest_trap = 15;
  // The menu entry taken (1..6).
  int chest_choice = 0;
  // The party position of the member who forces or disarms the chest: the
  // traps that strike one member strike this one.
  int chest_member = 0;
  // The trap the last identification announced (15 = no trap).
  int announced_trap = 15;
  // The class factor on a member's dexterity in the chest's skill rolls.
  int trap_skill_factor = 0;
};

// The party position where roster slot s stands now, 0 when he is not in
// the party.
int position_of_slot(const GameTables& t, int slot);
// The member gone mad, by his current party position (0 outside that fight):
// he is followed by roster slot, whatever the party's sorting did.
int mad_position(const GameTables& t, const Fight& f);
// The shown name of group g: its true name once identified.
const std::string& group_display_name(const GameTables& t, int g);
// The HP of the member at position p in the party panel: "#########" at
// column 45 of text row 17 + p, in the text colour in force.
void show_member_hp(Game& g, int p);

}  // namespace kal
