// The command menu of one member, the storing of his command, the step back
// to an earlier member, the end of a member's command and the confirmation
// after the last position.
#include <algorithm>
#include <array>
#include <string>

#include "combat/command_phase.hpp"
#include "combat/encounter_setup.hpp"
#include "combat/rounds.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

namespace command_entry_colour {
inline constexpr int normal = tcol::yellow;
inline constexpr int prompt = tcol::white;
inline constexpr int refused = tcol::red;
inline constexpr int button_text = gcol::yellow;
}  // namespace command_entry_colour

// The menu's choices: the commands 1..6, 7 the message time, 8 one member
// back, and the restart (key "0").
namespace choice {
// Returned for input that picks nothing, so the menu loop just waits for the next input.
inline constexpr int ignored = -1;
inline constexpr int restart = 0;
inline constexpr int fight = 1;
inline constexpr int spell = 2;
inline constexpr int dispel = 3;
inline constexpr int use_item = 4;
inline constexpr int guard = 5;
inline constexpr int flee = 6;
inline constexpr int message_time = 7;
inline constexpr int step_back = 8;
}  // namespace choice

// col and row place the label in text cells. button is the drawn frame and zone the rectangle a
// click must fall in.
struct CommandMenuEntry {
  int choice;
  const char* label;
  int col, row;
  PixelRect button;
  PixelRect zone;  // the click rectangle (entries 4 and 8 reach one pixel lower)
};

// command_menu_click scans the entries in this order and takes the first zone that holds the
// click.
const std::array<CommandMenuEntry, 9>& command_menu_entries() {
  static const std::array<CommandMenuEntry, 9> entries = {{
      {choice::fight, "1 直接戦闘     (F)", 21, 8, {180, 137, 284, 167}, {180, 137, 284, 167}},
      {choice::spell, "2 呪文を唱える (S)", 21, 10, {180, 173, 284, 203}, {180, 173, 284, 203}},
      {choice::dispel, "3 解呪を行う   (T)", 21, 12, {180, 209, 284, 239}, {180, 209, 284, 239}},
      {choice::use_item, "4 アイテム使用 (U)", 21, 14, {180, 245, 284, 275}, {180, 245, 284, 276}},
      {choice::guard, "5 防御に徹する (G Key)", 41, 8, {340, 137, 444, 167}, {340, 137, 444, 167}},
      {choice::flee, "6 逃走を試みる (R)", 41, 10, {340, 173, 444, 203}, {340, 173, 444, 203}},
      {choice::message_time, "7 表示時間変更 (C)", 41, 12, {340, 209, 444, 239}, {340, 209, 444, 239}},
      {choice::step_back, "8 一人戻る     (B)", 41, 14, {340, 245, 444, 275}, {340, 245, 444, 276}},
      {choice::restart, "0 選択を最初からやりなおす (O)", 25, 16, {212, 281, 412, 311}, {212, 281, 412, 311}},
  }};
  return entries;
}

// Whether command c (1..6) may be chosen by the member at position p.
bool command_may_be_chosen(const Game& g, const Fight& f, int p, int c) {
  // Fight: positions 1 to 3 always, later positions only for a class digit (identity mod 10) of 3
  // or 6 with level above 99. Spell: either school's level-1 maximum above 0, and surprise_state
  // not 1. Dispel: school 0 only. Item: slot 1 above 0 or its flags above 99. Flee: refused while
  // mad_member is above 0. Guard: always.
  const int s = party_member_slot(g, p);
  switch (c) {
    case choice::fight: {
      const int cls = MOD(g.character_fields(s, fld::character_identity_code), 10);
      return p <= 3 || ((cls == 3 || cls == 6) && g.character_wide(s, wide::char_level) > 99);
    }
    case choice::spell:
      return (g.character_fields(s, fld::max_spell_points(0, 1)) > 0 ||
              g.character_fields(s, fld::max_spell_points(1, 1)) > 0) &&
             f.surprise_state != 1;
    case choice::dispel:
      return g.character_fields(s, fld::max_spell_points(0, 1)) > 0;
    case choice::use_item:
      return g.character_fields(s, fld::item_slot(1)) > 0 || g.character_fields(s, fld::item_flags(1)) > 99;
    case choice::flee:
      return !(g.game_state[gs::mad_member] > 0);
    default:
      return true;
  }
}

// Besides drawing, this stores command_allowed for commands 1 to 6, which command_entry reads when
// a command is picked, so it must run before the input loop. Step back and restart are hidden at
// position 1.
void draw_menu(Game& g, const Fight& f, int p) {
  Runtime& rt = g.rt;
  rt.colour(command_entry_colour::prompt);
  rt.print_at(23, 6, g.character_names[party_member_slot(g, p)] + SJ(" は どうしますか ?"));
  for (const CommandMenuEntry& e : command_menu_entries()) {
    if ((e.choice == choice::step_back || e.choice == choice::restart) && p < 2) continue;
    bool allowed = true;
    if (e.choice >= choice::fight && e.choice <= choice::flee) {
      allowed = command_may_be_chosen(g, f, p, e.choice);
      g.game_state[gs::command_allowed(e.choice)] = allowed ? 1 : 0;
    }
    rt.colour(allowed ? command_entry_colour::normal : command_entry_colour::refused);
    rt.print_at(e.col, e.row, sjis_from_utf8(e.label));
    if (allowed) draw_button(rt, e.button);
  }
  rt.colour(command_entry_colour::normal);
}

