/*
 * Runs the camp. A pass draws the top: the tune, drained levels cleared, the party list and the
 * entries. It then waits for a key or click that names a choice. camp_dispatch runs that choice
 * and returns a CampStep: back to the top for another pass, resume exploring (no place), or leave
 * for a place. Help shows its page and redraws. Disband is ignored while inside the bonus
 * labyrinth.
 */
#include "party/camp_menu.hpp"

#include <string>
#include <string_view>

#include "game/button.hpp"
#include "game/close_tune.hpp"
#include "game/input_wait.hpp"
#include "game/tunes.hpp"
#include "magic/spell_reference.hpp"
#include "party/adventure_record.hpp"
#include "party/camp_leave.hpp"
#include "party/camp_party_order.hpp"
#include "party/camp_search.hpp"
#include "party/character_menu.hpp"
#include "party/character_menu_ops.hpp"
#include "party/settings_menu.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "ui/help_pages.hpp"
#include "ui/party_list_two_rows.hpp"

namespace kal {

namespace {

namespace camp_menu_colour {
// The first two colours are for the text layer and the rest for the graphics layer.
inline constexpr int text = tcol::yellow;      // text layer
inline constexpr int numbers = tcol::white;   // text layer: the member numbers
inline constexpr int rest_title = gcol::cyan;
inline constexpr int question = gcol::white;
inline constexpr int label = gcol::yellow;
inline constexpr int greyed = gcol::red;
inline constexpr int quit = gcol::gray;      // the "#" entry's outline and label
}  // namespace camp_menu_colour

// One entry of the camp: its label, where the label stands and its button.
struct Entry {
  std::string_view label;
  int x, y;
  PixelRect button;
};

// One label line covers both entry 0 and entry 1. sheet_button is the second button under that
// line.
Entry resume_and_sheet() { return {SJ("0 行動を再開する       (P)  1 キャラクターを見る  (L)"), 8, 264, {18, 256, 187, 287}}; }
constexpr PixelRect sheet_button{242, 256, 403, 287};
Entry order_entry() { return {SJ("2 順番を変える       (R)"), 448, 264, {458, 256, 611, 287}}; }
Entry disband_entry() { return {SJ("3 パーティを解散する   (D)"), 8, 300, {18, 292, 187, 323}}; }
Entry search_entry() { return {SJ("4 キャラクターを探す  (F)"), 232, 300, {242, 292, 403, 323}}; }
Entry spell_entry() { return {SJ("5 呪文の効果を見る   (J)"), 448, 300, {458, 292, 611, 323}}; }
// Entry 6 spans two columns, and its label comes from leave_label.
constexpr PixelRect leave_button{18, 328, 403, 359};
Entry trap_entry() { return {SJ("7 罠の効果を見る     (T)"), 448, 336, {458, 328, 611, 359}}; }
Entry settings_entry() { return {SJ("8 設定を変更する       (C)"), 8, 372, {18, 364, 187, 395}}; }
Entry record_entry() { return {SJ("9 冒険の記録を見る    (V)"), 232, 372, {242, 364, 403, 395}}; }
Entry help_entry() { return {SJ("A 移動時のClick位置  (M)"), 448, 372, {458, 364, 611, 395}}; }
Entry resume_entry() { return {SJ("0 行動を再開する     (P)"), 448, 408, {458, 400, 611, 431}}; }

std::string_view leave_label(const GameTables& t) {
  // Expert Mode is tested first, so it decides the label even inside the bonus labyrinth.
  if (t.game_state[gs::expert_mode] == 1) return SJ("6 ＧＩＶＥ　ＵＰ（ＳＡＶＥしないで終了）          (S)");
  if (t.game_state[gs::bonus_labyrinth_floor] == 0) return SJ("6 現在の状態をＳＡＶＥしゲームを終了する          (S)");
  return SJ("6 ボーナスダンジョンから通常の迷宮に戻る          (S)");
}

void draw_label(Runtime& rt, const Entry& e, int c) { rt.gtext(e.x, e.y, e.label, c); }

// A usable entry: its button, then its label; a greyed one: its label in red.
void draw_camp_entry(Runtime& rt, const Entry& e, bool greyed) {
  // Greying changes only the drawing, because camp_click_choice and camp_key_choice still answer a
  // greyed entry. camp_menu refuses only choice 3.
  if (greyed) {
    draw_label(rt, e, camp_menu_colour::greyed);
    return;
  }
  draw_button(rt, e.button);
  draw_label(rt, e, camp_menu_colour::label);
}

// A strict rectangle: x1 < x < x2 and y1 < y < y2.
struct OpenRect {
  int x1, y1, x2, y2, choice;
};
// Rects are tested in order and the first hit wins, and choice 0 has two of them. For example,
// {7,255,188,288} accepts x 8..187 and y 256..287.
constexpr OpenRect click_rects[] = {
    {7, 255, 188, 288, 0},    {457, 399, 612, 432, 0},   {241, 255, 404, 288, 1}, {457, 255, 612, 288, 2},
    {17, 291, 188, 324, 3},   {241, 291, 404, 324, 4},   {457, 291, 612, 324, 5}, {17, 327, 404, 360, 6},
    {457, 327, 612, 360, 7},  {17, 363, 188, 396, 8},    {241, 363, 404, 396, 9}, {19, 402, 402, 429, camp::quit_unsaved},
    {457, 363, 612, 396, camp::help},
};

void set_drained_levels_zero(GameTables& t, int rows) {
  // Rows 0..rows-1 of member_record are cleared. draw_camp clears every party slot, and
  // character_menu clears only the members present.
  for (int r = 0; r < rows; ++r) t.member_record(r, mr::drained_levels) = 0;
}

void blank_camp_rows(Runtime& rt, int first, int last) {
  for (int row = first; row <= last; ++row) blanks(rt, 0, row, 79);
}

// The top of the camp, up to its wait.
void draw_camp(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(camp_menu_colour::text);
  // A screen_mode above 2 falls back to 0 on every draw of the top.
  if (g.game_state[gs::screen_mode] > 2) g.game_state[gs::screen_mode] = 0;
  play_facility_tune(g, "-CAMP.");
  set_drained_levels_zero(g, max_party_size);
  HYOJI5(g);
  draw_camp_entries(g);
}

// The wait: the choice of the first key or click that means one.
int camp_wait(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    const int choice = k == key::none ? camp_click_choice(static_cast<int>(g.game_state[gs::mouse_x]),
                                                          static_cast<int>(g.game_state[gs::mouse_y]))
                                      : camp_key_choice(k);
    if (choice != camp::none) return choice;
  }
}

// The numbers 1..party_size beside the names, for the two entries that ask
// for a member.
void number_members(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(camp_menu_colour::numbers);
  // Member n's digit goes in column 0, on row 2n-2. For example, member 3 is on row 4. The single
  // character '0'+n holds for n up to 9.
  for (int n = 1; n <= party_size(g); ++n) rt.print_at(0, 2 * n - 2, std::string(1, static_cast<char>('0' + n)));
  rt.colour(camp_menu_colour::text);
}

// What one pass of the camp leads to: the top again, the expedition, or a
// place the camp is left for.
struct CampStep {
  bool again = true;
  std::optional<Place> away;
};
// The default step has again true, which redraws the top. The other two end the camp: with no
// place for resuming, or with one to leave for.
CampStep back_to_top() { return {}; }
CampStep resume_exploring() { return {false, std::nullopt}; }
CampStep leave_for(Place p) { return {false, p}; }

CampStep character_menu(Game& g) {
  blank_camp_rows(g.rt, 15, 20);
  // mouse_y is reset before CHARA runs.
  g.game_state[gs::mouse_y] = 0;
  CHARA(g);
  // A camp_exit_request of 2 from the character menu resumes exploring. Any other value is reset
  // to 0, entry_floor is set to the current floor, and a party now on floor 0 leaves for town.
  if (g.game_state[gs::camp_exit_request] == 2) {
    g.game_state[gs::camp_exit_request] = 0;
    set_drained_levels_zero(g, party_size(g));
    g.rt.cls();
    close_tune(g);
    return resume_exploring();
  }
  g.game_state[gs::camp_exit_request] = 0;
  g.entry_floor = g.party_table[pt::current_floor];
  if (g.party_table[pt::current_floor] == 0) {
    close_tune(g);
    return leave_for(Place::Town);
  }
  return back_to_top();
}

CampStep camp_dispatch(Game& g, int choice) {
  Runtime& rt = g.rt;
  // The entries area is wiped for every choice before it runs.
  rt.fill_box(8, 255, 638, 431, 0, 0);
  if (choice == 0) {
    rt.cls();
    close_tune(g);
    return resume_exploring();
  }
  // In Expert Mode, entry 6 always quits without saving.
  if (choice == 6 && g.game_state[gs::expert_mode] == 1) choice = camp::quit_unsaved;
  // Choices above 2 clear rows 14..23 and open their own screens. Choices 3, 6 and 10 end in
  // leave_camp, whose empty answer means back to the top.
  if (choice > 2) {
    blank_camp_rows(rt, 14, 23);
    switch (choice) {
      case 5: SPELL(g); return back_to_top();
      case 7: camp_trap_page(g); return back_to_top();
      case 9: adventure_record_screen(g); return back_to_top();
      case 8: settings_menu(g); return back_to_top();
      case 4: search_left_characters(g); return back_to_top();
      default: {  // 3, 6, 10
        const std::optional<Place> away = leave_camp(g, choice);
        return away ? leave_for(*away) : back_to_top();
      }
    }
  }
  // Choices 1 and 2 ask for a member, so the member numbers are printed first.
  number_members(g);
  if (choice == 2) {
    party_order_change(g);
    return back_to_top();
  }
  return character_menu(g);
}

}  // namespace

