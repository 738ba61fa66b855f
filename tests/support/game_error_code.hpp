#pragma once
// The game's error code that a call raises, or 0 when it raises none.
#include "state/game_error.hpp"

namespace kal::testing {

template <class F>
int error_code(F&& f) {
  try {
    f();
  } catch (const GameError& e) {
    return e.code();
  }
  return 0;
}

}  // namespace kal::testing
