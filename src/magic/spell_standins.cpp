// Stand-ins of the spell procedures until the spell effects are built. SPL
// shows a cast and its refusals, and nothing of any effect; MRCH chooses no
// miracle; MIRACLE runs only its closing steps; SPM changes nothing.
#include "magic/spell_standins.hpp"

#include <algorithm>
#include <string>

#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

// How many times a monster casts at once. A copy in the mirror fight casts
// with the points it has left at the spell's school and level (capped as
// the party's multiplier is, by the copied member's maximum points there)
// and spends them; other monsters cast by their level.
int monster_cast_multiplier(Game& g, int group, int spell) {
  double m;
  if (g.game_state[gs::mirror_fight] == 1) {
    const int school = spell > 30 ? 1 : 0;
    const int level = MOD(g.spell_table(spell, spl::level), 10);
    float& left = g.enemy_group_mp(group, school, level - 1);
    const float most =
        g.character_fields(g.game_state[gs::mirror_member(group)], fld::max_spell_points(school, level));
    m = left;
    if (most < 10 && m > 1) m = 1;
    if (most < 100 && m > 10) m = 10;
    if (m > 100) m = 100;
    left = to_single(left - m);
  } else {
    const double l = g.enemy_group_record(group, egr::monster_level);
    m = l < 100 ? INT(l / 30) + 1 : l < 1000 ? INT(l / 15) : INT((l - 1000) / 20) + 70;
  }
  return to_int32(std::min(m, 999.0));
}

// " X" and the multiplier's number text after the spell's name, above 1.
std::string times_text(double m) { return m > 1 ? SJ(" X") + number_str(m) : std::string(); }

}  // namespace

void SPL(Game& g) {
  if (g.game_state[gs::map_view_request] > 0) return;
  float& multiplier = g.game_state[gs::spell_multiplier];
  if (multiplier < 1) multiplier = 1;
  const double request = g.game_state[gs::spell_request];
  const double target = g.game_state[gs::spell_target];
  const int spell = MOD(request, 100);
  const float effect = g.spell_table(spell, spl::effect_type);
  Runtime& rt = g.rt;
  std::string refusal;
  int refusal_colour = 5;
  int caster_row = -1;
  if (request < 200) {
    const int caster = to_int32(INT(target / 100));
    for (int p = 1; p <= party_size(g) && request <= 180 && caster_row < 0; ++p)
      if (party_member_slot(g, p) == caster) caster_row = p - 1;
    rt.colour(5);
    rt.print_at(24, request > 90 ? 8 : 14,
                g.character_names[caster] + SJ(" は ") + g.spell_names[spell] + times_text(multiplier) +
                    SJ(" を唱えた"));
    if (request >= 100 && g.member_record(std::max(caster_row, 0), mr::silence) > 0)
      refusal = SJ("しかし呪文は声にならない");
  } else {
    const int group = MOD(INT(target / 100), 10);
    const bool multiplied = spell <= 30 ? effect == 6 : (effect >= 1 && effect <= 4) || effect == 9;
    const int m = multiplied ? monster_cast_multiplier(g, group, spell) : 1;
    rt.colour(3);
    rt.print_at(19, 8, group_display_name(g, group) + SJ(" は ") + g.spell_names[spell] + times_text(m) + SJ(" を唱えた"));
    if (MOD(g.enemy_monster_state(group, INT(target / 1000), ems::monster_seals), 10) == 1) {
      refusal = SJ("しかし呪文は封じられている");
      refusal_colour = 3;
    }
  }
  if (g.zone_state[zone::nullification] > 0) {
    refusal = SJ("しかし呪文は失われている");
    refusal_colour = request < 200 ? 5 : 3;
  }
  if (!refusal.empty()) {
    rt.colour(refusal_colour);
    rt.print_at(24, 11, refusal);
  }
  TMWAIT(g);
  // What the common exit of every cast clears.
  if (caster_row >= 0) g.member_record(caster_row, mr::pending_cast) = 0;
  multiplier = 0;
}

void MRCH(Game& g) { g.game_state[gs::miracle_choice] = 0; }

void MIRACLE(Game& g) {
  for (int row = 7; row <= 21; ++row) g.rt.print_at(20, row, std::string(50, ' '));
  g.rt.fill_box(212, 192, 396, 401, 0, 0);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

void SPM(Game&) {}

}  // namespace kal
