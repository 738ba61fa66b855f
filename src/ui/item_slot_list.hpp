#pragma once
// IHYJ: the eight item slots of the character in game_state[gs::current_character]
// as a two-column list on text rows 6..9 (slots 1..4 from column 3, slots 5..8
// from column 43, one row each), in text colour 7. An equipped item gets "*"
// one column to the left of its name, an unidentified one its type word and
// " ?", a broken item (item number 0, identified) "BROKEN ITEM"; an empty slot
// leaves its place blank. Rows 6..9 are erased first; the text colour stays 7,
// item_code and item_name_out keep the last slot's values.
namespace kal {

class Game;

void IHYJ(Game& game);

}  // namespace kal