// A click left of 160 or right of 464 picks the fallback command, for example x = 100 chooses
// fight or guard. A click between those edges but outside every zone is ignored.
int command_menu_click(double x, double y, int fallback) {
  if (x < 160 || x > 464) return fallback;
  for (const CommandMenuEntry& e : command_menu_entries())
    if (e.zone.contains(static_cast<int>(x), static_cast<int>(y))) return e.choice;
  return choice::ignored;
}

// Any key not listed, Enter included, picks the fallback command; only '9' is ignored.
int command_menu_key(int k, int fallback) {
  switch (k) {
    case 'F': case 'f': case '1': return choice::fight;
    case 'S': case 's': case '2': return choice::spell;
    case 'T': case 't': case 'D': case 'd': case '3': return choice::dispel;
    case 'U': case 'u': case '4': return choice::use_item;
    case 'G': case 'g': case 'P': case 'p': case '5': return choice::guard;
    case 'R': case 'r': case '6': return choice::flee;
    case 'C': case 'c': case '7': return choice::message_time;
    case 'B': case 'b': case '8': return choice::step_back;
    case 'O': case 'o': case '0': return choice::restart;
    case '9': return choice::ignored;
    default: return fallback;
  }
}

// The member at position q is asked again: his command word blanked, and
// every member after him asked again in order.
CommandStep ask_again(Game& g, Fight& f, int q) {
  // Only the command word in column 69 is blanked. Setting asked_position makes the loop resume at
  // q, and next_member then walks through every later position again.
  g.rt.print_at(69, 17 + q, std::string(10, ' '));
  f.asked_position = q;
  return CommandStep::command_entry;
}

// The nearest position below p whose member the loop asks; 0 when none.
int earlier_asked_position(const Game& g, const Fight& f, int p) {
  for (int q = p - 1; q >= 1; --q)
    if (member_is_asked(g, f, q)) return q;
  return 0;
}

// The command goes into both combat_command and command_copy. Only fight, dispel, guard and flee
// print a word here. Flee sets flee_chosen, so command_entry gives every later asked member flee
// with no menu.
CommandStep store_command(Game& g, Fight& f, int c) {
  Runtime& rt = g.rt;
  const int p = f.asked_position;
  g.member_record(p - 1, mr::combat_command) = static_cast<float>(c);
  g.member_record(p - 1, mr::command_copy) = static_cast<float>(c);
  const int row = 17 + p;
  switch (c) {
    case choice::fight: rt.print_at(69, row, "Fight"); break;
    case choice::dispel: rt.print_at(69, row, "Turning"); break;
    case choice::guard: rt.print_at(69, row, "Guard"); break;
    case choice::flee:
      rt.print_at(69, row, "Escape");
      f.flee_chosen = 1;
      break;
    default: break;
  }
  // Rows 5 to 16 and the menu's button area are cleared before the next step draws its own screen.
  for (int r = 5; r <= 16; ++r) rt.print_at(1, r, std::string(77, ' '));
  rt.fill_box(180, 137, 444, 312, 0, 0);
  switch (c) {
    case choice::fight:
    case choice::dispel: return CommandStep::group_target_choice;
    case choice::spell: return CommandStep::spell_command;
    case choice::use_item: return CommandStep::use_item_command;
    default: return CommandStep::next_member;
  }
}

// Three boxes: start over at 130..170, accept at 174..268, step back at 272..312.
void draw_confirmation_buttons(Game& g) {
  Runtime& rt = g.rt;
  draw_button(rt, 200, 130, 440, 170);
  draw_button(rt, 200, 174, 440, 268);
  draw_button(rt, 200, 272, 440, 312);
  rt.gtext(186, 141, "0                               (N)", command_entry_colour::button_text);
  rt.gtext(236, 132, SJ("最初に戻る"), command_entry_colour::button_text, 2, 2);
  rt.gtext(186, 212, "1                               (Y)", command_entry_colour::button_text);
  rt.gtext(236, 203, SJ("選択終了"), command_entry_colour::button_text, 2, 2);
  rt.gtext(186, 283, "8                               (B)", command_entry_colour::button_text);
  rt.gtext(236, 274, SJ("一人戻る"), command_entry_colour::button_text, 2, 2);
}

enum class CommandAnswer { accept, start_over, step_back, again };

// Only x is bounded. Any y above 174, the 170..174 gap included, starts over, and anything below
// 268 steps back. For example, y = 270 steps back.
CommandAnswer confirmation_click(double x, double y) {
  if (x < 200 || x > 440) return CommandAnswer::again;
  if (y < 174) return CommandAnswer::start_over;
  if (y <= 268) return CommandAnswer::accept;
  return CommandAnswer::step_back;
}

