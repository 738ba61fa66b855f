// Arbitrary bytes as KALDER-S.DAT, read by the start-up's reader from the game
// directory: the text tables are filled, or the reader raises error 54 (the
// file is short); nothing else may happen. Each text read is then drawn as
// the screens draw them: on the text layer and as graphic text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/text_table_file.hpp"
#include "fuzz_support.hpp"
#include "state/game_error.hpp"

namespace {

using namespace kal;

template <typename Table>
void draw_all(Runtime& rt, const Table& texts) {
  int n = 0;
  for (const std::string& s : texts) {
    rt.print_at(n % 80, n % 24, s);
    rt.gtext(n * 37 % 640, n * 19 % 432, s, n % 16);
    ++n;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::GameRig rig;
  rig.put(text_table_file_name, std::string_view(reinterpret_cast<const char*>(data), size));
  Game& g = *rig.game;
  try {
    read_text_tables(rig.rt.files(), g);
  } catch (const GameError& e) {
    fuzz::require(e.code() == err::read_past_end);
    fuzz::require(!rig.rt.files().is_open());
    return 0;
  }
  fuzz::require(!rig.rt.files().is_open());
  Runtime& rt = rig.rt;
  draw_all(rt, g.facility_texts);
  draw_all(rt, g.class_names);
  draw_all(rt, g.spell_names);
  draw_all(rt, g.race_names);
  draw_all(rt, g.trap_names);
  return 0;
}
