#pragma once
// The one road of every orderly end: the end lines of the play log, the
// closing notice when it is due, then the program's end.
//
// The closing notice is due after a save (quit_unsaved 0) in the first
// labyrinth (labyrinth_number 0 or less) while the deepest floor is at most
// 99. It shows until a click lands on its close button, pixels 270..370
// across and 393..431 down; keys do nothing there.
#include <string_view>

#include "game/place.hpp"

namespace kal {

class Game;
class Runtime;
struct GameTables;

// The project's web page, printed on the closing notice.
inline constexpr std::string_view project_address = "https://github.com/kalderon-game/kalderon";

// log_play_end: appends the floor line (after a save) and the end line to
// RECORD.DAT, then shows the closing notice when it is due, then ends.
Place log_play_end(Game& g);

bool closing_notice_due(const GameTables& t);
bool on_close_button(double x, double y);
void draw_closing_notice(Runtime& rt);
// Draws the notice and waits for a click on its button, then ends.
Place closing_notice(Game& g);

// program_exit: clears the screen; the run ends.
Place program_exit(Game& g);

}  // namespace kal
