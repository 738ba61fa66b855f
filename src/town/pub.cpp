/*
 * Runs the pub as a loop over PubStep values in which each step falls through every later drawing
 * step: Screen starts the tune, Panel rebuilds the member records (CCHEC3) and redraws (HYOJI4),
 * Menu makes the leave test, Lists renews the free count and draws the entries, and Prompt draws
 * the prompt and reads one choice. Each handler returns the step to resume at, so a choice decides
 * how much is redrawn. The free count lives in pub_screen and is passed by reference; it is
 * renewed only by the Lists pass and by add_to_party. Clicks are tried against the entry boxes
 * first, then the member column, then the waiting column.
 */
#include "town/pub.hpp"

#include "game/close_tune.hpp"
#include "game/tunes.hpp"
#include "party/settings_menu.hpp"
#include "game/game.hpp"
#include "magic/spell_reference.hpp"
#include "party/character_menu.hpp"
#include "rules/combat_values.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "town/party_assembly.hpp"
#include "game/button.hpp"
#include "ui/character_sheet.hpp"
#include "game/input_wait.hpp"
#include "ui/party_sheet_page.hpp"
#include "ui/pub_roster_page.hpp"

namespace kal {

namespace {

constexpr int pub_label_colour = gcol::yellow;
constexpr int unavailable_colour = gcol::red;
constexpr int pub_prompt_colour = tcol::white;
constexpr int pub_plain_colour = tcol::yellow;
constexpr int sheet_prompt_colour = tcol::green;
constexpr int back_row_top = 412;  // on the status page, clicks below go back

// Edges are inclusive on all four sides, so a box's last row and column still hit.
struct Rect {
  int x1, y1, x2, y2;
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The entries' outline boxes; the click rectangles of the lower row reach
// below the box to the window's last row.
constexpr Rect pub_entry_box[6] = {
    {442, 407, 614, 430},  // 0
    {26, 382, 198, 405},   // 1
    {226, 382, 414, 405},  // 2
    {442, 382, 614, 405},  // 3
    {26, 407, 198, 430},   // 4
    {226, 407, 414, 430},  // 5
};
// pub_entry_click stretches the lower row's boxes down to this y, while the drawn boxes stop at
// 430.
constexpr int window_bottom = 431;

void button(Runtime& rt, const Rect& r) { draw_button(rt, r.x1, r.y1, r.x2, r.y2); }

// An entry: its button and its label 10 pixels left of and 3 below the box's
// corner, or the label alone in red when it cannot be taken.
void entry(Runtime& rt, int e, bool available, std::string_view label) {
  const Rect& r = pub_entry_box[e];
  if (available) button(rt, r);
  rt.gtext(r.x1 - 10, r.y1 + 3, label, available ? pub_label_colour : unavailable_colour);
}

// Entry 1 needs someone free and a party under six (a size of 6 fails size > 5); entries 2 and 4
// need a member; entry 3 and the 5/0 pair are always open. E.g. free_count 2 with size 6 draws
// entry 1 as a red label without a button.
void draw_pub_entries(Game& g, int free_count) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  entry(rt, 1, !(free_count == 0 || size > 5), SJ("1  パーティーに加える"));
  entry(rt, 2, size != 0, SJ("2  パーティーからはずす"));
  entry(rt, 3, true, SJ("3  キャラクターを見る"));
  entry(rt, 4, size != 0, SJ("4  設定を変更する"));
  button(rt, pub_entry_box[5]);
  button(rt, pub_entry_box[0]);
  rt.gtext(216, 410, SJ("5  呪文の効果を見る        0  外に出る"), pub_label_colour);
}

void draw_prompt(Runtime& rt) {
  rt.colour(pub_prompt_colour);
  rt.print_at(54, 18, SJ("どうしますか ？"));
  rt.gtext(368, 352, SJ("名前クリックでもデータ確認できます"), pub_label_colour);
}

void open_pub_tune(Game& g) {
  // A music_off value above 0 skips both commands; otherwise the open command goes out before PLAY
  // on the tune's alias.
  if (g.game_state[gs::music_off] > 0) return;
  g.rt.mci(tune_open_command_plain(g, "-PUB."));
  g.rt.mci("PLAY " + tune_alias(g));
}

// The character menu of member i; the pub goes on at its full redraw.
void member_menu(Game& g, int i) {
  g.game_state[gs::current_character] = static_cast<float>(party_member_slot(g, i));
  g.game_state[gs::mouse_y] = static_cast<float>(i * 1000);
  CHARA(g);
}

// Entry 3: a member's character menu, chosen on the party status page.
PubStep look_at_member(Game& g) {
  // The party size is read again on each pass, so the page shows the party as it is after a
  // member's menu. A party of one skips the page, goes straight to member 1 and returns Lists; a
  // larger party comes back to the page after each menu until "0" or a click below y 412.
  Runtime& rt = g.rt;
  for (;;) {
    const int size = party_size(g);
    if (size < 1) return PubStep::Prompt;
    int n = 1;
    if (size > 1) {
      HYOJI6(g);
      rt.colour(pub_prompt_colour);
      rt.print_at(20, 23, SJ("誰を見ますか ?"));
      button(rt, Rect{403, 413, 605, 430});
      rt.colour(pub_plain_colour);
      rt.print_at(49, 23, SJ("0           戻る"));
      n = 0;
      while (n == 0) {
        const int k = wait_key_or_click(g);
        if (k == key::none) {
          const double y = g.game_state[gs::mouse_y];
          if (y > back_row_top) return PubStep::Panel;
          // A click between boxes gives 0 and the wait goes on; e.g. y 100 lies in member 2's box
          // (72 < y < 125).
          n = sheet_page_member(y, size);
        } else {
          if (k == '0') return PubStep::Panel;
          // Digits above the party size and all other keys are ignored, e.g. "5" with three
          // members.
          if (k >= '1' && k <= '9' && k - '0' <= size) n = k - '0';
        }
      }
    }
    member_menu(g, n);
    // HYOJI4 draws the waiting characters and the party again over the status page before the page
    // is drawn anew or the pub goes on.
    HYOJI4(g);
    if (size == 1) return PubStep::Lists;
  }
}

// A click in the waiting column: the sheet of the character on that row,
// until a key or a click.
PubStep look_at_waiting(Game& g, double y) {
  // Row k covers 18k .. 18k + 17, the rows of the waiting list; e.g. y 40 picks the second waiting
  // character (36..53). A y on no row, or past the list, goes back to the prompt; after the sheet
  // the whole screen, tune included, is redrawn.
  const std::vector<int> waiting = waiting_characters(g);
  int chosen = -1;
  for (std::size_t k = 1; k <= waiting.size(); ++k)
    if (y >= 18.0 * k && y <= 18.0 * k + 17) {
      chosen = waiting[k - 1];
      break;
    }
  if (chosen < 0) return PubStep::Prompt;
  g.game_state[gs::current_character] = static_cast<float>(chosen);
  LOOK(g);
  g.rt.colour(sheet_prompt_colour);
  wait_with_prompt(g, 30, 22);
  return PubStep::Screen;
}

PubStep take_entry(Game& g, int e, int& free_count) {
  switch (e) {
    case 0:
      return PubStep::Leave;
    case 1:
      return add_to_party(g, free_count);
    case 2:
      return remove_from_party(g);
    case 3:
      return look_at_member(g);
    case 4:
      // Entry 4 blanks the lower area (1, 286)-(639, 431) before the settings menu draws over it.
      g.rt.fill_box(1, 286, 639, 431, 0, 0);
      settings_menu(g);
      return PubStep::Screen;
    // Only entry 5 reaches here, since both readers give entries 0..5.
    default:
      SPELL(g);
      return PubStep::Screen;
  }
}

// A key is read by its digit: "6".."9" only redraw the prompt, and any non-digit maps to entry 0
// and leaves. A click in the member column that misses every member row returns to the prompt; a
// member's menu comes back with Panel, so the tune is not restarted.
PubStep read_pub_choice(Game& g, int& free_count) {
  const int k = wait_key_or_click(g);
  if (k != key::none) {
    const int e = pub_entry_key(k);
    return e < 0 ? PubStep::Prompt : take_entry(g, e, free_count);
  }
  const double x = g.game_state[gs::mouse_x], y = g.game_state[gs::mouse_y];
  const int e = pub_entry_click(x, y);
  if (e >= 0) return take_entry(g, e, free_count);
  if (x >= 372 && x <= 477) {
    const int i = member_row_click(x, y, party_size(g));
    if (i == 0) return PubStep::Prompt;
    member_menu(g, i);
    return PubStep::Panel;
  }
  if (x >= 12 && x <= 116) return look_at_waiting(g, y);
  return PubStep::Prompt;
}

}  // namespace

int pub_entry_click(double x, double y) {
  for (int e = 0; e <= 5; ++e) {
    Rect r = pub_entry_box[e];
    // The widened y2 applies to a copy, so pub_entry_box keeps its drawn size; e.g. (500, 431)
    // gives entry 0.
    if (r.y1 == 407) r.y2 = window_bottom;
    if (r.contains(x, y)) return e;
  }
  return -1;
}

int pub_entry_key(int key) {
  // E.g. "7" gives -1 and "x" gives 0, which read_pub_choice takes as leaving.
  if (key < '0' || key > '9') return 0;
  const int n = key - '0';
  return n > 5 ? -1 : n;
}

int sheet_page_member(double y, int size) {
  for (int i = 1; i <= size; ++i)
    if (y > 72 * i - 72 && y < 72 * i - 19) return i;
  return 0;
}

Place pub_screen(Game& g) {
  PubStep step = PubStep::Screen;
  int free_count = 0;
  // Keeps the leave test from reading free_count before any Lists pass has set it.
  bool counted = false;  // no count made yet on this visit
  for (;;) {
    switch (step) {
      case PubStep::Screen:
        open_pub_tune(g);
        [[fallthrough]];
      case PubStep::Panel:
        CCHEC3(g);
        HYOJI4(g);
        [[fallthrough]];
      case PubStep::Menu:
        // The count is the one from the last Lists pass or add_to_party; a removal leaves it
        // unchanged, so an emptied party leaves only if nobody was free at the last count.
        if (counted && free_count == 0 && party_size(g) == 0) {
          step = PubStep::Leave;
          continue;
        }
        [[fallthrough]];
      case PubStep::Lists:
        free_count = list_free_characters(g);
        counted = true;
        draw_pub_entries(g, free_count);
        [[fallthrough]];
      case PubStep::Prompt:
        draw_prompt(g.rt);
        // break returns to the switch, which resumes at the returned step and falls through from
        // there.
        step = read_pub_choice(g, free_count);
        break;
      case PubStep::Leave:
        close_tune(g);
        return Place::Town;
    }
  }
}

}  // namespace kal
