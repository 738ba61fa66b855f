/*
 * Turns SDL key presses into the one byte the game reads. game_edit_key_byte gives the editing
 * keys. game_key_byte tries those first, then Escape and Tab, drops modifier chords, and maps
 * keypad and printable keys with Shift, Caps Lock and the US layout's punctuation.
 */
#include "screen/sdl_keymap.hpp"

namespace kal {
namespace {

// The US layout's Shift row for the keys that are not letters.
int us_shifted(int c) {
  switch (c) {
    case '1': return '!';
    case '2': return '@';
    case '3': return '#';
    case '4': return '$';
    case '5': return '%';
    case '6': return '^';
    case '7': return '&';
    case '8': return '*';
    case '9': return '(';
    case '0': return ')';
    case '-': return '_';
    case '=': return '+';
    case '[': return '{';
    case ']': return '}';
    case '\\': return '|';
    case ';': return ':';
    case '\'': return '"';
    case ',': return '<';
    case '.': return '>';
    case '/': return '?';
    case '`': return '~';
    default: return c;
  }
}

// Keypad keys give their character whatever Shift says; -1 leaves the key to the later checks of
// game_key_byte.
int keypad_byte(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_1: return '1';
    case SDLK_KP_2: return '2';
    case SDLK_KP_3: return '3';
    case SDLK_KP_4: return '4';
    case SDLK_KP_5: return '5';
    case SDLK_KP_6: return '6';
    case SDLK_KP_7: return '7';
    case SDLK_KP_8: return '8';
    case SDLK_KP_9: return '9';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_EQUALS: return '=';
    case SDLK_KP_COMMA: return ',';
    default: return -1;
  }
}

}  // namespace

int game_edit_key_byte(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_RIGHT: return 28;
    case SDLK_LEFT: return 29;
    case SDLK_UP: return 30;
    case SDLK_DOWN: return 31;
    default: return -1;
  }
}

int game_key_byte(SDL_Keycode sym, Uint16 mod) {
  // Editing keys are taken before the chord check, so Ctrl+Enter still gives 13.
  if (int b = game_edit_key_byte(sym); b >= 0) return b;
  if (sym == SDLK_ESCAPE) return 27;
  if (sym == SDLK_TAB) return 9;

  // A chord with Ctrl or Alt (the window manager's, or a slip) types nothing.
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return -1;

  if (int b = keypad_byte(sym); b >= 0) return b;
  // Only printable ASCII keycodes pass this check, so function and modifier keys give -1.
  if (sym < 0x20 || sym > 0x7E) return -1;

  const bool shift = (mod & KMOD_SHIFT) != 0;
  if (sym >= 'a' && sym <= 'z') {
    const bool caps = (mod & KMOD_CAPS) != 0;
    // Shift and Caps Lock cancel each other: with both on, 'a' stays 'a'; with either alone, it
    // becomes 'A'.
    return shift != caps ? sym - 'a' + 'A' : static_cast<int>(sym);
  }
  return shift ? us_shifted(sym) : static_cast<int>(sym);
}

}  // namespace kal
