#pragma once
// The screen half of the floor-map viewer (map_viewer_screen.cpp): the map,
// the location text, the detail offer, the closing wait and the end. The
// entry (map_viewer.cpp) decides what is shown and continues here.
namespace kal {

class Game;

// The viewer's working values for one use.
struct MapView {
  int chosen_floor = 0;  // the other floor shown while viewing_other_floor is 1
  bool data_fault = false;
  int anchor_col = 0;  // where map_location_text places its lines
  int anchor_row = 0;
  int prompt_polls = 0;
};

// Draws the viewed floor, then the location text and the rest.
void map_screen(Game& g, MapView& v);
// The location text from the anchor, then the closing wait and the end.
void map_location_text(Game& g, MapView& v);

}  // namespace kal
