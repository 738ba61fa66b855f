// Stand-in until the target, spell and member choices are built.
#include "combat/rounds.hpp"
namespace kal {
CommandStep group_target_choice(Game&, Fight&) { return CommandStep::member_command_done; }
CommandStep multiplier_check(Game&, Fight&) { return CommandStep::member_command_done; }
CommandStep spell_command(Game&, Fight&) { return CommandStep::member_command_done; }
CommandStep spell_school_choice(Game&, Fight&) { return CommandStep::member_command_done; }
CommandStep level_cost_question(Game&, Fight&) { return CommandStep::member_command_done; }
CommandStep cancel_spell_command(Game&, Fight&) { return CommandStep::command_entry; }
}  // namespace kal
