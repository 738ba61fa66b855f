// The shop's buy screen: the buyer's carried items, the stock list fifteen
// rows to a page with its paging and fast-forward, and the purchase.
#include "town/shop/shop_buy.hpp"

#include <array>
#include <cctype>
#include <string>

#include "game/button.hpp"
#include "game/game.hpp"
#include "game/input_wait.hpp"
#include "game/message_pause.hpp"
#include "rules/hp_upkeep.hpp"
#include "rules/item_names.hpp"
#include "rules/item_price.hpp"
#include "rules/item_properties.hpp"
#include "rules/item_slots.hpp"
#include "rules/item_stock.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "town/shop/shop_services.hpp"

namespace kal {

namespace {

namespace shop_buy_colour {
inline constexpr int carried = tcol::cyan;
inline constexpr int heading = tcol::white;
inline constexpr int row_key = tcol::white;
inline constexpr int text = tcol::yellow;
inline constexpr int page = tcol::green;
inline constexpr int prompt = tcol::white;
// The gcol colours go to the bar's gtext labels, the tcol ones to print_at text through rt.colour.
inline constexpr int label = gcol::yellow;
inline constexpr int greyed = gcol::red;
}  // namespace shop_buy_colour

constexpr int rows_per_page = 15;
// next_row reaches 16 once the fifteenth row is taken, which is what page_full tests.
constexpr int page_full_row = rows_per_page + 1;
// Item numbers 1..10000 are tested against the stock; unlisted ones take no row.
constexpr int last_item = 10000;
constexpr int page_list_size = 716;  // scratch_list: page k starts at entry k - 1
// The bar's buttons and the blanking fill span these y values; buy_click_action tests the same
// band.
constexpr int band_top = 400, band_bottom = 428;

// facility_texts element of the kind word, by kind digit 0..7.
constexpr std::array<int, 8> kind_word = {6, 7, 8, 9, 10, 12, 13, 11};

// label_x is where the label text starts; x1..x2 are the button's edges on the band. The S click
// zone (x 0..53) reaches further left than its button (13..53).
struct BarButton {
  const char* label;
  int label_x, x1, x2;
};
const BarButton bar_s{"S 早送", 1, 13, 53};
const BarButton bar_n{"N 次ページを見る", 69, 81, 201};
const BarButton bar_r{"R 前ページに戻る", 216, 227, 347};
const BarButton bar_u{"U   最初に戻る", 362, 373, 493};
const BarButton bar_0{"0   買い物終了", 507, 519, 639};

// Truncates through to_int32 and prints plain decimal digits.
std::string whole(double v) { return std::to_string(to_int32(v)); }

// A step machine for one buyer, fixed at construction from current_character: full draws the
// carried items and header, page lists or scans, bar waits for input, and a purchase leads back to
// full. page_starts[0] is 1 so that going back to page 1 restores the first start.
class BuyScreen {
 public:
  explicit BuyScreen(Game& game)
      : g(game), rt(game.rt), buyer(to_int32(game.game_state[gs::current_character])) {
    page_starts[0] = 1;
  }

  void run() {
    for (Step step = Step::full; step != Step::exit;) {
      switch (step) {
        case Step::full:
          step = full_redraw();
          break;
        case Step::page:
          step = page_scan();
          break;
        case Step::bar:
          step = bar();
          break;
        case Step::exit:
          break;
      }
    }
  }

 private:
  enum class Step { full, page, bar, exit };

  // True once fifteen listed rows were drawn or scanned on this page; it opens S and N.
  bool page_full() const { return next_row == page_full_row; }
  double& gold() { return g.character_wide(buyer, wide::char_gold); }

  // shop_buy_screen: the carried items, the header, then the page.
  Step full_redraw() {
    rt.cls();
    list_area_clear = false;
    carried = 0;
    rt.colour(shop_buy_colour::carried);
    // The eight slots print in two columns of four, slots 1..4 on rows 17..20 with the mark at
    // column 1 and slots 5..8 with the mark at column 41; e.g. slot 6 gives row 18, mark column
    // 41, name column 42. A filled slot whose item number is 0 shows as "BROKEN ITEM", and every
    // filled slot counts in carried.
    for (int s = 1; s <= 8; ++s) {
      if (slot_empty(g, buyer, s)) continue;
      const float n = g.field(buyer, fld::item_slot(s));
      const float flags = g.field(buyer, fld::item_flags(s));
      const int row = 17 + (s - 1) % 4;
      const int mark = 40 * ((s - 1) / 4) + 1;
      std::string name = "BROKEN ITEM";
      if (n != 0) {
        if (digit(flags, 3) == 1) rt.print_at(mark, row, "*");
        // With digit 2 of the flags at 0, the name is looked up under n + 10000.
        g.game_state[gs::item_code] = digit(flags, 2) == 0 ? to_single(n + 10000.0) : n;
        INAME(g);
        name = g.item_name_out();
      }
      ++carried;
      rt.print_at(mark + 1, row, name);
    }
    // Eight carried items end the screen at once, so a purchase that fills the eighth slot also
    // leaves at the next full redraw.
    if (carried == 8) return Step::exit;
    rt.print_at(4, 23, std::string(70, ' '));
    rt.colour(shop_buy_colour::heading);
    rt.print_at(0, 1, SJ("No     名称 　      　　　              ＴＹＰＥ  価格"));
    // With the simple display the ten columns from 39 are blanked instead.
    if (g.simple_shop_display == 0) rt.print_at(54, 1, SJ(" 装備 ＡＣ ダメージ 能力増"));
    else rt.print_at(39, 1, std::string(10, ' '));
    return Step::page;
  }

