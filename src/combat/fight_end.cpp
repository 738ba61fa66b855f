// The ends of a fight that lead to leave_combat: the victory with its
// experience share and catalogue marks, and the aftermath that settles the
// levels drained during the fight.
#include <string>

#include "combat/chest.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "rules/experience.hpp"
#include "rules/party_order.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

constexpr double kills_cap = 999999999999.0;
constexpr double experience_cap = 999999999999999.0;

void blank_rows(Game& g, int first, int last) {
  for (int row = first; row <= last; ++row) g.rt.print_at(0, row, std::string(80, ' '));
}

// The marching order of the fight's start back, and the panel redrawn
// whatever the screen shows.
void restore_order(Game& g) {
  CCHEC4(g);
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

// One member's drained levels: his experience falls to the least of the
// level he now has; a member left below level 1 is lost.
void settle_drained_levels(Game& g, int p) {
  g.rt.print_at(24, 10, std::string(50, ' '));
  g.rt.print_at(24, 12, std::string(45, ' '));
  float& drained = g.member_record(p - 1, mr::drained_levels);
  if (drained == 0) return;
  const int s = party_member_slot(g, p);
  g.game_state[gs::current_character] = static_cast<float>(s);
  g.rt.print_at(24, 10, g.character_names[s] + SJ(" は ") + number_print(drained) + SJ(" レベル分の経験値を失った"));
  TMWAIT(g);
  double& level = g.character_wide(s, wide::char_level);
  double& experience = g.character_wide(s, wide::char_experience);
  if (level < 2) {
    experience = 0;
    if (level < 1) g.character_fields(s, fld::status_code) = 30000;
    return;
  }
  drained = 0;
  level -= 1;
  LVCALC(g);
  level += 1;
  experience = g.adventure_totals[adv::next_level_experience];
}

int count_able_members(const GameTables& t) {
  int able = 0;
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) {
    const float status = t.character_fields(party_member_slot(t, p), fld::status_code);
    if (status == 1 || status == 1001) ++able;
  }
  return able;
}

// The defeated groups that were there at the start and identified at some
// moment get their catalogue mark. A mirror fight's sources are party
// positions, not monsters: it marks nothing.
void mark_catalogue(GameTables& t, const Fight& f) {
  if (t.game_state[gs::mirror_fight] == 1) return;
  for (int slot = 0; slot < 4; ++slot) {
    const float v = f.starting_group_source[slot];
    if (v < 0 || f.starting_group_identified[slot] == 0) continue;
    mark_monster_defeated(t, to_int32(v));
  }
}

// The share of the pool for every able member, shown; the remainder is lost.
void share_experience(Game& g, const Fight& f) {
  const double share = INT(g.adventure_totals[adv::fight_experience_pool] / f.able_member_count);
  g.rt.colour(6);
  g.rt.print_at(28, 9, SJ("パーティーのメンバーは"));
  g.rt.print_at(26, 11, SJ("それぞれ ") + number_print(share) + SJ(" の経験値を得た"));
  mark_catalogue(g, f);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(g, p);
    const float status = g.character_fields(s, fld::status_code);
    double& experience = g.character_wide(s, wide::char_experience);
    if (status == 1 || status == 1001) experience += share;
  }
  for (int p = 1; p <= size; ++p) {
    double& experience = g.character_wide(party_member_slot(g, p), wide::char_experience);
    if (experience > experience_cap) experience = experience_cap;
  }
}

}  // namespace

void combat_victory(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  rt.fill_box(50, 14, 600, 93, 0, 0);
  rt.fill_box(0, 100, 102, 310, 0, 0);
  rt.fill_box(537, 100, 639, 310, 0, 0);
  for (int row = 0; row < max_party_size; ++row) {
    g.member_record(row, mr::member_ac) = 0;
    g.member_record(row, mr::silence) = 0;
  }
  CCHEC3(g);
  blank_rows(g, 0, 14);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(g, p);
    float& status = g.character_fields(s, fld::status_code);
    if (status == 11) status = 1;
    if (status == 1011) status = 1001;
    double& kills = g.character_wide(s, wide::char_kills);
    if (kills > kills_cap) kills = kills_cap;
  }
  restore_order(g);
  if (g.game_state[gs::mad_member] != 0) {
    // The member gone mad dies, wherever the order has put him.
    const int p = mad_position(g, f);
    if (p > 0) {
      const int s = party_member_slot(g, p);
      g.character_fields(s, fld::status_code) = 20000;
      g.character_wide(s, wide::char_hp) = 0;
    }
    CCHEC2(g);
    return;
  }
  f.able_member_count = count_able_members(g);
  if (f.able_member_count > 0) {
    share_experience(g, f);
    TMWAIT(g);
    treasure_chest(g, f);
  }
  g.game_state[gs::spell_request] = 0;
  combat_aftermath(g, f);
}

void combat_aftermath(Game& g, Fight&) {
  blank_rows(g, 7, 14);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) settle_drained_levels(g, p);
  restore_order(g);
  if (g.game_state[gs::mirror_fight] > 0) return;
  clear_room_encounters(g);
}

}  // namespace kal
