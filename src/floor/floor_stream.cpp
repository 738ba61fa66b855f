#include "floor/floor_stream.hpp"

namespace kal {

namespace {

// The short rule of coordinate_of agrees with the product for every whole
// table value.
constexpr bool whole_coordinates_agree() {
  for (int v = 0; v <= 9999; ++v) {
    const double p = static_cast<double>(floor_number_of(static_cast<float>(v))) * 20;
    if (coordinate_detail::of_whole(v) != static_cast<int>(p)) return false;
  }
  return true;
}
static_assert(whole_coordinates_agree());

}  // namespace

int floor_stream_start(int floor) {
  const int start = floor % 4000 - 1;
  return start < 0 ? 3999 : start;
}

int floor_stream_stride(int floor) {
  // Tiers of 4000 floors: 1..4000 stride 1, 4001..8000 stride 2, ...,
  // 28001 and above stride 8.
  for (int tier = 1; tier < 8; ++tier) {
    if (floor < tier * 4000 + 1) return tier;
  }
  return 8;
}

FloorStream::FloorStream(const RandomTable& table, int floor)
    : table_(table.raw().data()), index_(floor_stream_start(floor)), stride_(floor_stream_stride(floor)) {}

}  // namespace kal
