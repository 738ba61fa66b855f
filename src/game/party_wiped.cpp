/*
 * Handles a party that has fallen: after the message and waits, it marks the members dead where
 * they fell, clears the party cells and member records, saves and hands play to the town.
 */
#include "game/party_wiped.hpp"

#include <algorithm>

#include "game/close_tune.hpp"
#include "game/game.hpp"
#include "game/save_game.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"

namespace kal {

namespace {

constexpr int flushed_reads = 50;
constexpr int member_record_fields = 36;  // field 36 stays with the position

// Every key typed before the wait is thrown away: 50 reads, then until empty.
void flush_keys(Runtime& rt) {
  for (int i = 0; i < flushed_reads; ++i) rt.inkey();
  while (rt.inkey() != key::none) {
  }
}


}  // namespace

Place party_wiped(Game& g) {
  note_reach(g, Reach::party_wiped);
  Runtime& rt = g.rt;
  rt.cls();
  rt.colour(6);
  rt.locate(29, 11);
  rt.print(SJ("全員倒れてしまった !"));
  TMWAIT(g);
  // Flushed after the message pause, so keys pressed during the message or the pause cannot end
  // the wait at once.
  flush_keys(rt);
  wait_with_prompt(g, 30, 14);

  const float floor = g.party_table[pt::current_floor];
  const float position = g.party_table[pt::party_position];
  const int size = std::min(party_size(g), max_party_size);
  for (int i = 1; i <= size; ++i) {
    // Party cells hold roster slots counted from 1; subtracting 1 gives the index that field
    // takes.
    const int c = to_int32(g.party_table[pt::party_members(i)] - 1);
    float& status = g.field(c, fld::status_code);
    // Only raises the status: a member whose code is already at or above dead keeps it.
    if (status < status::dead) status = status::dead;
    g.field(c, fld::character_left_floor) = floor;
    g.field(c, fld::character_left_position) = position;
  }
  for (int i = 0; i <= pt::identify_effect; ++i) g.party_table[i] = 0;
  for (int r = 0; r < max_party_size; ++r)
    for (int f = 0; f < member_record_fields; ++f) g.member_record(r, f) = 0;

  // Saved after the clearing, so the file holds the dissolved party and the dead members.
  save_game(g);
  close_tune(g);
  rt.cls();
  rt.fill_box(0, 0, 639, 431, 10, 10);
  return Place::TownMusic;
}

}  // namespace kal
