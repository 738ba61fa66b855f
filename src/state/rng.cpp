/*
 * Holds the out-of-line part of Rng's scripted mode. script installs fractions after checking that
 * each lies in [0, 1). The scripted helpers then serve rnd, rnd_units and sum_of_draws from those
 * fractions in order, without touching the generator state.
 */
#include "state/rng.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace kal {

void Rng::script(std::vector<float> fractions) {
  for (float f : fractions) {
    // The negated test also rejects NaN.
    if (!(f >= 0.0f && f < 1.0f)) {
      throw std::invalid_argument("scripted draw outside [0, 1): " + std::to_string(f));
    }
  }
  script_ = std::move(fractions);
  script_next_ = 0;
  scripted_ = true;
}

void Rng::unscript() {
  script_.clear();
  script_next_ = 0;
  scripted_ = false;
}

float Rng::scripted_draw() {
  if (script_next_ >= script_.size()) {
    throw std::logic_error("scripted random draws used up after " + std::to_string(draws_) + " draws");
  }
  ++draws_;
  return script_[script_next_++];
}

// A fraction of 0.5 gives 4194304, and 0 gives 0, a value the real generator never yields.
std::uint32_t Rng::scripted_units() {
  // f < 1, so f * 2^23 < 2^23: the conversion is in range.
  return static_cast<std::uint32_t>(std::floor(static_cast<double>(scripted_draw()) * 8388608.0));
}

std::uint64_t Rng::scripted_sum(std::uint64_t count, std::uint32_t sides) {
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < count; ++i)
    sum += static_cast<std::uint64_t>(std::floor(static_cast<double>(scripted_draw()) * sides));
  return sum;
}

}  // namespace kal
