/*
 * Runs the hotel, where one party member at a time chooses a room and rests there. hotel_screen
 * loops: it plays the tune, picks the member, then repeats draw_room_choice, choose_room and stay.
 * hotel_stay works out the weeks, HP, gold and how the stay ended. stay turns that ending into an
 * AfterRoom: show the room choice again, restart at the entry, or close the tune and go to the
 * town. The room_buttons table drives both the drawing and hotel_room_click.
 */
#include "town/hotel.hpp"

#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "game/tunes.hpp"
#include "rules/hotel_stay.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "town/facility_entry.hpp"

namespace kal {

namespace {

namespace hotel_colour {
inline constexpr int frame = gcol::dark_yellow;
inline constexpr int shortage = tcol::magenta;
inline constexpr int text = tcol::yellow;
inline constexpr int prompt = tcol::white;
}  // namespace hotel_colour

constexpr int leave = 0;
constexpr int ignored = -1;
// The x extent of every room button, shared by draw_room_choice and hotel_room_click.
constexpr int button_left = 118, button_right = 466;

struct RoomButton {
  int room;
  int row;  // text row of the label
  int top;  // the outline's top; its bottom is 28 pixels lower
  const char* label;
};
// In drawing order: the five rooms, then the way out.
const RoomButton room_buttons[] = {
    {1, 8, 139, "1   呪文の回復のためにロビーで休息するだけ           0"},
    {2, 10, 175, "2   大部屋       (１週に    1 ＨＰ回復)             10"},
    {3, 12, 211, "3   二人部屋     (１週に   10 ＨＰ回復)             50"},
    {4, 14, 247, "4   個室         (１週に  100 ＨＰ回復)            250"},
    {5, 16, 283, "5   特別室       (１週に 1000 ＨＰ回復)           1000"},
    {0, 18, 319, "0   外に出る"},
};
// Shared by drawing and hit testing, so a button's outline and its click zone always cover the
// same rows.
constexpr int button_height = 28;

const std::string& hotel_name(const Game& g) { return g.facility_texts[ft::first_facility + 2]; }
// Half the name's byte count centres it on column 38: a 20-byte name gives 10 and starts at column
// 28.
int name_half(const Game& g) { return static_cast<int>(hotel_name(g).size()) / 2; }

void draw_room_choice(Game& g, int slot) {
  Runtime& rt = g.rt;
  rt.cls();
  rt.print_at(38 - name_half(g), 0, hotel_name(g));
  rt.colour(hotel_colour::prompt);
  rt.print_at(27, 2, g.character_names[slot] + SJ(" はどこで休みますか ?"));
  rt.colour(hotel_colour::text);
  rt.print_at(54, 21, SJ("所持金   ") + number_print(g.character_wide(slot, wide::char_gold)));
  rt.print_at(33, 5, SJ("ＨＰ   ") + number_print(g.character_wide(slot, wide::char_hp)) + "/" +
                         number_print(g.character_wide(slot, wide::char_max_hp)));
  rt.print_at(63, 6, SJ("宿泊料"));
  for (const RoomButton& b : room_buttons) {
    draw_button(rt, button_left, b.top, button_right, b.top + button_height);
    // The labels are kept in UTF-8 and converted to Shift JIS each time they are drawn.
    rt.print_at(13, b.row, sjis_from_utf8(b.label));
  }
}

// The room choice's wait: a room 1..5 that is accepted, or 0 to leave.
int choose_room(Game& g, int slot) {
  for (;;) {
    const int k = wait_key_or_click(g);
    int room = ignored;
    if (k == key::none) {
      // A click that hits no button yields ignored, so only the listed rooms or the way out end
      // the wait.
      room = hotel_room_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
    } else if (k == '0') {
      room = leave;
    } else if (key_value(k) >= 1 && key_value(k) <= 5) {
      room = key_value(k);
    }
    if (room == ignored) continue;
    // A room with HP gain is refused, silently, while HP is exactly full.
    if (room > 1 && g.character_wide(slot, wide::char_hp) == g.character_wide(slot, wide::char_max_hp)) continue;
    return room;
  }
}

void refill_spell_points(Game& g, int slot) {
  // Both schools at spell levels 1..8 are set back to their maximum.
  for (int level = 1; level <= 8; ++level) {
    for (int school = 0; school <= 1; ++school) {
      g.field(slot, fld::spell_points(school, level)) = g.field(slot, fld::max_spell_points(school, level));
    }
  }
}

enum class AfterRoom { entry, town, room_choice };

// The stay in `room`; what comes after it.
AfterRoom stay(Game& g, int slot, int room) {
  double& hp = g.character_wide(slot, wide::char_hp);
  double& gold = g.character_wide(slot, wide::char_gold);
  const HotelStay s = hotel_stay(room, hp, g.character_wide(slot, wide::char_max_hp), gold);
  // Spell points are refilled only when at least one week was paid. The HP and gold from
  // hotel_stay are then written back through the references.
  if (s.weeks > 0) refill_spell_points(g, slot);
  hp = s.hp;
  gold = s.gold;
  switch (s.end) {
    case HotelStayEnd::lobby:
      // After the lobby, a party of one goes straight to the town; a larger party returns to the
      // member choice.
      return party_size(g) == 1 ? AfterRoom::town : AfterRoom::entry;
    case HotelStayEnd::full:
      return AfterRoom::entry;
    case HotelStayEnd::short_of_gold:
    case HotelStayEnd::refused:
      break;
  }
  // short_of_gold and refused both show the shortage message, wait, and return to the room choice.
  g.rt.colour(hotel_colour::shortage);
  g.rt.print_at(18, 21, g.character_names[slot] + SJ(" の所持金では足りません"));
  TMWAIT(g);
  return AfterRoom::room_choice;
}

}  // namespace

int hotel_room_click(double x, double y) {
  if (x < button_left || x > button_right) return ignored;
  for (const RoomButton& b : room_buttons) {
    // With the exclusive bounds top-1 and top+29, any y from top to top+28 hits a button; y = 180
    // gives room 2 (175..203).
    if (y > b.top - 1 && y < b.top + button_height + 1) return b.room;
  }
  return ignored;
}

Place hotel_screen(Game& g) {
  for (;;) {
    // The tune is started on every pass through the entry, including the passes after a stay.
    play_facility_tune(g, "-HOTEL.");
    int position = 1;
    if (party_size(g) != 1) {
      // The title in the colour the screen before left.
      position = facility_member_choice(g, 3, hotel_colour::frame);
      if (position == 0) {
        g.rt.mci("CLOSE " + tune_alias(g));
        return Place::Town;
      }
    }
    // A party of one skips the member choice and uses position 1.
    const int slot = party_member_slot(g, position);
    g.game_state[gs::current_character] = static_cast<float>(slot);
    AfterRoom next = AfterRoom::room_choice;
    while (next == AfterRoom::room_choice) {
      draw_room_choice(g, slot);
      const int room = choose_room(g, slot);
      if (room == leave) {
        // Leaving follows the same rule as the lobby: a party of one goes to the town, anyone else
        // back to the entry.
        next = party_size(g) == 1 ? AfterRoom::town : AfterRoom::entry;
      } else {
        next = stay(g, slot, room);
      }
    }
    if (next == AfterRoom::town) {
      g.rt.mci("CLOSE " + tune_alias(g));
      return Place::Town;
    }
  }
}

}  // namespace kal
