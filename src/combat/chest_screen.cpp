// The treasure chest's entry and screen: the trap roll, the announcement with
// its tune and picture, the chest menu with its keys and clicks, and the
// dispatch to the menu's actions.
#include <functional>
#include <string>

#include "combat/chest.hpp"
#include "combat/chest_common.hpp"
#include "combat/encounter_setup.hpp"
#include "combat/fight.hpp"
#include "floor/floor_encoding.hpp"
#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "game/tunes.hpp"
#include "rules/chest_trap.hpp"
#include "state/arith.hpp"
#include "state/class_table.hpp"
#include "state/encodings.hpp"
#include "state/game_error.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr const char* chest_picture_file = "KALDER-T.BMP";

// One entry of the chest menu: its label on the text layer and its button,
// whose outline is also the area a click takes it by.
struct MenuEntry {
  const char* label;
  int col, row;
  PixelRect outline;
};

const MenuEntry menu_entries[7] = {
    {"0  その場に放置する", 29, 6, {248, 97, 408, 137}},
    {"1  強引に開ける", 53, 6, {440, 97, 600, 137}},
    {"2  罠を解除する", 29, 9, {248, 151, 408, 191}},
    {"3  罠の判別を試みる", 53, 9, {440, 151, 600, 191}},
    {"4  判別の呪文を唱える", 29, 12, {248, 205, 408, 245}},
    {"5  解除の呪文を唱える", 53, 12, {440, 205, 600, 245}},
    {"6  アイテムを使う", 29, 15, {248, 259, 408, 299}},
};
constexpr int identify_entry = 3;

void draw_chest_menu(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(7);
  rt.print_at(37, 3, SJ("宝箱をどうしますか ?"));
  const bool identify_open = someone_left_to_identify(g);
  for (int e = 0; e < 7; ++e) {
    const MenuEntry& entry = menu_entries[e];
    if (e == identify_entry && !identify_open) {
      rt.colour(2);
    } else {
      draw_button(rt, entry.outline);
      rt.colour(6);
    }
    rt.print_at(entry.col, entry.row, sjis_from_utf8(entry.label));
  }
}

// The entry a click at (x, y) takes, or -1 for none.
int entry_clicked(double x, double y) {
  if (x < 248 || x > 600 || y < 97 || y > 299) return -1;
  for (int e = 0; e < 7; ++e) {
    const PixelRect& r = menu_entries[e].outline;
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return e;
  }
  return -1;
}

// The entry a key takes, or -1 for none.
int entry_keyed(int k) { return k >= '0' && k <= '6' ? k - '0' : -1; }

}  // namespace

void clear_chest_rows(Game& g, int first, int last, int col, int blanks) {
  for (int row = first; row <= last; ++row) g.rt.print_at(col, row, std::string(static_cast<std::size_t>(blanks), ' '));
}

bool chest_member_can_act(const Game& g, int p) {
  return can_act(g.character_fields(party_member_slot(g, p), fld::status_code));
}

int chest_skill_factor(const Game& g, int p, int plain, int thief, int versed) {
  const int s = party_member_slot(g, p);
  const float digits = g.class_table(identity_class(g.character_fields(s, fld::character_identity_code)),
                                     cls::ability_digits);
  if (digit(digits, 1) != 1) return plain;
  if (digit(digits, 2) == 1 || digit(digits, 3) == 1 || digit(digits, 4) == 1) return versed;
  return thief;
}

int ask_chest_member(Game& g, Fight& f, const std::string& question, const std::function<void()>& choose,
                     const std::function<bool(int)>& accepted) {
  const bool alone = party_size(g) == 1;
  for (;;) {
    if (alone) {
      f.menu_choice = 1;
    } else {
      g.rt.colour(7);
      g.rt.print_at(30, 3, question);
      choose();
      if (f.menu_choice == 0) return 0;
    }
    if (accepted(f.menu_choice)) return f.menu_choice;
    if (alone) return 0;
  }
}

