/*
 * Runs the town hub: its opening screen with the party panel, the ten-entry menu with usable and
 * refused entries, and the wait that turns a key or click into the next place. town_menu_look
 * decides how the entries are drawn, and town_choice_accepted decides which choices are taken.
 * Both read the same conditions: the labyrinth floor in the party table, whether the first roster
 * slot is free, the party size and whether anyone is free for the pub. Going to a facility 1..5
 * clears the party's labyrinth cells. Entering the labyrinth starts on floor 1, while resuming
 * keeps the saved floor.
 */
#include "town/town_hub.hpp"

#include <string>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/save_game.hpp"
#include "game/title_banner.hpp"
#include "game/tunes.hpp"
#include "labyrinth/entrance_screen.hpp"
#include "rules/combat_values.hpp"
#include "rules/hp_upkeep.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/guild/guild.hpp"
#include "town/town_music.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

constexpr int usable_colour = tcol::yellow;
constexpr int hub_refused_colour = tcol::red;
constexpr int heading_colour = tcol::magenta;
constexpr int hub_frame_colour = gcol::yellow;
constexpr int panel_first_row = 18;

// A current floor above 0 blocks the pub, facilities and a new entry, and enables resuming.
bool in_labyrinth(const GameTables& t) { return t.party_table[pt::current_floor] > 0; }
bool first_slot_free(const GameTables& t) { return t.character_fields(0, fld::status_code) == status::free_slot; }

// Entry rows 1..5 of the left column (k = 1..5) and of the right one.
int hub_row_top(int k) { return 98 + 36 * (k - 1); }
// Rows are 36 pixels apart and buttons are 34 high: k = 1 spans y 98..132 and k = 5 spans y
// 242..276.
void left_button(Runtime& rt, int k) { draw_button(rt, 32, hub_row_top(k), 302, hub_row_top(k) + 34); }
void right_button(Runtime& rt, int k) { draw_button(rt, 336, hub_row_top(k), 636, hub_row_top(k) + 34); }
// Two text rows per entry: k = 1 is row 6 and k = 5 is row 14.
int entry_row(int k) { return 4 + 2 * k; }

void draw_party_panel_rows(Game& g) {
  // The panel's first row, 18, goes into member_choice before HYOJI is called.
  g.game_state[gs::member_choice] = panel_first_row;
  HYOJI(g);
  g.rt.colour(usable_colour);
  for (int i = 1; i <= party_size(g); ++i) {
    const int c = party_member_slot(g, i);
    // Each level goes on row 17 + i, beneath the heading on row 17.
    g.rt.print_at(67, 17 + i, print_using("#########", {g.character_wide(c, wide::char_level)}));
  }
  g.rt.colour(heading_colour);
  g.rt.print_at(3, 17,
           SJ("名前            性格 クラス        ＡＣ           ＨＰ              LEVEL"));
}

// The cells a facility finds on arrival: the labyrinth's floor, position and
// effects of the party all 0.
void clear_labyrinth_cells(GameTables& t) {
  // Every cell from previous_floor through identify_effect is zeroed in pt's index order.
  for (int i = pt::previous_floor; i <= pt::identify_effect; ++i) t.party_table[i] = 0;
}

Place resume_expedition(Game& g) {
  // The saved floor becomes the entry floor, and resume_flag 1 marks the entry as a resume.
  g.entry_floor = g.party_table[pt::current_floor];
  g.resume_flag = 1;
  return Place::LabyrinthEntrance;
}

