// kalderon-make-save: writes the starting save KAL95-U.DAT that ships with the
// game, from the state of a new game and with a fixed key, so that the file
// comes out byte for byte the same on every run.
//   kalderon-make-save [DIR]   writes DIR/KAL95-U.DAT (DIR defaults to "data")
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "files/save_file.hpp"
#include "files/save_starting_state.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "state/game_error.hpp"

int main(int argc, char** argv) {
  const char* const usage = "usage: kalderon-make-save [DIR]\n";
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << usage;
    return 0;
  }
  // At most one operand, never an option taken for a directory's name.
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << usage;
    return 2;
  }
  const std::filesystem::path dir = argc == 2 ? argv[1] : "data";
  try {
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);  // a missing directory shows at the write
    kal::GameFiles files(dir, kal::system_file_system());
    kal::save::SaveImage image;
    image.lines = kal::save::starting_save_lines();
    kal::save::write_save_file(files, image);
  } catch (const kal::GameError& e) {
    std::cerr << "kalderon-make-save: " << (dir / kal::save::save_file_name) << ": " << e.what() << " (error "
              << e.code() << ")\n";
    return 1;
  }
  std::cout << (dir / kal::save::save_file_name).string() << "\n";
  return 0;
}