int camp_key_choice(int key) {
  switch (key) {
    case '0': case 'P': case 'p': return 0;
    case 'L': case 'l': return 1;
    case 'R': case 'r': return 2;
    case 'D': case 'd': return 3;
    case 'F': case 'f': return 4;
    case 'J': case 'j': return 5;
    case 'S': case 's': return 6;
    case 'T': case 't': return 7;
    case 'C': case 'c': return 8;
    case 'V': case 'v': return 9;
    case 'A': case 'a': case 'M': case 'm': return camp::help;
    case '#': return camp::quit_unsaved;
    default: {
      // Any other key counts when key_value gives it a value of 1 or more, which becomes the
      // choice itself. Otherwise there is no choice.
      const int v = key_value(key);
      return v >= 1 ? v : camp::none;
    }
  }
}

int camp_click_choice(int x, int y) {
  for (const OpenRect& r : click_rects)
    if (x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2) return r.choice;
  return camp::none;
}

// Order is greyed for a party of one, disband inside the bonus labyrinth, and search for more than
// five members. The rest are always usable.
void draw_camp_entries(Game& g) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  rt.gtext(80, 227, SJ("パーティーは休息しています"), camp_menu_colour::rest_title);
  rt.gtext(370, 227, SJ("何をしますか ?"), camp_menu_colour::question);
  draw_button(rt, resume_and_sheet().button);
  draw_button(rt, sheet_button);
  draw_label(rt, resume_and_sheet(), camp_menu_colour::label);
  draw_camp_entry(rt, order_entry(), size == 1);
  draw_camp_entry(rt, disband_entry(), g.game_state[gs::bonus_labyrinth_floor] > 0);
  draw_camp_entry(rt, search_entry(), size > 5);
  draw_camp_entry(rt, spell_entry(), false);
  draw_camp_entry(rt, {leave_label(g), 8, 336, leave_button}, false);
  draw_camp_entry(rt, trap_entry(), false);
  draw_camp_entry(rt, settings_entry(), false);
  draw_camp_entry(rt, record_entry(), false);
  draw_camp_entry(rt, help_entry(), false);
  // The "#" entry gets a plain grey box instead of a button, and it is still answered by the click
  // rect inside it.
  rt.box(20, 403, 401, 428, camp_menu_colour::quit);
  rt.gtext(8, 408, SJ("# ＳＡＶＥしないでゲームを終了する"), camp_menu_colour::quit);
  draw_camp_entry(rt, resume_entry(), false);
}

std::optional<Place> camp_menu(Game& g) {
  note_reach(g, Reach::camp);
  for (;;) {
    draw_camp(g);
    CampStep step;
    for (;;) {
      const int choice = camp_wait(g);
      if (choice == camp::help) {
        HYOJI8(g);
        break;
      }
      // Disband in the bonus labyrinth is ignored without a redraw, and the wait goes on.
      if (choice == 3 && g.game_state[gs::bonus_labyrinth_floor] > 0) continue;
      step = camp_dispatch(g, choice);
      break;
    }
    // Help leaves step at its default, so the top is drawn again.
    if (!step.again) return step.away;
  }
}

}  // namespace kal