// Keys not listed return again, so the prompt waits once more.
CommandAnswer confirmation_key(int k) {
  switch (k) {
    case 'Y': case 'y': case key::enter: case '+': case '1': case '5': return CommandAnswer::accept;
    case 'N': case 'n': case '*': case '0': return CommandAnswer::start_over;
    case 'B': case 'b': case '-': case '8': return CommandAnswer::step_back;
    default: return CommandAnswer::again;
  }
}

// The step back from the confirmation: the highest position, not above
// able_count, whose member the loop asks; 0 when none.
int last_asked_position(const Game& g, const Fight& f) {
  // The search starts at able_count, capped at party size, rather than at the last position. For
  // example, six members with able_count 4 search positions 4 down to 1.
  for (int q = std::min(f.able_count, party_size(g)); q >= 1; --q)
    if (member_is_asked(g, f, q)) return q;
  return 0;
}

CommandStep commands_accepted(Game& g) {
  for (int r = 6; r <= 11; ++r) g.rt.print_at(12, r, std::string(56, ' '));
  return CommandStep::commands_accepted;
}

// After each input the buttons are erased and then redrawn when the loop turns. A step back with
// no asked position redraws and waits again.
CommandStep confirmation(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  for (int r = 6; r <= 15; ++r) rt.print_at(10, r, std::string(70, ' '));
  rt.colour(command_entry_colour::prompt);
  rt.print_at(31, 6, SJ("よろしいですか　?"));
  for (;;) {
    draw_confirmation_buttons(g);
    const int k = wait_key_or_click(g);
    rt.fill_box(186, 130, 470, 312, 0, 0);
    const CommandAnswer a = g.game_state[gs::mouse_clicked] != 0
                         ? confirmation_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y])
                         : confirmation_key(k);
    switch (a) {
      case CommandAnswer::accept: return commands_accepted(g);
      case CommandAnswer::start_over: return CommandStep::command_phase_start;
      case CommandAnswer::step_back:
        if (const int q = last_asked_position(g, f); q > 0) return ask_again(g, f, q);
        break;
      case CommandAnswer::again: break;
    }
  }
}

}  // namespace

// Pending keys are drained first so a key left from an earlier screen cannot pick a command.
CommandStep command_entry(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  while (rt.inkey() != key::none) {
  }
  for (int r = 6; r <= 16; ++r) rt.print_at(12, r, std::string(68, ' '));
  rt.fill_box(150, 137, 490, 311, 0, 0);
  const int p = f.asked_position;
  // The pending cast is set to slot·1000 + 1, for example 3001 for roster slot 3.
  g.member_record(p - 1, mr::pending_cast) = static_cast<float>(party_member_slot(g, p) * 1000 + 1);
  if (f.flee_chosen == 1) return store_command(g, f, choice::flee);

  draw_menu(g, f, p);
  // The fallback is fight when this member may fight, otherwise guard.
  const int fallback = command_may_be_chosen(g, f, p, choice::fight) ? choice::fight : choice::guard;
  for (;;) {
    const int k = wait_key_or_click(g);
    const bool clicked = g.game_state[gs::mouse_clicked] != 0;
    if (!clicked) f.pressed_key = k;
    const int c = clicked ? command_menu_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], fallback)
                          : command_menu_key(k, fallback);
    if (c == choice::ignored) continue;
    f.menu_choice = c;
    switch (c) {
      case choice::message_time:
        combat_message_time(g, f);
        // Returning to member_command_start re-runs this member's start and then redraws his menu.
        return CommandStep::member_command_start;
      case choice::restart:
        // At position 1 the restart is ignored, matching the menu that hides it there.
        if (p > 1) return CommandStep::command_phase_start;
        break;
      case choice::step_back:
        if (p > 1)
          if (const int q = earlier_asked_position(g, f, p); q > 0) return ask_again(g, f, q);
        break;
      default:
        // A refused command leaves the loop waiting, since command_allowed(c) was set to 0 by
        // draw_menu.
        if (g.game_state[gs::command_allowed(c)] != 0) return store_command(g, f, c);
        break;
    }
  }
}

// When pictures are on, all four group pictures are redrawn, which leaves picture_group at 3.
CommandStep member_command_done(Game& g, Fight& f) {
  if (g.game_state[gs::pictures_off] == 0) {
    for (int slot = 0; slot < 4; ++slot) {
      f.picture_group = slot;
      draw_group_picture(g, f, slot);
    }
  }
  g.rt.print_at(41, 6, std::string(39, ' '));
  return CommandStep::next_member;
}

// Past the last position the confirmation runs, and its answer becomes the next step.
CommandStep next_member(Game& g, Fight& f) {
  if (f.asked_position < party_size(g)) {
    ++f.asked_position;
    return CommandStep::member_command_start;
  }
  return confirmation(g, f);
}

}  // namespace kal
