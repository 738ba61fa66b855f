// The page of the experience table, opened from the guild's menu.
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/experience_table.hpp"
#include "town/guild/guild_screens.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

Step experience_table_screen(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.cls();
  rt.colour(7);
  rt.print_at(1, 0, "LEVEL");
  for (int c = 0; c < class_count; ++c) {
    const bool narrow = c == 0 || c == 3;  // five-digit increments
    rt.colour(7);
    // Class names are cut to 8 bytes and placed in bands 9 columns wide; classes 3 and 7 start one
    // column further right.
    rt.print_at(9 * c + (c == 3 || c == 7 ? 10 : 9), 0, left_bytes(g.class_names[c], 8));
    for (int level = 2; level <= experience_table_last_level; ++level) {
      rt.colour(7);
      rt.print_at(2, level, print_using("##", {level}));
      rt.colour(6);
      // Each figure is right-aligned in nine columns, ending at column 9c + 14.
      rt.print_at(9 * c + 6, level, print_using("#########", {guild_experience(g, c, level)}));
    }
    rt.colour(7);
    // Row 21 shows the amount each level beyond 20 adds, after a + sign.
    rt.print_at(0, 21, SJ("21以降"));
    rt.colour(6);
    // The narrow classes print six characters one column further right, so both widths end at
    // column 9c + 14, under the figures above.
    rt.print_at(9 * c + (narrow ? 9 : 8), 21,
             print_using(narrow ? "@#####" : "@######", {"+", guild_experience_increment(g, c)}));
  }
  rt.colour(4);
  // Waits for the player, then returns to the menu.
  wait_with_prompt(g, 32, 22);
  return Step::Menu;
}

}  // namespace kal::guild
