/*
 * Runs one round of HP upkeep for the party using the shared random generator. Then, in screen
 * modes 0 and 1 only, it prints each position's HP cells on the party panel.
 */
#include "ui/hp_upkeep_cells.hpp"

#include "game/game.hpp"
#include "rules/hp_upkeep.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"

namespace kal {

namespace {

constexpr int panel_text_colour = tcol::yellow;

void draw_hp_cells(Runtime& rt, int p, const HpUpkeepCells& cells) {
  const int row = 17 + p;
  rt.locate(45, row);
  rt.print(print_using("#########@", {cells.hp, " /"}));
  rt.locate(56, row);
  rt.print(number_print(cells.max));
  // The HP takes columns 45..53 and " /" takes 54..55, so the mark at column 54 replaces the space
  // before the slash.
  rt.locate(54, row);
  rt.print(cells.mark);
}

}  // namespace

void CCHEC(Game& g) {
  g.rt.colour(panel_text_colour);
  const HpUpkeepRound cells = hp_upkeep_round(g, g.rng);
  // The upkeep has already run at this point, so higher screen modes still update HP and only the
  // drawing is skipped.
  if (g.game_state[gs::screen_mode] > 1) return;
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) draw_hp_cells(g.rt, p, cells[static_cast<std::size_t>(p - 1)]);
}

}  // namespace kal
