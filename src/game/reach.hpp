#pragma once
// The screens and cell events a run reaches, for the reliability runners:
// the game calls note_reach at each, and Game::reach_watch (empty in the
// game itself) counts them. Noting reads nothing and changes nothing, so a
// watched run plays, draws and writes exactly as an unwatched one.
#include <string_view>

namespace kal {

enum class Reach {
  // Screens.
  town,
  pub,
  shop,
  shop_buy,
  shop_sell,
  shop_identify,
  hotel,
  temple,
  castle,
  guild,
  labyrinth_entrance,
  camp,
  exploration,  // the exploration's command input
  fight,
  chest,
  party_wiped,
  mystery_shop,
  // The mystery shop's offers: kinds 1 to 6 and the lifting of a
  // spell-nullification zone.
  mystery_offer_1,
  mystery_offer_2,
  mystery_offer_3,
  mystery_offer_4,
  mystery_offer_5,
  mystery_offer_6,
  mystery_lifting,
  // Cell events, each as its handler starts.
  cell_rock,
  cell_pit,
  cell_spinner,
  cell_nullification,
  cell_darkness,
  cell_stairs_up,
  cell_stairs_down,
  cell_teleporter,
  cell_fountain,
  cell_fixed_fight,
  cell_poison_fog,
  cell_light,
  cell_smell,
  cell_power,
  cell_dizziness,
  cell_final,
  cell_bonus_exit,
  // Chests by the trap rolled (0 to 14; 15 is none), as the chest is shown.
  chest_trap_0,
  chest_trap_1,
  chest_trap_2,
  chest_trap_3,
  chest_trap_4,
  chest_trap_6 = chest_trap_0 + 6,
  chest_trap_7,
  chest_trap_8,
  chest_trap_10 = chest_trap_0 + 10,
  chest_trap_11,
  chest_trap_13 = chest_trap_0 + 13,
  chest_trap_14,
  chest_no_trap,
  // Spells cast, by school (spells 1..30 and 31..60).
  camp_spell_first_school,
  camp_spell_second_school,
  fight_spell_first_school,
  fight_spell_second_school,
  count
};

inline constexpr int reach_count = static_cast<int>(Reach::count);

// The name a report prints ("" for the trap numbers never rolled).
std::string_view reach_name(Reach r);

// The chest of trap `trap` (0..15).
constexpr Reach chest_reach(int trap) {
  return static_cast<Reach>(static_cast<int>(Reach::chest_trap_0) + (trap < 0 || trap > 15 ? 15 : trap));
}

}  // namespace kal
