// The member loop of the command phase: its start (the panel's changing
// columns, the counts, the surprised party), each member's start, and the
// driver that runs the phase's places one after another.
#include <string>

#include "combat/command_phase.hpp"
#include "combat/rounds.hpp"
#include "game/game.hpp"
#include "rules/combat_values.hpp"
#include "rules/party_order.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace command_phase_colour {
inline constexpr int normal = tcol::yellow;
inline constexpr int mad = tcol::magenta;
}  // namespace command_phase_colour

// Panel rows are 17 + position, so rows 18 to 23. For example, four members blank rows 22 and 23.
void blank_unused_panel_rows(Game& g, int size) {
  if (size < 5)
    for (int row = 18 + size; row <= 22; ++row) g.rt.print_at(0, row, std::string(79, ' '));
  if (size < 6) g.rt.print_at(0, 23, std::string(79, ' '));
}

// The columns of position p's panel row that change during a fight.
void redraw_panel_row(Game& g, const Fight& f, int p) {
  // A mad member's name, alignment, class and maximum HP are reprinted in magenta and his HP shown
  // as "?". The AC shown is member_ac minus the character's ac_modifier.
  Runtime& rt = g.rt;
  const int row = 17 + p;
  const int s = party_member_slot(g, p);
  const bool mad = p == mad_position(g, f);
  rt.colour(command_phase_colour::normal);
  if (mad) {
    const double identity = g.character_fields(s, fld::character_identity_code);
    rt.colour(command_phase_colour::mad);
    rt.print_at(3, row, g.character_names[s]);
    rt.print_at(19, row, g.alignment_names[digit(identity, 2)]);
    rt.print_at(24, row, g.class_names[MOD(identity, 100)]);
    rt.print_at(56, row, number_print(g.character_wide(s, wide::char_max_hp)));
  }
  const double ac = static_cast<double>(g.member_record(p - 1, mr::member_ac)) -
                    static_cast<double>(g.character_fields(s, fld::ac_modifier));
  rt.print_at(38, row, number_print(ac));
  rt.print_at(67, row, std::string(12, ' '));
  if (mad) {
    rt.print_at(45, row, "        ?");
    return;
  }
  show_member_hp(g, p);
  const double status = g.character_fields(s, fld::status_code);
  // Codes are tested from the highest down, so 10000 and above shows stoning before the paralysis
  // check is reached.
  const std::string ending = status == 30000   ? SJ("消失")
                             : status == 25000 ? SJ("霊魂")
                             : status == 20000 ? SJ("死亡")
                             : status >= 10000 ? SJ("石化")
                             : is_paralysed(status) ? SJ("麻痺")
                                                    : std::string();
  if (!ending.empty()) {
    rt.print_at(70, row, ending);
    return;
  }
  // Sleep is printed without returning, so the HP mark below is still drawn: "-" for poison or a
  // falling trend, "+" for a rising one.
  if (is_asleep(status)) rt.print_at(70, row, SJ("眠り"));
  const float trend = g.member_record(p - 1, mr::hp_trend);
  const char* mark = is_poisoned(status) || trend < 0 ? "-" : trend > 0 ? "+" : " ";
  rt.print_at(54, row, mark);
}

}  // namespace

// A member is asked for a command only when he is not the mad position, has at least 1 HP, and has
// an able status.
bool member_is_asked(const GameTables& t, const Fight& f, int p) {
  if (p == mad_position(t, f)) return false;
  const int s = party_member_slot(t, p);
  return t.character_wide(s, wide::char_hp) >= 1 && able(t.character_fields(s, fld::status_code));
}

// Living members have HP above 0 and status below 13000; able members have HP above 0 and an able
// status.
CommandStep command_phase_start(Game& g, Fight& f) {
  g.rt.colour(command_phase_colour::normal);
  f.group_target_cursor = {};
  const int size = party_size(g);
  blank_unused_panel_rows(g, size);
  for (int p = 1; p <= size; ++p) redraw_panel_row(g, f, p);

  f.living_count = 0;
  f.able_count = 0;
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(g, p);
    const double hp = g.character_wide(s, wide::char_hp);
    const double status = g.character_fields(s, fld::status_code);
    if (hp > 0 && status < 13000) ++f.living_count;
    if (hp > 0 && able(status)) ++f.able_count;
  }
  // With surprise_state 2 every command is set to 0 and no member is asked; the phase goes
  // straight to monster planning.
  if (f.surprise_state == 2) {
    for (int p = 1; p <= size; ++p) {
      g.member_record(p - 1, mr::combat_command) = 0;
      g.member_record(p - 1, mr::command_copy) = 0;
    }
    return CommandStep::monster_planning;
  }
  // The flee flag is cleared so one round's flee does not carry into the next round's commands.
  f.flee_chosen = 0;
  f.asked_position = 1;
  return CommandStep::member_command_start;
}

// The member's extra attack target and command copy are cleared. A member who is not asked gets
// command 0 and is passed over.
CommandStep member_command_start(Game& g, Fight& f) {
  const int p = f.asked_position;
  f.work_index = party_member_slot(g, p);
  g.member_record(p - 1, mr::extra_attack_target) = 0;
  g.member_record(p - 1, mr::command_copy) = 0;
  if (!member_is_asked(g, f, p)) {
    g.member_record(p - 1, mr::combat_command) = 0;
    return CommandStep::next_member;
  }
  return CommandStep::command_entry;
}

// Each handler returns the next step. The loop leaves only on commands_accepted or
// monster_planning, which is handed back to the caller.
CommandStep run_command_phase(Game& g, Fight& f) {
  CommandStep step = CommandStep::command_phase_start;
  for (;;) {
    switch (step) {
      case CommandStep::command_phase_start: step = command_phase_start(g, f); break;
      case CommandStep::member_command_start: step = member_command_start(g, f); break;
      case CommandStep::command_entry: step = command_entry(g, f); break;
      case CommandStep::group_target_choice: step = group_target_choice(g, f); break;
      case CommandStep::multiplier_check: step = multiplier_check(g, f); break;
      case CommandStep::spell_command: step = spell_command(g, f); break;
      case CommandStep::spell_school_choice: step = spell_school_choice(g, f); break;
      case CommandStep::level_cost_question: step = level_cost_question(g, f); break;
      case CommandStep::cancel_spell_command: step = cancel_spell_command(g, f); break;
      case CommandStep::use_item_command: step = use_item_command(g, f); break;
      case CommandStep::member_command_done: step = member_command_done(g, f); break;
      case CommandStep::next_member: step = next_member(g, f); break;
      case CommandStep::commands_accepted:
      case CommandStep::monster_planning: return step;
    }
  }
}

}  // namespace kal
