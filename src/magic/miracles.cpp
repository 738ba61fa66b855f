// MIRACLE and its revival menu.
#include "magic/miracles.hpp"

#include <string>

#include "floor/floor_encoding.hpp"
#include "floor/floor_read.hpp"
#include "floor/return_to_town.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "magic/spell_learning.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"
#include "ui/party_panel.hpp"

namespace kal {

namespace {

// Codes a move leaves in spell_request as the cast's result: 2000 after one floor up, 2500 after
// the return to town.
inline constexpr float left_the_fight = 2000;
inline constexpr float miracle_back_in_town = 2500;
// Status codes below 12000 count as alive for the cure and the hit points; only 20000 to 29000,
// both ends included, can be revived.
inline constexpr float alive_below = 12000;
inline constexpr float dead_from = 20000;
inline constexpr float dead_to = 29000;
// Written into a banished monster's action so it does nothing for the rest of the round.
inline constexpr float monster_does_nothing = 6;
inline constexpr int first_class_change = 19;
inline constexpr int last_class_change = 26;

// A reference to the status field of the roster slot at party position p, so writes go straight
// into the character's record.
float& status_of(Game& g, int p) { return g.field(party_member_slot(g, p), fld::status_code); }

// --- the miracles without a screen ---------------------------------------------

void banish_monsters(Game& g) {
  // The caster's roster slot is the hundreds part of spell_target, e.g. 503 gives slot 5.
  const double caster = INT(g.game_state[gs::spell_target] / 100.0);
  for (int grp = 0; grp < 4; ++grp) {
    for (int m = 0; m < 9; ++m) {
      float& hp = g.enemy_monster_state(grp, m, ems::monster_hp);
      // A monster below 1 HP counts as gone already and yields neither a kill nor experience.
      if (!(hp >= 1)) continue;
      hp = 0;
      g.enemy_monster_state(grp, m, ems::monster_action) = monster_does_nothing;
      g.character_wide(caster, wide::char_kills) += 1;
      // Each monster's experience is kept in two parts, low + high x 10000: low 2345 and high 3
      // add 32345 to the pool.
      g.adventure_totals[adv::fight_experience_pool] +=
          double{g.enemy_group_record(grp, egr::monster_exp_low)} +
          double{g.enemy_group_record(grp, egr::monster_exp_high)} * 10000;
    }
    // Every group's count becomes 0 after its monsters are checked, whether or not any of them was
    // alive.
    g.enemy_group_count[grp] = 0;
  }
}

void seal_monster_spells(Game& g) {
  for (int grp = 0; grp < 4; ++grp)
    for (int m = 0; m < 9; ++m) {
      if (!(g.enemy_monster_state(grp, m, ems::monster_hp) > 0)) continue;
      float& seals = g.enemy_monster_state(grp, m, ems::monster_seals);
      // Only the ones digit changes, to 1, which is the digit SPL's cast line tests for a sealed
      // monster: 47 becomes 41.
      seals = to_single(INT(seals / 10.0) * 10 + 1);
    }
}

void lower_party_ac(Game& g) {
  for (int p = 1; p <= party_size(g); ++p) {
    float& ac = g.member_record(p - 1, mr::member_ac);
    // Lowered by 50 on every cast, with no lower limit.
    ac = to_single(ac - 50.0);
  }
}

void cure_status(Game& g) {
  // Dead members keep their status; every living one gets status 1.
  for (int p = 1; p <= party_size(g); ++p)
    if (status_of(g, p) < alive_below) status_of(g, p) = 1;
}

void miracle_restore_hp(Game& g) {
  for (int p = 1; p <= party_size(g); ++p) {
    if (!(status_of(g, p) < alive_below)) continue;
    const int s = party_member_slot(g, p);
    // Hit points are set to the maximum only for living members.
    g.character_wide(s, wide::char_hp) = g.character_wide(s, wide::char_max_hp);
  }
}

void restore_spell_points(Game& g) {
  for (int p = 1; p <= party_size(g); ++p) {
    const int s = party_member_slot(g, p);
    // Both schools and all eight spell levels are refilled, with no test of the member's status.
    for (int school = 0; school <= 1; ++school)
      for (int level = 1; level <= 8; ++level)
        g.field(s, fld::spell_points(school, level)) = g.field(s, fld::max_spell_points(school, level));
  }
}

void raise_max_hp(Game& g, int p) {
  const int s = party_member_slot(g, p);
  // 10 plus one draw scaled to 0..10, so 10 to 20 more maximum HP.
  const double more = 10 + INT(double{g.rng.rnd()} * 11);
  g.character_wide(s, wide::char_max_hp) += more;
}

// --- the moves -------------------------------------------------------------------

// Inside the bonus labyrinth current_floor is the floor it was entered from,
// whose explored cells the archive holds; the party leaves the bonus
// labyrinth with the rest of the labyrinth.
void miracle_return_to_town(Game& g) {
  // Leaving the bonus labyrinth also ends any mirror fight.
  if (g.game_state[gs::bonus_labyrinth_floor] > 0) {
    g.game_state[gs::mirror_fight] = 0;
    g.game_state[gs::bonus_labyrinth_floor] = 0;
  }
  // floor_left holds the floor being left before KIKAN takes the party to town.
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  KIKAN(g);
  // Written after KIKAN, so 2500 is what the cast leaves in spell_request.
  g.game_state[gs::spell_request] = miracle_back_in_town;
}

void escape_one_floor(Game& g) {
  // One floor up from floor 1 is the return to town.
  if (g.party_table[pt::current_floor] == 1) return miracle_return_to_town(g);
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  g.party_table[pt::previous_position] = g.party_table[pt::party_position];
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  g.rt.colour(4);
  g.game_state[gs::moving_message_row] = 1;
  // The floor number is lowered before FLREAD, which then reads the floor above;
  // moving_message_row is 1 only while it runs.
  g.party_table[pt::current_floor] = to_single(g.party_table[pt::current_floor] - 1.0);
  FLREAD(g);
  g.game_state[gs::moving_message_row] = 0;
  // The nullification zone and its step count are reset on the new floor.
  g.zone_state[zone::nullification] = 0;
  g.game_state[gs::nullification_steps] = 0;
  // Any cell but rock, x drawn before y; the facing stays.
  int x = 0, y = 0;
  do {
    x = to_int32(INT(double{g.rng.rnd()} * 20));
    y = to_int32(INT(double{g.rng.rnd()} * 20));
  } while (MOD(g.floor_map(x, y, layer::content), 100) == content::rock);
  // The part from 10000 up is kept and x, y replace the rest: 30512 with x 7 and y 14 becomes
  // 30714.
  g.party_table[pt::party_position] = to_single(INT(g.party_table[pt::party_position] / 10000.0) * 10000 + x * 100 + y);
  // Previous floor and position end equal to the new place.
  g.party_table[pt::previous_position] = g.party_table[pt::party_position];
  g.party_table[pt::previous_floor] = g.party_table[pt::current_floor];
  g.game_state[gs::spell_request] = left_the_fight;
}

// --- the change of class -----------------------------------------------------------

void miracle_change_class(Game& g, int p, int new_class) {
  const int s = party_member_slot(g, p);
  float& identity = g.field(s, fld::character_identity_code);
  // The class sits in the last two digits: 1203 changed to class 5 becomes 1205.
  identity = to_single(INT(identity / 100.0) * 100 + new_class);
  // Every item is taken off, cursed ones too; the identified and cursed
  // digits and the attribute stay.
  for (int f = fld::attribute(0); f <= fld::attribute(7); ++f) {
    float& v = g.field(s, f);
    // The thousands digit is dropped and the rest kept: 21345 becomes 20345.
    v = to_single(INT(v / 10000.0) * 10000 + MOD(v, 1000));
  }
  // SPM runs only for a new class whose ability digits name a spell school, with spell_choice 0 so
  // no maximum falls.
  if (MOD(INT(g.class_table(new_class, cls::ability_digits) / 100.0), 100) > 0) {
    g.game_state[gs::current_character] = static_cast<float>(s);
    g.game_state[gs::spell_choice] = 0;
    SPM(g);
  }
}

// --- the revival menu --------------------------------------------------------------

bool revivable(Game& g, int p) {
  const float st = status_of(g, p);
  return st >= dead_from && st <= dead_to;
}

// The back button of the revival menu, in pixels; a click inside it returns 0.
inline constexpr PixelRect miracles_back_button{480, 113, 544, 156};

// Starts at x 464, left of the button, so the "0" label drawn there goes too.
void erase_back_button(Game& g) { g.rt.fill_box(464, 113, 544, 156, 0, 0); }

// The position chosen, or 0 to go back.
int revival_choice(Game& g) {
  const int size = party_size(g);
  for (;;) {
    const int k = wait_key_or_click(g);
    int p = 0;
    if (k == key::none) {
      const int x = to_int32(g.game_state[gs::mouse_x]);
      const int y = to_int32(g.game_state[gs::mouse_y]);
      if (miracles_back_button.contains(x, y)) return 0;
      // Clicks count only between x 212 and 396; position q's band is y 36q+156 to 36q+185, e.g.
      // 192 to 221 for q 1.
      if (x < 212 || x > 396) continue;
      for (int q = 1; q <= size; ++q)
        if (36 * q + 155 < y && y < 36 * q + 186) p = q;
      if (p == 0) continue;
    } else {
      if (k == '0') {
        erase_back_button(g);
        return 0;
      }
      // A key outside 1 to the party size is ignored and the wait goes on.
      p = to_int32(INT(VAL(std::string(1, static_cast<char>(k)))));
      if (p < 1 || p > size) continue;
      erase_back_button(g);
    }
    // A member that can't be revived is passed over and the wait goes on.
    if (revivable(g, p)) return p;
  }
}

void revival_menu(Game& g) {
  Runtime& rt = g.rt;
  // Text rows 6 to 23 and the pixel band 320 to 431 are cleared before the list is drawn.
  for (int row = 6; row <= 23; ++row) rt.print_at(0, row, std::string(79, ' '));
  rt.fill_box(0, 320, 639, 431, 0, 0);
  int candidates = 0, last = 0;
  for (int p = 1; p <= party_size(g); ++p) {
    if (revivable(g, p)) {
      rt.colour(6);
      ++candidates;
      last = p;
      // Buttons are drawn only for revivable members, at the rows revival_choice tests for clicks.
      draw_button(rt, 212, 36 * p + 156, 396, 36 * p + 185);
    } else {
      rt.colour(2);
    }
    // Revivable names print in colour 6, the others in colour 2, at text row 2p+9.
    rt.print_at(24, 2 * p + 9, number_print(p) + "     " + g.character_names[party_member_slot(g, p)]);
  }
  rt.colour(6);
  // With no dead member the miracle does nothing.
  if (candidates == 0) return;
  // A single candidate is revived without a question.
  int chosen = last;
  if (candidates > 1) {
    draw_button(rt, miracles_back_button);
    rt.gtext(464, 126, SJ("0   戻る"), 13);
    rt.colour(7);
    rt.print_at(23, 7, SJ("だれを生き返らせますか ?"));
    chosen = revival_choice(g);
    if (chosen == 0) return;
  }
  // The revived member has status 1 and 1 hit point.
  status_of(g, chosen) = 1;
  g.character_wide(party_member_slot(g, chosen), wide::char_hp) = 1;
}

// --- dispatch and the common end ------------------------------------------------------

bool member_in_party(const Game& g, double p) { return p >= 1 && p <= party_size(g); }

void work_miracle(Game& g, double n) {
  const double member = g.game_state[gs::miracle_member];
  // Only whole numbers 19 to 26 change the class, to n - 19: 21 gives class 2; a position outside
  // the party does nothing.
  if (n >= first_class_change && n <= last_class_change && n == INT(n)) {
    if (member_in_party(g, member)) miracle_change_class(g, to_int32(member), to_int32(n) - first_class_change);
    return;
  }
  if (n == 1) return banish_monsters(g);
  if (n == 2) return lower_party_ac(g);
  if (n == 3) return cure_status(g);
  if (n == 4) return miracle_restore_hp(g);
  if (n == 5) return restore_spell_points(g);
  if (n == 6) return seal_monster_spells(g);
  if (n == 7) return revival_menu(g);
  if (n == 8) return escape_one_floor(g);
  if (n == 9) return miracle_return_to_town(g);
  if (n == 10 && member_in_party(g, member)) return raise_max_hp(g, to_int32(member));
  // 11 to 18, and numbers no caller passes, do nothing.
}

void miracle_exit(Game& g) {
  for (int row = 7; row <= 21; ++row) g.rt.print_at(20, row, std::string(50, ' '));
  g.rt.fill_box(212, 192, 396, 401, 0, 0);
  // Screen mode 2 is set to 5 before CCHEC2 draws the party panel.
  if (g.game_state[gs::screen_mode] == 2) g.game_state[gs::screen_mode] = 5;
  CCHEC2(g);
}

}  // namespace

void MIRACLE(Game& g) {
  const double n = g.game_state[gs::miracle_choice];
  // A current floor below 1 is the town.
  const bool in_town = g.party_table[pt::current_floor] < 1;
  // In town numbers below 3 are skipped as well as 6, 8 and 9, so 1, 2 and anything below 1.
  const bool idle_in_town = in_town && (n < 3 || n == 6 || n == 8 || n == 9);
  if (!idle_in_town) work_miracle(g, n);
  miracle_exit(g);
}

}  // namespace kal
