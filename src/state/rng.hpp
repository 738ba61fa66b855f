#pragma once
// The game's one random generator, bit for bit: a 32-bit linear congruential
// generator that starts at 204; each step sets
//   state = state * 0x7AB34155 + 0x4C19ABE3 (mod 2^32),
// and a draw is (state >> 9) / 2^23, a multiple of 2^-23 below 1. A step that
// gives exactly 0 is not returned: the generator steps again. Seeding XORs the
// state with the seed. The floors of a labyrinth depend on every bit of this.
//
// For tests the generator can be scripted: it then returns given fractions in
// order (and raises std::logic_error when they run out) without stepping.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kal {

class Rng {
 public:
  static constexpr std::uint32_t start_state = 204;
  static constexpr std::uint32_t multiplier = 0x7AB34155u;
  static constexpr std::uint32_t increment = 0x4C19ABE3u;
  static constexpr float unit = 1.0f / 8388608.0f;  // 2^-23

  // RND: the next draw in (0, 1).
  float rnd() {
    if (scripted_) [[unlikely]] return scripted_draw();
    return static_cast<float>(next_units()) * unit;
  }

  // The next draw as the whole number k = draw * 2^23 (1 .. 2^23 - 1).
  // Scripted: the fraction times 2^23, rounded down.
  std::uint32_t rnd_units() {
    if (scripted_) [[unlikely]] return scripted_units();
    return next_units();
  }

  // The sum of INT(RND * sides) over `count` draws, taken in order as that
  // many RND calls would take them. Each term is (k * sides) >> 23 for the
  // draw k / 2^23, with no call per draw: a level's hit dice run to a hundred
  // million. Scripted: INT(fraction * sides) per scripted draw.
  std::uint64_t sum_of_draws(std::uint64_t count, std::uint32_t sides) {
    if (scripted_) [[unlikely]] return scripted_sum(count, sides);
    std::uint32_t s = state_;
    std::uint64_t sum = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint32_t k;
      do {
        s = s * multiplier + increment;
        k = s >> 9;
      } while (k == 0);
      sum += (static_cast<std::uint64_t>(k) * sides) >> 23;
    }
    state_ = s;
    draws_ += count;
    return sum;
  }

  // RANDOMIZE n: state XOR n (n taken as its 32-bit pattern).
  void seed(std::int32_t n) { state_ ^= static_cast<std::uint32_t>(n); }

  std::uint32_t state() const { return state_; }
  void set_state(std::uint32_t s) { state_ = s; }

  // Draws returned so far (scripted ones included).
  std::size_t draws() const { return draws_; }

  // Scripted mode: each fraction must lie in [0, 1) (std::invalid_argument otherwise).
  void script(std::vector<float> fractions);
  // Back to the real generator (state unchanged by the scripted draws).
  void unscript();
  bool scripted() const { return scripted_; }
  // True when every scripted fraction has been drawn.
  bool script_done() const { return script_next_ >= script_.size(); }

 private:
  std::uint32_t next_units() {
    std::uint32_t k;
    do {
      state_ = state_ * multiplier + increment;
      k = state_ >> 9;
    } while (k == 0);
    ++draws_;
    return k;
  }
  float scripted_draw();
  std::uint32_t scripted_units();
  std::uint64_t scripted_sum(std::uint64_t count, std::uint32_t sides);

  std::uint32_t state_ = start_state;
  bool scripted_ = false;
  std::size_t draws_ = 0;
  std::vector<float> script_;
  std::size_t script_next_ = 0;
};

}  // namespace kal
