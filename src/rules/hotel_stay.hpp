#pragma once
// A member's stay at the hotel: the weeks paid in one room, the gold and the
// HP they leave, and how the stay ends.
//
// Room 1 (the lobby) is one free week that refills the spell points only.
// Rooms 2..5 are refused while HP equals its maximum exactly; otherwise week
// after week the fee is paid and the gain added, until HP reaches the maximum
// (it is then set to it) or the gold no longer covers a week.
namespace kal {

enum class HotelStayEnd {
  lobby,    // room 1: one week, then the room choice is left
  refused,  // rooms 2..5 at full HP: nothing happens
  full,     // HP reached the maximum
  short_of_gold,  // the gold ran short (possibly before the first week)
};

struct HotelRoom {
  double fee;
  double gain;
};
// Rooms 1..5: fee and HP gain per week.
HotelRoom hotel_room(int room);

struct HotelStay {
  double weeks = 0;
  double hp = 0;
  double gold = 0;
  HotelStayEnd end = HotelStayEnd::refused;
};

// The stay in `room` (1..5) of a member with these values. With whole values
// below 2^53 the weeks are counted at once, which gives exactly the doubles
// of the week-by-week arithmetic; other values are run week by week.
HotelStay hotel_stay(int room, double hp, double max_hp, double gold);

}  // namespace kal
