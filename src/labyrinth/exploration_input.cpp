/*
 * Reads one exploration command, either as a key or as a left click turned into a key by its
 * screen zone, and returns the Place that carries it out. exploration_command checks the keys in a
 * fixed order, and each turn rewrites only the facing part of a packed position. While auto_walk
 * is 1, no input is read and '8' is used instead, so forward repeats until step_top or
 * encounter_roll changes auto_walk.
 */
#include "labyrinth/exploration_input.hpp"

#include <string_view>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/exploration_redraw.hpp"
#include "magic/spell_frame.hpp"
#include "party/camp_menu.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

namespace {

constexpr int input_label_colour = gcol::yellow;
constexpr int go_pause_ticks = 6;
constexpr int turn_pause_ticks = 10;

// Only codes 0..255 are tested, so a larger key code can never match a letter through narrowing to
// char.
bool in(int k, std::string_view keys) { return k >= 0 && k < 256 && keys.find(static_cast<char>(k)) != keys.npos; }

// One key or click; a click outside every zone waits again.
int wait_for_command_key(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k != key::none) return k;
    // A click is turned into the key of its zone; a click that hits no zone, including the map
    // corner while the map has no charges, waits again.
    const int zone = exploration_click_key(to_int32(g.game_state[gs::mouse_x]), to_int32(g.game_state[gs::mouse_y]),
                                           g.game_state[gs::memory_charges] > 0);
    if (zone != key::none) return zone;
  }
}

void input_label(Game& g, int x, std::string_view text, int ticks) {
  g.rt.gtext(x, 206, text, input_label_colour);
  g.rt.pause(ticks);
}

// While the party is in the bonus labyrinth, turns change that labyrinth's position; otherwise
// they change the party's own position.
float& turning_position(Game& g) {
  return g.game_state[gs::bonus_labyrinth_floor] != 0 ? g.game_state[gs::bonus_labyrinth_position]
                                                       : g.party_table[pt::party_position];
}

Place turn(Game& g, int x, std::string_view text, int k) {
  input_label(g, x, text, turn_pause_ticks);
  float& p = turning_position(g);
  p = turned_position(p, k);
  return Place::StepTop;
}

}  // namespace

ExplorationCommand exploration_command(int k, bool map_usable) {
  using C = ExplorationCommand;
  if (k == key::up || in(k, "8Ff")) return C::forward;
  if (k == key::right || in(k, "6Rr")) return C::turn_right;
  if (k == key::left || in(k, "4Ll")) return C::turn_left;
  if (k == key::down || in(k, "2BAba")) return C::turn_around;
  if (in(k, "9PQOKopqk*")) return C::door;
  if (in(k, "1ZXCSDzxcsd=")) return C::camp;
  if (in(k, "7Gg/")) return C::walk;
  if (map_usable && in(k, "3Mm")) return C::map;
  return C::none;
}

int exploration_click_key(int x, int y, bool map_usable) {
  // Each axis is cut into three bands; for example, (320,200) falls in column 1, row 1, which is
  // the centre.
  const int column = x <= 199 ? 0 : (x <= 440 ? 1 : 2);
  const int row = y <= 139 ? 0 : (y <= 290 ? 1 : 2);
  if (column == 1 && row == 1) {
    // t is x*5/8, which gives both diagonals. At (320,200), t is 200, and y 200 is at most 215 on
    // both tests, so the click means forward. At (320,250) both tests fail, so it means around.
    const int t = to_int32(INT(x * 5.0 / 8.0));
    const bool a = y <= t + 15;
    const bool b = y <= 415 - t;
    if (a && b) return '8';
    if (a) return '6';
    if (b) return '4';
    return '2';
  }
  // The centre entry, 0, is never read, because the centre returns above.
  static constexpr char zones[3][3] = {{'G', '8', 'P'}, {'4', 0, '6'}, {'Z', '2', 'M'}};
  if (row == 2 && column == 2 && !map_usable) return key::none;
  return zones[row][column];
}

float turned_position(float p, int k) {
  const int f = position_facing(p);
  // The new facing is (f + k) modulo 4, placed in the ten-thousands over p modulo 10000, which
  // keeps x and y. For example, facing 1 turned by k 3 gives facing 0.
  return to_single(((f + k) % 4) * 10000.0 + MOD(p, 10000));
}

Place exploration_input(Game& g) {
  note_reach(g, Reach::exploration);
  for (;;) {
    const int k = g.auto_walk == 1 ? '8' : wait_for_command_key(g);
    g.input_key = k;
    switch (exploration_command(k, g.game_state[gs::memory_charges] > 0)) {
      case ExplorationCommand::forward:
        input_label(g, 297, "  Go  ", go_pause_ticks);
        g.step_taken = 1;
        // A forward step counts toward nullification_steps while nullification is in force, and it
        // also uses up one blind step.
        if (g.zone_state[zone::nullification] == 1) g.game_state[gs::nullification_steps] += 1;
        if (g.game_state[gs::blind_steps] > 0) g.game_state[gs::blind_steps] -= 1;
        return Place::MoveForward;
      case ExplorationCommand::turn_right:
        return turn(g, 293, " Right ", 1);
      case ExplorationCommand::turn_left:
        return turn(g, 297, " Left ", 3);
      case ExplorationCommand::turn_around:
        return turn(g, 297, "Around", 2);
      case ExplorationCommand::door:
        g.step_taken = 1;
        return Place::MoveThroughDoor;
      case ExplorationCommand::camp: {
        g.step_taken = 1;
        close_tune(g);
        // The camp may send the party somewhere else; otherwise the screen panel is drawn again.
        if (const std::optional<Place> away = camp_menu(g)) return *away;
        return Place::ExplorationScreenPanel;
      }
      case ExplorationCommand::walk:
        g.auto_walk = 1;
        input_label(g, 297, "  Go  ", go_pause_ticks);
        g.step_taken = 1;
        return Place::MoveForward;
      case ExplorationCommand::map:
        // The request makes SPL show the map; the view is then redrawn and step_top runs on the
        // same cell.
        g.game_state[gs::map_view_request] = 1;
        SPL(g);
        redraw_exploration(g);
        return Place::StepTop;
      // An unknown key, or a map key while the map has no charges, loops back to waiting.
      case ExplorationCommand::none:
        break;
    }
  }
}

}  // namespace kal
