/*
 * Dispatches the kalderon-inspect commands. run_inspect matches the first argument against the
 * names in a fixed table, builds an Invocation from the arguments after it and calls that row's
 * function, which parses its own operands and gathers its output. The same table holds each
 * command's usage line and description, which print_usage lays out on the error stream. The exit
 * status is the command's own; it is 2 after the usage for an unknown command or bad operands, and
 * 1 when the output cannot be written or a GameError escapes.
 */
#include "inspect/commands.hpp"

#include <algorithm>

#include "state/game_error.hpp"

namespace kal::inspect {

namespace {

// Each row holds the name matched against the first argument, the usage line, a description and
// the function to run. A newline in the description starts a new indented line in the usage text.
// The rows appear in the usage listing in this order. run_inspect takes the first row whose name
// matches, so a later row with a repeated name would never run.
constexpr Command command_table[] = {
    {"draws", "draws N",
     "the first N draws of the generator from its start state, as whole numbers k (draw = k / 2^23)",
     draws_command},
    {"random-table", "random-table L",
     "the random table of labyrinth L (0..16777216): 4001 lines \"j value\", j = 0..4000", random_table_command},
    {"floor", "floor L F [--art]",
     "floor F (1..30000) of labyrinth L (0..16777216): a line \"x y v0 v1 v2 v3\" per cell,\n"
     "y = 0..19 and x = 0..19 within; with --art a picture with a legend",
     floor_command},
    {"floors", "floors L A B", "floors A..B (1..30000, A <= B) of labyrinth L, each after a line \"floor F\"",
     floors_command},
    {"roomclear", "roomclear L F X Y",
     "floor F of labyrinth L after the room clearing of a won fight at cell (X, Y) (0..19 each),\n"
     "in the lines of floor",
     roomclear_command},
    {"item", "item CODE [--dir DIR]",
     "the 13 cells of item_props after ICAL, a TAB and the name, of item code CODE;\n"
     "the names of scrolls come from KALDER-S.DAT in the game directory DIR (by default\n"
     "the one kalderon uses: $KALDERON_DIR, else ${XDG_DATA_HOME:-~/.local/share}/kalderon)",
     item_command},
    {"items", "items A B [--dir DIR]", "the lines of item codes A..B in turn, item_props kept between them (DIR as for item)",
     items_command},
    {"price", "price CODE",
     "the base price in gold of item code CODE (-10000..1000000; codes below 1 cost 0)", price_command},
    {"prices", "prices A B", "a line \"n price\" for each item code n from A to B (each -10000..1000000)",
     prices_command},
    {"shopitems", "shopitems A B",
     "for each floor F from A to B (each 1..30000) and each row k (0..17) of the mystery shop's item\n"
     "offer a line \"F k n f price\": the item number, its price factor and its price",
     shopitems_command},
    {"exp", "exp CLASS LEVEL",
     "the experience a member of class CLASS (0..7) at level LEVEL needs for the next level", exp_command},
    {"exptable", "exptable",
     "the guild's experience table: levels 2..20 and the increment per level after 20, TAB-separated",
     exptable_command},
    {"levelcost", "levelcost CLASS LEVEL DRAINED",
     "a cast that costs levels, by a member of class CLASS (0..7) at level LEVEL (1..10^15) with\n"
     "DRAINED (0..16777216) levels drained in the fight: a line \"cost level experience\", the levels\n"
     "taken, the level after the cast and the experience it leaves",
     levelcost_command},
    {"spellpoints", "spellpoints S P N [N ...]",
     "for each level N (-10^15..10^15) a line: N and the maximum points of spell levels 1..8 at level N\n"
     "in a school that starts at level S and opens a spell level every P levels (each -16777216..16777216;\n"
     "a step below 1 counts as 1), separated by blanks",
     spellpoints_command},
    {"monster", "monster N [--labyrinth L]",
     "the record of monster number N (0..29999) as the fight's generator leaves it: its 37 fields,\n"
     "a TAB, the true name, a TAB, the unidentified name, a TAB, the number of draws used;\n"
     "generated from the generator's start state; L = labyrinth_number (0..16777216, by default 0)",
     monster_command},
    {"monsters", "monsters A B [--labyrinth L]", "the lines of monster numbers A..B (0 <= A <= B <= 29999) in turn",
     monsters_command},
    {"plan-scores", "plan-scores N CASTERS [--labyrinth L]",
     "what a freshly created monster of record N (as monster N makes it) weighs when it plans,\n"
     "outside the mirror fight, not ambushing, not on a nullification cell: a line \"melee M\",\n"
     "then a line \"s score\" for each spell s (1..60) it may consider, in ascending order;\n"
     "CASTERS (0..6) = the party's caster count",
     plan_scores_command},
    {"catalogue-values", "catalogue-values A B [--labyrinth L]",
     "for each monster number N from A to B (0 <= A <= B <= 29999) the monster catalogue's values:\n"
     "N, kind, type code, appearing code, drain, regeneration, attack digits, the flags of fields\n"
     "13..23 as a string of 0 and 1, experience, HP minimum and maximum, armour class, level, agility\n"
     "minimum and maximum (the bonus uncapped), appearing minimum and maximum, then the full name;\n"
     "L = labyrinth_number (0..16777216, by default 0)",
     catalogue_values_command},
    {"catalogue-entry", "catalogue-entry N L D G",
     "the 24 text rows of the catalogue's entry page of monster N (0..29999) in labyrinth number L\n"
     "(0..16777216) with deepest floor D (0..16777216) and deepest-part digit G (0..9), without its\n"
     "picture and before the wait's prompt",
     catalogue_entry_command},
    {"catalogue-levels", "catalogue-levels D G",
     "a line \"N level\" for each monster number N: the catalogue's detail level (0..6) with deepest\n"
     "floor D (0..16777216) and deepest-part digit G (0..9)",
     catalogue_levels_command},
    {"hit", "hit party L A STR HB P | hit monster L AC D",
     "\"simple C1 high C2\": the hit chance in percent by the simple and by the high-level formula\n"
     "of a member of level L, strength STR and hit bonus HB at a monster of armour class A with the hit\n"
     "penalty P, or of a monster of level L at a member of armour class AC with the defence modifier D",
     hit_command},
    {"mrch", "mrch S N",
     "N choices in turn of the miracle of miracle spell S (effect type 15), from the generator's\n"
     "start state, without the screen: a line each, the miracle number (fixed or random mode) or the\n"
     "three offers separated by blanks (menu mode), a TAB, and the number of draws used",
     mrch_command},
    {"cast-rules", "cast-rules",
     "a line \"s town lab route mult item_town item_lab item_route\" for each spell s = 1..60: whether the\n"
     "character menu casts it in town and in the labyrinth (yes/no), its route (chooser, none, self,\n"
     "multiplier, miracle; - when refused everywhere), the multiplier's offer (yes, no, hp; - when\n"
     "refused everywhere or a miracle), whether a scroll's cast passes in town and in the labyrinth and\n"
     "its target (chooser, none, self; - when it passes nowhere)",
     cast_rules_command},
    {"hotel", "hotel ROOM HP MAXHP GOLD",
     "\"weeks W hp H gold G end E\": a stay at the hotel in room ROOM (1..5) of a member with those\n"
     "whole values (0..2^53 - 1); E is lobby, refused (full HP in rooms 2..5), full or short",
     hotel_command},
    {"castle", "castle CLASS LEVEL EXPERIENCE",
     "where judging level after level at the castle (\"2 上限まで\") stops, without dice, for a member of\n"
     "class CLASS (0..7) at level LEVEL with EXPERIENCE (each 0..2^53 - 1): \"level L short M\" with M the\n"
     "experience the refusal shows missing, or \"level L limit\" at the level limit",
     castle_command},
    {"chest", "chest F L A RC N [--mirror]",
     "N chests in turn from the generator's start state, on floor F (1..30000) after a fight whose\n"
     "first enemy group had level L (0..30000), with A (1..6) members able to act and reward class\n"
     "RC (1..3; --mirror: the fight against the party's copies, class 3): per chest the trap (\"-\" for\n"
     "gold only), a TAB, the items as \"V:W\" separated by blanks (\"-\" for none), a TAB, the gold's\n"
     "total after its cap (\"-\" in the mirror fight), a TAB, the share, a TAB, the draws it used",
     chest_command},
    {"mapcells", "mapcells L F",
     "floor F (1..30000) of labyrinth L (0..16777216) as the floor map draws it with every cell explored:\n"
     "a line \"x y W E S N P D\" per cell, y = 0..19 and x = 0..19 within; W E S N the west, east, south\n"
     "and north sides (o open, w wall, d door), P the content mark (\".\" none), D the detail mark\n"
     "followed by its text colour (\".\" none)",
     mapcells_command},
    {"explored", "explored FILE N",
     "FILE read as the floor map reads an explored-cell file of labyrinth N (0..1000000): a line \"ok\",\n"
     "\"missing\" (not there or not whole) or \"bad Y Z S\" (the first value outside 0..11111); after\n"
     "\"ok\" the 840 plain values as lines \"y z s v\" in the file's order",
     explored_command},
    {"ranking", "ranking SAVEFILE [--date YY/MM/DD]",
     "the bytes RANKING.TXT holds up to the CR LF of its check-number line for the save SAVEFILE, loaded as\n"
     "the game loads it (KALDER-S.DAT from the same directory gives the class names), dated YY/MM/DD or\n"
     "today; a save the game refuses prints its Error Type on the error stream",
     ranking_command},
    {"playtime", "playtime LOGFILE HH:MM:SS",
     "the lines the play-time record appends to RANKING.TXT for the play log LOGFILE (a missing file reads\n"
     "as an empty log) with the clock at HH:MM:SS (Shift-JIS, CR LF)",
     playtime_command},
    {"check-save", "check-save FILE",
     "FILE loaded as the game loads KAL95-U.DAT: \"ok version V digest D\" (D a digest of the loaded tables,\n"
     "the same for two saves of the same tables) or \"Error Type N\"; status 0 only for ok",
     check_save_command},
    {"check-explored", "check-explored FILE L",
     "FILE read as the game reads an explored-cell file of labyrinth L (0..1000000): \"ok\", \"missing\" (not\n"
     "there or not whole) or \"bad Y Z S line N\" (the first value outside 0..11111, N its line from 1);\n"
     "status 0 only for ok",
     check_explored_command},
    {"check-log", "check-log FILE",
     "FILE as a play log: every line a start, floor or end line with its exact bytes and ended by CR LF,\n"
     "no floor line without its end line, one 0x1A as the last byte: \"ok N lines\" and the play-time\n"
     "record's lines (the run under way ending at the last start), else the first fault; status 0 only for ok",
     check_log_command},
    {"check-ranking", "check-ranking FILE",
     "FILE as RANKING.TXT: the check number recomputed from the file's own lines against the one written:\n"
     "\"ok check number C\" or both numbers; status 0 only for ok",
     check_ranking_command},
    {"check-dir", "check-dir DIR",
     "every game file of DIR checked as above (KAL95-U.DAT, RECORD.DAT, RANKING.TXT, the explored-cell\n"
     "files with the labyrinth of their name), a line \"NAME: verdict\" each, and no temporary left;\n"
     "status 0 only when all are ok",
     check_dir_command},
};

// Lays out the usage of the given rows, either all of them or just one, as one text written with a
// single fputs. The first row starts with "usage: " and each later row with blanks in its place.
// Each line of a row's description then follows on its own indented line. For example, about
// "a\nb" gives two indented lines, "a" and "b", while "a\n" gives only "a", since the loop stops
// as soon as nothing is left.
void print_usage(std::span<const Command> rows, std::FILE* err) {
  std::string text;
  for (const Command& c : rows) {
    text += text.empty() ? "usage: " : "       ";
    text += "kalderon-inspect ";
    text += c.usage;
    for (std::string_view about = c.about; !about.empty();) {
      // The last piece has no newline: find gives npos, and min turns that into the length of what
      // is left.
      const std::size_t end = std::min(about.find('\n'), about.size());
      text += "\n           ";
      text += about.substr(0, end);
      // end + 1 also drops the newline. After the last piece, min keeps remove_prefix within the
      // view, which then becomes empty.
      about.remove_prefix(std::min(end + 1, about.size()));
    }
    text += '\n';
  }
  std::fputs(text.c_str(), err);
}

}  // namespace

// The table as a span, for callers outside this file.
std::span<const Command> commands() { return command_table; }

void print_usage(std::FILE* to) { print_usage(command_table, to); }

// With no arguments no row matches, so the full usage is printed with status 2.
int run_inspect(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  // !args.empty() keeps args[0] from being read when the argument list is empty.
  const auto command = std::find_if(std::begin(command_table), std::end(command_table),
                                    [&](const Command& c) { return !args.empty() && c.name == args[0]; });
  if (command == std::end(command_table)) {
    print_usage(command_table, err);
    return 2;
  }
  // The command sees only the words after its name, so its operand 0 is the first of them.
  Invocation in({args.begin() + 1, args.end()}, out, err);
  try {
    // The command writes to in.out, which reaches the stream only after the command returns.
    const int status = command->run(in);
    // finish writes what is left and flushes it. If the stream fails, the status becomes fail's 1
    // and a message goes to the error stream, whatever the command returned.
    if (!in.out.finish()) return in.fail("cannot write the output");
    return status;
  } catch (const BadOperands&) {
    print_usage({command, 1}, err);
    return 2;
  } catch (const GameError& e) {
    return in.fail("error " + std::to_string(e.code()));
  }
}

}  // namespace kal::inspect
