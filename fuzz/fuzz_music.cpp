// Command strings and Windows-style file names for the music interpreter, with
// a typed music folder inside them (the music chooser takes whatever folder is
// typed): the interpreter and the path mapping never crash and every failure
// stays silent, the existence test of a tune never raises, and every tune
// opened is freed when the runtime goes.
//
// The input: the folder, up to a 0xFF byte; then commands, each ended by a
// 0xFF byte. A command's first byte chooses whether it is sent as it is or
// built the game's way around the folder (OPEN with or without the device
// word, PLAY, CLOSE).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "game/tunes.hpp"
#include "screen/game_files.hpp"
#include "screen/music.hpp"
#include "party/music_chooser_screens.hpp"
#include "state/game_tables.hpp"
#include "state/name_tables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kal;
  fuzz::Bytes in(data, size);
  fuzz::MemoryFileSystem fs;
  fuzz::CountingMusicDevice device;
  auto g = std::make_unique<GameTables>();
  fill_name_tables(*g);
  for (const char* tune : {"RPGBGM/1-CITY.MID", "RPGBGM/1-PUB.WAV", "1-CITY.MID", "A/B/1-GUILD.MID"})
    fs.put(fuzz::game_dir / tune, "MThd");
  GameFiles files(fuzz::game_dir, fs);
  {
    Music music(fuzz::game_dir, device, fs);
    const std::string folder(in.until(0xFF));
    g->music_path_prefix() = folder;
    for (float format : {0.0f, 1.0f}) {
      g->game_state[gs::music_format] = format;
      (void)files.exists(city_tune(*g, folder));
      (void)files.exists(tune_file(*g, "-CITY."));
    }
    while (!in.empty()) {
      const std::uint8_t how = in.byte();
      const std::string_view word = in.until(0xFF);
      const std::string alias = how & 8 ? std::string(word) : tune_alias(*g);
      g->game_state[gs::music_format] = static_cast<float>(how >> 4 & 1);
      switch (how % 5) {
        case 0: music.command(word); break;
        case 1: music.command(tune_open_command(*g, word)); break;
        case 2: music.command(tune_open_command_plain(*g, word)); break;
        case 3: music.command("PLAY " + alias); break;
        default: music.command("CLOSE " + alias); break;
      }
      fuzz::require(device.held >= 0);
    }
  }
  // The interpreter freed every tune it opened.
  fuzz::require(device.held == 0);
  return 0;
}
