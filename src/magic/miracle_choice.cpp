// MRCH: the miracle a miracle spell works, fixed, drawn or picked from a menu.
#include "magic/miracle_choice.hpp"

#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "state/arith.hpp"
#include "state/number_text.hpp"
#include "state/rng.hpp"
#include "state/sjis.hpp"
#include "state/spell_table.hpp"

namespace kal {

namespace {

// Scope code 1 means a fixed miracle, 3 or more means a menu, and any other code means a random
// draw (see miracle_mode).
constexpr float fixed_mode = 1;
constexpr float menu_from = 3;
// A random miracle is drawn from 1 to 7.
constexpr int random_miracles = 7;
constexpr int entries = 3;

// Entry k (1..3) stands at y0 = 250 + 36k: its button (184, y0)-(440, y0 + 30).
constexpr int entry_y0(int k) { return 250 + 36 * k; }
constexpr int choice_button_left = 184, choice_button_right = 440;
// Clicks outside these bounds are not looked at.
constexpr int choice_click_top = 250, choice_click_bottom = 388;

double choice_draw(Rng& rng) { return static_cast<double>(rng.rnd()); }

// The entry a click at (x, y) chooses, 0 for none (beside the buttons or on
// the lines between them).
int clicked_entry(double x, double y) {
  if (x < choice_button_left || x > choice_button_right || y < choice_click_top || y > choice_click_bottom) return 0;
  for (int k = 1; k <= entries; ++k)
    if (249 + 36 * k < y && y < 281 + 36 * k) return k;
  return 0;
}

// The entry the player picks: a click on a button or the keys 1 to 3. A click
// wins over a key read at the same poll, even when it hits no button.
int chosen_entry(Game& g) {
  for (;;) {
    const int k = wait_key_or_click(g);
    if (k == key::none) {
      const int entry = clicked_entry(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y]);
      if (entry > 0) return entry;
      continue;
    }
    const int value = key_value(k);
    // Keys outside 1 to 3 are ignored.
    if (value >= 1 && value <= entries) return value;
  }
}

void clear_lower_screen(Runtime& rt) {
  // Blanks text rows 13 to 22 in full, row 23 in 78 columns, and then the graphics band beneath
  // them.
  for (int row = 13; row <= 22; ++row) rt.print_at(0, row, std::string(80, ' '));
  rt.print_at(0, 23, std::string(78, ' '));
  rt.fill_box(0, 240, 639, 431, 0, 0);
}

void draw_entries(Game& g, const std::array<float, 3>& offers) {
  Runtime& rt = g.rt;
  for (int k = 1; k <= entries; ++k) {
    const int y0 = entry_y0(k);
    draw_button(rt, choice_button_left, y0, choice_button_right, y0 + 30);
    rt.gtext(162, y0 + 5, number_str(k), 13);
    rt.gtext(200, y0 + 5, miracle_text(g, offers[static_cast<std::size_t>(k - 1)]), 13);
  }
}

}  // namespace

MiracleMode miracle_mode(const GameTables& t, int spell) {
  const float how = t.spell_table(spell, spl::target_scope);
  if (how >= menu_from) return MiracleMode::menu;
  return how == fixed_mode ? MiracleMode::fixed : MiracleMode::random;
}

float drawn_miracle(const GameTables& t, Rng& rng, int spell) {
  if (miracle_mode(t, spell) == MiracleMode::fixed) return t.spell_table(spell, spl::value);
  // A draw of 0.5 gives INT(3.5) + 1 = 4.
  return to_single(INT(choice_draw(rng) * random_miracles) + 1);
}

std::array<float, 3> miracle_offers(const GameTables& t, Rng& rng, int spell) {
  const float highest = t.spell_table(spell, spl::value);
  std::array<float, 3> offers{};
  // When value equals count, the offers are simply 1 up to 3. If value is smaller, the later
  // offers stay 0.
  if (highest == t.spell_table(spell, spl::count)) {
    for (int k = 1; k <= entries && k <= highest; ++k) offers[static_cast<std::size_t>(k - 1)] = static_cast<float>(k);
    return offers;
  }
  // Otherwise each offer is drawn from 1 to value and redrawn until it differs from every earlier
  // offer.
  for (std::size_t j = 0; j < offers.size(); ++j) {
    bool repeated = true;
    while (repeated) {
      offers[j] = to_single(INT(choice_draw(rng) * highest) + 1);
      repeated = false;
      for (std::size_t i = 0; i < j; ++i)
        if (offers[i] == offers[j]) repeated = true;
    }
  }
  return offers;
}

std::string miracle_text(const GameTables& t, float n) {
  if (n == 35) return SJ("スキル２つのクラスになる");
  if (n == 34) return SJ("スキル１つのクラスになる");
  // Numbers 19 to 26 name a class (index n - 19) and those above 26 give empty text. Numbers 11 to
  // 18 name an attribute (index n - 11).
  if (n > 18) return n <= 26 ? t.class_names[n - 19] + SJ("になる") : std::string();
  if (n > 10) return t.attribute_names[n - 11] + SJ("度を増加させる");
  switch (to_int32(n)) {
    case 2:
      return SJ("生存者のＡＣを５０低下させる");
    case 3:
      return SJ("生存者の状態を正常に戻す");
    case 4:
      return SJ("生存者のＨＰをもとに戻す");
    case 5:
      return SJ("生存者の呪文使用可能量を戻す");
    case 6:
      return SJ("モンスターの呪文を打ち消す");
    case 7:
      return SJ("死者を一人生き返らせる");
    case 8:
      return SJ("テレポートで上の階へ脱出する");
    case 9:
      return SJ("全員を街に戻す");
    case 10:
      return SJ("一人のＨＰ上限を上昇させる");
    default:
      return SJ("モンスターをすべて消滅させる");
  }
}

void MRCH(Game& g) {
  const int spell = to_int32(g.game_state[gs::miracle_spell]);
  if (miracle_mode(g, spell) != MiracleMode::menu) {
    g.game_state[gs::miracle_choice] = drawn_miracle(g, g.rng, spell);
    return;
  }
  Runtime& rt = g.rt;
  // The five scratch cells from first_scratch are zeroed before the menu is used.
  for (int cell = gs::first_scratch; cell <= gs::first_scratch + 4; ++cell) g.game_state[cell] = 0;
  clear_lower_screen(rt);
  const std::array<float, 3> offers = miracle_offers(g, g.rng, spell);
  // The offers are kept in game_state, and the pick is read back from there once an entry is
  // chosen.
  for (int k = 1; k <= entries; ++k) g.game_state[gs::miracle_offer(k)] = offers[static_cast<std::size_t>(k - 1)];
  draw_entries(g, offers);
  rt.colour(7);
  rt.print_at(25, 14, SJ("呪文の効果はどれにしますか ?"));
  const int entry = chosen_entry(g);
  // Erases the entry buttons and their numbers after the pick.
  rt.fill_box(160, 250, 440, 390, 0, 0);
  g.game_state[gs::miracle_choice] = g.game_state[gs::miracle_offer(entry)];
}

}  // namespace kal
