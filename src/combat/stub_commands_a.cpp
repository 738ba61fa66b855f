// Stand-in until the command phase is built: every command accepted at once.
#include "combat/rounds.hpp"
namespace kal {
CommandStep run_command_phase(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep command_phase_start(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep member_command_start(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep command_entry(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep member_command_done(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep next_member(Game&, Fight&) { return CommandStep::commands_accepted; }
CommandStep use_item_command(Game&, Fight&) { return CommandStep::commands_accepted; }
}  // namespace kal
