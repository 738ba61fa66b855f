// The loot of an opened chest: up to three items, each handed unidentified to
// the first member who can act and has a free slot, then the gold.
#include <optional>
#include <string>

#include "combat/chest.hpp"
#include "combat/fight.hpp"
#include "game/game.hpp"
#include "game/message_pause.hpp"
#include "rules/chest_loot.hpp"
#include "rules/item_names.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

struct Room {
  int position = 0;  // party position, 0 = nobody has room
  int slot = 0;      // item slot 1..8
};

// The first able member's first empty slot without flags: a flagged empty
// slot (a broken item) is never filled.
Room find_room(const GameTables& t) {
  const int size = party_size(t);
  for (int p = 1; p <= size; ++p) {
    const int s = party_member_slot(t, p);
    if (!can_act(t.character_fields(s, fld::status_code))) continue;
    for (int k = 1; k <= 8; ++k)
      if (t.character_fields(s, fld::item_slot(k)) == 0 && t.character_fields(s, fld::item_flags(k)) < 100)
        return {p, k};
  }
  return {};
}

void clear_announcement(Runtime& rt) {
  rt.print_at(19, 9, std::string(50, ' '));
  rt.print_at(19, 11, std::string(50, ' '));
}

// The item shown by its unidentified name, then stored as its plain number
// with the slot's flags cleared (the attribute below them stays). No colour
// of its own: the one the chest's last step left.
void hand_out(Game& g, const Room& room, float item) {
  Runtime& rt = g.rt;
  const int s = party_member_slot(g, room.position);
  clear_announcement(rt);
  g.game_state[gs::item_code] = to_single(item + 10000.0);
  INAME(g);
  rt.print_at(28, 9, g.character_names[s] + SJ("は"));
  rt.print_at(26, 11, g.item_name_out() + SJ(" を手にいれた"));
  TMWAIT(g);
  clear_announcement(rt);
  g.character_fields(s, fld::item_slot(room.slot)) = item;
  float& flags = g.character_fields(s, fld::item_flags(room.slot));
  flags = static_cast<float>(attribute_value(flags));
}

}  // namespace

void chest_opened(Game& g, Fight& f) {
  for (int row = 6; row <= 14; ++row) g.rt.print_at(9, row, std::string(60, ' '));
  const float level = f.enemy_group_start_level[0];
  const float floor = g.party_table[pt::current_floor];
  const bool mirror = g.game_state[gs::mirror_fight] == 1;
  for (int draw = 0; draw <= 2; ++draw) {
    const std::optional<LootItem> loot = roll_loot_item(g.rng, draw, level, floor, mirror);
    if (!loot) break;
    const Room room = find_room(g);
    // No room: this item and the later draws are lost without a word.
    if (room.position == 0) break;
    hand_out(g, room, loot->item);
  }
  chest_gold(g, f);
}

}  // namespace kal
