#pragma once
// The deepest part of a labyrinth (content code 50, on floor 30000) and the
// renewal of the whole adventure that the party may choose there.
#include "labyrinth/cell_events.hpp"

namespace kal {

class Game;
struct GameTables;

// Content code 50, entered after the dispatch's redraw. Marks the labyrinth as
// reached, closes the tune and asks twice whether to take on another
// labyrinth. NO at either question: redraw -> ExplorationInput. YES at both:
// renew_adventure, save_game -> Leave to Place::PlayEnd (the play log gets
// "地下 0 階" and the program ends).
CellEventEnd deepest_part_reached(Game& g);

// The answers of the two questions: the keys N n - 0 say NO (tested first),
// Y y + 5 say YES; a click inside x 180..450 and y top..top + 56 (top 210 for
// the first question, 270 for the second, both ends counted) says YES left
// of x 315 and NO from 315 on, also between the buttons.
enum class Answer { None, Yes, No };
Answer deepest_answer_for_key(int k);
Answer deepest_answer_for_click(double x, double y, int top);

// The renewal of the tables (roster, totals, catalogue, stock, party cells,
// labyrinth_number + 1, a new floor seed from one draw); does not save.
void renew_adventure(Game& g);

}  // namespace kal
