#pragma once
// Clicks on the message time dialog of the entrance and the settings menu,
// with the message_wait each stores (-1: ignored, the dialog waits on).
namespace kal::testing {

struct MessageTimeClick {
  int x, y, wait;
};

inline constexpr MessageTimeClick message_time_clicks[] = {
    {17, 222, 0},        // cell 0, just inside its corner
    {16, 230, -1},       // on cell 0's left outline
    {49, 230, -1},       // the gap between cells 0 and 1
    {100, 255, 200},     // below the buttons of row 0: still row 0, cell 2
    {560, 300, 4900},    // row 2, column 15
    {530, 420, 9900},    // cell 99
    {560, 410, 10000},   // "無限"
    {588, 426, 10000},   // its bottom outline
    {10, 300, -1},       // left of the grid
};

}  // namespace kal::testing
