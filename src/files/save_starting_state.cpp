#include "files/save_starting_state.hpp"

#include "files/save_prepare.hpp"
#include "files/save_writer.hpp"

namespace kal::save {

GameTables starting_game_state() {
  GameTables t;
  // Every item never found: five 0 digits. (A 0 element would be the digits
  // 5, 5, 5, 5, 2: items in stock that no one has sold.)
  for (int i = 0; i < stock::digit_elements; ++i) t.item_stock_digits[i] = stock::no_digits;
  t.game_state[gs::message_wait] = starting_message_wait;
  t.game_state[gs::music_off] = 0;
  t.music_path_prefix() = starting_music_prefix;
  return t;
}

std::vector<std::string> starting_save_lines() {
  GameTables t = starting_game_state();
  prepare_tables_for_save(t, 0);
  return make_save_image(t, starting_save_key).lines;
}

}  // namespace kal::save
