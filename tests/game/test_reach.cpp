// The names the reach report prints: one for each screen and event, none
// for the chest traps that are never rolled.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/reach.hpp"

namespace kal {
namespace {

TEST(Reach, EveryReachHasItsOwnNameButTheTrapsNeverRolled) {
  std::set<std::string> names;
  for (int i = 0; i < reach_count; ++i) {
    const Reach r = static_cast<Reach>(i);
    const std::string name(reach_name(r));
    const bool never_rolled = r == chest_reach(5) || r == chest_reach(9) || r == chest_reach(12);
    EXPECT_EQ(name.empty(), never_rolled) << i;
    if (!name.empty()) {
      EXPECT_TRUE(names.insert(name).second) << name;
    }
  }
  EXPECT_EQ(reach_name(Reach::cell_pit), "cell.pit");
  EXPECT_EQ(reach_name(chest_reach(14)), "chest.trap14");
  EXPECT_EQ(reach_name(chest_reach(15)), "chest.no-trap");
  EXPECT_EQ(reach_name(Reach::fight_spell_second_school), "spell.fight.school2");
  EXPECT_EQ(reach_name(Reach::count), "");
}

}  // namespace
}  // namespace kal
