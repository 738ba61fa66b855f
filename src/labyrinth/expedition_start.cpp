/*
 * Starts an expedition. It wipes the entrance buttons, draws a floor seed of 1..1000 (assuming rnd
 * is below 1), resets the step and walk state, and reads the floor. A new party is then placed at
 * position 0 on floor 1, and the camp menu runs before the exploration screen.
 */
#include "labyrinth/expedition_start.hpp"

#include <optional>

#include "floor/floor_read.hpp"
#include "game/game.hpp"
#include "party/camp_menu.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "ui/entrance_page.hpp"

namespace kal {

namespace {

void wipe(Runtime& rt, const PixelRect& r) { rt.fill_box(r.x1, r.y1, r.x2, r.y2, 0, 0); }

void enter_floor_1(Game& g) {
  g.party_table[pt::previous_position] = 0;
  g.party_table[pt::party_position] = 0;
  g.party_table[pt::previous_floor] = 1;
  g.party_table[pt::current_floor] = 1;
  const int size = party_size(g);
  // The loop also stops at max_party_size, whatever size is stored.
  for (int i = 1; i <= size && i <= max_party_size; ++i) {
    const int c = party_member_slot(g, i);
    g.field(c, fld::character_left_floor) = 1;
    g.field(c, fld::character_left_position) = 0;
  }
  double& count = g.adventure_totals[adv::adventure_count];
  count += 1;
  // The count is capped at max_adventure_count, so it never grows past that value.
  if (count > max_adventure_count) count = max_adventure_count;
}

}  // namespace

Place expedition_start(Game& g) {
  wipe(g.rt, entrance_buttons_area);
  wipe(g.rt, expert_rules_area);
  g.zone_state[zone::floor_seed] = to_single(INT(static_cast<double>(g.rng.rnd()) * 1000) + 1);
  g.step_taken = 1;
  g.auto_walk = 0;
  g.game_state[gs::floor_left] = 0;
  FLREAD(g);
  // A resumed expedition (resume_flag 1) keeps its floor, its position and its adventure count.
  if (g.resume_flag != 1) enter_floor_1(g);
  if (const std::optional<Place> away = camp_menu(g)) return *away;
  return Place::ExplorationScreen;
}

}  // namespace kal
