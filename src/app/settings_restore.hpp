#pragma once
// The last stage of the start-up: the saved settings turned back into the
// cells the game reads during play.
//
//   1. every roster row's HP lowered to its maximum where it is above;
//   2. option_digits unpacked: pictures_off (everything from the
//      ten-thousands up), screen_mode, discard_confirm_off,
//      simple_shop_display; option_digits keeps its units digit;
//   3. message_wait from the saved one; a saved value below 0 or above 30002
//      gives 777 and skips step 4;
//   4. zone_state from global_record cell 15 (10 x floor seed +
//      nullification state), the seed shifted by INT(RND x 1000), MOD 1000:
//      one draw of the generator;
//   5. adventure_count rebuilt from global_record cells 1 and 2.
#include "state/game_tables.hpp"

namespace kal {

class Rng;

inline constexpr float fallback_message_wait = 777;
inline constexpr float max_message_wait = 30002;

void restore_settings(GameTables& t, Rng& rng, float& simple_shop_display);

}  // namespace kal
