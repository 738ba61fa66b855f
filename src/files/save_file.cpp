#include "files/save_file.hpp"

#include <filesystem>
#include <vector>

#include "files/save_prepare.hpp"
#include "files/save_scramble.hpp"
#include "files/text_file.hpp"
#include "screen/file_system.hpp"
#include "screen/game_files.hpp"
#include "screen/game_path.hpp"
#include "state/arith.hpp"
#if defined(KALDERON_PLANT_SAVE_IN_PLACE)
#include "state/game_error.hpp"
#endif

namespace kal::save {

SaveImage prepare_save(GameTables& t, Rng& rng, float simple_shop_display) {
  prepare_tables_for_save(t, simple_shop_display);
  const float key = draw_save_key(rng);
  // option_digits holds its packed settings only for the file: back to the
  // units digit whether or not the lines could be made.
  const auto unpack = [&t] { t.option_digits() = to_single(MOD(t.option_digits(), 10)); };
  SaveImage image;
  try {
    image = make_save_image(t, key);
  } catch (...) {
    unpack();
    throw;
  }
  unpack();
  t.stock_checksum() = image.first_checksum();
  return image;
}

void write_save_file(GameFiles& files, const SaveImage& image) {
#if defined(KALDERON_PLANT_SAVE_IN_PLACE)
  // Planted fault (test configuration only): the save written in place over
  // the old file, without a temporary and a rename.
  FileSystem& fs = files.fs();
  const std::filesystem::path path = map_game_path(save_file_name, files.game_dir(), fs);
  fs.unlink(path);
  FileSystem::Handle h = -1;
  if (int e = fs.create_new(path, h)) raise_error(error_code_from_errno(e), path.string());
  for (const std::string& line : image.lines) fs.write_all(h, line + "\r\n");
  fs.write_all(h, "\x1A");
  fs.sync(h);
  fs.close(h);
#else
  write_text_file(files, save_file_name, image.lines);
#endif
}

SaveImage save_game(GameTables& t, Rng& rng, GameFiles& files, float simple_shop_display) {
  SaveImage image = prepare_save(t, rng, simple_shop_display);
  write_save_file(files, image);
  return image;
}

SaveReadResult load_save_file(GameFiles& files, GameTables& t, const BannerSteps& banner) {
  const std::filesystem::path path = map_game_path(save_file_name, files.game_dir(), files.fs());
  const std::vector<std::uint8_t> bytes = files.fs().read_file(path);
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return read_save_bytes(view, t, banner);
}

}  // namespace kal::save
