#pragma once
// Tables whose every index is checked: an index outside the bounds raises the
// runtime's error 9, never undefined behaviour. Indices may be whole numbers
// or doubles; a double is first rounded as the game rounds a subscript
// (nearest whole number, halves to even, error 6 beyond 32 bits).
//
// N, R, C are element counts: a table the game dimensions as 0..20 has 21.
#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "state/arith.hpp"
#include "state/game_error.hpp"

namespace kal {

namespace detail {
[[noreturn]] inline void raise_subscript() { raise_error(err::subscript, "subscript out of range"); }
}  // namespace detail

template <std::integral I>
std::size_t checked_index(I i, std::size_t n) {
  if (std::cmp_less(i, 0) || std::cmp_greater_equal(i, n)) detail::raise_subscript();
  return static_cast<std::size_t>(i);
}

template <class E>
  requires std::is_enum_v<E>
std::size_t checked_index(E i, std::size_t n) {
  return checked_index(static_cast<std::underlying_type_t<E>>(i), n);
}

inline std::size_t checked_index(double i, std::size_t n) { return checked_index(to_int32(i), n); }

template <class T, std::size_t N>
class CheckedArray {
 public:
  static constexpr std::size_t size() { return N; }

  template <class I>
  T& operator[](I i) {
    return items_[checked_index(i, N)];
  }
  template <class I>
  const T& operator[](I i) const {
    return items_[checked_index(i, N)];
  }
  template <class I>
  T& at(I i) {
    return items_[checked_index(i, N)];
  }
  template <class I>
  const T& at(I i) const {
    return items_[checked_index(i, N)];
  }

  void fill(const T& v) { items_.fill(v); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::array<T, N>& raw() { return items_; }
  const std::array<T, N>& raw() const { return items_; }
  bool operator==(const CheckedArray&) const = default;

 private:
  std::array<T, N> items_{};
};

// Two indices, each checked against its own bound (row r of R, column c of C).
template <class T, std::size_t R, std::size_t C>
class CheckedGrid {
 public:
  static constexpr std::size_t rows() { return R; }
  static constexpr std::size_t cols() { return C; }

  template <class I, class J>
  T& operator()(I r, J c) {
    return items_[checked_index(r, R) * C + checked_index(c, C)];
  }
  template <class I, class J>
  const T& operator()(I r, J c) const {
    return items_[checked_index(r, R) * C + checked_index(c, C)];
  }
  template <class I, class J>
  T& at(I r, J c) {
    return (*this)(r, c);
  }
  template <class I, class J>
  const T& at(I r, J c) const {
    return (*this)(r, c);
  }

  void fill(const T& v) { items_.fill(v); }
  std::array<T, R * C>& raw() { return items_; }
  const std::array<T, R * C>& raw() const { return items_; }
  bool operator==(const CheckedGrid&) const = default;

 private:
  std::array<T, R * C> items_{};
};

// Three indices (A by B by C), each checked against its own bound.
template <class T, std::size_t A, std::size_t B, std::size_t C>
class CheckedCube {
 public:
  template <class I, class J, class K>
  T& operator()(I a, J b, K c) {
    return items_[(checked_index(a, A) * B + checked_index(b, B)) * C + checked_index(c, C)];
  }
  template <class I, class J, class K>
  const T& operator()(I a, J b, K c) const {
    return items_[(checked_index(a, A) * B + checked_index(b, B)) * C + checked_index(c, C)];
  }

  void fill(const T& v) { items_.fill(v); }
  std::array<T, A * B * C>& raw() { return items_; }
  const std::array<T, A * B * C>& raw() const { return items_; }
  bool operator==(const CheckedCube&) const = default;

 private:
  std::array<T, A * B * C> items_{};
};

}  // namespace kal
