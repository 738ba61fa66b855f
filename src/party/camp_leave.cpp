#include "party/camp_leave.hpp"

#include "floor/explored_archive.hpp"
#include "floor/floor_read.hpp"
#include "game/close_tune.hpp"
#include "game/input_wait.hpp"
#include "game/save_game.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/yes_no_prompt.hpp"

namespace kal {

namespace {

constexpr int leave_prompt_colour = tcol::white;
constexpr int leave_label_colour = gcol::yellow;
constexpr int disband = 3;
constexpr int save_and_quit = 6;
constexpr int quit_unsaved = 10;

void draw_confirmation(Game& g, int choice) {
  Runtime& rt = g.rt;
  rt.colour(leave_prompt_colour);
  if (choice == quit_unsaved) {
    rt.print_at(24, 20, SJ("ＳＡＶＥしないで終了しますか ?"));
  } else {
    rt.print_at(24, 20, SJ("本当に中断してよろしいですか ?"));
    if (choice == disband) rt.print_at(30, 20, SJ("解散"));
  }
  draw_button(rt, leave_yes_button);
  rt.gtext(230, 400, SJ("ＹＥＳ"), leave_label_colour);
  draw_button(rt, leave_no_button);
  rt.gtext(326, 400, SJ("ＮＯ"), leave_label_colour);
}

// 'Y' or 'N'. A click answer first wipes both buttons; a key leaves them.
int confirmation_answer(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k != key::none) {
      if (const int a = yes_no_key(k)) return a;
      continue;
    }
    const int x = to_int32(g.game_state[gs::mouse_x]), y = to_int32(g.game_state[gs::mouse_y]);
    const int a = leave_yes_button.contains(x, y) ? 'Y' : leave_no_button.contains(x, y) ? 'N' : 0;
    if (a == 0) continue;
    g.rt.fill_box(leave_yes_button.x1, leave_yes_button.y1, leave_no_button.x2, leave_no_button.y2, 0, 0);
    return a;
  }
}

// Back on the floor and cell the bonus labyrinth was entered from, facing as
// then.
void leave_bonus_labyrinth_by_camp(Game& g) {
  g.party_table[pt::current_floor] = g.game_state[gs::bonus_labyrinth_floor];
  g.game_state[gs::bonus_labyrinth_floor] = 0;
  g.party_table[pt::party_position] = g.bonus_return_position;
  g.bonus_return_position = 0;
  g.rt.cls();
  // The explored cells in memory belong to this floor's group: with it as the
  // floor left, the floor build writes them into no other group's file.
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  FLREAD(g);
}

// The members stay where the party stands, and the explored cells of the
// floor group reach their file.
void leave_members_here(Game& g) {
  for (int p = 1; p <= party_size(g); ++p) {
    const int c = party_member_slot(g, p);
    g.field(c, fld::character_left_floor) = g.party_table[pt::current_floor];
    g.field(c, fld::character_left_position) = g.party_table[pt::party_position];
  }
  g.game_state[gs::floor_left] = g.party_table[pt::current_floor];
  MWRIT(g);
}

void disband_party(Game& g) {
  for (int p = 1; p <= party_size(g); ++p) g.field(party_member_slot(g, p), fld::ac_modifier) = 0;
  for (int r = 0; r < max_party_size; ++r)
    for (int f = 0; f < static_cast<int>(g.member_record.cols()); ++f) g.member_record(r, f) = 0;
  for (int i = pt::party_size; i <= pt::identify_effect; ++i) g.party_table[i] = 0;
}

}  // namespace

std::optional<Place> leave_camp(Game& g, int choice) {
  draw_confirmation(g, choice);
  if (confirmation_answer(g) == 'N') return std::nullopt;
  close_tune(g);
  if (choice == save_and_quit && g.game_state[gs::bonus_labyrinth_floor] > 0) {
    leave_bonus_labyrinth_by_camp(g);
    return std::nullopt;
  }
  leave_members_here(g);
  if (choice == save_and_quit) {
    g.game_state[gs::quit_unsaved] = 0;
    save_game(g);
    return Place::PlayEnd;
  }
  if (choice == quit_unsaved) {
    g.game_state[gs::quit_unsaved] = 1;
    return Place::PlayEnd;
  }
  disband_party(g);
  return Place::Town;
}

}  // namespace kal
