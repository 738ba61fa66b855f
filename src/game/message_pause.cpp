#include "game/message_pause.hpp"

#include <algorithm>
#include <string>

#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "game/input_wait.hpp"

namespace kal {

namespace {
inline constexpr int prompt_col = 32;
inline constexpr int prompt_row = 15;
inline constexpr int prompt_colour = tcol::green;
inline constexpr int text_colour_after = tcol::yellow;
// The pause takes 0..65535 ticks; saved values are kept within 0..30002, so
// the bound only guards a value no save can hold.
inline constexpr double max_ticks = 65535;
}  // namespace

int message_pause_ticks(double v) { return to_int32(std::clamp(INT(v / 20), 0.0, max_ticks)); }

void TMWAIT(Game& g) {
  const float v = g.game_state[gs::message_wait];
  if (v == message_wait_none) return;
  if (v != message_wait_for_input) {
    const int ticks = message_pause_ticks(v);
    if (ticks > 0) g.rt.pause(ticks);
    return;
  }
  g.rt.colour(prompt_colour);
  wait_with_prompt(g, prompt_col, prompt_row);
  g.rt.locate(prompt_col, prompt_row);
  g.rt.print(std::string(18, ' '));
  g.rt.colour(text_colour_after);
}

}  // namespace kal
