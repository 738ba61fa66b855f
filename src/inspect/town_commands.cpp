// hotel ROOM HP MAXHP GOLD: a member's stay at the hotel in room ROOM: the
// weeks paid, the HP and gold it leaves and how it ends.
#include <cstdio>

#include "inspect/commands.hpp"
#include "rules/hotel_stay.hpp"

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

}  // namespace kal::inspect
