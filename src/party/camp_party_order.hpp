#pragma once
// The camp's change of the marching order: position by position the player
// names the member (by his old position) who is to stand there, with an undo
// of the last answer from the second position on and a cancel at any time.
// The last answer applies the new order at once: party_members and the
// member_record rows move together, then the party clean-up (CCHEC2, which
// may still put the unable behind the able) and the rebuild (CCHEC3).
#include "game/button.hpp"
#include "game/game.hpp"

namespace kal {

// The zones of the order screen (bounds included).
inline constexpr PixelRect order_cancel_button{412, 62, 484, 100};
inline constexpr PixelRect order_undo_button{532, 62, 604, 100};
// The button of the member at old position k (1..6).
constexpr PixelRect order_member_button(int k) { return {60, 36 * k + 103, 500, 36 * k + 130}; }

// What one input means while position `asked` (1..party_size) is asked for.
namespace order_input {
inline constexpr int ignored = -1;
inline constexpr int cancel = 0;
inline constexpr int undo = 9;  // only from position 2 on
}  // namespace order_input
// A member 1..party_size (placed or not: the caller ignores a placed one),
// or one of the values above.
int order_key(int key, int asked, int size);
int order_click(int x, int y, int asked, int size);

// party_order_change: returns to the camp's top, at once for a party of one.
void party_order_change(Game& g);

}  // namespace kal
