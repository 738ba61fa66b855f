/*
 * Builds the text of one monster's catalogue page as column, row and text pieces, showing more as
 * the detail level rises from 0 to 6. A Page collects the pieces. experience_and_hp, ability_rows
 * and defence_rows each add fixed rows, with the label at column 44 and the answer at column 60.
 * For each row they choose by level between "？", a band, Yes/No or the exact figure. The level is
 * worked out from the deepest floor, the exploration digits and the monster number, or it can be
 * passed in directly.
 */
#include "rules/catalogue_page.hpp"

#include <cstdint>

#include "rules/catalogue_values.hpp"
#include "rules/monster_kinds.hpp"
#include "rules/monster_names.hpp"
#include "rules/monster_records.hpp"
#include "state/number_text.hpp"
#include "state/sjis.hpp"

namespace kal {

namespace {

constexpr int label_col = 44;
constexpr int answer_col = 60;

const std::string& unknown() { return SJ("？"); }
const std::string& yes() { return SJ("Ｙｅｓ"); }
const std::string& no() { return SJ("Ｎｏ"); }
const std::string& yes_no(bool v) { return v ? yes() : no(); }

// Collects pieces in order. take moves them out, so it is called once, after the last put.
class Page {
 public:
  explicit Page(int level) : level_(level) {}
  void put(int col, int row, std::string sjis) { pieces_.push_back(PageText{col, row, std::move(sjis)}); }
  void row(int row, const std::string& label, std::string answer) {
    put(label_col, row, label);
    put(answer_col, row, std::move(answer));
  }
  int level() const { return level_; }
  std::vector<PageText> take() { return std::move(pieces_); }

