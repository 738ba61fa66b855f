// The frame of every round: the round start and display, the countdown that
// serves each member and monster at its initiative, and the round loop from
// the first display to the fight's way out.
#include <string>

#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "floor/floor_encoding.hpp"
#include "game/tunes.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "state/arith.hpp"
#include "state/sjis.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"

namespace kal {

namespace {

constexpr int frame_agility = 4;  // the current attribute 敏捷
// The countdown runs t from 300 down to 1, and the round counter shown on screen is INT(t / 3), so
// 300 shows 100 and 2 shows 0.
constexpr int countdown_top = 300;

// The monsters of group g whose condition is 0.
int able_monsters(const GameTables& t, int g) {
  int n = 0;
  const int count = to_int32(t.enemy_group_count[g]);
  // The count is also capped at 9, so a count above nine never indexes past the group's nine
  // monster entries.
  for (int m = 0; m < count && m < 9; ++m)
    if (t.enemy_monster_state(g, m, ems::monster_condition) == 0) ++n;
  return n;
}

void show_group_list(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(6);
  for (int slot = 0; slot < 4; ++slot) {
    // Each of rows 1..4 is blanked before it is drawn, so a slot that has emptied since the last
    // round leaves no text behind.
    rt.print_at(0, slot + 1, std::string(80, ' '));
    if (g.enemy_group_source[slot] < 0 || g.enemy_group_count[slot] < 1) continue;
    std::string name = group_display_name(g, slot);
    if (g.enemy_group_unidentified[slot] == 1) name += " ?";
    rt.print_at(14, slot + 1, name);
    rt.print_at(54, slot + 1,
                number_print(g.enemy_group_count[slot]) + SJ(" (行動可能 ") + number_print(able_monsters(g, slot)) + ")");
  }
}

void roll_initiative(Game& g, Fight& f) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) {
    // On swamp the penalty draw comes before the agility draw. With agility 10, a die of 3 and a
    // penalty of 2, the initiative is 2*10 + 3 - 2 = 21.
    const double penalty = f.on_swamp == 1 ? INT(fight_rnd(g) * 4) : 0;
    const double a = g.member_record(p - 1, mr::current_attribute(frame_agility));
    g.initiative_table(0, p - 1) = to_single(2 * a + INT(fight_rnd(g) * 6) - penalty);
  }
  // Monster initiatives fill rows 1..4, one per group slot. Entries past a group's current count
  // are not rewritten here.
  for (int slot = 0; slot < 4; ++slot) {
    const int count = to_int32(g.enemy_group_count[slot]);
    for (int m = 0; m < count; ++m)
      g.initiative_table(slot + 1, m) =
          to_single(2.0 * g.enemy_monster_agility(slot, m) + INT(fight_rnd(g) * 6));
  }
}

// One party slot of the countdown; party_left when a spell took the party
// away.
ActionEnd serve_member(Game& g, Fight& f, int i, int t) {
  // A member is served at every countdown value at or below his initiative. Monsters, by contrast,
  // act only when their initiative equals t exactly.
  if (i >= party_size(g) || g.initiative_table(0, i) < t) return ActionEnd::countdown_done;
  const int command = MOD(g.member_record(i, mr::combat_command), 10);
  // Only command digits 1..4 act here. Digit 1 takes the melee path below, and digits 2..4 go to
  // party_cast_resolution.
  if (command == 0 || command > 4) return ActionEnd::countdown_done;
  if (!able(g.character_fields(party_member_slot(g, i + 1), fld::status_code))) return ActionEnd::countdown_done;
  blank_action_messages(g);
  if (command >= 2) {
    f.acting_row = 0;
    f.acting_index = i;
    f.action_countdown = t;
    return party_cast_resolution(g, f);
  }
  // Only positions 1..3 (i 0..2) carry out a fight command.
  if (i > 2) return ActionEnd::countdown_done;
  const float target = g.member_record(i, mr::combat_target);
  // The target is stored as group*10 + monster; for example, 23 means group 2, monster 3. The
  // attack is skipped when that monster's HP is below 1.
  f.work_index = to_int32(INT(target / 10));
  if (g.enemy_monster_state(f.work_index, MOD(target, 10), ems::monster_hp) < 1) return ActionEnd::countdown_done;
  f.melee_damage_total = 0;
  f.blow_damage = 0;
  g.rt.colour(5);
  f.acting_index = i;
  f.actor_slot = party_member_slot(g, i + 1);
  party_melee_attack(g, f);
  return ActionEnd::countdown_done;
}

}  // namespace

bool on_nullification_cell(const GameTables& t, const Fight& f) {
  return MOD(t.floor_map(f.party_x, f.party_y, layer::content), 100) == content::nullification;
}

