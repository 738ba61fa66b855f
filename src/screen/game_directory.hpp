#pragma once
// The player's game directory, where the game keeps its data files and its
// save: $KALDERON_DIR when set, else ${XDG_DATA_HOME:-$HOME/.local/share}/kalderon
// (an empty variable counts as unset). scripts/play prepares the same
// directory before it starts the game.
#include <filesystem>

namespace kal {

std::filesystem::path default_game_dir();

}  // namespace kal
