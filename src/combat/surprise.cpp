// The last stretch of the set-up: group 0 on the battlefield, surprise,
// ambush and negotiation, the other groups, the start levels.
#include <cmath>
#include <string>

#include "combat/encounter_setup.hpp"
#include "game/button.hpp"
#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

// Group 0's name as the party sees it: the name is chosen by group 0's unidentified value.
const std::string& shown_name(const Game& g) {
  return g.enemy_group_names(0, to_int32(g.enemy_group_unidentified[0]));
}

// Alignment is the hundreds digit of the identity code: 21345 gives INT(213.45) = 213, and MOD 10
// gives 3.
int alignment(const Game& g, int p) {
  return MOD(INT(g.field(party_member_slot(g, p), fld::character_identity_code) / 100.0), 10);
}

// Whether an item of an able member wards off an ambush by monster type t:
// the digit 10^(t MOD 5) of item_props cell 8 + INT(t / 5).
bool party_protected(Game& g, int t) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    const int slot = party_member_slot(g, p);
    if (!can_act(g.field(slot, fld::status_code))) continue;
    for (int n = 1; n <= 8; ++n) {
      const float item = g.field(slot, fld::item_slot(n));
      if (item == 0) continue;
      // gs::item_code is set to the item before ICAL, and item_props is read after it, so
      // item_code is left at the last item looked at.
      g.game_state[gs::item_code] = item;
      ICAL(g);
      const double cell = g.item_props[ip::first_monster_type_digits + t / 5];
      // For t = 7 the cell is 8 + 1 and the digit is 10^2: a cell of 12145 gives INT(121.45) MOD
      // 10 = 1, so the party is protected.
      if (MOD(INT(cell / std::pow(10.0, t % 5)), 10) == 1) return true;
    }
  }
  return false;
}

// One draw per member; a member of alignment `from` turns to `to` with
// chance 3 in 20, keeping race and class.
void turn_alignments(Game& g, int from, int to) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    // The draw is taken for every member, matching or not, so each call uses party_size draws.
    const double r = fight_rnd(g);
    if (alignment(g, p) == from && r * 20 < 3) {
      float& code = g.field(party_member_slot(g, p), fld::character_identity_code);
      // Only the hundreds digit changes: 21345 turned to 1 becomes 21000 + 100 + 45 = 21145.
      code = to_single(INT(code / 1000.0) * 1000 + 100 * to + MOD(code, 100));
    }
  }
}

void erase_negotiation(Game& g) {
  g.rt.fill_box(180, 220, 450, 276, 0, 0);
  for (int row = 8; row <= 10; ++row) g.rt.print_at(14, row, std::string(50, ' '));
}

enum class SurpriseAnswer { fight, negotiate };

SurpriseAnswer negotiation_answer(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const float x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
      // x 305 splits the gap between the fight button (up to 296) and the negotiate button (from
      // 334).
      if (x < 180 || x > 450 || y < 220 || y > 276) continue;
      return x < 305 ? SurpriseAnswer::fight : SurpriseAnswer::negotiate;
    }
    if (k == '1') return SurpriseAnswer::fight;
    if (k == '2') return SurpriseAnswer::negotiate;
  }
}

// The offer; true when the negotiation succeeded.
bool negotiation_menu(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  // Resetting here also lifts an ambush that surprise() set just before the offer.
  f.surprise_state = 0;
  rt.print_at(24, 8, shown_name(g) + SJ(" は交渉を求めています"));
  rt.print_at(24, 10, std::string(50, ' '));
  rt.colour(7);
  rt.print_at(31, 10, SJ("どうしますか ?"));
  rt.colour(6);
  draw_button(rt, 180, 220, 296, 276);
  rt.gtext(166, 239, "1", 13);
  rt.gtext(206, 230, SJ("戦う"), 13, 2, 2);
  draw_button(rt, 334, 220, 450, 276);
  rt.gtext(320, 239, SJ("2    交渉する"), 13);
  const SurpriseAnswer answer = negotiation_answer(g);
  erase_negotiation(g);
  if (answer == SurpriseAnswer::fight) {
    // Fighting may turn alignment 1 to 3. Negotiating may turn 3 to 1, and it does so before its
    // own success draw.
    turn_alignments(g, 1, 3);
    return false;
  }
  turn_alignments(g, 3, 1);
  // A chosen negotiation still fails 5 times in 100, and the fight then goes on without a message.
  if (fight_rnd(g) * 100 > 95) return false;
  rt.print_at(24, 10, SJ("交渉がうまくいった     "));
  TMWAIT(g);
  return true;
}

