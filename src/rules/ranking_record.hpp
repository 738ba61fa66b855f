#pragma once
// The adventure record and RANKING.TXT.
//
// The record screen counts four totals on entry (count_record_totals); the
// ranking writer reads them with the roster's best values and binds them all
// into a 13-digit check number, which takes no key and no date: the same
// values always give the same number.
//
// RANKING.TXT, one value per line (Shift-JIS; the file layer adds CR LF):
//   1 "記録日", 2 the date "yy/mm/dd", then label and value pairs for the
//   deepest floor, highest level, experience and maximum HP, lowest AC, the
//   four totals and the adventure count, "パーティの構成" with one class line
//   per member, the save format version and the check number (line 27 + n
//   for a party of n). Numbers are number lines (" 25 ", "-3 "): the deepest
//   floor, the two kind counts and the version single precision, the rest
//   double. The play-time lines follow (files/play_time_record.hpp).
#include <string>
#include <string_view>
#include <vector>

#include "state/game_tables.hpp"

namespace kal {

// The four totals of the record screen.
struct RecordTotals {
  double record_kills = 0;          // every roster slot's kills
  float record_monster_kinds = 0;   // flags set in monster_kill_flags 0..1999
  float record_item_kinds = 0;      // items the shop knows or a roster slot carries
  double record_gold = 0;           // roster gold + gold paid at the mystery shop, capped
};

inline constexpr double record_gold_cap = 999999999999999.0;

RecordTotals count_record_totals(const GameTables& t);

// The best values over roster slots with a status from 1 to 29999 (free slots
// and lost characters are skipped; the dead count). The lowest AC starts at
// 10; each slot's AC is 10 less its equipped items' AC values, a cursed item
// counting -INT(a / 10) - 1. ICAL runs for the equipped items of every slot,
// also of the slots the status test then skips (item_props is left as the
// last call made it).
struct RosterBests {
  double level = 0;
  double experience = 0;
  double max_hp = 0;
  double lowest_ac = 10;
};

RosterBests roster_bests(GameTables& t);

double ranking_check_number(double deepest_floor, const RosterBests& bests, const RecordTotals& totals);

// Lines 1 .. 27 + party_size of RANKING.TXT, without line ends. Calls ICAL
// through roster_bests.
std::vector<std::string> ranking_record_lines(GameTables& t, const RecordTotals& totals, std::string_view date);

}  // namespace kal
