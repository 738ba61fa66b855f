// The adventure record's totals, the roster's best values and the ranking
// check number, and the lines of RANKING.TXT up to the check number.
#include <gtest/gtest.h>

#include <memory>

#include "party_test_support.hpp"
#include "rules/item_properties.hpp"
#include "rules/ranking_record.hpp"
#include "state/encodings.hpp"
#include "state/sjis.hpp"

namespace kal {
namespace {

using testing::equipped;

// One row of the check-number table: a label for the failure message, the deepest floor, the
// roster's best values, the adventure totals and the expected number.
struct CheckCase {
  const char* what;
  double deepest;
  RosterBests bests;
  RecordTotals totals;
  double check;
};

TEST(RankingCheckNumber, WorkedValuesAndDigitEdges) {
  // Against the first row, the fraction row adds 1000000000 because 1234567.5 rounds to 1234568;
  // the second row checks that values past 2^32 keep their digits.
  const CheckCase cases[] = {
      {"first example", 25, {30, 1234567, 250, -3}, {5000, 120, 300, 12345678}, 5008003046128.0},
      {"large values beyond 32 bits", 120, {45, 123456789012.0, 123456, -12}, {3456789, 987, 654, 9876543210.0},
       521112398826.0},
      {"experience with a fraction rounds half away", 25, {30, 1234567.5, 250, -3}, {5000, 120, 300, 12345678},
       5009003046128.0},
      {"no character counts", 0, {0, 0, 0, 10}, {0, 0, 0, 0}, 0},
      {"lowest AC -35 gives 6", 0, {0, 0, 0, -35}, {}, 6000000.0},
      {"lowest AC 4 gives 0", 0, {0, 0, 0, 4}, {}, 0},
      // The quotient digits stay 0 just below their unit and turn at it.
      {"just below the quotient units", 0, {0, 9999999, 99999, 10}, {999999, 0, 0, 999999}, 10060007.0},
      {"at the quotient units", 0, {0, 10000000, 100000, 10}, {1000000, 0, 0, 1000000},
       10000000000.0 * 1 + 100000000.0 * 1 + 100000.0 * 1 + 10.0 * 1},
  };
  for (const CheckCase& c : cases)
    EXPECT_EQ(ranking_check_number(c.deepest, c.bests, c.totals), c.check) << c.what;
}

// The rule tables are filled, every roster slot is free and each stock element holds 25555, so
// only the slots and items a test sets count.
struct RankingRoster : ::testing::Test {
  std::unique_ptr<GameTables> t = std::make_unique<GameTables>();

