// Stand-in until the target, spell and member choices are built.
#include "combat/rounds.hpp"
namespace kal {
void choose_member(Game&, Fight& f) { f.menu_choice = 0; }
void choose_member_input(Game&, Fight& f) { f.menu_choice = 0; }
}  // namespace kal