  // shop_buy_page: the list from page_start. A page passed by a fast-forward
  // is only scanned; the list area is cleared once for a whole run of them.
  Step page_scan() {
    // On a plain pass the page is drawn from page_start and scan_position takes row 15's item.
    // During a fast-forward each full page costs one count and bar moves on without drawing; the
    // pass that brings the count to 0, or finds a page not full, loops once more and draws that
    // page. E.g. "T" on page 1: pages 2..10 are only scanned and page 11 is scanned, then drawn; a
    // list ending on page 4 stops there.
    for (;;) {
      // Rows of the new page start empty, so choosing a row past the drawn ones finds 0.
      page_items.fill(0);
      if (!list_area_clear) {
        for (int row = 2; row <= 16; ++row) rt.print_at(0, row, std::string(80, ' '));
        rt.fill_box(10, 36, 320, 305, 0, 0);
        list_area_clear = true;
      }
      if (fast_forward <= 0) {
        next_row = 1;
        for (int n = page_start; n <= last_item && !page_full(); ++n) {
          if (!stock_listed(item_stock(g, n))) continue;
          draw_row(next_row, n);
          // Set only when the page fills; on a shorter page scan_position keeps its old value, but
          // S and N are closed there.
          if (++next_row == page_full_row) scan_position = n;
        }
        return Step::bar;
      }
      const PageScan scan = scan_page(g, page_start);
      next_row = scan.next_row;
      if (page_full()) {
        scan_position = scan.row_15_item;
        if (--fast_forward > 0) return Step::bar;
      } else {
        fast_forward = 0;
      }
      // The page the fast-forward ends on: scanned again, with its rows.
    }
  }

  // Row r (1..15) goes on text row r + 1 with key "1".."9", then r + 55, so rows 10..15 show
  // "A".."F" as buy_key_action reads them; its button spans y 18r + 18 .. 18r + 35, the rows
  // buy_click_action tests.
  void draw_row(int r, int n) {
    const int row = r + 1;
    list_area_clear = false;
    rt.colour(shop_buy_colour::row_key);
    rt.print_at(0, row, std::string(1, static_cast<char>(r <= 9 ? '0' + r : r + 55)));
    draw_button(rt, 10, 18 * r + 18, 320, 18 * r + 35);
    g.game_state[gs::item_code] = static_cast<float>(n);
    INAME(g);
    rt.colour(shop_buy_colour::text);
    rt.print_at(2, row, g.item_name_out());
    page_items[static_cast<std::size_t>(r)] = n;
    rt.print_at(46, row, print_using("##########", {item_base_price(n)}));
    // The simple display stops after the name and the price.
    if (g.simple_shop_display == 1) return;

    // ICAL fills item_props for the item code set above; every later column reads from it.
    ICAL(g);
    const float kind_code = g.item_props[ip::item_kind_code];
    const int kind = item_kind_of(kind_code);
    const int ac = item_ac_of(kind_code);
    const bool cursed = kind_code > 9999;
    rt.print_at(41, row, left_bytes(g.facility_texts[kind_word.at(static_cast<std::size_t>(kind))], 6));
    const int cls = identity_class(g.field(buyer, fld::character_identity_code));
    // The class picks one digit of the ban codes: element class_ban_low + cls / 4, digit 3 - cls %
    // 4; e.g. class 5 reads digit 2 of the second element. "可" shows when that digit is 0 and the
    // kind is not never_worn.
    const int permission = digit(g.item_props[ip::class_ban_low + cls / 4], 3 - cls % 4);
    if (permission == 0 && kind != item_kind::never_worn) rt.print_at(57, row, SJ("可"));
    // A kind code above 9999 counts as cursed: AC then prints INT(ac / 10) + 1, otherwise -ac;
    // e.g. ac 3 prints "-3".
    if (ac != 0) rt.print_at(60, row, cursed ? whole(INT(ac / 10.0) + 1) : whole(-ac));
    // Sides are the low three digits of swing_sides_code, dice the low two of dice_regen_code, the
    // bonus the low two of bonus_code; e.g. 6, 2 and 3 print " 2D", "6" and "+3".
    const int sides = MOD(g.item_props[ip::swing_sides_code], 1000);
    const int dice = MOD(g.item_props[ip::dice_regen_code], 100);
    const int bonus = MOD(g.item_props[ip::bonus_code], 100);
    if (sides != 0 || dice != 0 || bonus != 0) {
      rt.print_at(64, row, print_using("##", {dice}) + "D");
      rt.print_at(67, row, whole(sides));
      if (bonus >= 1 && bonus <= 99) rt.print("+" + whole(bonus));
    }
    // The thousands and above of bonus_code give the attribute bonus; the name comes from
    // attribute_resist_code / 1000, cut to 4 bytes, and the value is negated for a cursed item.
    const double attribute_bonus = INT(g.item_props[ip::bonus_code] / 1000.0);
    if (attribute_bonus != 0) {
      const int attribute = to_int32(INT(g.item_props[ip::attribute_resist_code] / 1000.0));
      rt.print_at(73, row,
                  left_bytes(g.attribute_names[attribute], 4) +
                      print_using("###", {cursed ? -attribute_bonus : attribute_bonus}));
    }
  }

