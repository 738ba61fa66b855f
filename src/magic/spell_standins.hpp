#pragma once
// The spell procedures the spell issues build; until then these stand in:
// SPL shows only the cast line (a member's at column 24, a monster's at
// column 19 of row 8) or its refusal, then one TMWAIT; MRCH chooses nothing;
// MIRACLE runs only its closing steps; SPM changes nothing.
namespace kal {
class Game;
void SPL(Game& g);
void MRCH(Game& g);
void MIRACLE(Game& g);
void SPM(Game& g);
}  // namespace kal
