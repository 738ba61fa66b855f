// Stand-in until the spell list, the lookup and the payment are built.
#include "magic/spell_list.hpp"
#include "magic/spell_lookup.hpp"
#include "magic/spell_payment.hpp"
#include "magic/spell_standins.hpp"
namespace kal {
void SPS(Game&) {}
void SPK(GameTables&) {}
void SPU(GameTables&) {}
void SPL(Game&) {}
void MRCH(Game&) {}
void MIRACLE(Game&) {}
void SPM(Game&) {}
}  // namespace kal
