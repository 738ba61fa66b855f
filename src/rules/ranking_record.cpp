/*
 * Collects the record screen's totals and the roster's bests, then binds them into the check
 * number and the RANKING.TXT lines. count_record_totals only reads the tables. roster_bests, and
 * through it ranking_record_lines, call ICAL via equipped_ac; this overwrites game_state's
 * item_code and item_props, which is why they take the tables as non-const. ranking_record_lines
 * reads the deepest floor, the party and the format version itself but takes the totals from the
 * caller, so they must be counted before it runs.
 */
#include "rules/ranking_record.hpp"

#include <algorithm>
#include <array>

#include "rules/item_properties.hpp"
#include "state/arith.hpp"
#include "state/encodings.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

// X MOD 10^k as X - INT(X / 10^k) x 10^k in double precision: the values
// (experience, gold) go far beyond a 32-bit remainder.
double low_part(double x, double unit) { return x - INT(x / unit) * unit; }

// A character that counts for the bests: status 1 .. 29999.
bool counts_for_bests(double status) { return status > 0 && status < 30000; }

// The AC of roster slot c as its equipped items make it.
float equipped_ac(GameTables& t, int c) {
  float ac = 10;
  for (int n = 1; n <= 8; ++n) {
    const float item = t.character_fields(c, fld::item_slot(n));
    if (item == 0 || !item_equipped(t.character_fields(c, fld::item_flags(n)))) continue;
    // ICAL reads the item number from item_code and leaves the item's values in item_props, so
    // this write must come first.
    t.game_state[gs::item_code] = item;
    ICAL(t);
    const float v = t.item_props[ip::item_kind_code];
    // The AC value a is the kind code's digits above the units, taken MOD 1000: code 12345 gives a
    // = 234. A code above 9999 turns it into -INT(a / 10) - 1 = -24, which raises the AC by 24.
    float a = to_single(MOD(INT(v / 10.0), 1000));
    if (v > 9999) a = to_single(-INT(a / 10.0) - 1);
    ac = to_single(static_cast<double>(ac) - a);
  }
  return ac;
}

}  // namespace

RecordTotals count_record_totals(const GameTables& t) {
  RecordTotals r;
  // Kills and gold are summed over every roster slot, with no status test.
  for (int s = 0; s < roster_slots; ++s) {
    r.record_kills += t.character_wide(s, wide::char_kills);
    r.record_gold += t.character_wide(s, wide::char_gold);
  }
  r.record_gold += t.adventure_totals[adv::total_gold_paid];
  // The cap applies only after the shop payments are added.
  if (r.record_gold > record_gold_cap) r.record_gold = record_gold_cap;

  int kinds = 0;
  for (int i = 0; i < kill::flag_elements; ++i) {
    const double e = t.monster_kill_flags[i];
    if (e == 0) continue;
    double weight = 1;
    // Each nonzero element packs 15 flags, bit j read as INT(e / 2^j) MOD 2. For example, an
    // element of 5 (binary 101) counts two kinds.
    for (int j = 0; j <= 14; ++j, weight *= 2)
      if (MOD(INT(e / weight), 2) == 1) ++kinds;
  }
  r.record_monster_kinds = static_cast<float>(kinds);

  // Indexed by item number, so 0 stays unused.
  std::array<bool, 10001> carried{};
  for (int s = 0; s < roster_slots; ++s)
    for (int k = 1; k <= 8; ++k) {
      const float v = t.character_fields(s, fld::item_slot(k));
      if (v < 1 || v > 10000) continue;  // only item numbers are marked
      carried[static_cast<std::size_t>(to_int32(v))] = true;
    }
  int items = 0;
  for (int n = 1; n <= 10000; ++n) {
    const double e = t.item_stock_digits[(n - 1) / 5];
    // Five items share one element: item n is digit (n - 1) MOD 5 of 25555 - e. It counts when
    // that digit is 1..5 or when any roster slot carries it. For example, e = 25555 makes all five
    // digits 0.
    const int d = MOD(INT((25555.0 - e) / power_of_ten((n - 1) % 5)), 10);
    if ((d >= 1 && d <= 5) || carried[static_cast<std::size_t>(n)]) ++items;
  }
  r.record_item_kinds = static_cast<float>(items);
  return r;
}

