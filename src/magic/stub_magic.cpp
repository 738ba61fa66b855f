// Stand-in until the payment and the spell stand-ins are built.
#include "magic/spell_payment.hpp"
#include "magic/spell_standins.hpp"
namespace kal {
void SPU(GameTables&) {}
void SPL(Game&) {}
void MRCH(Game&) {}
void MIRACLE(Game&) {}
void SPM(Game&) {}
}  // namespace kal
