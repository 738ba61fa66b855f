// Stand-in until the spell list and its lookup are built.
#include "magic/spell_list.hpp"
#include "magic/spell_lookup.hpp"
namespace kal {
void SPS(Game&) {}
void SPK(GameTables&) {}
}  // namespace kal