void blank_action_messages(Game& g) {
  for (int row = 7; row <= 14; ++row) g.rt.print_at(12, row, std::string(66, ' '));
}

void combat_round_start(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  rt.fill_box(1, 100, 102, 310, 0, 0);
  rt.fill_box(537, 100, 639, 310, 0, 0);
  for (int slot = 0; slot < 4; ++slot) {
    // The chance is 2*party_best_knowledge percent, so knowledge 15 gives 30%. A draw is made for
    // every slot, including empty ones, so each slot uses one random number.
    if (fight_rnd(g) * 100 < 2.0 * f.party_best_knowledge) {
      g.enemy_group_unidentified[slot] = 0;
      const int start = to_int32(f.group_starting_slot[slot]);
      // The group's starting slot is marked identified as well, unless the group has no starting
      // slot (-1).
      if (start > -1) f.starting_group_identified[start] = 1;
    }
    if (g.enemy_group_count[slot] > 0 && g.game_state[gs::pictures_off] == 0) {
      f.picture_group = slot;
      draw_group_picture(g, f, slot);
    }
  }
}

void combat_round_display(Game& g, Fight& f) {
  if (!(g.game_state[gs::music_off] > 0)) {
    g.rt.mci(tune_open_command(g, "-FIGHT."));
    g.rt.mci("PLAY " + tune_alias(g));
  }
  show_group_list(g);
  // Inside the bonus labyrinth party_position holds the cell to return to on
  // another floor; the fight is on the bonus floor's cell.
  const float p = g.game_state[gs::bonus_labyrinth_floor] != 0 ? g.game_state[gs::bonus_labyrinth_position]
                                                                : g.party_table[pt::party_position];
  f.party_x = position_x(p);
  f.party_y = position_y(p);
  // The swamp flag is recomputed every round from the cell the fight stands on.
  f.on_swamp = MOD(g.floor_map(f.party_x, f.party_y, layer::content), 100) == content::swamp ? 1 : 0;
  roll_initiative(g, f);
}

ActionEnd action_loop(Game& g, Fight& f) {
  const int size = party_size(g);
  // On swamp, members with command 1 or 4 lose another 3..5 initiative, on top of the penalty from
  // roll_initiative.
  if (f.on_swamp == 1) {
    for (int i = 0; i < size; ++i) {
      const int command = MOD(g.member_record(i, mr::combat_command), 10);
      if (command == 1 || command == 4)
        g.initiative_table(0, i) = to_single(g.initiative_table(0, i) - 3.0 - INT(fight_rnd(g) * 3));
    }
  }
  // The count each group had when the countdown began is kept, paired with 0.
  for (int slot = 0; slot < 4; ++slot) f.group_round_counts[slot] = {g.enemy_group_count[slot], 0};
  for (int t = countdown_top; t >= 1; --t) {
    g.rt.colour(7);
    g.rt.print_at(60, 6, number_print(INT(t / 3.0)));
    for (int r = 0; r <= 4; ++r) {
      // Row 0 is the party and rows 1..4 are groups 0..3. After a failed flight the whole party
      // row is skipped for this round.
      if (r == 0 && f.flee_failed == 1) continue;
      for (int i = 0; i < 9; ++i) {
        if (r == 0) {
          // Only party_left cuts the countdown short. Each other result lets the countdown
          // continue.
          if (serve_member(g, f, i, t) == ActionEnd::party_left) return ActionEnd::party_left;
        } else if (g.initiative_table(r, i) == t) {
          f.acting_row = r;
          f.acting_index = i;
          f.action_countdown = t;
          monster_turn(g, f);
        }
      }
    }
  }
  return ActionEnd::countdown_done;
}

void play_rounds(Game& g, Fight& f) {
  for (bool first = true;; first = false) {
    // combat_round_start is skipped for the first round only.
    if (!first) combat_round_start(g, f);
    combat_round_display(g, f);
    // flee_step runs only after commands_accepted. A surprised party, which returns
    // monster_planning, goes straight to the monsters' plans.
    if (run_command_phase(g, f) == CommandStep::commands_accepted && flee_step(g, f)) {
      combat_aftermath(g, f);
      return;
    }
    monster_planning(g, f);
    // When the party has left, the extra attacks and the round end are both skipped.
    if (action_loop(g, f) == ActionEnd::party_left) return;
    extra_attack_phase(g, f);
    // next_round loops to another round. Victory runs combat_victory before returning, while
    // defeat returns at once.
    switch (combat_round_end(g, f)) {
      case RoundOutcome::next_round:
        break;
      case RoundOutcome::victory:
        combat_victory(g, f);
        return;
      case RoundOutcome::defeat:
        return;
    }
  }
}

}  // namespace kal