Place act_on(Game& g, int choice) {
  switch (choice) {
    case 1:
      clear_labyrinth_cells(g);
      return Place::Pub;
    case 2:
      clear_labyrinth_cells(g);
      return Place::Shop;
    case 3:
      clear_labyrinth_cells(g);
      return Place::Hotel;
    case 4:
      clear_labyrinth_cells(g);
      return Place::Temple;
    case 5:
      clear_labyrinth_cells(g);
      return Place::Castle;
    case 6:
      // The guild leaves the labyrinth cells as they are.
      return Place::Guild;
    case 7:
      // A new expedition starts on floor 1 with the effects cleared and no resume.
      g.resume_flag = 0;
      g.entry_floor = 1;
      g.party_table[pt::previous_floor] = 0;
      g.party_table[pt::current_floor] = 1;
      g.party_table[pt::light_effect] = 0;
      g.party_table[pt::protection_effect] = 0;
      g.party_table[pt::identify_effect] = 0;
      return Place::LabyrinthEntrance;
    case 8:
      return resume_expedition(g);
    case 9:
      save_game(g);
      // Saving then quitting records quit_unsaved 0; "#" records 1 without saving.
      g.game_state[gs::quit_unsaved] = 0;
      return Place::PlayEnd;
    default:  // "#"
      g.game_state[gs::quit_unsaved] = 1;
      return Place::PlayEnd;
  }
}

}  // namespace

bool free_for_pub(const GameTables& t, int slot) {
  // Free means able to act and not left in the labyrinth (left floor below 1).
  return can_act(t.character_fields(slot, fld::status_code)) &&
         t.character_fields(slot, fld::character_left_floor) < 1;
}

bool anyone_free_for_pub(const GameTables& t) {
  for (int s = 0; s < roster_slots; ++s)
    if (free_for_pub(t, s)) return true;
  return false;
}

TownMenuLook town_menu_look(const GameTables& t) {
  TownMenuLook look;
  look.pub = !in_labyrinth(t) && !first_slot_free(t) && anyone_free_for_pub(t);
  // Facilities need everything the pub needs plus a party.
  look.facilities = look.pub && party_size(t) >= 1;
  // Unlike town_choice_accepted for 7, the drawing does not test the first roster slot.
  look.labyrinth = party_size(t) >= 1 && !in_labyrinth(t);
  look.resume = in_labyrinth(t);
  return look;
}

bool town_choice_accepted(const GameTables& t, int choice) {
  const bool no_party = party_size(t) == 0;
  switch (choice) {
    case 1:
      return !in_labyrinth(t) && !first_slot_free(t) && anyone_free_for_pub(t);
    case 2:
    case 3:
    case 4:
    case 5:
      return !in_labyrinth(t) && !first_slot_free(t) && !no_party;
    case 7:
      return !in_labyrinth(t) && !first_slot_free(t) && !no_party;
    case 8:
      // Resuming is accepted only in the labyrinth and with a party.
      return in_labyrinth(t) && !no_party;
    case 6:
    case 9:
    case town_choice_quit:
      return true;
    default:
      return false;
  }
}

int town_menu_click_choice(double x, double y) {
  // The "#" box sits inside the right column's fifth row band, so it is tested before the rows.
  if (x > 348 && x < 626 && y > 248 && y < 272) return town_choice_quit;
  if (x < 40 || x > 620) return 0;
  int row = 0;
  for (int k = 1; k <= 5; ++k)
    if (y > 99 + 36 * (k - 1) && y < 135 + 36 * (k - 1)) row = k;
  if (row == 0) return 0;
  // Example: row 2 at x = 400 gives choice 7.
  const int choice = x > 315 ? row + 5 : row;
  // A computed choice equal to town_choice_quit is refused, so quitting comes only from its own
  // box or "#".
  return choice == town_choice_quit ? 0 : choice;
}

int town_menu_key_choice(int key) {
  if (key == '#') return town_choice_quit;
  // "0" and any other key give 0, which the wait ignores.
  if (key >= '1' && key <= '9') return key - '0';
  return 0;
}

