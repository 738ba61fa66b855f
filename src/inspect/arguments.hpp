#pragma once
// What every command of kalderon-inspect is run with: its operands (the words
// after the command's name), checked and parsed here in one way for all, the
// gathered output and the error stream.
#include <charconv>
#include <climits>
#include <concepts>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal::inspect {

// Thrown for operands a command cannot take: the dispatcher prints the
// command's usage and ends with status 2.
struct BadOperands {};

// The labyrinth number is a single-precision cell: beyond 2^24 it is no
// longer exact.
inline constexpr long long largest_labyrinth_number = 16777216;

// The standard output, gathered in memory and written in large pieces.
class Output {
 public:
  explicit Output(std::FILE* stream) : stream_(stream) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& operator<<(std::string_view s) {
    text_ += s;
    return *this;
  }
  Output& operator<<(char c) {
    text_ += c;
    return *this;
  }
  template <std::integral Number>
  Output& operator<<(Number n) {  // in decimal
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    text_.append(buf, r.ptr);
    return *this;
  }
  // Writes what has gathered once it has grown large; long listings call it
  // after each piece.
  void pass_on();
  // Writes the rest and flushes the stream: false when the stream failed.
  bool finish();

 private:
  std::FILE* stream_;
  std::string text_;
};

class Invocation {
 public:
  Invocation(std::vector<std::string> operands, std::FILE* out, std::FILE* err);

  // Removes `flag` from the operands: whether it was there.
  bool take_flag(std::string_view flag);
  // Removes "NAME VALUE" from the operands and returns VALUE; NAME without a
  // value is a bad operand.
  std::optional<std::string> take_option(std::string_view name);
  // Removes "NAME VALUE" and returns VALUE as a whole number within
  // low..high; `absent` when NAME is not there.
  long long take_number_option(std::string_view name, long long absent, long long low, long long high);
  // The game directory: the one of --dir DIR, else the directory kalderon
  // itself uses (screen/game_directory.hpp).
  std::filesystem::path take_game_dir();

  // The operands left must be exactly `count`.
  void expect_count(std::size_t count) const;
  // The number of operands left.
  std::size_t count() const { return operands_.size(); }
  // Operand `index` as a whole number within low..high.
  long long number(std::size_t index, long long low = LLONG_MIN, long long high = LLONG_MAX) const;
  // Operand `index` as it was given: a file's name or another word. One that
  // starts with "-" is a bad operand, an option the command does not take
  // (a file of such a name is given as ./-NAME).
  const std::string& word(std::size_t index) const;

  // Writes the output gathered so far, then "kalderon-inspect: MESSAGE" on
  // the error stream; returns the exit status of an error, 1.
  int fail(std::string_view message);

  Output out;
  std::FILE* const err;

 private:
  std::vector<std::string> operands_;
};

}  // namespace kal::inspect