 private:
  int level_;
  std::vector<PageText> pieces_;
};

std::string experience_band(std::int32_t e) {
  // Bands by thresholds. Example: 12345 gives the 10000-and-over band, and 999 gives the
  // under-1000 band.
  if (e > 99999) return SJ("１０００００以上");
  if (e > 9999) return SJ("１００００以上");
  if (e > 999) return SJ("１０００以上");
  return SJ("１０００未満");
}

std::string ac_band(int ac) {
  // Example: AC -150 falls in the -100-or-below band, and -9 or higher gets the last band.
  if (ac <= -10000) return SJ("－１００００以下");
  if (ac <= -1000) return SJ("－１０００以下");
  if (ac <= -100) return SJ("－１００以下");
  if (ac <= -10) return SJ("－１０以下");
  return SJ("－９以上");
}

std::string level_band(int level) {
  if (level >= 10000) return SJ("１００００以上");
  if (level >= 1000) return SJ("１０００以上");
  if (level >= 100) return SJ("１００以上");
  if (level >= 10) return SJ("１０以上");
  return SJ("１０未満");
}

// Each end prints in the format of its own precision: the hit points are
// singles, the agility and the group sizes whole numbers.
template <typename T>
std::string range(T low, T high) {
  return number_print(low) + SJ(" ～ ") + number_print(high);
}

// Experience and hit points (rows 0 and 1).
void experience_and_hp(Page& p, int n, double ln) {
  const std::int32_t e = monster_experience(n);
  // Levels 1 and 2 show an experience band; level 3 and up show the exact value.
  p.row(0, SJ("経験値"), p.level() >= 3 ? number_print(e) : experience_band(e));
  if (p.level() <= 2) {
    p.row(1, SJ("ＨＰ"), unknown());
    return;
  }
  const CatalogueHp hp = catalogue_hp(n, ln);
  p.row(1, SJ("ＨＰ"),
        p.level() <= 4 ? number_print(hp.minimum()) + SJ("以上") : range(hp.minimum(), hp.maximum()));
}

// A spell row: "Ｎｏ" without spells, "Ｙｅｓ" at levels 1 and 2, then the spell level.
std::string spell_answer(int level, int spell_level) {
  if (spell_level == 0) return no();
  return level <= 2 ? yes() : SJ("レベル") + number_print(spell_level);
}

// Rows 2..16: spells, attacks, breath, the attack flags, drain, the
// behaviour flags, regeneration and spell resistance.
void ability_rows(Page& p, const CatalogueValues& v) {
  const int lv = p.level();
  // Thousands digit: holy spell level. Hundreds: magic spell level. Tens: breath, where nonzero
  // means yes. Units: attack count. Example: 1203 gives holy level 1, magic level 2, no breath and
  // 3 attacks.
  const int digits = v.attack_digits;
  // hidden_to is the highest level that still shows "？".
  const auto flag_row = [&](int row, const std::string& label, int field, int hidden_to) {
    p.row(row, label, lv <= hidden_to ? unknown() : yes_no(v.flag(field) == 1));
  };
  p.row(2, SJ("神聖呪文"), spell_answer(lv, digits / 1000));
  p.row(3, SJ("魔法呪文"), spell_answer(lv, digits / 100 % 10));
  p.row(4, SJ("攻撃回数"), lv <= 3 ? unknown() : number_print(digits % 10));
  p.row(5, SJ("ブレス"), lv <= 1 ? unknown() : yes_no(digits / 10 % 10 != 0));
  flag_row(6, SJ("毒"), egr::poison, 1);
  flag_row(7, SJ("麻痺"), egr::paralysis, 1);
  flag_row(8, SJ("石化"), egr::stoning, 1);
  flag_row(9, SJ("クリティカル"), egr::death_blow, 1);
  flag_row(10, SJ("ゲイズ"), egr::gaze, 1);
  std::string drain = unknown();
  // Drain shows "？" at level 1, Yes/No at levels 2 and 3, and the drained levels from level 4.
  if (lv >= 2) drain = v.drain == 0 ? no() : lv <= 3 ? yes() : number_print(v.drain) + SJ("レベル");
  p.row(11, SJ("ドレイン"), drain);
  flag_row(12, SJ("仲間を呼ぶ"), egr::calls_companions, 2);
  flag_row(13, SJ("逃走する"), egr::flees, 2);
  // The flag marks the kinds that never negotiate: the row answers whether
  // the kind can be negotiated with.
  p.row(14, SJ("交渉可能"), lv <= 2 ? unknown() : yes_no(v.flag(egr::no_negotiation) == 0));
  std::string regeneration = unknown();
  if (lv >= 3)
    regeneration = v.regeneration == 0 ? no() : lv <= 4 ? yes() : SJ("毎ラウンド") + number_print(v.regeneration);
  p.row(15, SJ("回復"), regeneration);
  const int resistance = spell_resistance_of(v.type_code);
  std::string nullify = unknown();
  // The resistance percentage comes from the type code and shows from level 5.
  if (lv >= 3) nullify = resistance == 0 ? no() : lv <= 4 ? yes() : number_print(resistance) + "%";
  p.row(16, SJ("呪文無効化"), nullify);
}

// Rows 17..23: armour class, agility, level, the three resistances and the
// group size.
void defence_rows(Page& p, int n, double ln, const CatalogueValues& v) {
  const int lv = p.level();
  const int ac = monster_ac(n);
  // AC shows "？" at levels 1 and 2, a band at level 3, and the exact value from level 4.
  p.row(17, SJ("ＡＣ"), lv <= 2 ? unknown() : lv == 3 ? ac_band(ac) : number_print(ac));
  const CatalogueAgility agility = catalogue_agility(n, ln, monster_type_of(v.type_code));
  std::string agile = unknown();
  // Agility stays "？" below level 4.
  if (lv == 4) agile = number_print(agility.minimum()) + SJ("以上");
  if (lv >= 5) agile = range(agility.minimum(), agility.maximum());
  p.row(18, SJ("敏捷度"), agile);
  const int level = monster_level(n);
  p.row(19, SJ("レベル"), lv <= 3 ? unknown() : lv == 4 ? level_band(level) : number_print(level));
  p.row(20, SJ("眠り耐性"), lv <= 2 ? unknown() : yes_no(v.flag(egr::sleep_resistance) == 1));
  p.row(21, SJ("火炎耐性"), lv <= 4 ? unknown() : yes_no(v.flag(egr::fire_resistance) == 1));
  p.row(22, SJ("寒冷耐性"), lv <= 4 ? unknown() : yes_no(v.flag(egr::cold_resistance) == 1));
  p.row(23, SJ("出現数"),
        lv <= 3 ? unknown() : range(appearing_minimum(v.appearing_code), appearing_maximum(v.appearing_code)));
}

}  // namespace

CatalogueEntryText catalogue_entry_text(const GameTables& tables, int n) {
  return catalogue_entry_text_at_level(
      tables, n,
      catalogue_detail_level(tables.party_table[pt::deepest_floor], tables.global_record(gr::exploration_digits), n));
}

CatalogueEntryText catalogue_entry_text_at_level(const GameTables& tables, int n, int level) {
  // The labyrinth number is the ln that scales the HP and agility ranges.
  const double labyrinth_number = tables.global_record(gr::labyrinth_number);
  Page p(level);
  p.put(1, 1, monster_true_name(tables, n));
  // Level 0 shows only the true name and a two-line notice.
  if (level == 0) {
    p.put(label_col, 10, SJ("現在のキャラクターレベルでは"));
    p.put(label_col, 12, SJ("詳細を見ることはできない"));
    return CatalogueEntryText{level, p.take()};
  }
  // The number is shown 1-based, so n 0 prints "No. 1".
  if (level == 6) p.put(15, 17, "No. " + number_print(n + 1));
  experience_and_hp(p, n, labyrinth_number);
  const CatalogueValues v = fill_catalogue_values(n);
  if (level == 6) {
    p.put(15, 19, SJ("ＴＹＰＥ"));
    p.put(15, 20, monster_type_name(monster_type_of(v.type_code)));
  }
  ability_rows(p, v);
  defence_rows(p, n, labyrinth_number, v);
  return CatalogueEntryText{level, p.take()};
}

std::vector<PageText> catalogue_placeholder_text(const GameTables& tables, int n) {
  // The index into monster_words wraps n modulo monster_kind_count.
  return {PageText{10, 8, SJ("不確定名")}, PageText{10, 10, tables.monster_words[n % monster_kind_count]}};
}

}  // namespace kal
