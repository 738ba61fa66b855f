#pragma once
// kalderon-inspect prints what the game's rules compute, in plain text. Its
// commands stand in one table (commands.cpp): a name, the usage line, what it
// prints, and the function that runs it. A new command is a function in the
// file of its family (generator_commands.cpp, floor_commands.cpp, ...)
// declared below, and a row of the table; the usage text is made from the
// table.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inspect/arguments.hpp"

namespace kal::inspect {

struct Command {
  std::string_view name;
  std::string_view usage;  // the name and its operands
  std::string_view about;  // what it prints; lines separated by '\n'
  // Returns the exit status (0, or 1 through Invocation::fail); throws
  // BadOperands for operands it cannot take.
  int (*run)(Invocation&);
};

std::span<const Command> commands();

// The usage of every command, as an unknown command shows it.
void print_usage(std::FILE* to);

// Runs the command line `args` (the command's name and its operands). Returns
// the exit status: 0; 1 after an error, reported on `err`; 2 for an unknown
// command or bad operands, with the usage on `err`.
int run_inspect(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// The commands, by family.
int draws_command(Invocation& in);         // generator_commands.cpp
int random_table_command(Invocation& in);  // generator_commands.cpp
int floor_command(Invocation& in);         // floor_commands.cpp
int floors_command(Invocation& in);        // floor_commands.cpp
int roomclear_command(Invocation& in);     // room_commands.cpp
int item_command(Invocation& in);          // item_commands.cpp
int items_command(Invocation& in);         // item_commands.cpp
int price_command(Invocation& in);         // item_commands.cpp
int prices_command(Invocation& in);        // item_commands.cpp
int shopitems_command(Invocation& in);     // item_commands.cpp
int exp_command(Invocation& in);           // experience_commands.cpp
int exptable_command(Invocation& in);      // experience_commands.cpp
int levelcost_command(Invocation& in);     // experience_commands.cpp
int spellpoints_command(Invocation& in);   // experience_commands.cpp
int monster_command(Invocation& in);       // monster_commands.cpp
int monsters_command(Invocation& in);      // monster_commands.cpp
int plan_scores_command(Invocation& in);   // monster_commands.cpp
int catalogue_values_command(Invocation& in);  // catalogue_commands.cpp
int catalogue_entry_command(Invocation& in);   // catalogue_commands.cpp
int catalogue_levels_command(Invocation& in);  // catalogue_commands.cpp
int hit_command(Invocation& in);           // hit_commands.cpp
int mrch_command(Invocation& in);          // spell_commands.cpp
int cast_rules_command(Invocation& in);    // spell_commands.cpp
int hotel_command(Invocation& in);         // town_commands.cpp
int castle_command(Invocation& in);        // town_commands.cpp
int chest_command(Invocation& in);         // chest_commands.cpp
int mapcells_command(Invocation& in);      // map_commands.cpp
int explored_command(Invocation& in);      // map_commands.cpp
int ranking_command(Invocation& in);       // record_commands.cpp
int playtime_command(Invocation& in);      // record_commands.cpp
int check_save_command(Invocation& in);      // check_commands.cpp
int check_explored_command(Invocation& in);  // check_commands.cpp
int check_log_command(Invocation& in);       // check_commands.cpp
int check_ranking_command(Invocation& in);   // check_commands.cpp
int check_dir_command(Invocation& in);       // check_commands.cpp

}  // namespace kal::inspect
