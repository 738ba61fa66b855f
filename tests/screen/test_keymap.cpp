/*
 * Tests the keyboard mapping: game_key_byte turns an SDL keycode and modifier mask into the byte
 * the game reads at menus, or -1 when there is none, and game_edit_key_byte keeps only the editing
 * keys during line input. Each test walks a table of cases and names the key through
 * SDL_GetKeyName when one fails.
 */
#include <gtest/gtest.h>

#include "screen/sdl_keymap.hpp"

namespace kal {
namespace {

// One menu case: the keycode, the modifier mask held with it, and the byte expected, with -1
// meaning no byte.
struct KeyCase {
  SDL_Keycode sym;
  Uint16 mod;
  int byte;
};

// Letters follow Shift against Caps Lock, so both together give lower case. Shifted digits and
// punctuation give the US symbols, for example Shift+1 gives '!'. Keypad keys ignore Shift, Enter
// still gives 13 with Alt, and the arrows give 28 to 31. Ctrl or Alt held with a letter gives -1.
TEST(Keymap, MenuKeysGiveTheGameBytes) {
  const KeyCase cases[] = {
      {SDLK_a, KMOD_NONE, 'a'},
      {SDLK_z, KMOD_LSHIFT, 'Z'},
      {SDLK_y, KMOD_CAPS, 'Y'},
      {SDLK_n, KMOD_CAPS | KMOD_RSHIFT, 'n'},  // Shift undoes Caps Lock
      {SDLK_0, KMOD_NONE, '0'},
      {SDLK_9, KMOD_NUM, '9'},                 // Num Lock changes nothing
      {SDLK_1, KMOD_LSHIFT, '!'},
      {SDLK_3, KMOD_CAPS, '3'},                // Caps Lock leaves digits alone
      {SDLK_MINUS, KMOD_NONE, '-'},
      {SDLK_EQUALS, KMOD_LSHIFT, '+'},
      {SDLK_PLUS, KMOD_NONE, '+'},
      {SDLK_HASH, KMOD_NONE, '#'},
      {SDLK_3, KMOD_RSHIFT, '#'},
      {SDLK_SLASH, KMOD_LSHIFT, '?'},
      {SDLK_QUOTE, KMOD_LSHIFT, '"'},
      {SDLK_SPACE, KMOD_LSHIFT, ' '},
      {SDLK_KP_0, KMOD_NONE, '0'},
      {SDLK_KP_7, KMOD_LSHIFT, '7'},
      {SDLK_KP_PLUS, KMOD_NONE, '+'},
      {SDLK_KP_MINUS, KMOD_NONE, '-'},
      {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_KP_ENTER, KMOD_NONE, 13},
      {SDLK_RETURN, KMOD_LALT, 13},
      {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_ESCAPE, KMOD_NONE, 27},
      {SDLK_RIGHT, KMOD_NONE, 28},
      {SDLK_LEFT, KMOD_LSHIFT, 29},
      {SDLK_UP, KMOD_NONE, 30},
      {SDLK_DOWN, KMOD_LCTRL, 31},
      // Keys and chords without a byte.
      {SDLK_F1, KMOD_NONE, -1},
      {SDLK_LSHIFT, KMOD_LSHIFT, -1},
      {SDLK_DELETE, KMOD_NONE, -1},
      {SDLK_c, KMOD_LCTRL, -1},
      {SDLK_F4, KMOD_LALT, -1},
      {SDLK_x, KMOD_RALT, -1},
      {static_cast<SDL_Keycode>(0xE9), KMOD_NONE, -1},  // a layout's non-ASCII key
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(game_key_byte(c.sym, c.mod), c.byte)
        << "key " << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

// While a line is typed, letters, digits, keypad digits, space and Escape give -1. Only Enter,
// Backspace and the four arrows keep their bytes.
TEST(Keymap, LineInputKeepsOnlyTheEditingKeys) {
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_RIGHT, 28},
      {SDLK_LEFT, 29},   {SDLK_UP, 30},       {SDLK_DOWN, 31},     {SDLK_a, -1},
      {SDLK_1, -1},      {SDLK_KP_5, -1},     {SDLK_SPACE, -1},    {SDLK_ESCAPE, -1},
  };
  for (const auto& [sym, byte] : cases) {
    EXPECT_EQ(game_edit_key_byte(sym), byte) << SDL_GetKeyName(sym);
  }
}

}  // namespace
}  // namespace kal
