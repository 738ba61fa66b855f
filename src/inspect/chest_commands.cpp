// chest F L A RC N [--mirror]: N chests in turn, from the generator's start
// state, on floor F after a fight whose first enemy group had level L, with A
// members able to act and reward class RC (--mirror: the fight against the
// party's copies, class 3). Each chest rolls its trap (or gives gold only),
// then, when it is a chest, its items as if every one found room, then its
// gold. One line per chest: the trap or "-", a TAB, the items "V:W"
// separated by blanks or "-", a TAB, the total T after its cap ("-" in the
// mirror fight), a TAB, the share S, a TAB, the draws the chest used.
#include <optional>

#include "inspect/commands.hpp"
#include "rules/chest_gold.hpp"
#include "rules/chest_loot.hpp"
#include "rules/chest_trap.hpp"
#include "state/arith.hpp"
#include "state/game_tables.hpp"
#include "state/rng.hpp"

namespace kal::inspect {

namespace {

constexpr long long largest_chest_floor = 30000;
// Group levels stay below this; above it the value of a deep floor's item
// could be thrown away for ever.
constexpr long long largest_group_level = 30000;
constexpr long long most_chests = 1000000;

}  // namespace

int chest_command(Invocation& in) {
  const bool mirror = in.take_flag("--mirror");
  in.expect_count(5);
  const auto floor = static_cast<float>(in.number(0, 1, largest_chest_floor));
  const auto level = static_cast<float>(in.number(1, 0, largest_group_level));
  const auto able = static_cast<int>(in.number(2, 1, max_party_size));
  const auto reward_class = static_cast<int>(in.number(3, 1, 3));
  const long long chests = in.number(4, 1, most_chests);
  Rng rng;  // the start state, 204
  for (long long n = 0; n < chests; ++n) {
    const std::size_t before = rng.draws();
    const int trap = roll_chest_trap(rng, mirror ? 3 : reward_class);
    if (trap == gold_only_chest) {
      in.out << "-\t-";
    } else {
      in.out << trap << '\t';
      bool any = false;
      for (int draw = 0; draw <= 2; ++draw) {
        const std::optional<LootItem> loot = roll_loot_item(rng, draw, level, floor, mirror);
        if (!loot) break;
        in.out << (any ? " " : "") << to_int32(loot->value) << ':' << to_int32(loot->item);
        any = true;
      }
      if (!any) in.out << '-';
    }
    const ChestGold gold = roll_chest_gold(rng, level, floor, able, mirror);
    in.out << '\t';
    if (mirror)
      in.out << '-';
    else
      in.out << to_int32(gold.total);
    in.out << '\t' << to_int32(gold.share) << '\t' << rng.draws() - before << '\n';
    in.out.pass_on();
  }
  return 0;
}

}  // namespace kal::inspect
