#include "rules/hotel_stay.hpp"

#include <cmath>
#include <cstdint>

namespace kal {

namespace {

constexpr HotelRoom rooms[] = {{0, 0}, {10, 1}, {50, 10}, {250, 100}, {1000, 1000}};

// Whole and small enough that every sum and difference of the stay is exact.
bool exact_whole(double v) { return std::floor(v) == v && std::fabs(v) < 9007199254740992.0; }

// The stay of a room above 1, one week at a time (what the game itself runs).
HotelStay weekly_stay(const HotelRoom& r, double hp, double max_hp, double gold) {
  HotelStay s{0, hp, gold, HotelStayEnd::short_of_gold};
  for (;;) {
    if (s.gold < r.fee) return s;
    s.gold -= r.fee;
    s.hp += r.gain;
    s.weeks += 1;
    if (s.hp >= max_hp) {
      s.hp = max_hp;
      s.end = HotelStayEnd::full;
      return s;
    }
  }
}

}  // namespace

HotelRoom hotel_room(int room) { return rooms[room - 1]; }

HotelStay hotel_stay(int room, double hp, double max_hp, double gold) {
  const HotelRoom r = hotel_room(room);
  // Even the free week asks that the gold cover its fee of 0.
  if (room == 1) return gold < 0 ? HotelStay{0, hp, gold, HotelStayEnd::short_of_gold} : HotelStay{1, hp, gold, HotelStayEnd::lobby};
  if (hp == max_hp) return {0, hp, gold, HotelStayEnd::refused};
  const double missing = max_hp - hp;
  if (!(exact_whole(hp) && exact_whole(max_hp) && exact_whole(gold) && exact_whole(missing)) || missing < 0 ||
      gold < 0) {
    return weekly_stay(r, hp, max_hp, gold);
  }
  const auto fee = static_cast<std::int64_t>(r.fee);
  const auto gain = static_cast<std::int64_t>(r.gain);
  const auto d = static_cast<std::int64_t>(missing);
  const std::int64_t needed = (d + gain - 1) / gain;
  const std::int64_t affordable = static_cast<std::int64_t>(gold) / fee;
  if (needed <= affordable) {
    return {static_cast<double>(needed), max_hp, gold - static_cast<double>(needed * fee), HotelStayEnd::full};
  }
  return {static_cast<double>(affordable), hp + static_cast<double>(affordable * gain),
          gold - static_cast<double>(affordable * fee), HotelStayEnd::short_of_gold};
}

}  // namespace kal