// Surprise and negotiation of an ordinary fight; true after a successful
// negotiation.
bool surprise(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  const int t = to_int32(INT(g.enemy_group_record(0, egr::monster_type_code) / 1000.0));
  const double gate = fight_rnd(g);
  // The gate draw is always taken, and only 10 fights in 100 go further. Mirror fights and fights
  // with a mad member never reach surprise or negotiation.
  if (gate * 100 > 10 || g.game_state[gs::mirror_fight] > 0 || g.game_state[gs::mad_member] > 0) return false;
  // Unaware with chance (260 + 3 x luck) / 600: a best luck of 20 gives 320 / 600. Such a fight
  // gets no ambush and no offer.
  if (fight_rnd(g) * 600 <= 300 + 3.0 * f.party_best_luck - 40) {
    rt.print_at(24, 10, shown_name(g) + SJ(" はまだ気づかない"));
    TMWAIT(g);
    f.surprise_state = 1;
    return false;
  }
  // An unprotected party is ambushed, yet the negotiation check still follows.
  if (!party_protected(g, t)) {
    rt.print_at(24, 10, shown_name(g) + SJ(" に不意討ちされた"));
    TMWAIT(g);
    f.surprise_state = 2;
  }
  if (g.enemy_group_record(0, egr::no_negotiation) > 9999) return false;
  int sum = 0;
  const int size = party_size(g);
  // Alignment 1 counts -1 and 3 counts +1. The offer comes when RND x 50 <= 26 - sum, so four
  // members of alignment 3 give 22 / 50.
  for (int p = 1; p <= size; ++p) sum += alignment(g, p) - 2;
  if (fight_rnd(g) * 50 > 26 - sum) return false;
  return negotiation_menu(g, f);
}

void create_remaining_groups(Game& g, Fight& f) {
  // A mad member takes precedence. A mirror fight creates groups only below the party size, so a
  // party of three fills groups 1 and 2.
  if (g.game_state[gs::mad_member] > 0) {
    mad_member_group_state(g, f);
  } else if (g.game_state[gs::mirror_fight] > 0) {
    for (int slot = 1; slot < 4; ++slot)
      if (slot < party_size(g)) mirror_group_state(g, f, slot);
  } else {
    for (int slot = 1; slot < 4; ++slot) {
      if (!(g.enemy_group_source[slot] > -1)) continue;
      roll_group_size(g, f, slot);
      create_group_monsters(g, f, slot);
    }
  }
}

}  // namespace

// Returns false only after a successful negotiation. The remaining groups, the start levels,
// CCHEC3 and close_tune are then skipped.
bool surprise_and_negotiation(Game& g, Fight& f) {
  CCHEC2(g);
  // A member gone mad takes precedence over the mirror fight.
  if (g.game_state[gs::mirror_fight] == 0 || g.game_state[gs::mad_member] > 0) {
    create_group_monsters(g, f, 0);
  } else {
    mirror_group_state(g, f, 0);
  }
  // surprise() sets surprise_state only on some paths, so it starts at 0 here.
  f.surprise_state = 0;
  if (surprise(g, f)) return false;
  create_remaining_groups(g, f);
  // An absent group gets start level 0.
  for (int slot = 0; slot < 4; ++slot)
    f.enemy_group_start_level[slot] =
        g.enemy_group_source[slot] > -1 ? g.enemy_group_record(slot, egr::monster_level) : 0;
  CCHEC3(g);
  close_tune(g);
  return true;
}

}  // namespace kal