bool chest_on_nullification_cell(const Game& g) {
  // Inside the bonus labyrinth party_position holds the cell to return to on
  // another floor; the chest stands on the bonus floor's cell.
  const float p = g.game_state[gs::bonus_labyrinth_floor] != 0 ? g.game_state[gs::bonus_labyrinth_position]
                                                                : g.party_table[pt::party_position];
  return MOD(g.floor_map(position_x(p), position_y(p), layer::content), 100) == content::nullification;
}

void chest_message(Game& g, const std::string& sjis) {
  g.rt.print(sjis);
  TMWAIT(g);
}

void clear_chest_question(Game& g) { g.rt.print_at(24, 3, std::string(50, ' ')); }

void draw_chest_picture(Game& g, Fight& f, ChestPicture size) {
  Runtime& rt = g.rt;
  try {
    rt.picture_load(chest_picture_file);
  } catch (const GameError& e) {
    // The fight's handler skips a missing picture (and stops the game on
    // any other fault).
    fight_error_handler(g, f, e);
    return;
  }
  if (size == ChestPicture::large)
    rt.picture_draw(195, 80, 195 + 250 - 1, 80 + 180 - 1);
  else
    rt.picture_draw(40, 100, 40 + 150 - 1, 100 + 108 - 1);
  rt.files().close_all();
  rt.picture_free();
}

int chest_menu(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  clear_chest_rows(g, 0, 16, 4, 75);
  rt.fill_box(191, 40, 639, 316, 0, 0);
  if (g.game_state[gs::pictures_off] == 0) draw_chest_picture(g, f, ChestPicture::small);
  draw_chest_menu(g);
  int choice = -1;
  while (choice < 0) {
    const int k = wait_key_or_click(g);
    if (g.game_state[gs::mouse_clicked] != 0)
      choice = entry_clicked(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    else
      choice = entry_keyed(k);
  }
  if (choice == 0) return 0;
  f.chest_choice = choice;
  clear_chest_rows(g, 2, 15, 4, 75);
  rt.fill_box(195, 97, 600, 316, 0, 0);
  return choice;
}

ChestNext chest_action(Game& g, Fight& f) {
  switch (f.chest_choice) {
    case 1:
      return force_chest(g, f);
    case 2:
      return disarm_chest(g, f);
    case 3:
      return identify_by_skill(g, f);
    case 4:
      return identify_by_spell(g, f);
    case 5:
      return disarm_by_spell(g, f);
    default:
      return use_chest_item(g, f);
  }
}

void treasure_chest(Game& g, Fight& f) {
  Runtime& rt = g.rt;
  // Sent whether or not music is on.
  rt.mci("CLOSE " + tune_alias(g));
  if (g.game_state[gs::mad_member] > 0) {
    leave_chest(g, f);
    return;
  }
  const int trap = roll_chest_trap(g.rng, to_int32(f.reward_class));
  note_reach(g, Reach::chest);
  if (trap == gold_only_chest) {
    chest_gold(g, f);
    return;
  }
  f.chest_trap = trap;
  note_reach(g, chest_reach(trap));
  clear_chest_rows(g, 0, 16, 4, 75);
  const int size = party_size(g);
  for (int p = 1; p <= size; ++p) g.game_state[gs::identify_tried(p)] = 0;
  while (rt.inkey() != key::none) {
  }
  rt.fill_box(50, 14, 600, 93, 0, 0);
  if (g.game_state[gs::music_off] == 0) {
    // The tune is not looked for: a missing one stays silent.
    rt.mci(tune_open_command(g, "-BOX."));
    rt.mci("PLAY " + tune_alias(g));
  }
  rt.colour(6);
  rt.print_at(29, 3, SJ("宝箱が見つかりました"));
  if (g.game_state[gs::pictures_off] == 0) draw_chest_picture(g, f, ChestPicture::large);
  TMWAIT(g);
  for (;;) {
    if (chest_menu(g, f) == 0) {
      leave_chest(g, f);
      return;
    }
    if (chest_action(g, f) == ChestNext::opened) {
      chest_opened(g, f);
      return;
    }
  }
}

}  // namespace kal
