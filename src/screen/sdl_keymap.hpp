#pragma once
// Which byte the game reads for a key press in the window.
#include <SDL_keyboard.h>

namespace kal {

// Outside line input: characters as typed (letters with Shift or Caps Lock in
// upper case, the US layout's shifted punctuation), Enter 13, Backspace 8,
// Escape 27, Tab 9, cursor right 28, left 29, up 30, down 31. Returns -1 for a
// key the game has no byte for (function keys, modifiers, Ctrl or Alt chords).
int game_key_byte(SDL_Keycode sym, Uint16 mod);

// During line input the characters arrive as text from the input method; the
// key presses only give the editing keys: Enter, Backspace and the cursor keys.
int game_edit_key_byte(SDL_Keycode sym);

}  // namespace kal
