#pragma once
// Saving the game (KAL95-U.DAT), as every saving screen calls it.
//
// The tables are prepared, the key is drawn (one draw) and the lines are made
// once; then file_activity becomes 1 and the lines are written under the
// error handler. A disk error shows its message, waits for a key or a click
// and writes the same lines again from the file's open: the tables are not
// prepared twice and no second key is drawn, so a save that needed a retry is
// byte for byte the save that would have been written at once. The previous
// save stays whole until the new file is complete.
namespace kal {

class Game;

void save_game(Game& g);

}  // namespace kal
