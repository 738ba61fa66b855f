// kalderon-inspect: prints what the game's rules compute, in plain text. The
// commands and their usage are in inspect/commands.cpp.
#include <cstdio>
#include <string>
#include <vector>

#include "inspect/commands.hpp"

int main(int argc, char** argv) {
  return kal::inspect::run_inspect(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
