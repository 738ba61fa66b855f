/*
 * Both raise the runtime's error and never return: overflow as error 6, division by zero as error
 * 11.
 */
#include "state/arith.hpp"

#include "state/game_error.hpp"

namespace kal::detail {

void raise_overflow() { raise_error(err::overflow, "overflow"); }
void raise_division_by_zero() { raise_error(err::division_by_zero, "division by zero"); }

}  // namespace kal::detail
