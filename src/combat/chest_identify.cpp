// The chest's trap told by a member's skill or by the holy spell 7, and the
// trap disarmed by the magic spell 42. An identification never opens the
// chest: it announces a trap (a random one when it failed) and leaves a note
// beside the member's row of the party panel.
#include <string>

#include "combat/chest.hpp"
#include "combat/chest_common.hpp"
#include "combat/fight.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "magic/spell_payment.hpp"
#include "rules/chest_trap.hpp"
#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int identify_dexterity = 5;
constexpr int identification_spell = 7;
constexpr int disarm_spell = 42;

// The current points a chest spell is paid from: holy level 2, magic level 4.
int chest_spell_points(int spell) {
  return spell == identification_spell ? fld::spell_points(0, 2) : fld::spell_points(1, 4);
}

// Whether the member at position p may cast the chest spell: able to act,
// a point of its level left and the spell's known digit exactly 1.
bool can_cast_chest_spell(const Game& g, int p, int spell) {
  const int s = party_member_slot(g, p);
  return chest_member_can_act(g, p) && g.character_fields(s, chest_spell_points(spell)) >= 1 &&
         knows_spell(g, s, spell);
}

// The caster of a chest spell chosen and the point paid: the position, or 0
// for back (a party of one whose member cannot cast goes back too).
int choose_chest_caster(Game& g, Fight& f, int spell) {
  Runtime& rt = g.rt;
  const std::string& question =
      spell == identification_spell ? SJ("誰が判別の呪文を唱えますか ?") : SJ("誰が解除の呪文を唱えますか ?");
  const auto choose = [&] {
    draw_member_buttons(g, [&](int p) { return can_cast_chest_spell(g, p, spell); });
    choose_member_input(g, f);
  };
  if (ask_chest_member(g, f, question, choose, [&](int p) { return can_cast_chest_spell(g, p, spell); }) == 0)
    return 0;
  rt.fill_box(232, 97, 600, 316, 0, 0);
  g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, f.menu_choice));
  g.game_state[gs::spell_request] = static_cast<float>(spell);
  g.game_state[gs::spell_multiplier] = 1;
  g.game_state[gs::caster_slot] = 0;
  SPU(g);
  clear_chest_question(g);
  return f.menu_choice;
}

bool nullification_active(const Game& g) { return g.zone_state[zone::nullification] == 1; }

}  // namespace

bool someone_left_to_identify(const Game& g) {
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p)
    if (g.game_state[gs::identify_tried(p)] == 0) return true;
  return false;
}

void announce_trap(Game& g, Fight& f, int trap) {
  f.announced_trap = trap;
  if (trap == no_chest_trap)
    g.rt.print(SJ("罠は仕掛けられていない"));
  else
    g.rt.print(SJ("罠は ") + g.trap_names[trap] + SJ(" です"));
}

void announce_false_trap(Game& g, Fight& f) {
  int trap = 0;
  do {
    const double draw = g.rng.rnd();
    trap = to_int32(INT(draw * 15 + 1));
  } while (trap == 5 || trap == 9 || trap == 12);
  announce_trap(g, f, trap);
}

void show_trap_note(Game& g, Fight& f, int colour) {
  Runtime& rt = g.rt;
  const int row = 17 + f.menu_choice;
  rt.print_at(67, row, std::string(12, ' '));
  rt.colour(colour);
  // The note never ends in half a character.
  rt.print_at(67, row, f.announced_trap == no_chest_trap ? SJ("罠は無い") : left_chars(g.trap_names[f.announced_trap], 12));
  TMWAIT(g);
}

void announce_by_power(Game& g, Fight& f) {
  g.rt.locate(30, 9);
  g.rt.colour(6);
  const double draw = g.rng.rnd();
  if (draw * 100 < 95)
    announce_trap(g, f, f.chest_trap);
  else
    announce_false_trap(g, f);
}

ChestNext disarm_by_power(Game& g, bool stopped) {
  if (stopped) {
    chest_message(g, SJ("罠は解除できなかった"));
    return ChestNext::menu;
  }
  chest_message(g, SJ("罠の解除に成功した"));
  return ChestNext::opened;
}

ChestNext identify_by_skill(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  if (!someone_left_to_identify(g)) return ChestNext::menu;
  const auto choose = [&] {
    // The members who have tried or cannot act are greyed.
    f.chooser_greying = 1;
    choose_member(g, f);
    f.chooser_greying = 0;
  };
  const auto may_try = [&](int p) {
    g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, p));
    return g.game_state[gs::identify_tried(p)] == 0 && chest_member_can_act(g, p);
  };
  if (ask_chest_member(g, f, SJ("誰が罠の判別をしますか ?"), choose, may_try) == 0) return ChestNext::menu;
  const int p = f.menu_choice;
  rt.fill_box(232, 97, 600, 316, 0, 0);
  g.game_state[gs::identify_tried(p)] = 1;
  clear_chest_question(g);
  f.trap_skill_factor = chest_skill_factor(g, p, 1, 5, 4);
  rt.locate(30, 9);
  rt.colour(6);
  const float roll = to_single(g.rng.rnd() * 110.0);
  const double skill = g.member_record(p - 1, mr::current_attribute(identify_dexterity));
  // Below dexterity 22 a roll of 5 or less always fails.
  double failure_floor = 26 - skill;
  if (failure_floor > 5) failure_floor = 5;
  if (roll < skill * f.trap_skill_factor && roll > failure_floor)
    announce_trap(g, f, f.chest_trap);
  else
    announce_false_trap(g, f);
  show_trap_note(g, f, 3 + f.chest_choice);
  return ChestNext::menu;
}

ChestNext identify_by_spell(Game& g, Fight& f) {
  if (choose_chest_caster(g, f, identification_spell) == 0) return ChestNext::menu;
  // The point stays spent.
  if (nullification_active(g) || chest_on_nullification_cell(g)) return ChestNext::menu;
  announce_by_power(g, f);
  show_trap_note(g, f, 3 + f.chest_choice);
  return ChestNext::menu;
}

ChestNext disarm_by_spell(Game& g, Fight& f) {
  if (choose_chest_caster(g, f, disarm_spell) == 0) return ChestNext::menu;
  // No colour of its own: the question's white, or the menu's yellow for a
  // party of one.
  g.rt.locate(30, 9);
  const double draw = g.rng.rnd();
  const bool failed = draw * 100 > 50;
  return disarm_by_power(g, failed || nullification_active(g) || chest_on_nullification_cell(g));
}

}  // namespace kal
