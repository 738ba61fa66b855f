#pragma once
// The pub: its own tune, the waiting characters and the party (HYOJI4), and
// six entries: 1 add a waiting character, 2 remove a member (both in
// party_assembly.hpp), 3 the character menu of a member, 4 the settings,
// 5 the spell list, 0 leave. A click on a name opens that character: the
// sheet of a waiting character, the character menu of a member.
//
// The pub leaves only for the town, always right after closing its tune: by
// entry 0 (also any key that is not a digit) and when, at the menu, the last
// count found nobody free to join and the party is empty. That test is skipped
// on arrival, and it reads the count as it was last made: an addition or a
// removal does not renew it.
#include "game/place.hpp"

namespace kal {

class Game;

// The pub's entry of a click at (x, y), edges included: 1..5, 0 for leaving,
// -1 for none of the six. The upper row spans 382 <= y <= 405, the lower one
// y >= 407 down to the window's last row; y 406 is nothing.
int pub_entry_click(double x, double y);
// The pub's entry of a key: its digit value, 0 for a key that is no digit;
// -1 for "6".."9".
int pub_entry_key(int key);
// The status page of entry 3: the member 1..size whose box holds y
// (72i - 72 < y < 72i - 19, x not looked at), 0 for none. Clicks below
// y 412 go back and are not members.
int sheet_page_member(double y, int size);

// pub_screen: the pub from the town's choice 1 until it leaves.
Place pub_screen(Game& g);

}  // namespace kal
