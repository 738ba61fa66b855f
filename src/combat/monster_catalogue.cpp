// KIROKU: the list of defeated monster variants, forty to a page in two
// columns, paged forward by one, ten or a hundred pages; a click on an entry
// opens its page (combat/catalogue_entry.hpp) and leaving that page draws the
// same list page again.
#include "combat/monster_catalogue.hpp"

#include <array>
#include <optional>

#include "combat/catalogue_entry.hpp"
#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "rules/monster_names.hpp"
#include "state/encodings.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int page_size = 40;
constexpr int column_size = 20;
constexpr int last_element = kill::flag_elements - 1;
constexpr int flags_per_element = 15;
constexpr int catalogue_name_bytes = 34;
constexpr int catalogue_number_colour = 7, name_colour = 6, catalogue_label_colour = 13;

// The click areas: strict inequalities, the page buttons open to the bottom.
bool in_entry(int k, int x, int y) {
  const int c = k / column_size, r = k % column_size;
  return x > 320 * c + 43 && x < 320 * c + 319 && y > 18 * r + 17 && y < 18 * r + 36;
}
bool in_next(int x, int y) { return x > 167 && x < 277 && y > 389; }
bool in_back(int x, int y) { return x > 371 && x < 481 && y > 389; }
bool in_wide_back(int x, int y) { return x > 179 && x < 481 && y > 387; }

// What a wait of the list leads to.
struct ListChoice {
  enum Kind { next, leave, entry } kind;
  int row = 0;  // the entry's row of the page
};

class Catalogue {
 public:
  explicit Catalogue(Game& g) : g_(g) {}

  void run() {
    g_.rt.cls();
    g_.game_state[gs::name_group] = 0;
    int element = 0, flag = 0;
    for (;;) {
      const std::optional<int> row = scan(element, flag);
      if (!row) return;
      const Slot chosen = page_[static_cast<std::size_t>(*row)];
      show_catalogue_entry(g_, flags_per_element * chosen.element + chosen.flag, wait_counter_);
      // Back to the page's first entry, with the same running numbers.
      g_.rt.cls();
      entry_number_ -= page_count_;
      page_count_ = 0;
      element = page_[0].element;
      flag = page_[0].flag;
    }
  }

 private:
  struct Slot {
    int element = 0;
    int flag = 0;
  };

  // Draws entries from (element, flag) on; the row of the entry chosen, or
  // nothing when the player leaves.
  std::optional<int> scan(int element, int flag) {
    for (int i = element; i <= last_element; ++i, flag = 0) {
      if (g_.monster_kill_flags[i] == 0) continue;
      for (int j = flag; j < flags_per_element; ++j) {
        const int n = flags_per_element * i + j;
        if (!monster_defeated(g_, n)) continue;
        draw_entry(i, j);
        ++entry_number_;
        if (++page_count_ < page_size) continue;
        --pages_to_skip_;
        const ListChoice choice = page_wait();
        if (choice.kind == ListChoice::leave) return std::nullopt;
        if (choice.kind == ListChoice::entry) return choice.row;
      }
    }
    return end_wait();
  }

  void draw_entry(int i, int j) {
    Runtime& rt = g_.rt;
    const int k = page_count_;
    page_[static_cast<std::size_t>(k)] = Slot{i, j};
    g_.game_state[gs::name_monster_number] = static_cast<float>(flags_per_element * i + j);
    MNAME(g_);
    const int c = k / column_size, r = k % column_size;
    draw_button(rt, 320 * c + 44, 18 * r + 18, 320 * c + 319, 18 * r + 35);
    rt.colour(catalogue_number_colour);
    rt.print_at(40 * c, r + 1, print_using("#####", {entry_number_}));
    rt.colour(name_colour);
    rt.print_at(40 * c + 6, r + 1, left_bytes(g_.enemy_group_names(0, 0), catalogue_name_bytes));
  }

  std::optional<int> clicked_entry(int x, int y) const {
    for (int k = 0; k < page_count_; ++k)
      if (in_entry(k, x, y)) return k;
    return std::nullopt;
  }

  ListChoice turn_page(int skip) {
    g_.rt.cls();
    pages_to_skip_ = skip;
    page_count_ = 0;
    return {ListChoice::next};
  }

  ListChoice page_wait() {
    if (pages_to_skip_ > 0) return turn_page(pages_to_skip_);
    if (pages_to_skip_ < 0) pages_to_skip_ = 0;
    Runtime& rt = g_.rt;
    draw_button(rt, 168, 390, 276, 431);
    rt.gtext(156, 401, SJ("1   次を見る    (N)"), catalogue_label_colour);
    draw_button(rt, 372, 390, 480, 431);
    rt.gtext(360, 401, SJ("0     戻る      (E)"), catalogue_label_colour);
    for (;;) {
      const int k = wait_key_or_click(g_);
      if (k == key::none) {
        const int x = static_cast<int>(g_.game_state[gs::mouse_x]), y = static_cast<int>(g_.game_state[gs::mouse_y]);
        if (in_next(x, y)) return turn_page(0);
        if (in_back(x, y)) return {ListChoice::leave};
        if (const std::optional<int> row = clicked_entry(x, y)) return {ListChoice::entry, *row};
        continue;
      }
      switch (k) {
        case '1': case 'N': case 'n': return turn_page(0);
        case '0': case 'E': case 'e': return {ListChoice::leave};
        case '2': case 'T': case 't': return turn_page(10);
        case '3': case 'H': case 'h': return turn_page(100);
        default: break;
      }
    }
  }

  std::optional<int> end_wait() {
    Runtime& rt = g_.rt;
    rt.fill_box(180, 388, 480, 431, 0, 0);
    draw_button(rt, 180, 388, 460, 431);
    rt.gtext(296, 392, SJ("戻る"), catalogue_label_colour, 2, 2);
    for (;;) {
      if (wait_key_or_click(g_) != key::none) return std::nullopt;
      const int x = static_cast<int>(g_.game_state[gs::mouse_x]), y = static_cast<int>(g_.game_state[gs::mouse_y]);
      if (in_wide_back(x, y)) return std::nullopt;
      if (const std::optional<int> row = clicked_entry(x, y)) return row;
    }
  }

  Game& g_;
  // catalogue_page: the element and flag behind each entry of the page shown.
  std::array<Slot, page_size> page_{};
  int entry_number_ = 1;
  int page_count_ = 0;
  int pages_to_skip_ = 0;
  int wait_counter_ = 0;
};

}  // namespace

void KIROKU(Game& g) { Catalogue(g).run(); }

}  // namespace kal
