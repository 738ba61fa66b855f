// Kind 1 of the mystery shop: the member's gold turned into the same amount
// of experience, any part of it, fractions included; the level stays.
#include <string>

#include "labyrinth/mystery_shop_offers.hpp"
#include "rules/mystery_shop_rules.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"
#include "state/val.hpp"

namespace kal::shop {

namespace {

// The amount screen: asks until the typed amount lies within 0 .. the gold.
double typed_amount(ShopVisit& v) {
  Runtime& rt = v.g.rt;
  for (;;) {
    clear_shop_box(rt);
    rt.gtext(236, 154, SJ("いくら交換しますか ?"), prompt_colour);
    rt.colour(text_colour);
    rt.print_at(26, 13, "Input 0 -" + number_print(v.gold()));
    rt.locate(30, 11);
    const double amount = VAL(rt.line_input(""));
    if (amount >= 0 && amount <= v.gold()) return amount;
  }
}

}  // namespace

ShopNext gold_to_experience_offer(ShopVisit& v) {
  OfferLayout layout;
  layout.texts = {{204, 154, SJ("金を経験値に１:１で交換します"), title_colour},
                {260, 188, SJ("交換しますか ?"), prompt_colour}};
  layout.yes_open = [&v] { return v.gold() > 0; };
  layout.yes_needs_open = false;
  if (offer_prompt(v, layout) == Answer::No) return ShopNext::Top;

  const double amount = typed_amount(v);
  v.gold() -= amount;
  v.g.character_wide(v.slot(), wide::char_experience) += amount;
  double& total = v.g.adventure_totals[adv::total_gold_paid];
  total = payment_total_after(total, amount);
  return ShopNext::Top;
}

}  // namespace kal::shop
