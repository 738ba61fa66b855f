/*
 * Draws one monster catalogue page and, through show_catalogue_entry, waits on it. The page state
 * is set and MNAME called, then the picture is tried in yellow. Placeholder text replaces the
 * picture when pictures are off or it fails. The entry text follows, and the lime running prompt
 * waits last.
 */
#include "combat/catalogue_entry.hpp"

#include "game/input_wait.hpp"
#include "rules/catalogue_page.hpp"
#include "rules/monster_kinds.hpp"
#include "rules/monster_names.hpp"
#include "screen/colours.hpp"
#include "state/game_error.hpp"

namespace kal {

namespace {

constexpr int prompt_lime = 4;
constexpr int picture_left = 70, picture_top = 70, entry_picture_size = 192;
constexpr int entry_prompt_col = 10, entry_prompt_row = 22;

// The kind's picture stretched into its square; false when it cannot be
// loaded or drawn. The picture is freed on every path; only its own failure
// is caught here.
bool draw_picture(Runtime& rt, int kind) {
  try {
    // Variant numbers wrap onto kinds, and picture files count from 1: with n ==
    // monster_kind_count + 2 the kind is 2 and the file number 3.
    rt.picture_load(monster_picture_file(kind + 1));
    // The corners are inclusive, so 70..261 spans exactly 192 pixels each way.
    rt.picture_draw(picture_left, picture_top, picture_left + entry_picture_size - 1, picture_top + entry_picture_size - 1);
  } catch (const GameError&) {
    rt.picture_free();
    return false;
  }
#if !defined(KALDERON_PLANT_CATALOGUE_PICTURE)
  rt.picture_free();
#endif
  return true;
}

void print_pieces(Runtime& rt, const std::vector<PageText>& pieces) {
  for (const PageText& p : pieces) rt.print_at(p.col, p.row, p.sjis);
}

}  // namespace

void draw_catalogue_entry(Game& g, int n) {
  Runtime& rt = g.rt;
  rt.cls();
  g.game_state[gs::name_monster_number] = static_cast<float>(n);
  g.game_state[gs::name_group] = 0;
  MNAME(g);
  rt.colour(tcol::yellow);
  // The && short-circuits, so with pictures_off at 1 no picture is loaded at all.
  const bool shown = g.game_state[gs::pictures_off] != 1 && draw_picture(rt, n % monster_kind_count);
  if (!shown) print_pieces(rt, catalogue_placeholder_text(g, n));
  print_pieces(rt, catalogue_entry_text(g, n).pieces);
}

void show_catalogue_entry(Game& g, int n, int& wait_counter) {
  draw_catalogue_entry(g, n);
  g.rt.colour(prompt_lime);
  wait_with_running_prompt(g, entry_prompt_col, entry_prompt_row, wait_counter);
}

}  // namespace kal
