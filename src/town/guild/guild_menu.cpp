// The guild's menu, the top of TRAIN: every guild screen comes back here.
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "town/guild/guild_screens.hpp"
#include "game/input_wait.hpp"

namespace kal::guild {

namespace {

// One menu line: the choice it returns, its text row and the vertical band of its button.
struct Entry {
  int choice;
  int row;
  int y1, y2;  // button band; x from 180 to 492
};
// The bands are 50 pixels tall and 54 apart, starting at y 146; the last entry, choice 0, leaves
// the guild.
constexpr Entry entries[] = {
    {1, 9, 146, 196}, {2, 12, 200, 250}, {3, 15, 254, 304}, {4, 18, 308, 358}, {0, 21, 362, 412},
};

std::string_view label(const Entry& e) {
  switch (e.choice) {
    case 1: return SJ("1   キャラクターを新規に作成する");
    case 2: return SJ("2   既成のキャラクターを操作する");
    case 3: return SJ("3   レベルアップに必要な経験値を見る");
    case 4: return SJ("4   クラス選択の条件を見る");
    // The default label serves choice 0.
    default: return SJ("0   街に戻る");
  }
}

void draw_entry(Runtime& rt, const Entry& e, bool with_button) {
  if (with_button) draw_button(rt, 180, e.y1, 492, e.y2);
  rt.print_at(21, e.row, label(e));
}

constexpr int no_choice = -1;

// A click: the zone of choice 5 first (drawn or not), then the button bands.
int click_choice(double x, double y) {
  // This zone lies right of x 492, so it never overlaps the button bands.
  if (x >= 518 && x <= 610 && y >= 146 && y <= 196) return 5;
  if (x < 180 || x > 492) return no_choice;
  for (const Entry& e : entries)
    if (y >= e.y1 && y <= e.y2) return e.choice;
  return no_choice;
}

}  // namespace

Step guild_menu(Guild& gd) {
  Game& g = gd.g;
  Runtime& rt = gd.rt;
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 2, 2);
  rt.fill_box(18, 18, 621, 413, 0, 0);
  rt.colour(6);
  rt.print_at(32, 2, SJ("冒険者ギルド"));
  rt.colour(7);
  rt.print_at(30, 5, SJ("どれにしますか ?"));

  // Only slot 19's status decides whether the roster counts as full. When it does, option 5's box
  // and option 1's button are not drawn and option 1 is shown in colour 2. Both options can still
  // be chosen, and both lead to creation_start.
  const bool full = g.character_fields(19, fld::status_code) > 0;
  rt.colour(full ? 2 : 6);
  if (!full) {
    rt.box(518, 146, 610, 196, 1);
    rt.gtext(508, 162, SJ("5  暫定命名"), 12);
  }
  draw_entry(rt, entries[0], !full);
  // An empty slot 0 is read as an empty roster: option 2 is greyed, and its key or click is
  // ignored below.
  const bool operate_refused = g.character_fields(0, fld::status_code) == 0;
  rt.colour(operate_refused ? 2 : 6);
  draw_entry(rt, entries[1], !operate_refused);
  rt.colour(6);
  for (int i = 2; i < 5; ++i) draw_entry(rt, entries[i], true);

  // Only the keys 0 to 5 or a click inside a zone make a choice; anything else waits for the next
  // input.
  for (;;) {
    const int k = wait_key_or_click(g);
    int choice = no_choice;
    if (k == key::none) {
      choice = click_choice(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    } else if (k == '0') {
      return Step::Leave;
    } else if (key_value(k) >= 1 && key_value(k) <= 5) {
      choice = key_value(k);
    }
    if (choice == no_choice || (choice == 2 && operate_refused)) continue;
    // guild_choice keeps 1 or 5 so that name_entry knows whether to ask for a typed name.
    gd.guild_choice = choice;
    switch (choice) {
      case 0: return Step::Leave;
      case 2: return Step::RosterList;
      case 3: return Step::ExperienceTable;
      case 4: return Step::ClassPage;
      // The default case covers choices 1 and 5.
      default: return Step::Creation;
    }
  }
}

}  // namespace kal::guild
