#include "rules/party_order.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/combat_values.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"

namespace kal {

bool able(double status) { return status == 1 || status == 1001; }

namespace {

constexpr double lost = 30000;
constexpr double dead_group = 20000;
constexpr double living_limit = 12000;

double status_at(const GameTables& t, int p) {
  return t.character_fields(party_member_slot(t, p), fld::status_code);
}

// Passes over the neighbours k, k + 1 and exchanges those that `out_of_order`
// flags, until a pass exchanges nothing.
template <class OutOfOrder>
void bubble(GameTables& t, OutOfOrder out_of_order) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int k = 1; k <= party_size(t) - 1; ++k) {
      if (out_of_order(status_at(t, k), status_at(t, k + 1))) {
        swap_positions(t, k, k + 1);
        exchanged = true;
      }
    }
  }
}

// A lost member's place in the party is given up: his floor, position and
// HP become 0 (his level stays) and he leaves the party.
void remove_member(GameTables& t, int k) {
  const int s = party_member_slot(t, k);
  t.character_fields(s, fld::character_left_floor) = 0;
  t.character_fields(s, fld::character_left_position) = 0;
  t.character_wide(s, wide::char_hp) = 0;
  take_out_of_party(t, k);
}

bool holds_recorded(const GameTables& t, int p) {
  return t.party_table[pt::party_members(p)] == t.saved_party_order[p - 1];
}

using Order = std::array<float, max_party_size>;

Order current_order(const GameTables& t) {
  Order o{};
  for (int p = 1; p <= party_size(t); ++p) o[p - 1] = t.party_table[pt::party_members(p)];
  return o;
}

// One run of the restoring exchange: every two positions of which neither
// holds its recorded member change places. True when anything moved.
bool restoring_run(GameTables& t) {
  const int n = party_size(t);
  bool exchanged = false;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i != j && !holds_recorded(t, i) && !holds_recorded(t, j)) {
        swap_positions(t, i, j);
        exchanged = true;
      }
    }
  }
  return exchanged;
}

// For a party the saved order does not account for: members found among the
// saved cells take their saved relative order, the others follow in their
// present order. A stable exchange of neighbours, so rows go with members.
void restore_what_can_be(GameTables& t) {
  auto rank = [&](int p) {
    const float member = t.party_table[pt::party_members(p)];
    for (int c = 0; c < static_cast<int>(t.saved_party_order.size()); ++c)
      if (t.saved_party_order[c] == member) return c;
    return static_cast<int>(t.saved_party_order.size());
  };
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int k = 1; k <= party_size(t) - 1; ++k) {
      if (rank(k) > rank(k + 1)) {
        swap_positions(t, k, k + 1);
        exchanged = true;
      }
    }
  }
}

}  // namespace

void swap_positions(GameTables& t, int a, int b) {
  std::swap(t.party_table[pt::party_members(a)], t.party_table[pt::party_members(b)]);
  for (int f = 0; f < mr::moving_fields; ++f) std::swap(t.member_record(a - 1, f), t.member_record(b - 1, f));
}

int first_lost_position(const GameTables& t) {
  for (int p = 1; p <= party_size(t); ++p)
    if (status_at(t, p) >= lost) return p;
  return 0;
}

void take_out_of_party(GameTables& t, int k) {
  const int n = party_size(t);
  const int s = party_member_slot(t, k);
  for (int j = k; j <= n - 1; ++j) {
    t.party_table[pt::party_members(j)] = t.party_table[pt::party_members(j + 1)];
    for (int f = 0; f < mr::moving_fields; ++f) t.member_record(j - 1, f) = t.member_record(j, f);
  }
  for (int f = 0; f < mr::moving_fields; ++f) t.member_record(n - 1, f) = 0;

  const float entry = static_cast<float>(s + 1);
  for (int f = 0; f <= n - 1; ++f) {
    if (t.saved_party_order[f] != entry) continue;
    for (int j = f; j <= n - 2; ++j) t.saved_party_order[j] = t.saved_party_order[j + 1];
    t.saved_party_order[n - 1] = 0;
    break;
  }

  t.party_table[pt::party_members(n)] = 0;
  t.party_table[pt::party_size] = static_cast<float>(n - 1);
}

void remove_lost_members(GameTables& t) {
  for (int k = first_lost_position(t); k != 0; k = first_lost_position(t)) remove_member(t, k);
}

void sort_party(GameTables& t) {
  bubble(t, [](double front, double back) { return front >= dead_group && back <= living_limit; });
  bubble(t, [](double front, double back) { return !able(front) && able(back); });
}

void order_party(GameTables& t) {
  remove_lost_members(t);
  sort_party(t);
}

void CCHEC4(GameTables& t) {
  // The exchanges settle in two runs when the saved cells hold exactly the
  // party's members. Otherwise two members that both stand wrong may change
  // places for ever: a run that starts from an order already seen is such a
  // cycle, and the order is then restored as far as the saved cells allow.
  std::vector<Order> seen;
  for (;;) {
    const Order start = current_order(t);
    if (std::find(seen.begin(), seen.end(), start) != seen.end()) {
      restore_what_can_be(t);
      return;
    }
    seen.push_back(start);
    if (!restoring_run(t)) return;
  }
}

}  // namespace kal
