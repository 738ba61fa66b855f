// kalderon-inspect: prints what the game's rules compute, in plain text. The
// commands and their usage are in inspect/commands.cpp.
#include <cstdio>
#include <string>
#include <vector>

#include "inspect/commands.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--help") {
    std::fputs(
        "kalderon-inspect COMMAND [OPERANDS]: prints what the rules of DUNGEON of KALDERON\n"
        "compute, in plain text, one command at a time. Exit status 0; 1 after an error;\n"
        "2 for an unknown command or wrong operands. kalderon-inspect --version prints the\n"
        "version. The commands:\n\n",
        stdout);
    kal::inspect::print_usage(stdout);
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::printf("kalderon-inspect %s\n", KALDERON_VERSION);
    return 0;
  }
  return kal::inspect::run_inspect(args, stdout, stderr);
}
