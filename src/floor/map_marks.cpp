/*
 * Turns floor codes into what the map draws. map_side reads a wall code against the direction's
 * one-way codes in side_codes. content_mark gives the plain mark of a content code, and
 * detail_mark gives a mark and its colour for the detail pass. All three are stateless lookups.
 */
#include "floor/map_marks.hpp"

namespace kal {

namespace {

// These are the only wall codes whose meaning depends on direction; side_codes is indexed by
// direction number, so its order must stay north, east, south, west.
struct SideCodes {
  int one_way_open;  // the passage open looking out this way
  int one_way_door;  // the door seen from this side only
};
// North, east, south, west.
constexpr SideCodes side_codes[4] = {{10, 6}, {8, 4}, {11, 7}, {9, 5}};

}  // namespace

// For example, code 8 looking east (1) is open, but looking west (3) it matches none of 0, 16, 9,
// 2 or 5, so it is drawn as a wall.
MapSide map_side(int wall_code, int direction) {
  const SideCodes& s = side_codes[direction];
  if (wall_code == 0 || wall_code == 16 || wall_code == s.one_way_open) return MapSide::open;
  if (wall_code == 2 || wall_code == s.one_way_door) return MapSide::door;
  return MapSide::wall;
}

std::string_view content_mark(int content_code, bool bonus_labyrinth) {
  // Code 4 loses its mark here, while 6 keeps it.
  if (bonus_labyrinth) return content_code == 6 ? "?" : "";
  switch (content_code) {
    case 4:
    case 6:
      return "?";
    case 3:
    case 14:
    case 17:
      return "!";
    case 7:
      return "U";
    case 8:
      return "D";
    case 50:
      return "$";
    default:
      return "";
  }
}

// Code 14 is "!" in content_mark but "?" here, and codes 4, 6 and 14 share "?" while differing
// only in colour.
DetailMark detail_mark(int content_code) {
  switch (content_code) {
    case 4:
      return {"?", 5};
    case 6:
      return {"?", 6};
    case 14:
      return {"?", 7};
    case 41:
      return {"?", 3};
    case 42:
      return {"?", 2};
    case 44:
      return {"?", 4};
    case 1:
      return {"#", 3};
    case 3:
      return {"!", 6};
    case 5:
      return {"!", 4};
    case 9:
      return {"!", 5};
    case 17:
      return {"!", 1};
    case 10:
    case 20:
    case 21:
      return {"!", 2};
    case 40:
      return {"!", 3};
    case 43:
      return {"!", 7};
    default:
      return {};
  }
}

}  // namespace kal
