// The viewer's entry: what is shown, the choice of this floor or another,
// the floor prompt, the reading of the other floor's explored cells and the
// building of that floor apart from the party's.
#include "magic/map_viewer.hpp"

#include <memory>
#include <string>

#include "floor/explored_archive.hpp"
#include "floor/floor_generate.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "magic/map_viewer_screen.hpp"
#include "magic/spell_routines.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/game_error.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "state/val.hpp"

namespace kal {

namespace {

// The choice's buttons and the box that holds them.
constexpr int choice_left = 215, choice_top = 320, choice_right = 405, choice_bottom = 358;
constexpr int choice_split = 310;  // clicks up to here choose this floor

// The prompt's messages: 27 bytes each, so that one covers the other.
constexpr int viewer_message_col = 29, message_row = 15;
constexpr int viewer_message_colour = tcol::magenta;
constexpr int message_ticks = 100;

// The location-only spell's anchor.
constexpr int position_only_col = 35, position_only_row = 17;

enum class FloorChoice { this_floor, other_floor };

FloorChoice wait_floor_choice(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const int x = to_int32(g.game_state[gs::mouse_x]);
      const int y = to_int32(g.game_state[gs::mouse_y]);
      if (x < choice_left || x > choice_right || y < choice_top || y > choice_bottom) continue;
      return x <= choice_split ? FloorChoice::this_floor : FloorChoice::other_floor;
    }
    if (k == '0') return FloorChoice::this_floor;
    if (k == '1') return FloorChoice::other_floor;
  }
}

FloorChoice ask_floor_choice(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(23, 15, SJ("      どちらを見ますか ?  "));
  rt.fill_box(choice_left, choice_top, choice_right, choice_bottom, 0, 0);
  rt.box(215, 320, 293, 358, 15);
  rt.fill_box(216, 321, 292, 357, 1, 1);
  rt.box(327, 320, 405, 358, 15);
  rt.fill_box(328, 321, 404, 357, 1, 1);
  rt.gtext(203, 330, SJ("0  この階"), 13);
  rt.gtext(315, 330, SJ("1  別の階"), 13);
  rt.gtext(331, 364, SJ("２回分消費します"), 13);
  return wait_floor_choice(g);
}

void show_prompt_message(Game& g, const std::string& text) {
  g.rt.colour(viewer_message_colour);
  g.rt.print_at(viewer_message_col, message_row, text);
  g.rt.pause(message_ticks);
}

// build_other_floor: the chosen floor generated on its own into
// other_floor_map. The party's floor and everything the floor build works
// around it (the room marks, the mystery shop, the nullification zone, the
// archive's headers, deepest_floor) stay as they are; nothing is drawn from
// the game's generator.
void build_other_floor(Game& g, int floor) {
  auto built = std::make_unique<Floor>();
  generate_floor(g.fixed_random_table, floor, *built);
  for (int x = 0; x < floor_size; ++x)
    for (int y = 0; y < floor_size; ++y)
      for (int l = 0; l < floor_layers; ++l) g.other_floor_map(x, y, l) = static_cast<float>(built->at(x, y, l));
  g.game_state[gs::memory_charges] -= 1;
}

// Reads the group file of `floor` into explored_loaded. Anything that keeps
// the file from being read whole takes the missing path; the file is closed.
ExploredRead read_other_group(Game& g, int floor) {
  try {
    return read_explored_file(g, floor, g.explored_loaded);
  } catch (const GameError&) {
    g.rt.files().close_all();
    return ExploredRead::missing;
  }
}

enum class PromptEnd { cancelled, show };

// read_other_explored_archive: the floor prompt until a floor is shown or
// the prompt is cancelled.
PromptEnd read_other_explored_archive(Game& g, MapView& v) {
  Runtime& rt = g.rt;
  for (;;) {
    rt.fill_box(200, 320, 455, 388, 0, 0);
    rt.print_at(29, 15, std::string(49, ' '));
    rt.colour(6);
    rt.print_at(31, 18, SJ("Input 1 -") + number_print(g.party_table[pt::deepest_floor]) + SJ("  (0 で中止)"));
    rt.print_at(31, 20, SJ("現在　地下") + number_print(g.party_table[pt::current_floor]) + SJ("階にいます"));
    rt.colour(7);
    rt.locate(29, 15);
    const std::string typed = rt.line_input(SJ("どの階を見ますか ?  "));
    if (typed == "0") {
      g.game_state[gs::map_view_request] = 0;
      g.game_state[gs::viewing_other_floor] = 0;
      return PromptEnd::cancelled;
    }
    const double floor = INT(VAL(left_bytes(typed, 5)));
    if (floor < 1 || floor > g.party_table[pt::deepest_floor]) continue;
    v.chosen_floor = to_int32(floor);
    if (floor == g.party_table[pt::current_floor]) {
      g.game_state[gs::viewing_other_floor] = 0;
      return PromptEnd::show;
    }
    switch (read_other_group(g, v.chosen_floor)) {
      case ExploredRead::missing:
        show_prompt_message(g, SJ("DATA FILE がありません     "));
        continue;
      case ExploredRead::bad_value:
        show_prompt_message(g, SJ("DATA が異常です            "));
        continue;
      case ExploredRead::ok:
        build_other_floor(g, v.chosen_floor);
        return PromptEnd::show;
    }
  }
}

void floor_choice(Game& g, MapView& v) {
  v.data_fault = false;
  const bool offered = g.game_state[gs::map_view_request] >= 2 && g.game_state[gs::memory_charges] >= 2 &&
                       g.game_state[gs::bonus_labyrinth_floor] == 0;
  if (offered && ask_floor_choice(g) == FloorChoice::other_floor) {
    g.game_state[gs::viewing_other_floor] = 1;
    if (read_other_explored_archive(g, v) == PromptEnd::cancelled) return;
  } else if (offered) {
    g.game_state[gs::viewing_other_floor] = 0;
  }
  map_screen(g, v);
}

}  // namespace

void map_viewer_entry(Game& g, SpellCast& c) {
  g.game_state[gs::viewing_other_floor] = 0;
  MapView v;
  if (g.game_state[gs::bonus_labyrinth_floor] > 0) return map_screen(g, v);
  const float view = g.spell_table(c.cast_spell, spl::target_scope);
  g.game_state[gs::map_view_level] = view > 1 ? to_single(double{view} - 1) : 0.0f;
  if (g.game_state[gs::map_view_level] == 0) {
    v.anchor_col = position_only_col;
    v.anchor_row = position_only_row;
    return map_location_text(g, v);
  }
  floor_choice(g, v);
}

void map_floor_choice(Game& g) {
  MapView v;
  floor_choice(g, v);
}

}  // namespace kal
