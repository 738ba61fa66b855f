/*
 * Maps each Reach value to the name a report prints, by indexing a table laid out in the enum's
 * order. The enum skips trap numbers 5, 9 and 12 through its explicit values, so the table keeps
 * empty names at those places to keep every later name aligned.
 */
#include "game/reach.hpp"

#include <array>

namespace kal {

namespace {

// By Reach, in its order; "" for the trap numbers never rolled.
constexpr std::array<std::string_view, reach_count> reach_names = {
    "town", "pub", "shop", "shop.buy", "shop.sell", "shop.identify", "hotel", "temple", "castle", "guild",
    "entrance", "camp", "exploration", "fight", "chest", "party-wiped", "mystery-shop",
    "mystery.offer1", "mystery.offer2", "mystery.offer3", "mystery.offer4", "mystery.offer5", "mystery.offer6",
    "mystery.lifting",
    "cell.rock", "cell.pit", "cell.spinner", "cell.nullification", "cell.darkness", "cell.stairs-up",
    "cell.stairs-down", "cell.teleporter", "cell.fountain", "cell.fixed-fight", "cell.poison-fog", "cell.light",
    "cell.smell", "cell.power", "cell.dizziness", "cell.final", "cell.bonus-exit",
    "chest.trap0", "chest.trap1", "chest.trap2", "chest.trap3", "chest.trap4", "", "chest.trap6", "chest.trap7",
    "chest.trap8", "", "chest.trap10", "chest.trap11", "", "chest.trap13", "chest.trap14", "chest.no-trap",
    "spell.camp.school1", "spell.camp.school2", "spell.fight.school1", "spell.fight.school2",
};

}  // namespace

std::string_view reach_name(Reach r) {
  const int i = static_cast<int>(r);
  // A value outside 0..reach_count - 1, such as one cast from a bad int, gives an empty name
  // rather than an index into the table.
  return i >= 0 && i < reach_count ? reach_names[static_cast<std::size_t>(i)] : std::string_view{};
}

}  // namespace kal