  // The old start is saved at index old page - 1, where previous_page reads it back; the new start
  // is scan_position.
  void next_page() {
    ++page_number;
    page_starts.at(static_cast<std::size_t>(page_number - 2)) = page_start;
    page_start = scan_position;
  }

  // A closed button draws no box, only its label in the greyed colour.
  void bar_button(const BarButton& b, bool open) {
    if (open) draw_button(rt, b.x1, band_top, b.x2, band_bottom);
    rt.gtext(b.label_x, 405, sjis_from_utf8(b.label), open ? shop_buy_colour::label : shop_buy_colour::greyed);
  }

  // shop_buy_bar: a fast-forward goes on; otherwise the buttons, the page
  // number and the prompt, then the input wait.
  Step bar() {
    // While fast_forward is above 0 nothing is drawn and the next page is scanned. S and N open on
    // a full page, R and U from page 2, though the "U" key still acts on page 1. Gold and prompt
    // share text row 21, blanked first.
    if (fast_forward > 0) {
      next_page();
      return Step::page;
    }
    list_area_clear = false;
    rt.fill_box(1, band_top, 639, band_bottom, 0, 0);
    bar_button(bar_s, page_full());
    bar_button(bar_n, page_full());
    bar_button(bar_r, page_number > 1);
    bar_button(bar_u, page_number > 1);
    bar_button(bar_0, true);
    rt.colour(shop_buy_colour::page);
    rt.print_at(28, 0, "Page " + print_using("###", {page_number}));
    rt.colour(shop_buy_colour::text);
    rt.print_at(13, 21, std::string(65, ' '));
    rt.print_at(57, 21, SJ("所持金  ") + number_print(gold()));
    rt.colour(shop_buy_colour::prompt);
    rt.print_at(13, 21, g.character_names[buyer] + SJ(" はどれを買いますか ?"));
    for (;;) {
      // Cleared before each wait; only a fast-forward action sets it again.
      fast_forward = 0;
      const int k = wait_key_or_click(g);
      BuyAction a;
      if (k == key::none) {
        rt.colour(shop_buy_colour::text);
        a = buy_click_action(g.game_state[gs::mouse_x], g.game_state[gs::mouse_y], page_full(), page_number);
      } else {
        a = buy_key_action(k, page_full(), page_number);
      }
      switch (a.kind) {
        case BuyAction::ignored:
          continue;
        case BuyAction::exit:
          return Step::exit;
        case BuyAction::fast_forward:
          fast_forward = a.value;
          next_page();
          return Step::page;
        case BuyAction::next_page:
          next_page();
          return Step::page;
        case BuyAction::previous_page:
          --page_number;
          // E.g. from page 3 back to page 2, page_start becomes page_starts[1], saved when page 2
          // was left.
          page_start = page_starts.at(static_cast<std::size_t>(page_number - 1));
          return Step::page;
        case BuyAction::first_page:
          page_number = 1;
          page_start = 1;
          return Step::page;
        case BuyAction::row:
          // A row without an item, such as row 12 on an eleven-row page, redraws the bar and waits
          // again.
          if (page_items[static_cast<std::size_t>(a.value)] == 0) return Step::bar;
          return purchase(page_items[static_cast<std::size_t>(a.value)]);
      }
    }
  }

