// Using an item from the character menu: the item choice shared by entries 5
// and 6, the item's spell, its target and the break roll.
#include "party/use_item.hpp"

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "floor/floor_encoding.hpp"
#include "magic/spell_frame.hpp"
#include "rules/combat_values.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "rules/cast_rules.hpp"
#include "rules/item_spell_rules.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "ui/character_sheet.hpp"
#include "ui/item_slot_list.hpp"
#include "ui/party_status_rows.hpp"

namespace kal {

namespace {

inline constexpr int use_plain_colour = tcol::yellow;
inline constexpr int use_question_colour = tcol::white;
inline constexpr int refusal_colour = tcol::magenta;

inline constexpr int refusal_ticks = 30;  // 300 ms
// The spell_request value left after the spell sent the party back to town; it ends the whole
// menu.
inline constexpr double use_back_in_town = 2500;

// current_character is the caster's slot number, used in the target code and the break roll.
int acting_slot(const Game& g) { return to_int32(g.game_state[gs::current_character]); }

void ask_use(Runtime& rt, int entry) {
  rt.colour(use_question_colour);
  rt.print_at(21, 12, entry == 6 ? SJ("どのアイテムの特殊能力を使いますか ?") : SJ("どのアイテムを使いますか ?"));
}

// An item that is worn to be used but is not worn.
void refuse_unworn(Runtime& rt) {
  rt.colour(refusal_colour);
  rt.print_at(21, 12, SJ("このアイテムは装備していないと使えません"));
  rt.pause(refusal_ticks);
  // Blanks the 42 cells of the refusal and restores the plain colour for the next question.
  blanks(rt, 21, 12, 42);
  rt.colour(use_plain_colour);
}

// In the labyrinth on a cell whose content code is spell nullification: an
// item's spell is not cast there, silently.
bool on_nullifying_cell(const Game& g) {
  // Floor 0 is town, where no cell is checked.
  if (g.party_table[pt::current_floor] == 0) return false;
  const double position = g.party_table[pt::party_position];
  // party_position packs x as hundreds and y as units. Example: 1207 gives x 12 and y 7.
  const int x = MOD(INT(position / 100), 100);
  const int y = MOD(position, 100);
  return MOD(g.floor_map(x, y, layer::content), 100) == content::nullification;
}

// Entry 5 on slot k holding `item`, with item_props describing it.
ItemStep cast_item_spell(Game& g, const CharacterMenu& m, int k, float item) {
  Runtime& rt = g.rt;
  // The last two digits of scroll_code are the spell, and INT(code / 100) is the break chance.
  // Example: 2534 is spell 34 with a 25% break chance.
  const float kept = g.item_props[ip::scroll_code];
  const int spell = MOD(kept, 100);
  // 0 means the item has no spell, so the question is asked again.
  if (spell == 0) return ItemStep::ask_again;
  g.game_state[gs::spell_request] = static_cast<float>(spell);
  if (!item_spell_usable(g, spell, g.party_table[pt::current_floor] < 1)) return ItemStep::ask_again;

  rt.fill_box(128, 240, 639, 431, 0, 0);
  clear_rows_to_23(rt, 10);
  const int c = acting_slot(g);
  // The target is coded as caster x 100 plus a slot; route none leaves just caster x 100.
  double target = c * 100.0;
  switch (item_spell_route(g, spell)) {
    // self adds the caster's own slot, giving caster x 101.
    case CastRoute::self: target += c; break;
    case CastRoute::none:
    case CastRoute::multiplier:  // never a route of an item's spell
    case CastRoute::miracle:
      break;
    case CastRoute::chooser: {
      const int t = item_target_choice(g);
      // Back from the target chooser returns to the item list as entry 5.
      if (t == 0) return ItemStep::list_again;
      target += party_member_slot(g, t);
      break;
    }
  }
  g.game_state[gs::spell_target] = to_single(target);

  for (int row = 14; row <= 19; ++row) blanks(rt, 0, row, 80);
  rt.fill_box(13, 289, 630, 431, 0, 0);
  g.member_record(m.acting_position - 1, mr::pending_cast) = to_single(c * 1000.0 + 1);
  // The multiplier and the item_cast flag last only for SPL and are reset to 1 and 0 afterwards.
  g.game_state[gs::spell_multiplier] = static_cast<float>(item_spell_multiplier(item));
  g.game_state[gs::item_cast] = 1;
  // On a nullification cell the spell is skipped silently, but the break roll still follows.
  if (!on_nullifying_cell(g)) SPL(g);
  g.game_state[gs::spell_multiplier] = 1;
  g.game_state[gs::item_cast] = 0;
  item_break_roll(g, k, kept);
  // Checked after SPL, which is where spell_request can become 2500.
  if (g.game_state[gs::spell_request] == use_back_in_town) return ItemStep::end_menu;
  LOOK(g);
  return ItemStep::back_to_menu;
}

}  // namespace

bool use_item(Game& g, const CharacterMenu& m) {
  Runtime& rt = g.rt;
  const int c = acting_slot(g);
  // Starts as the menu's choice and becomes 5 after a list_again pass.
  int entry = m.choice;
  for (;;) {
    clear_rows_10_to_20(rt);
    int equipped = 0;
    const int count = list_carried_items(g, equipped);
    ItemStep step = ItemStep::ask_again;
    while (step == ItemStep::ask_again) {
      ask_use(rt, entry);
      const int k = item_row_input(g, count);
      if (k == 0) {
        LOOK(g);
        return false;
      }
      // Input that chooses nothing asks again over the same list.
      if (k == item_ignored) continue;
      const float item = g.character_fields(c, fld::item_slot(k));
      g.game_state[gs::item_code] = item;
      ICAL(g);
      // The third digit of the slot's flags marks the item as worn.
      const bool worn = digit(g.character_fields(c, fld::item_flags(k)), 3) != 0;
      // Only items of the never_worn kind skip the worn test.
      if (item_kind_of(g.item_props[ip::item_kind_code]) != item_kind::never_worn && !worn) {
        refuse_unworn(rt);
        continue;
      }
      step = entry == 6 ? use_item_power(g, k) : cast_item_spell(g, m, k, item);
    }
    if (step != ItemStep::list_again) return step == ItemStep::end_menu;
    entry = 5;
  }
}

void clear_rows_to_23(Runtime& rt, int first) {
  for (int row = first; row <= 22; ++row) blanks(rt, 0, row, 80);
  blanks(rt, 0, 23, 79);
}

void draw_target_chooser(Game& g) {
  Runtime& rt = g.rt;
  rt.colour(use_question_colour);
  rt.print_at(23, 14, SJ("呪文の対象はだれにしますか ?"));
  rt.colour(use_plain_colour);
  const int size = party_size(g);
  for (int i = 1; i <= size; ++i) {
    // Member i's button spans y 270 + 18i to 287 + 18i. Example: member 1 covers 288..305.
    draw_button(rt, 16, 270 + 18 * i, 152, 287 + 18 * i);
    rt.print_at(0, 15 + i, print_using("#", {i}));
  }
  g.game_state[gs::member_choice] = 16;
  HYOJI(g);
  draw_button(rt, 496, 246, 560, 276);
  rt.print_at(60, 14, SJ("0   戻る"));
}

int item_target_click(double x, double y, int size) {
  if (x >= 496 && x <= 560 && y >= 246 && y <= 276) return 0;
  // The outer bounds hold up to six rows, 288..395. A click on a row past party_size is ignored.
  if (x < 16 || x > 152 || y < 288 || y > 395) return item_ignored;
  for (int i = 1; i <= size; ++i)
    if (y >= 270 + 18 * i && y <= 287 + 18 * i) return i;
  return item_ignored;
}

int item_target_key(int k, int size) {
  if (k == '0') return 0;
  const int v = key_value(k);
  // Digits outside 1..size are ignored, and so is every non-digit key.
  return v >= 1 && v <= size ? v : item_ignored;
}

int item_target_choice(Game& g) {
  Runtime& rt = g.rt;
  clear_rows_to_23(rt, 13);
  rt.fill_box(1, 235, 639, 431, 0, 0);
  draw_target_chooser(g);
  const int size = party_size(g);
  int t = item_ignored;
  while (t == item_ignored) {
    const int k = wait_key_or_click(g);
    t = k == key::none ? item_target_click(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], size)
                       : item_target_key(k, size);
  }
  rt.fill_box(0, 246, 639, 431, 0, 0);
  for (int row = 14; row <= 22; ++row) blanks(rt, 0, row, 80);
  return t;
}

void item_break_roll(Game& g, int k, double code) {
  // One draw per use. Example: with code 2534 the chance is 25, so a roll of 24.7 breaks the item
  // and a roll of 25.0 does not.
  const double roll = static_cast<double>(g.rng.rnd()) * 100.0;
  if (INT(code / 100) > roll) {
    break_item(g, acting_slot(g), k);
    IHYJ(g);
  }
}

}  // namespace kal
