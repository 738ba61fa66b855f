// The temple's list of where every character of the roster is.
#include <string>

#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/temple/temple.hpp"

namespace kal {

namespace {

// 消失, 霊魂, 死亡, 石化, 麻痺, 毒 or 正常: the first that applies; sleep is not
// shown.
const std::string& condition_text(const Game& g, double status) {
  if (status == 30000) return g.status_names[8];
  if (status == 25000) return g.status_names[7];
  if (status == 20000) return g.status_names[6];
  if (status > 9999) return g.status_names[5];
  if (is_paralysed(status)) return g.status_names[3];
  if (is_poisoned(status)) return g.status_names[4];
  return g.status_names[1];
}

// "街にいる", or the floor and the cell (north y, east x) where the character
// was left; the facing is not shown.
std::string place_text(const Game& g, int slot) {
  const float floor = g.field(slot, fld::character_left_floor);
  if (floor == 0) return SJ("街にいる");
  const float p = g.field(slot, fld::character_left_position);
  return SJ("地下") + number_print(floor) + SJ("階  北") + number_print(static_cast<float>(MOD(p, 100))) +
         SJ(" 東") + number_print(static_cast<float>(MOD(INT(p / 100.0), 100)));
}

}  // namespace

void temple_whereabouts(Game& g, TempleVisit& visit) {
  Runtime& rt = g.rt;
  rt.cls();
  for (int s = 0; s < roster_slots; ++s) {
    const float status = g.field(s, fld::status_code);
    if (status == 0) continue;
    const int row = s + 1;
    rt.print_at(1, row, g.character_names[s]);
    rt.print_at(18, row, g.class_names[identity_class(g.field(s, fld::character_identity_code))]);
    rt.print_at(28, row, print_using("#########", {g.character_wide(s, wide::char_level)}));
    rt.print_at(41, row, condition_text(g, status));
    rt.print_at(51, row, place_text(g, s));
  }
  rt.colour(4);
  wait_with_running_prompt(g, 32, 23, visit.prompt_counter);
}

}  // namespace kal
