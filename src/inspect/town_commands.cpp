// hotel ROOM HP MAXHP GOLD: a member's stay at the hotel in room ROOM: the
// weeks paid, the HP and gold it leaves and how it ends.
// castle CLASS LEVEL EXPERIENCE: where the castle's run to the limit stops for
// a member of that class, level and experience: the level reached, and the
// level limit or the experience still missing.
#include <cstdio>
#include <memory>

#include "inspect/commands.hpp"
#include "rules/castle_rules.hpp"
#include "rules/hotel_stay.hpp"
#include "state/class_table.hpp"
#include "state/game_tables.hpp"

namespace kal::inspect {

namespace {

// The whole numbers a double holds exactly.
constexpr long long largest_whole = 9007199254740991LL;

const char* end_word(HotelStayEnd end) {
  switch (end) {
    case HotelStayEnd::lobby:
      return "lobby";
    case HotelStayEnd::refused:
      return "refused";
    case HotelStayEnd::full:
      return "full";
    case HotelStayEnd::short_of_gold:
      break;
  }
  return "short";
}

}  // namespace

int hotel_command(Invocation& in) {
  in.expect_count(4);
  const long long room = in.number(0, 1, 5);
  const long long hp = in.number(1, 0, largest_whole);
  const long long max_hp = in.number(2, 0, largest_whole);
  const long long gold = in.number(3, 0, largest_whole);
  const HotelStay s = hotel_stay(static_cast<int>(room), static_cast<double>(hp), static_cast<double>(max_hp),
                                 static_cast<double>(gold));
  char line[200];
  std::snprintf(line, sizeof line, "weeks %.0f hp %.0f gold %.0f end %s\n", s.weeks, s.hp, s.gold, end_word(s.end));
  in.out << line;
  return 0;
}

int castle_command(Invocation& in) {
  in.expect_count(3);
  const long long cls = in.number(0, 0, class_count - 1);
  const long long level = in.number(1, 0, largest_whole);
  const long long experience = in.number(2, 0, largest_whole);
  auto tables = std::make_unique<GameTables>();
  fill_class_table(*tables);
  const CastleReach r =
      castle_reach(*tables, static_cast<int>(cls), static_cast<double>(level), static_cast<double>(experience));
  char line[200];
  if (r.at_limit) {
    std::snprintf(line, sizeof line, "level %.0f limit\n", r.level);
  } else {
    std::snprintf(line, sizeof line, "level %.0f short %.0f\n", r.level, r.missing);
  }
  in.out << line;
  return 0;
}

}  // namespace kal::inspect