  // Buying item n: paid, put into the first free slot identified, taken
  // from the stock; a buyer short of gold gets the message and the prompt.
  Step purchase(int n) {
    // A buyer short of gold leaves stock, slots and gold unchanged.
    g.game_state[gs::item_code] = static_cast<float>(n);
    const std::int32_t price = item_base_price(n);
    if (gold() < price) {
      rt.print_at(13, 21, g.character_names[buyer] + SJ(" の所持金では買えません"));
      TMWAIT(g);
      return Step::bar;
    }
    gold() -= price;
    // The slot after the filled count made at the last full redraw; carried is below 8 here, since
    // eight carried items end the screen before the bar.
    const int s = carried + 1;
    float& flags = g.field(buyer, fld::item_flags(s));
    flags = identified_flags(flags);
    g.field(buyer, fld::item_slot(s)) = static_cast<float>(n);
    stock_after_purchase(g, n);
    CCHEC5(g);
    return Step::full;
  }

  Game& g;
  Runtime& rt;
  const int buyer;
  int page_number = 1;
  int page_start = 1;
  int fast_forward = 0;
  int next_row = 1;
  int carried = 0;
  int scan_position = 0;
  // Index 0 is unused; a 0 entry marks a row without an item.
  std::array<int, rows_per_page + 1> page_items{};   // rows 1..15
  // Index p - 1 holds the first item number of page p.
  std::array<int, page_list_size> page_starts{};     // scratch_list
  bool list_area_clear = false;                      // rows 2..16 and the row boxes blank
};

}  // namespace

// Tests items as page_scan's drawing loop does, without drawing, and stops at the fifteenth listed
// one; e.g. 4 listed items from start give next_row 5 and row_15_item 0.
PageScan scan_page(const GameTables& t, int start) {
  PageScan scan;
  for (int n = start; n <= last_item; ++n) {
    if (!stock_listed(item_stock(t, n))) continue;
    if (++scan.next_row == page_full_row) {
      scan.row_15_item = n;
      break;
    }
  }
  return scan;
}

BuyAction buy_key_action(int key, bool page_full, int page_number) {
  // Only a..z are folded; the command letters are matched first, so A..F reach the row test but L,
  // H, T, S, N, R and U never do.
  const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  switch (upper) {
    case '0':
      return {BuyAction::exit};
    case 'L':
      return page_full ? BuyAction{BuyAction::fast_forward, 1000} : BuyAction{};
    case 'H':
      return page_full ? BuyAction{BuyAction::fast_forward, 100} : BuyAction{};
    case 'T':
      return page_full ? BuyAction{BuyAction::fast_forward, 10} : BuyAction{};
    case 'S':
    case '*':
      return page_full ? BuyAction{BuyAction::fast_forward, 1} : BuyAction{};
    case 'N':
    case '+':
      return page_full ? BuyAction{BuyAction::next_page} : BuyAction{};
    case 'R':
    case '-':
      return page_number > 1 ? BuyAction{BuyAction::previous_page} : BuyAction{};
    case 'U':
    case '/':
      // No page condition, so on page 1 it draws page 1 again.
      return {BuyAction::first_page};
    default:
      break;
  }
  if (upper >= 'A' && upper <= 'F') return {BuyAction::row, upper - 'A' + 10};
  if (key >= '1' && key <= '9') return {BuyAction::row, key - '0'};
  // Row choices are not checked against the page here; bar finds an empty row through page_items.
  return {};
}

BuyAction buy_click_action(double x, double y, bool page_full, int page_number) {
  // The band tests come first; a band click missing every open button falls to the row test, which
  // no y in 400..428 passes (row 15 ends at 305). E.g. (100, 100) is row 4 (90..107).
  const bool band = y >= band_top && y <= band_bottom;
  if (band && x >= 519 && x <= 639) return {BuyAction::exit};
  if (band && x >= 0 && x <= 53 && page_full) return {BuyAction::fast_forward, 1};
  if (band && x >= 81 && x <= 201 && page_full) return {BuyAction::next_page};
  if (band && x >= 227 && x <= 347 && page_number > 1) return {BuyAction::previous_page};
  if (band && x >= 373 && x <= 493 && page_number > 1) return {BuyAction::first_page};
  if (x < 10 || x > 320) return {};
  for (int k = 1; k <= rows_per_page; ++k)
    if (y >= 18 * k + 18 && y <= 18 * k + 35) return {BuyAction::row, k};
  return {};
}

// Each visit builds a fresh BuyScreen, so it opens on page 1 with nothing scanned.
void shop_buy_screen(Game& g) { BuyScreen(g).run(); }

}  // namespace kal
