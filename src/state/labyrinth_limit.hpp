#pragma once
// The highest labyrinth number the game keeps. An explored-cell file
// scrambles its values with -1100 x the labyrinth number, and a line carries
// six digits: from 911 on, 1100 x L - 1726 reaches 10^6 and the file can no
// longer hold its marks. A renewal needs a whole descent from level 1, so
// no adventure comes near it; a save beyond it is refused at loading, and the
// renewal at it stays in that labyrinth.
namespace kal {

inline constexpr int max_labyrinth_number = 910;

}  // namespace kal
