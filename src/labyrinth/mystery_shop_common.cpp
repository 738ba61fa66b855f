// What the offers of the mystery shop share: the shop box, the party list,
// the payment, gather_gold, close_shop and offer_prompt.
#include <string>
#include <vector>

#include "game/button.hpp"
#include "game/input_wait.hpp"
#include "labyrinth/mystery_shop_offers.hpp"
#include "rules/combat_values.hpp"
#include "rules/mystery_shop_rules.hpp"
#include "screen/colours.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/print_using.hpp"
#include "state/sjis.hpp"
#include "ui/party_status_rows.hpp"

namespace kal::shop {

namespace {

constexpr int number_colour = tcol::white;
constexpr int box_colour = gcol::green;
constexpr int gold_column = 65;

// Pixel rectangles of the answer row: YES 204..272, NO 276..344 and gather 348..436, all at y
// 210..248.
constexpr PixelRect gather_button{348, 210, 436, 248};
constexpr PixelRect yes_button{204, 210, 272, 248};
constexpr PixelRect no_button{276, 210, 344, 248};

enum class RowChoice { Ignored, Yes, No, Gather };

// The whole row, x 204..436 and y 210..248, answers, including the gaps between the boxes: x below
// 276 is YES, x above 344 is the gather zone, and the rest is NO. In a party of one the gather
// zone is NO only when lone_gather_zone_is_no is set; for example, x 350 in a party of one is
// otherwise Ignored.
RowChoice row_click(int x, int y, int size, bool lone_gather_zone_is_no) {
  if (x < 204 || x > 436 || y < 210 || y > 248) return RowChoice::Ignored;
  if (x < 276) return RowChoice::Yes;
  if (x > 344) {
    if (size > 1) return RowChoice::Gather;
    return lone_gather_zone_is_no ? RowChoice::No : RowChoice::Ignored;
  }
  return RowChoice::No;
}

RowChoice row_key(int k) {
  if (is_yes_key(k)) return RowChoice::Yes;
  if (is_no_key(k)) return RowChoice::No;
  return RowChoice::Ignored;
}

}  // namespace

// The slot is looked up again from shop_member on every call, so gold() always refers to the
// current member's char_gold.
int ShopVisit::slot() const { return party_member_slot(g, shop_member); }
double& ShopVisit::gold() { return g.character_wide(slot(), wide::char_gold); }

void draw_shop_box(Runtime& rt) { rt.fill_box(200, 135, 440, 260, box_colour, 0); }
void clear_shop_box(Runtime& rt) { rt.fill_box(201, 136, 439, 259, 0, 0); }
void remove_shop_box(Runtime& rt) { rt.fill_box(200, 135, 440, 260, 0, 0); }

// Row 17 + p matches the rows that draw_shop_party_list uses.
void print_list_gold(Game& g, int p) {
  g.rt.print_at(gold_column, 17 + p,
                print_using("##############", {g.character_wide(party_member_slot(g, p), wide::char_gold)}));
}

void draw_shop_party_list(Game& g) {
  Runtime& rt = g.rt;
  const int size = party_size(g);
  for (int i = 1; i <= size; ++i) {
    const int row = 17 + i;
    const int s = party_member_slot(g, i);
    const double identity = g.field(s, fld::character_identity_code);
    rt.colour(number_colour);
    rt.print_at(0, row, print_using("#", {i}));
    rt.colour(text_colour);
    rt.print_at(3, row, g.character_names[s]);
    rt.print_at(19, row, g.alignment_names[identity_alignment(identity)]);
    rt.print_at(24, row, g.class_names[identity_class(identity)]);
    // The AC shown is the member record's AC minus the character's ac_modifier. member_record
    // takes the 0-based position i - 1, while the other lookups use the 1-based i.
    const double ac =
        static_cast<double>(g.member_record(i - 1, mr::member_ac)) - static_cast<double>(g.field(s, fld::ac_modifier));
    rt.print_at(38, row, number_print(ac));
    rt.print_at(45, row, print_using("#########@", {g.character_wide(s, wide::char_hp), " /"}));
    print_trend_and_max_hp(g, i, row);
    print_list_gold(g, i);
  }
}

void close_shop(Game& g) {
  g.zone_state[zone::floor_seed] = to_single(1 + INT(g.rng.rnd() * 1000.0));
  g.game_state[gs::mystery_shop_kind] = 0;
}

// The gold is collected in party order (index p - 1), handed to gathered_gold with the receiving
// member's position, and written back in the same order. Reprinting is skipped while the item list
// covers the party list.
void gather_gold(ShopVisit& v) {
  Game& g = v.g;
  const int size = party_size(g);
  std::vector<double> gold;
  for (int p = 1; p <= size; ++p) gold.push_back(g.character_wide(party_member_slot(g, p), wide::char_gold));
  const std::vector<double> after = gathered_gold(gold, v.shop_member);
  for (int p = 1; p <= size; ++p) {
    g.character_wide(party_member_slot(g, p), wide::char_gold) = after[static_cast<std::size_t>(p - 1)];
    if (v.shop_list_hidden != 1) print_list_gold(g, p);
  }
}

// pay does not compare price with gold; the shown callers check it first, through price_prompt's
// YES or the item cost test. The running total goes through payment_total_after instead of a plain
// sum.
void pay(ShopVisit& v, double price) {
  v.gold() -= price;
  double& total = v.g.adventure_totals[adv::total_gold_paid];
  total = payment_total_after(total, price);
}

std::string price_text(double price) { return SJ("料金") + number_str(price); }

// The gather button is drawn once, before the loops. The outer loop redraws the texts and the YES
// and NO buttons, and the inner loop waits until an answer returns or a gathering asks for a
// redraw. Because row_click still maps the gather zone when the size is over 1, clicks on the
// erased button go on gathering.
Answer offer_prompt(ShopVisit& v, const OfferLayout& layout) {
  Game& g = v.g;
  Runtime& rt = g.rt;
  const int size = party_size(g);
  if (size > 1) {
    draw_button(rt, gather_button);
    rt.gtext(352, 220, SJ("金を集める"), title_colour);
  }
  for (;;) {
    for (const PromptText& t : layout.texts) rt.gtext(t.x, t.y, t.text, t.colour);
    // The YES label is drawn in every case; only its box depends on yes_open, which is asked again
    // at every redraw.
    if (layout.yes_open()) draw_button(rt, yes_button);
    rt.gtext(214, 220, SJ("ＹＥＳ"), title_colour);
    draw_button(rt, no_button);
    rt.gtext(294, 220, SJ("ＮＯ"), title_colour);
    for (bool redraw = false; !redraw;) {
      const int k = wait_key_or_click(g);
      const RowChoice c = k == key::none ? row_click(to_int32(g.game_state[gs::mouse_x]),
                                                     to_int32(g.game_state[gs::mouse_y]), size,
                                                     layout.lone_gather_zone_is_no)
                                         : row_key(k);
      switch (c) {
        case RowChoice::Ignored:
          break;
        case RowChoice::Yes:
          // With yes_needs_open false, YES answers even when its box is not drawn, as in the
          // exchange offer with no gold.
          if (!layout.yes_needs_open || layout.yes_open()) return Answer::Yes;
          break;
        case RowChoice::No:
          return Answer::No;
        case RowChoice::Gather:
          gather_gold(v);
          // Erases the gather button; the following redraw does not bring it back.
          rt.fill_box(gather_button.x1, gather_button.y1, gather_button.x2, gather_button.y2, 0, 0);
          redraw = true;
          break;
      }
    }
  }
}

// The lambda holds v by reference and price by copy, so gold gathered during the prompt can open
// YES at the next redraw or answer.
Answer price_prompt(ShopVisit& v, std::vector<PromptText> texts, double price) {
  OfferLayout layout;
  layout.texts = std::move(texts);
  layout.yes_open = [&v, price] { return v.gold() >= price; };
  return offer_prompt(v, layout);
}

}  // namespace kal::shop
