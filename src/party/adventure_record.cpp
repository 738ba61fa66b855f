#include "party/adventure_record.hpp"

namespace kal {

// Not built yet: goes straight back to the camp.
void adventure_record_screen(Game& g) { (void)g; }

}  // namespace kal