  RankingRoster() {
    testing::fill_rules(*t);
    for (int s = 0; s < roster_slots; ++s) t->character_fields(s, fld::status_code) = status::free_slot;
    // Element e's places 0 to 4 stand for items 5e+1 to 5e+5, as items 12 and 40 in the totals
    // test show; tests lower these digits from 25555.
    for (int e = 0; e < stock::digit_elements; ++e) t->item_stock_digits[e] = 25555;
  }
  // Sets only the status and the wide level, experience and max HP; items and other fields keep
  // their defaults.
  void character(int s, float status, double level, double experience, double max_hp) {
    t->character_fields(s, fld::status_code) = status;
    t->character_wide(s, wide::char_level) = level;
    t->character_wide(s, wide::char_experience) = experience;
    t->character_wide(s, wide::char_max_hp) = max_hp;
  }
  void item(int s, int n, float number, float flags) {
    t->character_fields(s, fld::item_slot(n)) = number;
    // Flags are added, not assigned, so item(0, 1, armour, 0) followed by item(0, 1, armour,
    // equipped) leaves the slot flagged equipped once.
    t->character_fields(s, fld::item_flags(n)) += flags;
  }
  // The AC value item `number` gives when worn (cell 0 of item_props).
  float kind_code(float number) {
    // ICAL reads the item number from game_state and writes item_props, so each call overwrites
    // what the last run left there.
    t->game_state[gs::item_code] = number;
    ICAL(*t);
    return t->item_props[ip::item_kind_code];
  }
};

TEST_F(RankingRoster, BestsSkipFreeAndLostSlotsButCountTheDead) {
  character(0, 1, 10, 500, 40);
  character(1, status::lost, 99, 99999, 999);
  character(2, status::dead, 12, 400, 60);
  character(3, status::free_slot, 50, 50000, 500);
  // Slot 1 (lost) and slot 3 (free) hold the largest values yet are skipped. The dead slot 2 gives
  // level 12 and max HP 60, slot 0 gives experience 500, and with no worn items the lowest AC
  // stays 10.
  const RosterBests b = roster_bests(*t);
  EXPECT_EQ(b.level, 12);
  EXPECT_EQ(b.experience, 500);
  EXPECT_EQ(b.max_hp, 60);
  EXPECT_EQ(b.lowest_ac, 10);
}

TEST_F(RankingRoster, LowestAcCountsEquippedItemsOnlyAndCursedOnesRaiseIt) {
  // Find an armour with an AC value, and one that ICAL calls cursed.
  float armour = 0;
  float cursed = 0;
  // Scans item numbers upward until both are found: a kind code up to 9999 with AC digits of 3 or
  // more is taken as armour, and one above 9999 as cursed.
  for (float n = 1; n <= 10000 && (armour == 0 || cursed == 0); ++n) {
    const float v = kind_code(n);
    if (v <= 9999 && armour == 0 && MOD(INT(v / 10.0), 1000) >= 3) armour = n;
    if (v > 9999 && cursed == 0 && MOD(INT(v / 10.0), 1000) >= 1) cursed = n;
  }
  ASSERT_NE(armour, 0);
  ASSERT_NE(cursed, 0);
  // The AC value is the kind code's three digits above the units.
  const double a = MOD(INT(kind_code(armour) / 10.0), 1000);
  const double c = MOD(INT(kind_code(cursed) / 10.0), 1000);

  character(0, 1, 1, 1, 1);
  item(0, 1, armour, 0);  // carried, not worn
  EXPECT_EQ(roster_bests(*t).lowest_ac, 10);
  item(0, 1, armour, equipped);
  EXPECT_EQ(roster_bests(*t).lowest_ac, 10 - a);
  item(0, 2, cursed, equipped);
  // A worn cursed item raises the lowest AC by INT(c / 10) + 1 on top of the armour's lowering.
  EXPECT_EQ(roster_bests(*t).lowest_ac, 10 - a + INT(c / 10) + 1);

  // A lost character's armour does not count, yet ICAL still runs for it:
  // item_props is left as the lost slot's last item made it.
  character(5, status::lost, 1, 1, 1);
  item(5, 1, armour, equipped);
  item(5, 2, armour, equipped);
  item(5, 3, armour, equipped);
  EXPECT_EQ(roster_bests(*t).lowest_ac, 10 - a + INT(c / 10) + 1);
  EXPECT_EQ(t->item_props[ip::item_kind_code], kind_code(armour));
}

TEST_F(RankingRoster, TotalsCountEverySlotAndCapTheGold) {
  t->character_wide(3, wide::char_kills) = 7;  // a free slot counts too
  t->character_wide(0, wide::char_kills) = 5;
  t->character_wide(3, wide::char_gold) = 999999999999990.0;
  t->adventure_totals[adv::total_gold_paid] = 9;
  // Kills are summed over every slot, free ones included: 5 + 7 = 12.
  EXPECT_EQ(count_record_totals(*t).record_kills, 12);
  // Character gold plus gold paid: 999999999999990 + 9 lands exactly on 999999999999999, while
  // paying 10 or 1e15 gives record_gold_cap.
  EXPECT_EQ(count_record_totals(*t).record_gold, 999999999999999.0);
  t->adventure_totals[adv::total_gold_paid] = 10;
  EXPECT_EQ(count_record_totals(*t).record_gold, record_gold_cap);
  t->adventure_totals[adv::total_gold_paid] = 1e15;
  EXPECT_EQ(count_record_totals(*t).record_gold, record_gold_cap);

  t->monster_kill_flags[0] = 32767;
  t->monster_kill_flags[1999] = 5;
  t->monster_kill_flags[kill::option_digits] = 32767;  // not read
  // Kinds are counted as set bits: 32767 has 15 and 5 has 2, giving 17, while the option_digits
  // element is ignored.
  EXPECT_EQ(count_record_totals(*t).record_monster_kinds, 17);

  // Items 1..5 (stock digits 5), item 12 in stock (digit 2 at place 1),
  // item 6 with digit 6 alone not; item 40 carried twice and in stock counts
  // once; slot values outside 1..10000 mark nothing.
  t->item_stock_digits[0] = -30000;
  t->item_stock_digits[1] = 25555 - 6;
  t->item_stock_digits[2] = 25555 - 20;
  t->item_stock_digits[7] = 25555 - 10000;  // item 40 (element 7, place 4) in stock
  t->character_fields(0, fld::item_slot(1)) = 40;
  t->character_fields(3, fld::item_slot(8)) = 40;
  t->character_fields(4, fld::item_slot(2)) = 10001;
  t->character_fields(4, fld::item_slot(3)) = -5;
  t->character_fields(4, fld::item_slot(4)) = 9999;
  // Items 1 to 5, item 12, item 40 (counted once though carried twice and stocked) and the carried
  // 9999 give 8; 10001 and -5 add nothing.
  EXPECT_EQ(count_record_totals(*t).record_item_kinds, 5 + 1 + 1 + 1);
}

TEST_F(RankingRoster, LinesUpToTheCheckNumberMoveWithThePartySize) {
  character(0, 1, 30, 1234567, 250);
  t->party_table[pt::deepest_floor] = 25;
  t->adventure_totals[adv::adventure_count] = 3;
  t->global_record(gr::save_format_version) = 170;
  for (int s : {0, 1, 2}) {
    t->character_fields(s, fld::character_identity_code) = static_cast<float>(1000 + s);
    // Slot 0 joins alive and slots 1 and 2 dead; all three are members and each adds a class-name
    // line.
    testing::add_member(*t, s, s == 0 ? 1 : status::dead, static_cast<float>(1000 + s));
  }
  const RecordTotals totals{5000, 120, 300, 12345678};
  // The date string is printed exactly as passed in.
  const std::vector<std::string> lines = ranking_record_lines(*t, totals, "26/12/12");
  // Numbers print with a space on each side. The check number matches the first worked example
  // except for the lowest AC, 10 here against -3 there, which takes away 3000000.
  const std::vector<std::string> want{
      sjis_from_utf8("記録日"),       "26/12/12",
      sjis_from_utf8("到達した最も深いフロア"), " 25 ",
      sjis_from_utf8("最大キャラクターレベル"), " 30 ",
      sjis_from_utf8("最大獲得経験値"), " 1234567 ",
      sjis_from_utf8("最大ＨＰ"),     " 250 ",
      sjis_from_utf8("最小ＡＣ"),     " 10 ",
      sjis_from_utf8("倒したモンスターの総数"), " 5000 ",
      sjis_from_utf8("倒したモンスターの種類"), " 120 ",
      sjis_from_utf8("手に入れたアイテムの種類"), " 300 ",
      sjis_from_utf8("手に入れたゴールドの総額"), " 12345678 ",
      sjis_from_utf8("冒険回数"),     " 3 ",
      sjis_from_utf8("パーティの構成"), t->class_names[0],
      t->class_names[1],              t->class_names[2],
      sjis_from_utf8("バージョンナンバー"), " 170 ",
      sjis_from_utf8("チェックナンバー"), " 5008000046128 ",
  };
  EXPECT_EQ(lines, want);
  // Twenty-seven lines plus one class name for each of the three members.
  ASSERT_EQ(lines.size(), 27u + 3u);
}

TEST(RankingNumberLines, GoldOfTenToTheFifteenInTheExponentForm) {
  auto t = std::make_unique<GameTables>();
  testing::fill_rules(*t);
  for (int s = 0; s < roster_slots; ++s) t->character_fields(s, fld::status_code) = status::free_slot;
  const std::vector<std::string> lines = ranking_record_lines(*t, {0, 0, 0, 1e15}, "26/01/02");
  // Index 19 is the gold total's value, after nine label and value pairs; 1e15 prints in exponent
  // form with D before the exponent.
  EXPECT_EQ(lines[19], " 1D+015 ");
  EXPECT_EQ(lines.back(), " 40 ");  // INT(10^15 / 10^6) MOD 83 = 4
}

}  // namespace
}  // namespace kal