RosterBests roster_bests(GameTables& t) {
  RosterBests b;
  for (int s = 0; s < roster_slots; ++s) {
    if (!counts_for_bests(t.character_fields(s, fld::status_code))) continue;
    b.level = std::max(b.level, t.character_wide(s, wide::char_level));
  }
  for (int s = 0; s < roster_slots; ++s) {
    if (!counts_for_bests(t.character_fields(s, fld::status_code))) continue;
    b.experience = std::max(b.experience, t.character_wide(s, wide::char_experience));
  }
  for (int s = 0; s < roster_slots; ++s) {
    if (!counts_for_bests(t.character_fields(s, fld::status_code))) continue;
    b.max_hp = std::max(b.max_hp, t.character_wide(s, wide::char_max_hp));
  }
  // Unlike the passes above, equipped_ac runs before the status test, so every slot's items go
  // through ICAL.
  for (int s = 0; s < roster_slots; ++s) {
    const float ac = equipped_ac(t, s);
    if (counts_for_bests(t.character_fields(s, fld::status_code)) && ac < b.lowest_ac) b.lowest_ac = ac;
  }
  return b;
}

double ranking_check_number(double deepest_floor, const RosterBests& bests, const RecordTotals& totals) {
  const double million = 1000000.0;
  // Each row is a value and its modulus. A value contributes one digit, (value MOD m) MOD 10. For
  // example, deepest floor 200 gives 200 MOD 177 = 23, so the digit is 3. An AC above 0 counts as
  // 0, and an AC of -5 gives 5.
  const std::array<std::array<double, 2>, 13> parts{{
      {deepest_floor, 177},
      {low_part(bests.level, 100000.0), 219},
      {INT(bests.experience / 10000000.0), 71},
      {low_part(bests.experience, 10000000.0), 171},
      {INT(bests.max_hp / 100000.0), 23},
      {low_part(bests.max_hp, 100000.0), 273},
      {bests.lowest_ac > 0 ? 0.0 : -bests.lowest_ac, 29},
      {INT(totals.record_kills / million), 57},
      {low_part(totals.record_kills, million), 177},
      {totals.record_monster_kinds, 19},
      {totals.record_item_kinds, 17},
      {INT(totals.record_gold / million), 83},
      {low_part(totals.record_gold, million), 473},
  }};
  double c = 0;
  // Each part shifts the number one decimal place left, so the digits 3, 1, 4 give 314. A leading
  // 0 digit is lost in the number's printing.
  for (const auto& [part, m] : parts) c = c * 10 + MOD(MOD(part, m), 10);
  return c;
}

std::vector<std::string> ranking_record_lines(GameTables& t, const RecordTotals& totals, std::string_view date) {
  const float deepest = t.party_table[pt::deepest_floor];
  const RosterBests b = roster_bests(t);
  std::vector<std::string> lines{
      SJ("記録日"),
      std::string(date),
      SJ("到達した最も深いフロア"),
      number_print(deepest),
      SJ("最大キャラクターレベル"),
      number_print(b.level),
      SJ("最大獲得経験値"),
      number_print(b.experience),
      SJ("最大ＨＰ"),
      number_print(b.max_hp),
      SJ("最小ＡＣ"),
      number_print(b.lowest_ac),
      SJ("倒したモンスターの総数"),
      number_print(totals.record_kills),
      SJ("倒したモンスターの種類"),
      number_print(totals.record_monster_kinds),
      SJ("手に入れたアイテムの種類"),
      number_print(totals.record_item_kinds),
      SJ("手に入れたゴールドの総額"),
      number_print(totals.record_gold),
      SJ("冒険回数"),
      number_print(t.adventure_totals[adv::adventure_count]),
      SJ("パーティの構成"),
  };
  const int size = to_int32(t.party_table[pt::party_size]);
  for (int p = 1; p <= size; ++p) {
    // Party cells hold roster slot + 1.
    const int slot = to_int32(t.party_table[pt::party_members(p)]) - 1;
    lines.push_back(t.class_names[identity_class(t.character_fields(slot, fld::character_identity_code))]);
  }
  lines.push_back(SJ("バージョンナンバー"));
  lines.push_back(number_print(t.global_record(gr::save_format_version)));
  lines.push_back(SJ("チェックナンバー"));
  lines.push_back(number_print(ranking_check_number(deepest, b, totals)));
  return lines;
}

}  // namespace kal