Place town_hub(Game& g) {
  Runtime& rt = g.rt;
  rt.cls();
  show_title_banner(g, 1);
  rt.box(6, 321, 634, 431, hub_frame_colour);
  rt.fill_box(7, 322, 633, 430, 0, 0);
  // drained_levels is reset for every party record on each arrival.
  for (int r = 0; r < max_party_size; ++r) g.member_record(r, mr::drained_levels) = 0;
  // CCHEC5 and the panel run only when there is a party.
  if (party_size(g) > 0) {
    CCHEC5(g);
    draw_party_panel_rows(g);
  }
  return start_town_music(g);
}

void draw_town_menu(Game& g) {
  Runtime& rt = g.rt;
  const TownMenuLook look = town_menu_look(g);
  rt.gtext(232, 68, SJ("どこへ行きますか ?"), 15);
  rt.colour(usable_colour);

  // A refused pub gets no button, and its label turns red.
  if (look.pub) left_button(rt, 1);
  else rt.colour(hub_refused_colour);
  rt.print_at(2, entry_row(1), "1      " + g.facility_texts[ft::first_facility]);

  if (look.facilities) {
    for (int k = 2; k <= 5; ++k) left_button(rt, k);
  } else {
    rt.colour(hub_refused_colour);
  }
  // Labels 2..5 are always printed, in whichever colour is in force.
  for (int k = 2; k <= 5; ++k)
    rt.print_at(2, entry_row(k), std::to_string(k) + "      " + g.facility_texts[ft::first_facility + k - 1]);
  rt.colour(usable_colour);

  // The guild entry is always drawn usable.
  right_button(rt, 1);
  rt.print_at(40, entry_row(1), SJ("6         冒険者ギルド"));

  if (look.labyrinth) {
    rt.colour(usable_colour);
    right_button(rt, 2);
  } else {
    rt.colour(hub_refused_colour);
  }
  rt.print_at(40, entry_row(2), SJ("7         地下迷宮に入る"));

  if (look.resume) {
    rt.colour(usable_colour);
    right_button(rt, 3);
  } else {
    rt.colour(hub_refused_colour);
  }
  rt.print_at(40, entry_row(3), SJ("8   迷宮内でＳＡＶＥしたところから再開"));
  rt.colour(usable_colour);

  right_button(rt, 4);
  rt.print_at(40, entry_row(4), SJ("9   ＳＡＶＥしてプログラムを終了する"));

  rt.box(348, 248, 626, 272, 1);
  rt.gtext(320, 251, SJ("#   ＳＡＶＥせずにプログラムを終了する"), 1);
  rt.gtext(168, 282, SJ("カーソルを合わせて Click Left Button"), 13);
}

Place town_menu_input(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
#if defined(KALDERON_PLANT_TOWN_MENU_LOOP)
    // Planted fault of a test configuration: the 300th key read here starts
    // a loop that never waits for input again.
    static int keys_read = 0;
    if (k != key::none && ++keys_read >= 300)
      for (;;) draw_town_menu(g);
#endif
    // No key means a click, read from the stored mouse position.
    const int choice = k == key::none
                           ? town_menu_click_choice(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y])
                           : town_menu_key_choice(k);
    // A 0 or a refused choice is skipped without feedback.
    if (choice == 0 || !town_choice_accepted(g, choice)) continue;
    // The town tune is closed before act_on chooses the next place.
    close_tune(g);
    return act_on(g, choice);
  }
}

Place guild_visit(Game& g) {
  // The guild tune plays unless music_off is above 0.
  if (!(g.game_state[gs::music_off] > 0)) {
    g.rt.mci(tune_open_command(g, "-GUILD."));
    g.rt.mci("PLAY " + tune_alias(g));
  }
  // After TRAIN the tune is closed, and the way always leads back to the town.
  TRAIN(g);
  close_tune(g);
  return Place::Town;
}

Place labyrinth_entrance(Game& g) {
  g.rt.cls();
  // The screen is cleared and the colour set before the entrance screen draws.
  g.rt.colour(usable_colour);
  return labyrinth_entrance_screen(g);
}

}  // namespace kal
